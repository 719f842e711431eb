/*
 * Tests for TkvxDesigner, the designer settings object. The tests check the values a new object
 * holds, that each setter changes only its own property, that the default font is stored as a
 * copy, and how the restriction enum maps to bits. They also cover the process-wide "current
 * settings" that kvxDesignerComp returns and kvxDesignerAllows consults. valuesOf flattens every
 * property into a name-keyed map, so the createdValues and setters tables can be compared against
 * it row by row. The current settings are global state: the newest live designer becomes current,
 * and destroying it leaves none current. Every test therefore destroys all the designers it
 * creates, or later tests that expect nullptr would fail.
 */
#include "designer/core/document/kvxDesignerSettings.h"

#include <QMap>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// Every property as a comparable value, so one table can check them all.
QMap<QString, QVariant> valuesOf(const TkvxDesigner &d)
{
    // The font is flattened into six strings (name, size, height, colour, style bits, charset), so
    // that QVariant equality compares it field by field.
    const TkvxFont &f = d.DefaultFont();
    // The map holds 20 keys, and both tables must carry one row per key. Adding a property means
    // adding it here, in createdValues and in setters. Orientation is cast to int so that it
    // compares equal to the int written in the tables.
    return {
        {"CloseQuery", d.CloseQuery()},
        {"DefaultScriptLanguage", d.DefaultScriptLanguage()},
        {"DefaultFont", QStringList{f.Name(), QString::number(f.Size()), QString::number(f.Height()),
                                    QString::number(f.Color()), QString::number(f.Style().Bits()),
                                    QString::number(f.Charset())}},
        {"DefaultLeftMargin", d.DefaultLeftMargin()},
        {"DefaultRightMargin", d.DefaultRightMargin()},
        {"DefaultTopMargin", d.DefaultTopMargin()},
        {"DefaultBottomMargin", d.DefaultBottomMargin()},
        {"DefaultPaperSize", d.DefaultPaperSize()},
        {"DefaultOrientation", int(d.DefaultOrientation())},
        {"Gradient", d.Gradient()},
        {"GradientEnd", d.GradientEnd()},
        {"GradientStart", d.GradientStart()},
        {"OpenDir", d.OpenDir()},
        {"SaveDir", d.SaveDir()},
        {"TemplatesExt", d.TemplatesExt()},
        {"TemplateDir", d.TemplateDir()},
        {"Standalone", d.Standalone()},
        {"Restrictions", d.Restrictions().Bits()},
        {"RTLLanguage", d.RTLLanguage()},
        {"MemoParentFont", d.MemoParentFont()},
    };
}

// One row of the defaults table. The property string must match a key of valuesOf exactly, because
// rows are looked up by that name.
struct CreatedRow {
    const char *property;
    QVariant expected;
};

// Rows are found by key, so their order need not follow valuesOf. The font height follows from its
// size: 10 points at 96 per inch is 10 × 96 / 72 = 13.3, stored as -13.
const CreatedRow createdValues[] = {
    {"CloseQuery", true},
    {"DefaultScriptLanguage", QStringLiteral("PascalScript")},
    // Arial, 10 points: 13 pixels at 96 per inch, window text colour, no style.
    {"DefaultFont", QStringList{"Arial", "10", "-13", QString::number(clWindowText), "0", "1"}},
    {"DefaultLeftMargin", 10.0},
    {"DefaultRightMargin", 10.0},
    {"DefaultTopMargin", 10.0},
    {"DefaultBottomMargin", 10.0},
    {"DefaultPaperSize", 9},
    {"DefaultOrientation", int(poPortrait)},
    {"Gradient", false},
    {"GradientEnd", 11982554},
    {"GradientStart", clWindow},
    {"OpenDir", QString()},
    {"SaveDir", QString()},
    {"TemplatesExt", QStringLiteral("kv3")},
    {"TemplateDir", QString()},
    {"Standalone", false},
    {"Restrictions", 0u},
    {"RTLLanguage", false},
    {"MemoParentFont", false},
};

