// The text and frame toolbars' formatting and the alignment palette on a
// small page: what each control changes, what it leaves alone, and that a
// request that changes nothing reports nothing.

#include "tests/designer/core/commands/form_logic_strings.h"

#include "designer/core/commands/kvxSampleFormat.h"
#include "designer/core/commands/kvxToolTags.h"
#include "designer/core/commands/kvxToolbarCommands.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/values/kvxFont.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a page with a title band at top 0 and a data band at top 120, both 700 wide and
// 100 high. One sample is shared by the requests, so a test can see what formatting leaves as the
// sample.
class ToolbarCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvxTestLoadStrings();
        page = new TkvxReportPage(&report);
        page->SetSizeAndDimensions(256, 210, 297);
        title = new TkvxReportTitle(page);
        title->SetBounds(0, 0, 700, 100);
        data = new TkvxMasterData(page);
        data->SetBounds(0, 120, 700, 100);
    }
    // Makes a 20-high text carrying the style Heading, so a test can see whether a formatting
    // request drops the style.
    TkvxMemoView *memo(TkvxComponent *parent, double left, double top, double width = 80)
    {
        auto *m = new TkvxMemoView(parent);
        m->SetBounds(left, top, width, 20);
        m->SetStyle(QStringLiteral("Heading"));
        return m;
    }
    // Routes the request through kvxApplyToolRequest with the fixture's sample; the tests expect
    // true when at least one object was processed.
    bool apply(TkvxToolRequest r, const QList<TkvxPersistent *> &objects)
    {
        return kvxApplyToolRequest(r, objects, sample);
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxBand *title = nullptr;
    TkvxBand *data = nullptr;
    TkvxSampleFormat sample;
};

TEST_F(ToolbarCommands, BoldSkipsTheBarredObjectAndTheOthersBecomeTheSample)
{
    // The third text forbids modification, so bold must skip it while the other two change.
    TkvxMemoView *a = memo(title, 0, 0), *b = memo(title, 100, 0), *barred = memo(title, 200, 0);
    barred->SetRestrictions(TkvxRestrictions{rfDontModify});
    TkvxToolRequest bold;
    bold.Tag = ttBold;
    bold.Pressed = true;
    EXPECT_TRUE(apply(bold, {a, b, barred}));
    EXPECT_TRUE(a->Font()->Style().Contains(fsBold));
    EXPECT_TRUE(b->Font()->Style().Contains(fsBold));
    EXPECT_FALSE(barred->Font()->Style().Contains(fsBold));
    EXPECT_EQ(a->Style(), QString()) << "a formatted text leaves its style";
    EXPECT_EQ(barred->Style(), QStringLiteral("Heading"));
    EXPECT_TRUE(sample.Sample().Font()->Style().Contains(fsBold)) << "the next inserted text looks the same";
    EXPECT_FALSE(apply(bold, {barred})) << "nothing processed, nothing to record";
}

