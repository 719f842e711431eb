/*
 * Checks the status-bar helpers. kvxPositionTexts turns a rectangle already in display units, plus
 * the surface state, into three texts: position, size and scale. kvxPositionToUnits first converts
 * the surface's pixel rectangle into those units, and kvxSelectionDescription describes a single
 * selected object. Numbers are written with two decimals, the given locale's decimal separator and
 * no digit grouping, and which texts are filled depends on the mode and on whether the mouse
 * button is down.
 */
#include "designer/core/document/kvxDesignerUnits.h"
#include "designer/core/commands/kvxStatusTexts.h"

#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataSet.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using M = TkvxDesignMode1;

// One mode case. As the rows use it, state holds the mode, whether the button is down and whether
// the page is selected, in that order; units holds left, top, width and height.
struct TextsRow {
    const char *name;
    TkvxPositionState state;
    TkvxRect units;
    TkvxPositionTexts texts;
};

// Rounding is to two places, so 3.456 shows as 3.46 and 1.004 as 1.00. Scaling replaces the size
// text with percentages, 1.5 becoming %150.00; rubber-band selection and guides show nothing, and
// a selected page shows only its position.
const TextsRow textsRows[] = {
    {"moving", {M::dmMove, true, false}, {1.5, 2.25, 3, 0.5}, {"1.50; 2.25", "3.00; 0.50", ""}},
    {"sizing", {M::dmSize, true, false}, {0, 0, 3.456, 1.004}, {"0.00; 0.00", "3.46; 1.00", ""}},
    {"band edge", {M::dmSizeBand, true, false}, {0, 5, 10, 2}, {"0.00; 5.00", "10.00; 2.00", ""}},
    {"line", {M::dmInsertLine, true, false}, {1, 1, -2, 0}, {"1.00; 1.00", "-2.00; 0.00", ""}},
    // Drawing an object shows its rectangle before the button goes down.
    {"drawing", {M::dmInsertObject, false, false}, {1, 2, 3, 4}, {"1.00; 2.00", "3.00; 4.00", ""}},
    {"scaling", {M::dmScale, true, false}, {1, 2, 1.5, 0.8}, {"1.00; 2.00", "", "%150.00; %80.00"}},
    {"rubber band", {M::dmSelectionRect, true, false}, {1, 2, 3, 4}, {"", "", ""}},
    {"guide", {M::dmMoveGuide, true, false}, {1, 2, 3, 4}, {"", "", ""}},
    {"hover", {M::dmNone, false, false}, {1, 2, 3, 4}, {"1.00; 2.00", "3.00; 4.00", ""}},
    {"hover over a move handle", {M::dmMove, false, false}, {1, 2, 3, 4}, {"1.00; 2.00", "3.00; 4.00", ""}},
    {"page selected", {M::dmNone, false, true}, {1, 2, 3, 4}, {"1.00; 2.00", "", ""}},
    // Large numbers are not grouped.
    {"far", {M::dmNone, false, false}, {12345.678, 0, 0, 0}, {"12345.68; 0.00", "0.00; 0.00", ""}},
};

TEST(StatusTexts, CoordinateTextsPerMode)
{
    for (const TextsRow &r : textsRows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(kvxPositionTexts(r.units, r.state, QLocale::c()), r.texts);
    }
}

TEST(StatusTexts, UserDecimalSeparator)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // The German locale turns the separator into a comma but still does not group 12345.
    const TkvxPositionTexts t = kvxPositionTexts({1.5, 12345.5, 1.5, 0.8}, {M::dmScale, true, false}, german);
    EXPECT_EQ(t.First, QStringLiteral("1,50; 12345,50"));
    EXPECT_EQ(t.Third, QStringLiteral("%150,00; %80,00"));
}