// The size check comes first, so a property that has no row (or a row with no property) fails
// before the per-key comparison.
TEST(DesignerSettings, CreatedValues)
{
    // While this local object is alive it is the current settings. It goes at the end of the test,
    // which leaves none current for the tests after it.
    TkvxDesigner d;
    const auto actual = valuesOf(d);
    ASSERT_EQ(actual.size(), int(std::size(createdValues)));
    for (const CreatedRow &row : createdValues) {
        SCOPED_TRACE(row.property);
        ASSERT_TRUE(actual.contains(row.property));
        EXPECT_EQ(actual.value(row.property), row.expected)
            << actual.value(row.property).toString().toStdString();
    }
}

// Applies one setter to a fresh designer; expected is what that property must read afterwards.
struct SetterRow {
    const char *property;
    std::function<void(TkvxDesigner &)> set;
    QVariant expected;
};

// Differs from the default font in every compared field. Height is never set: the expected -16
// follows from the size, as 12 × 96 / 72 = 16. The bold style shows as bit value 1.
TkvxFont courier12Bold()
{
    TkvxFont f;
    f.SetName("Courier New");
    f.SetSize(12);
    f.SetStyle({fsBold});
    f.SetColor(clRed);
    f.SetCharset(GB2312_CHARSET);
    return f;
}

// Every expected value here must differ from its default, because the test also checks that the
// value changed. A new row must therefore pick a non-default value. The restriction row expects
// bits 0 and 13, as RestrictionNumbering defines them.
const SetterRow setters[] = {
    {"CloseQuery", [](TkvxDesigner &d) { d.SetCloseQuery(false); }, false},
    {"DefaultScriptLanguage", [](TkvxDesigner &d) { d.SetDefaultScriptLanguage("C++Script"); }, QStringLiteral("C++Script")},
    {"DefaultFont", [](TkvxDesigner &d) { d.SetDefaultFont(courier12Bold()); },
     QStringList{"Courier New", "12", "-16", QString::number(clRed), "1", "134"}},
    {"DefaultLeftMargin", [](TkvxDesigner &d) { d.SetDefaultLeftMargin(1.5); }, 1.5},
    {"DefaultRightMargin", [](TkvxDesigner &d) { d.SetDefaultRightMargin(2.5); }, 2.5},
    {"DefaultTopMargin", [](TkvxDesigner &d) { d.SetDefaultTopMargin(3.5); }, 3.5},
    {"DefaultBottomMargin", [](TkvxDesigner &d) { d.SetDefaultBottomMargin(4.5); }, 4.5},
    {"DefaultPaperSize", [](TkvxDesigner &d) { d.SetDefaultPaperSize(256); }, 256},
    {"DefaultOrientation", [](TkvxDesigner &d) { d.SetDefaultOrientation(poLandscape); }, int(poLandscape)},
    {"Gradient", [](TkvxDesigner &d) { d.SetGradient(true); }, true},
    {"GradientEnd", [](TkvxDesigner &d) { d.SetGradientEnd(clNavy); }, clNavy},
    {"GradientStart", [](TkvxDesigner &d) { d.SetGradientStart(clBtnFace); }, clBtnFace},
    {"OpenDir", [](TkvxDesigner &d) { d.SetOpenDir("/tmp/open"); }, QStringLiteral("/tmp/open")},
    {"SaveDir", [](TkvxDesigner &d) { d.SetSaveDir("/tmp/save"); }, QStringLiteral("/tmp/save")},
    {"TemplatesExt", [](TkvxDesigner &d) { d.SetTemplatesExt(".kv4"); }, QStringLiteral(".kv4")},
    {"TemplateDir", [](TkvxDesigner &d) { d.SetTemplateDir("/tmp/templates"); }, QStringLiteral("/tmp/templates")},
    {"Standalone", [](TkvxDesigner &d) { d.SetStandalone(true); }, true},
    {"Restrictions", [](TkvxDesigner &d) { d.SetRestrictions({drDontInsertObject, drDontEditInternalDatasets}); },
     (1u << 0) | (1u << 13)},
    {"RTLLanguage", [](TkvxDesigner &d) { d.SetRTLLanguage(true); }, true},
    {"MemoParentFont", [](TkvxDesigner &d) { d.SetMemoParentFont(true); }, true},
};