TEST_F(ToolbarCommands, EachControlChangesWhatItNames)
{
    // A request and a check of the one property it should set, run on a fresh text.
    struct Case {
        const char *What;
        TkvxToolRequest Request;
        std::function<bool(const TkvxMemoView &)> Holds;
    };
    // Builds a request with only its tag set.
    auto req = [](int tag) {
        TkvxToolRequest r;
        r.Tag = tag;
        return r;
    };
    // Returns a copy of the request after the given change, so a case sets just the field its
    // control reads.
    auto with = [](TkvxToolRequest r, auto change) {
        change(r);
        return r;
    };
    // Font size stays 10 when the text is no number. A frame width accepts a comma as the decimal
    // separator and refuses nan, leaving the new text's width of 1. A fill colour also switches
    // the fill type to a brush.
    const Case cases[] = {
        {"font name", with(req(ttFontName), [](auto &r) { r.Text = QStringLiteral("宋体"); }),
         [](const TkvxMemoView &m) { return m.Font()->Name() == QStringLiteral("宋体"); }},
        {"font size", with(req(ttFontSize), [](auto &r) { r.Text = QStringLiteral("14"); }),
         [](const TkvxMemoView &m) { return m.Font()->Size() == 14; }},
        {"a size that is no number keeps the size", with(req(ttFontSize), [](auto &r) { r.Text = QStringLiteral("大"); }),
         [](const TkvxMemoView &m) { return m.Font()->Size() == 10; }},
        {"font colour", with(req(ttFontColor), [](auto &r) { r.Color = 0x0000FF; }),
         [](const TkvxMemoView &m) { return m.Font()->Color() == 0x0000FF; }},
        {"centre", req(ttAlignCenter), [](const TkvxMemoView &m) { return m.HAlign() == haCenter; }},
        {"block", req(ttAlignBlock), [](const TkvxMemoView &m) { return m.HAlign() == haBlock; }},
        {"middle", req(ttAlignMiddle), [](const TkvxMemoView &m) { return m.VAlign() == vaCenter; }},
        {"bottom", req(ttAlignBottom), [](const TkvxMemoView &m) { return m.VAlign() == vaBottom; }},
        {"top line", with(req(ttFrameTop), [](auto &r) { r.Pressed = true; }),
         [](const TkvxMemoView &m) { return m.Frame()->Typ() == TkvxFrameTypes{ftTop}; }},
        {"all lines", req(ttFrameAll),
         [](const TkvxMemoView &m) { return m.Frame()->Typ() == TkvxFrameTypes{ftLeft, ftRight, ftTop, ftBottom}; }},
        {"fill colour", with(req(ttFillColor), [](auto &r) { r.Color = 0x00FFFF; }),
         [](const TkvxMemoView &m) { return m.FillType() == ftBrush && m.Color() == 0x00FFFF; }},
        {"frame colour", with(req(ttFrameColor), [](auto &r) { r.Color = 0x008000; }),
         [](const TkvxMemoView &m) { return m.Frame()->Color() == 0x008000; }},
        {"frame style", with(req(ttFrameStyle), [](auto &r) { r.LineStyle = fsDashDot; }),
         [](const TkvxMemoView &m) { return m.Frame()->Style() == fsDashDot; }},
        {"frame width with a comma", with(req(ttFrameWidth), [](auto &r) { r.Text = QStringLiteral("1,5"); }),
         [](const TkvxMemoView &m) { return m.Frame()->Width() == 1.5; }},
        {"a frame width that is no finite number is refused",
         with(req(ttFrameWidth), [](auto &r) { r.Text = QStringLiteral("nan"); }),
         [](const TkvxMemoView &m) { return m.Frame()->Width() == 1; }},
        {"rotation", with(req(ttRotation), [](auto &r) { r.Angle = 90; }),
         [](const TkvxMemoView &m) { return m.Rotation() == 90; }},
        {"style box", with(req(ttStyle), [](auto &r) { r.StyleName = QStringLiteral("Total"); }),
         [](const TkvxMemoView &m) { return m.Style() == QStringLiteral("Total"); }},
    };
    // Each case runs on its own text, sized 10 first so a refused size can be seen, and deleted
    // afterwards so the next case starts fresh.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        TkvxMemoView *m = memo(title, 0, 0);
        m->Font()->SetSize(10);
        EXPECT_TRUE(apply(c.Request, {m}));
        EXPECT_TRUE(c.Holds(*m));
        delete m;
    }
}

// Frame controls also act on the report page itself and set all four of its frame lines, while an
// alignment request on a band processes nothing and returns false.
TEST_F(ToolbarCommands, FrameControlsReachTheReportPageAndSkipBands)
{
    TkvxToolRequest all;
    all.Tag = ttFrameAll;
    EXPECT_TRUE(apply(all, {page}));
    EXPECT_EQ(page->Frame()->Typ(), (TkvxFrameTypes{ftLeft, ftRight, ftTop, ftBottom}));
    TkvxToolRequest center;
    center.Tag = ttAlignCenter;
    EXPECT_FALSE(apply(center, {title})) << "a band has no text alignment";
}

