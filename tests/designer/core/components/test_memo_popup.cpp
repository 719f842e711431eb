// The switches a text object adds to the page popup: what each one sets, on
// which objects, and the check mark it shows.
#include "designer/core/components/kvxMemoPopupEntries.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/tree/kvxPropValue.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

namespace {

// One popup tag together with the property it writes. Booleans and enum values are given as
// qint64, for example qint64(1) for on.
struct EntryCase {
    int tag;
    bool check;               // the new check mark
    const char *property;
    QVariant expected;        // the property of every text object that may change
    bool lineToo;             // the entry reaches views that are not text objects
};

class MemoPopupEntries : public ::testing::TestWithParam<EntryCase>
{
};

// Three text objects and a line share one band; locked carries rfDontModify. The values of locked
// and line are read before the change, so the test checks that they stay as they were rather than
// comparing them with a fixed value.
TEST_P(MemoPopupEntries, ChangeEveryUnrestrictedObjectOfTheirKind)
{
    const EntryCase &c = GetParam();
    TkvxReport report;
    auto *band = new TkvxMasterData(new TkvxReportPage(&report));
    auto *a = new TkvxMemoView(band);
    auto *b = new TkvxMemoView(band);
    auto *locked = new TkvxMemoView(band);
    auto *line = new TkvxLineView(band);
    for (TkvxMemoView *m : {a, b, locked})
        m->SetText(QStringLiteral("text"));
    locked->SetRestrictions({rfDontModify});
    const QVariant lockedBefore = kvxGetPropValue(locked, QString::fromLatin1(c.property));
    const QVariant lineBefore = kvxGetPropValue(line, QString::fromLatin1(c.property));

    EXPECT_TRUE(kvxApplyMemoPopupEntry(c.tag, c.check, {a, b, locked, line}));
    EXPECT_EQ(kvxGetPropValue(a, QString::fromLatin1(c.property)), c.expected);
    EXPECT_EQ(kvxGetPropValue(b, QString::fromLatin1(c.property)), c.expected);
    EXPECT_EQ(kvxGetPropValue(locked, QString::fromLatin1(c.property)), lockedBefore) << "rfDontModify";
    if (c.lineToo)
        EXPECT_EQ(kvxGetPropValue(line, QString::fromLatin1(c.property)), c.expected);
    else
        EXPECT_EQ(kvxGetPropValue(line, QString::fromLatin1(c.property)), lineBefore);
    // The mark is compared only for tags that kvxMemoPopupCheckable reports as checkable.
    if (kvxMemoPopupCheckable(c.tag))
        EXPECT_EQ(kvxMemoPopupChecked(c.tag, a), c.check);
    // The values are already set, so the second call returns false; the return value says whether
    // anything changed.
    EXPECT_FALSE(kvxApplyMemoPopupEntry(c.tag, c.check, {a, b, locked, line})) << "a second time changes nothing";
}

// Tags 51 to 54 also reach the line. Tags 40 and 41 both write StretchMode, each with its own
// mode.
INSTANTIATE_TEST_SUITE_P(
    Table, MemoPopupEntries,
    ::testing::Values(EntryCase{3, true, "AutoWidth", qint64(1), false},
                      EntryCase{4, false, "WordWrap", qint64(0), false},
                      EntryCase{5, true, "SuppressRepeated", qint64(1), false},
                      EntryCase{6, true, "HideZeros", qint64(1), false},
                      EntryCase{7, false, "AllowExpressions", qint64(0), false},
                      EntryCase{8, true, "AllowHTMLTags", qint64(1), false},
                      EntryCase{40, true, "StretchMode", qint64(smActualHeight), false},
                      EntryCase{41, true, "StretchMode", qint64(smMaxHeight), false},
                      EntryCase{51, false, "ShiftMode", qint64(smDontShift), true},
                      EntryCase{52, true, "ShiftMode", qint64(smWhenOverlapped), true},
                      EntryCase{53, false, "Visible", qint64(0), true},
                      EntryCase{54, false, "Printable", qint64(0), true}));

TEST(MemoPopupEntries, ClearEmptiesTheTextAndAStretchOffStopsEitherStretch)
{
    TkvxMemoView memo;
    memo.SetText(QStringLiteral("one\r\ntwo"));
    // Tag 2 empties the text; false is passed as its check mark.
    EXPECT_TRUE(kvxApplyMemoPopupEntry(2, false, {&memo}));
    EXPECT_EQ(memo.Text(), QString());
    memo.SetStretchMode(smMaxHeight);
    EXPECT_TRUE(kvxMemoPopupChecked(41, &memo));
    EXPECT_FALSE(kvxMemoPopupChecked(40, &memo));
    // Turning tag 40 off ends the max-height stretch as well, leaving smDontStretch.
    EXPECT_TRUE(kvxApplyMemoPopupEntry(40, false, {&memo}));
    EXPECT_EQ(memo.StretchMode(), smDontStretch);
}

} // namespace
