/*
 * Checks TkvxSampleFormat, which keeps a sample text object whose look is copied onto text the
 * designer inserts: fill, font, frame, alignment, reading direction and whether the font follows
 * the parent. SetAsSample takes the look of an object just formatted, ApplySample copies the
 * sample onto another object, and Reset rebuilds the sample from the designer settings. Those
 * settings come from a TkvxDesigner object alive at the time rather than from an argument, so a
 * test creates its settings before the sample when the sample must see them. Text on a dot-matrix
 * page neither takes the sample's font nor gives its own.
 */
#include "designer/core/document/kvxDesignerSettings.h"
#include "designer/core/commands/kvxSampleFormat.h"
#include "model/objects/kvxDataBand.h"
#include "model/look/kvxFill.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

namespace {

// Reports itself as dot-matrix, so text placed on it falls under the sample's rule for the font on
// such pages.
struct DotMatrixPage : TkvxReportPage {
    using TkvxReportPage::TkvxReportPage;
    bool IsDotMatrix() const override { return true; }
};

TkvxFont makeFont(const QString &name, int size, TFontStyles style, TColor color)
{
    TkvxFont f;
    f.SetName(name);
    f.SetSize(size);
    f.SetStyle(style);
    f.SetColor(color);
    return f;
}

// Gives a text object a look unlike a new one's in every part the sample carries.
void format(TkvxCustomMemoView *memo)
{
    const TkvxFont font = makeFont(QStringLiteral("黑体"), 14, {fsBold}, clRed);
    memo->SetFont(&font);
    TkvxGradientFill fill;
    fill.SetStartColor(clYellow);
    fill.SetEndColor(clBlue);
    memo->SetFill(&fill);
    memo->Frame()->SetTyp({ftTop, ftBottom, ftLeft, ftRight});
    memo->Frame()->SetWidth(2);
    memo->Frame()->SetColor(clGreen);
    memo->SetHAlign(haRight);
    memo->SetVAlign(vaCenter);
    memo->SetRTLReading(true);
}

// Compares every part of the look the sample carries except ParentFont, which the tests check on
// their own; pass false for font where the fonts are meant to differ.
void expectSameLook(const TkvxCustomMemoView &a, const TkvxCustomMemoView &b, bool font = true)
{
    EXPECT_EQ(a.FillType(), b.FillType());
    EXPECT_TRUE(a.Fill()->SameAs(b.Fill()));
    if (font) {
        EXPECT_TRUE(a.Font()->SameAs(*b.Font()));
    }
    EXPECT_TRUE(a.Frame()->SameAs(*b.Frame()));
    EXPECT_EQ(a.HAlign(), b.HAlign());
    EXPECT_EQ(a.VAlign(), b.VAlign());
    EXPECT_EQ(a.RTLReading(), b.RTLReading());
}

// Each test gets a report page with one data band whose italic font differs from both the default
// font and the one format gives, so a text holding the band's font can be told apart.
class SampleFormat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = new TkvxReportPage(&report);
        band = new TkvxMasterData(page);
        const TkvxFont bandFont = makeFont(QStringLiteral("楷体"), 9, {fsItalic}, clNavy);
        band->SetFont(&bandFont);
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxMasterData *band = nullptr;
};

TEST_F(SampleFormat, ResetTakesTheDesignerSettings)
{
    {
        // With no settings object alive, the sample looks like a fresh text, its follow-parent
        // flag included.
        TkvxSampleFormat plain;
        TkvxMemoView fresh;
        expectSameLook(plain.Sample(), fresh);
        EXPECT_EQ(plain.Sample().ParentFont(), fresh.ParentFont());
    }
    TkvxDesigner settings;
    settings.SetDefaultFont(makeFont(QStringLiteral("SimSun"), 11, {fsUnderline}, clBlack));
    settings.SetRTLLanguage(true);
    settings.SetMemoParentFont(false);
    // Built after the settings, so its first look takes the default font, right-to-left reading
    // and the follow-parent choice from them.
    TkvxSampleFormat sample;
    EXPECT_TRUE(sample.Sample().Font()->SameAs(settings.DefaultFont()));
    EXPECT_TRUE(sample.Sample().RTLReading());
    EXPECT_FALSE(sample.Sample().ParentFont());

    // Changed after the sample exists: it has no effect until Reset.
    settings.SetMemoParentFont(true);
    sample.SetAsSample([&] {
        auto *m = new TkvxMemoView(band);
        format(m);
        return m;
    }());
    // Reset drops the formatted look entirely, so the right alignment format gave goes back to
    // left, and it rereads the follow-parent choice changed above.
    sample.Reset();
    EXPECT_TRUE(sample.Sample().Font()->SameAs(settings.DefaultFont()));
    EXPECT_TRUE(sample.Sample().ParentFont());
    EXPECT_EQ(sample.Sample().HAlign(), haLeft);
}