TEST_F(ToolbarCommands, FitToGridRoundsToWholeStepsAndNeverToNothing)
{
    TkvxMemoView *m = memo(title, 0, 0);
    m->SetBounds(12.5, 7.4, 3, 37.5);   // width 0.3 steps of 10
    TkvxToolRequest fit;
    fit.Tag = ttSetToGrid;
    fit.GridX = fit.GridY = 10;
    EXPECT_TRUE(apply(fit, {m}));
    EXPECT_EQ(m->Left(), 10) << "12.5 is 1.25 steps";
    EXPECT_EQ(m->Top(), 10);
    EXPECT_EQ(m->Width(), 10) << "a width that rounds to 0 becomes one step";
    EXPECT_EQ(m->Height(), 40) << "3.75 steps";
}

TEST_F(ToolbarCommands, SpacingEvenlyKeepsTheEndsAndSortsPaddedPositions)
{
    TkvxMemoView *a = memo(title, 10, 0, 20), *b = memo(title, 40, 0, 20), *c = memo(title, 200, 0, 20);
    // Objects are ordered by left edge whatever order they come in, and the two ends stay put.
    // Between a's right edge at 30 and c's left at 200 lie 170; less b's width of 20, that leaves
    // 150, split into two gaps of 75, so b moves to 105.
    EXPECT_TRUE(kvxApplyAlignCommand(acSpaceHorz, {c, a, b}, 0, 0));
    EXPECT_EQ(a->Left(), 10);
    EXPECT_EQ(b->Left(), 105);
    EXPECT_EQ(c->Left(), 200);
    EXPECT_FALSE(kvxApplyAlignCommand(acSpaceHorz, {a, b, c}, 0, 0)) << "already even";

    // 999 and 1000 as text sort right only when padded to four digits.
    TkvxMemoView *d = memo(title, 900, 0, 20), *e = memo(title, 999, 0, 20), *f = memo(title, 1000, 0, 20);
    // Same rule: d ends at 920 and f starts at 1000, so 60 remain after e's width, giving gaps of
    // 30 and putting e at 950. This holds only if 999 is ordered before 1000.
    EXPECT_TRUE(kvxApplyAlignCommand(acSpaceHorz, {f, e, d}, 0, 0));
    EXPECT_EQ(d->Left(), 900);
    EXPECT_EQ(e->Left(), 950);
    EXPECT_EQ(f->Left(), 1000);
}

TEST_F(ToolbarCommands, AligningTopsAcrossBandsLinesThemUpOnThePage)
{
    TkvxMemoView *reference = memo(title, 0, 30);
    TkvxMemoView *other = memo(data, 50, 5);
    TkvxMemoView *barred = memo(data, 150, 5);
    barred->SetRestrictions(TkvxRestrictions{rfDontMove});
    // The first object is the reference. Other sits on the data band, so aligning tops matches
    // positions on the page rather than tops inside each band; the object barred from moving keeps
    // its top of 5.
    EXPECT_TRUE(kvxApplyAlignCommand(acAlignTops, {reference, other, barred}, 0, 0));
    EXPECT_DOUBLE_EQ(other->AbsTop(), reference->AbsTop());
    EXPECT_EQ(barred->Top(), 5);
    // Both are 80 wide, so matching right edges puts other at the reference's left, 0.
    EXPECT_TRUE(kvxApplyAlignCommand(acAlignRights, {reference, other}, 0, 0));
    EXPECT_EQ(other->Left(), 0);
    other->SetWidth(40);
    // The reference's centre is at 40, so the 40-wide other starts at 20.
    EXPECT_TRUE(kvxApplyAlignCommand(acAlignHorzCenters, {reference, other}, 0, 0));
    EXPECT_EQ(other->Left(), 20);
    EXPECT_FALSE(kvxApplyAlignCommand(acAlignLefts, {reference}, 0, 0)) << "one object has nothing to align to";
    // Centring a single object places it in the middle of a width of 700: (700 - 40) / 2 is 330.
    EXPECT_TRUE(kvxApplyAlignCommand(acCenterHorz, {other}, 0, 0));
    EXPECT_EQ(other->Left(), (700 - 40) / 2.0);
    // Other takes the reference's width, 80.
    EXPECT_TRUE(kvxApplyAlignCommand(acSameWidth, {reference, other}, 0, 0));
    EXPECT_EQ(other->Width(), 80);
}

} // namespace