// Each setter changes its own property and no other.
TEST(DesignerSettings, EachSetterChangesOnlyItsProperty)
{
    // Equal lengths guard against a property covered by one table but not the other.
    ASSERT_EQ(std::size(setters), std::size(createdValues));
    for (const SetterRow &row : setters) {
        SCOPED_TRACE(row.property);
        // A fresh designer for each row, so one setter's effect cannot leak into the next row's
        // before-snapshot.
        TkvxDesigner d;
        const auto before = valuesOf(d);
        row.set(d);
        const auto after = valuesOf(d);
        // Walks every property in the before-snapshot. The one just set must equal its expected
        // value, and all the others must be unchanged.
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (it.key() == row.property) {
                EXPECT_EQ(after.value(it.key()), row.expected)
                    << after.value(it.key()).toString().toStdString();
                // Catches a setter that does nothing when its row's expected value happens to
                // equal the default.
                EXPECT_NE(after.value(it.key()), it.value());
            } else {
                EXPECT_EQ(after.value(it.key()), it.value()) << "changed too: " << it.key().toStdString();
            }
        }
    }
}

// SetDefaultFont must store its own copy. Changing the caller's font afterwards must not reach the
// stored one, and the two must have different addresses.
TEST(DesignerSettings, AssigningTheDefaultFontCopiesIt)
{
    TkvxDesigner d;
    TkvxFont font = courier12Bold();
    d.SetDefaultFont(font);
    font.SetName("Times New Roman");
    // -40 is chosen to differ from the -16 height that courier12Bold's size yields.
    font.SetHeight(-40);
    EXPECT_EQ(d.DefaultFont().Name(), "Courier New");
    EXPECT_EQ(d.DefaultFont().Height(), -16);
    EXPECT_NE(&d.DefaultFont(), &font);
}

// Each member's enum value is its bit position, and a one-member set's Bits() is 1 << position.
// For example, drDontEditInternalDatasets is 13, giving 8192.
TEST(DesignerSettings, RestrictionNumbering)
{
    const std::pair<TkvxDesignerRestriction, int> numbering[] = {
        {drDontInsertObject, 0},       {drDontDeletePage, 1},           {drDontCreatePage, 2},
        {drDontChangePageOptions, 3},  {drDontCreateReport, 4},         {drDontLoadReport, 5},
        {drDontSaveReport, 6},         {drDontPreviewReport, 7},        {drDontEditVariables, 8},
        {drDontChangeReportOptions, 9}, {drDontEditReportData, 10},     {drDontShowRecentFiles, 11},
        {drDontEditReportScript, 12},  {drDontEditInternalDatasets, 13},
    };
    for (auto [member, number] : numbering) {
        EXPECT_EQ(int(member), number);
        EXPECT_EQ(TkvxDesignerRestrictions{member}.Bits(), 1u << number);
    }
}

// All 14 restriction members, so the loops below check every one.
constexpr TkvxDesignerRestriction allRestrictions[] = {
    drDontInsertObject, drDontDeletePage, drDontCreatePage, drDontChangePageOptions,
    drDontCreateReport, drDontLoadReport, drDontSaveReport, drDontPreviewReport,
    drDontEditVariables, drDontChangeReportOptions, drDontEditReportData,
    drDontShowRecentFiles, drDontEditReportScript, drDontEditInternalDatasets,
};

// Holds only if no earlier test left a designer alive: with none current, every restriction is
// allowed.
TEST(DesignerSettings, WithoutSettingsEverythingIsAllowed)
{
    ASSERT_EQ(kvxDesignerComp(), nullptr);
    for (TkvxDesignerRestriction r : allRestrictions)
        EXPECT_TRUE(kvxDesignerAllows(r)) << int(r);
}