TEST_F(SampleFormat, NewTextLooksLikeTheLastFormatted)
{
    TkvxDesigner settings;
    TkvxSampleFormat sample;
    auto *formatted = new TkvxMemoView(band);
    format(formatted);
    sample.SetAsSample(formatted);

    auto *inserted = new TkvxMemoView(band);
    // The inserted text gets the formatted look and a font of its own, not one that follows the
    // band.
    sample.ApplySample(inserted);
    expectSameLook(*inserted, *formatted);
    EXPECT_FALSE(inserted->ParentFont());

    // A system text takes the sample just as a plain text does.
    auto *system = new TkvxSysMemoView(band);
    sample.ApplySample(system);
    expectSameLook(*system, *formatted);
}

// Taking the sample keeps the font just given to the object, also when the
// settings make new text follow its parent's font.
TEST_F(SampleFormat, TakingTheSampleKeepsTheObjectsFont)
{
    TkvxDesigner settings;
    settings.SetMemoParentFont(true);
    TkvxSampleFormat sample;
    auto *formatted = new TkvxMemoView(band);
    format(formatted);
    const TkvxFont before = *formatted->Font();
    // Even with settings that make new text follow its parent, taking the sample leaves the
    // object's font as it was and marks the object as not following its parent.
    sample.SetAsSample(formatted);
    EXPECT_TRUE(formatted->Font()->SameAs(before));
    EXPECT_FALSE(formatted->ParentFont());
}

// Formatting a text that followed its band's font makes it keep that font
// as its own, and new text takes it as its own too.
TEST_F(SampleFormat, FormattedTextStopsFollowingItsParent)
{
    TkvxSampleFormat sample;
    auto *follower = new TkvxMemoView(band);
    follower->SetParentFont(true);
    follower->SetHAlign(haBlock);
    // Taking the sample copies the band's font into the follower as its own and clears its follow
    // flag; the sample stores that font, the cleared flag and the block alignment.
    sample.SetAsSample(follower);
    EXPECT_FALSE(follower->ParentFont());
    EXPECT_TRUE(follower->Font()->SameAs(*band->Font()));
    EXPECT_FALSE(sample.Sample().ParentFont());

    auto *inserted = new TkvxMemoView(band);
    sample.ApplySample(inserted);
    EXPECT_FALSE(inserted->ParentFont());
    EXPECT_TRUE(inserted->Font()->SameAs(*band->Font()));
    EXPECT_EQ(inserted->HAlign(), haBlock);
}

// Before anything is formatted, settings that want text to follow its
// parent's font give new text its band's font.
TEST_F(SampleFormat, FreshSampleCanMakeTextFollowItsParent)
{
    TkvxDesigner settings;
    settings.SetMemoParentFont(true);
    TkvxSampleFormat sample;
    auto *inserted = new TkvxMemoView(band);
    const TkvxFont other = makeFont(QStringLiteral("Arial"), 20, {}, clBlack);
    inserted->SetFont(&other);
    // With nothing formatted yet, the sample built under these settings makes the text follow its
    // band, replacing the 20-point font it was given with the band's.
    sample.ApplySample(inserted);
    EXPECT_TRUE(inserted->ParentFont());
    EXPECT_TRUE(inserted->Font()->SameAs(*band->Font()));
}

TEST_F(SampleFormat, DotMatrixTextKeepsItsFont)
{
    auto *dmPage = new DotMatrixPage(&report);
    auto *dmBand = new TkvxMasterData(dmPage);
    TkvxSampleFormat sample;

    auto *formatted = new TkvxMemoView(band);
    format(formatted);
    sample.SetAsSample(formatted);
    // dmText sits on the dot-matrix page: ApplySample gives it every part of the look except the
    // font, so its printer font survives.
    auto *dmText = new TkvxMemoView(dmBand);
    const TkvxFont printerFont = makeFont(QStringLiteral("Courier New"), 10, {}, clBlack);
    dmText->SetFont(&printerFont);
    sample.ApplySample(dmText);
    expectSameLook(*dmText, *formatted, false);
    EXPECT_TRUE(dmText->Font()->SameAs(printerFont));

    // Nor does a dot-matrix text give its font to the sample.
    const TkvxFont sampleFont = *sample.Sample().Font();
    dmText->SetHAlign(haCenter);
    // Taking the sample from dot-matrix text still takes its centred alignment but leaves the
    // sample's font as it was.
    sample.SetAsSample(dmText);
    EXPECT_TRUE(sample.Sample().Font()->SameAs(sampleFont));
    EXPECT_EQ(sample.Sample().HAlign(), haCenter);
}

} // namespace