// The surface reports left, top, width and height: the size texts show the
// size in the display units, not a right or bottom edge.
TEST(StatusTexts, SizeOfTheSelectionInDisplayUnits)
{
    // 96 pixels make one inch here, so 48 gives 0.50 and 9.6 gives 0.10. In character units the
    // texts come out whole, and the 9.6 height shows as 0.00.
    const TkvxRect reported{96, 48, 192, 9.6};
    const TkvxPositionState idle;
    EXPECT_EQ(kvxPositionTexts(kvxPositionToUnits(reported, duInches, false), idle, QLocale::c()),
              (TkvxPositionTexts{"1.00; 0.50", "2.00; 0.10", ""}));
    EXPECT_EQ(kvxPositionTexts(kvxPositionToUnits(reported, duChars, false), idle, QLocale::c()),
              (TkvxPositionTexts{"10.00; 2.00", "20.00; 0.00", ""}));
}

// A page; a band holding a memo, a field bound to a data set and a line; and a group header with a
// condition. The data set has both a name and a user name, so the tests show which one a
// description uses.
class Description : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = new TkvxReportPage(&report);
        page->SetName(QStringLiteral("Page1"));
        dataSet = new TkvxDataSet(&report);
        dataSet->SetName(QStringLiteral("Customers"));
        dataSet->SetUserName(QStringLiteral("客户"));
        band = new TkvxMasterData(page);
        band->SetName(QStringLiteral("MasterData1"));
        group = new TkvxGroupHeader(page);
        group->SetName(QStringLiteral("GroupHeader1"));
        group->SetCondition(QStringLiteral("客户.\"城市\""));
        memo = new TkvxMemoView(band);
        memo->SetName(QStringLiteral("Memo1"));
        memo->SetText(QStringLiteral("合计: [SUM]"));
        field = new TkvxMemoView(band);
        field->SetName(QStringLiteral("Memo2"));
        field->SetText(QStringLiteral("[客户.\"名称\"]"));
        field->SetDataSet(dataSet);
        field->SetDataField(QStringLiteral("名称"));
        line = new TkvxLineView(band);
        line->SetName(QStringLiteral("Line1"));
    }

    QString describe(std::initializer_list<TkvxPersistent *> selected) const
    {
        return kvxSelectionDescription(QList<TkvxPersistent *>(selected));
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxDataSet *dataSet = nullptr;
    TkvxMasterData *band = nullptr;
    TkvxGroupHeader *group = nullptr;
    TkvxMemoView *memo = nullptr;
    TkvxMemoView *field = nullptr;
    TkvxLineView *line = nullptr;
};

TEST_F(Description, OneSelectedObject)
{
    EXPECT_EQ(describe({memo}), QStringLiteral("Memo1: 合计: [SUM]"));
    // A field binding is shown instead of the text.
    EXPECT_EQ(describe({field}), QStringLiteral("Memo2: 客户.\"名称\""));
    // Objects without text, and the page, show only their name; a group header adds its condition.
    EXPECT_EQ(describe({line}), QStringLiteral("Line1"));
    EXPECT_EQ(describe({page}), QStringLiteral("Page1"));
    EXPECT_EQ(describe({group}), QStringLiteral("GroupHeader1: 客户.\"城市\""));
    EXPECT_EQ(describe({band}), QStringLiteral("MasterData1"));
    // Once bound, the band shows its data set's user name after the colon, not the set's name
    // Customers.
    band->SetDataSet(dataSet);
    EXPECT_EQ(describe({band}), QStringLiteral("MasterData1: 客户"));
}

// The text after the prefix is cut to 128 characters, so 200 become 128; the prefix is not
// counted.
TEST_F(Description, LongTextIsCutAt128Characters)
{
    memo->SetText(QString(200, QChar(0x5B57)));
    EXPECT_EQ(describe({memo}), QStringLiteral("Memo1: ") + QString(128, QChar(0x5B57)));
}

// No selection and two selected objects both give an empty description.
TEST_F(Description, EmptyUnlessExactlyOne)
{
    EXPECT_EQ(describe({}), QString());
    EXPECT_EQ(describe({memo, line}), QString());
}

} // namespace