// The sets cover empty, a five-member mix, the two ends of the range, and all 14 bits via
// FromBits((1 << 14) - 1) = 16383. kvxDesignerAllows must be exactly the negation of Contains.
TEST(DesignerSettings, AllowedExactlyWhenNotRestricted)
{
    const TkvxDesignerRestrictions sets[] = {
        {},
        {drDontDeletePage, drDontCreateReport, drDontEditReportData, drDontShowRecentFiles, drDontEditReportScript},
        {drDontInsertObject, drDontEditInternalDatasets},
        TkvxDesignerRestrictions::FromBits((1u << 14) - 1),
    };
    for (const TkvxDesignerRestrictions &set : sets) {
        SCOPED_TRACE(set.Bits());
        TkvxDesigner d;
        d.SetRestrictions(set);
        for (TkvxDesignerRestriction r : allRestrictions)
            EXPECT_EQ(kvxDesignerAllows(r), !set.Contains(r)) << int(r);
    }
    // Each loop's designer died at the end of its iteration, so no restriction applies any more.
    for (TkvxDesignerRestriction r : allRestrictions)
        EXPECT_TRUE(kvxDesignerAllows(r)) << "after the settings are gone: " << int(r);
}

// A script of creations ("+a") and destructions ("-a") and the settings
// current after it ("" for none).
struct CurrentRow {
    // Each step is '+' or '-' followed by a name used as the object name and map key.
    QStringList steps;
    QString current;
};

// Expected rule: the current settings are the newest created object while it lives. Destroying the
// current one leaves none, even while older ones are still alive.
const CurrentRow currentRows[] = {
    {{}, ""},
    {{"+a"}, "a"},
    {{"+a", "-a"}, ""},
    {{"+a", "+b"}, "b"},
    {{"+a", "+b", "-b"}, ""},        // the older one does not come back
    {{"+a", "+b", "-a"}, "b"},       // an older one going away keeps the newer current
    {{"+a", "+b", "-a", "-b"}, ""},
    {{"+a", "+b", "-b", "+c"}, "c"},
};

TEST(DesignerSettings, CurrentSettings)
{
    for (const CurrentRow &row : currentRows) {
        SCOPED_TRACE(row.steps.join(' ').toStdString());
        std::map<QString, std::unique_ptr<TkvxDesigner>> alive;
        for (const QString &step : row.steps) {
            // The name is everything after the leading sign.
            const QString name = step.mid(1);
            if (step.startsWith('+')) {
                // No row reuses a name that is still alive, so this slot is always new.
                alive[name] = std::make_unique<TkvxDesigner>();
                alive[name]->setObjectName(name);
            } else {
                // Erasing destroys the designer through its unique_ptr, which is the destruction
                // the step describes.
                alive.erase(name);
            }
        }
        if (row.current.isEmpty()) {
            EXPECT_EQ(kvxDesignerComp(), nullptr);
        } else {
            // ASSERT stops the row before the null pointer is compared with the map entry.
            ASSERT_NE(kvxDesignerComp(), nullptr);
            EXPECT_EQ(kvxDesignerComp(), alive[row.current].get());
        }
        // Destroys all survivors, so the next row and later tests start with no current settings.
        alive.clear();
        EXPECT_EQ(kvxDesignerComp(), nullptr) << "all settings destroyed";
    }
}

// A designer with a QObject parent dies with it under Qt's parent ownership. It then stops being
// current, and its restrictions stop applying.
TEST(DesignerSettings, DestroyedWithItsOwner)
{
    auto owner = std::make_unique<QObject>();
    // No delete here: the owner frees it in reset() below.
    auto *d = new TkvxDesigner(owner.get());
    d->SetRestrictions({drDontLoadReport});
    EXPECT_EQ(kvxDesignerComp(), d);
    EXPECT_FALSE(kvxDesignerAllows(drDontLoadReport));
    owner.reset();
    EXPECT_EQ(kvxDesignerComp(), nullptr);
    EXPECT_TRUE(kvxDesignerAllows(drDontLoadReport));
}

}
