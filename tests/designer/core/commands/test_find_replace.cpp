// Find, Replace and Find Next over the objects of a page, without a window.
#include "designer/core/commands/kvxFindReplace.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

namespace {

using A = TkvxReplaceAnswer;

// texts positions start at 0, while the searched list has the band at index 0, so an object's
// index is its position plus one; start and nextIndex are positions, state.Index is an index.
struct SearchCase {
    const char *name;
    QStringList texts;        // one text object each, after a band
    int restricted;           // the object that may not be modified, or -1
    int start;                // where the search starts
    QString text;
    QString replacement;
    bool caseSensitive;
    bool replace;
    QList<A> answers;         // given in turn to each question
    QStringList expected;     // the texts afterwards
    QList<int> shown;         // the objects found, in order (positions in texts)
    int nextIndex;            // where the next search starts, in texts
    bool modified;
};

// Table-driven; each row names its own test case.
class FindReplace : public ::testing::TestWithParam<SearchCase>
{
};

// One master data band with one memo per text; the band heads the list the search walks.
TEST_P(FindReplace, SearchesAndReplacesInTurn)
{
    const SearchCase &c = GetParam();
    TkvxReport report;
    auto *page = new TkvxReportPage(&report);
    auto *band = new TkvxMasterData(page);
    // The band stands first, as on the surface: it is skipped, not searched.
    QList<TkvxComponent *> objects{band};
    for (const QString &text : c.texts) {
        auto *memo = new TkvxMemoView(band);
        memo->SetText(text);
        objects.append(memo);
    }
    // The plus one skips the band at the front of the list.
    if (c.restricted >= 0)
        objects[c.restricted + 1]->SetRestrictions({rfDontModify});
    TkvxSearchState state;
    state.Text = c.text;
    state.ReplaceText = c.replacement;
    state.CaseSensitive = c.caseSensitive;
    state.Replace = c.replace;
    // Converted from a text position to a list index; after the run, Index - 1 converts back for
    // the check.
    state.Index = c.start + 1;
    QList<int> shown;
    int asked = 0;
    // The show callback maps each found object back to its text position; the answer callback
    // hands out the answers in turn and Cancel once they run out, and asked counts the questions.
    const TkvxSearchRun run = kvxSearchObjects(
        objects, state, [&](TkvxComponent *found) { shown.append(int(objects.indexOf(found)) - 1); },
        [&](TkvxComponent *) { return asked < c.answers.size() ? c.answers[asked++] : A::Cancel; });
    QStringList texts;
    for (qsizetype i = 1; i < objects.size(); ++i)
        texts.append(kvxCast<TkvxMemoView>(objects[i])->Text());
    EXPECT_EQ(texts, c.expected);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(run.Found, !c.shown.isEmpty());
    EXPECT_EQ(run.Modified, c.modified);
    EXPECT_EQ(asked, c.answers.size()) << "every answer given is used, no question more";
    EXPECT_EQ(state.Index - 1, c.nextIndex);
}

// Position 0 never matches "abc", position 1 matches only when case is ignored, and position 2
// holds two matches in the same case.
const QStringList three{QStringLiteral("x"), QStringLiteral("ABC d"), QStringLiteral("abc abc")};

// Starting at 0, a plain find shows position 1 and leaves the next start at 2, the object after
// the hit; from 3 nothing is left and there is no wrap. A Yes replaces and stops after one
// question, so "ABC d" becomes "Z d". An empty search leaves the start at 0. The restricted object
// is still shown but keeps its text. Replacing "abc" with itself finds a match yet reports no
// modification. The last row matches text that runs across a CR LF in one memo.
INSTANTIATE_TEST_SUITE_P(
    Table, FindReplace,
    ::testing::Values(
        SearchCase{"FindStopsAtTheFirstMatch", three, -1, 0, "abc", "", false, false, {}, three, {1}, 2, false},
        SearchCase{"FindNextGoesOn", three, -1, 2, "abc", "", false, false, {}, three, {2}, 3, false},
        SearchCase{"NoWrapAroundAfterTheLast", three, -1, 3, "abc", "", false, false, {}, three, {}, 3, false},
        SearchCase{"CaseSensitiveSkipsOtherCase", three, -1, 0, "abc", "", true, false, {}, three, {2}, 3, false},
        SearchCase{"ReplaceYesChangesOneObjectIgnoringCase", three, -1, 0, "abc", "Z", false, true, {A::Yes},
                   {"x", "Z d", "abc abc"}, {1}, 2, true},
        SearchCase{"ReplaceNoLeavesTheText", three, -1, 0, "abc", "Z", false, true, {A::No}, three, {1}, 2, false},
        SearchCase{"YesToAllGoesThroughTheRestWithoutAsking", three, -1, 0, "abc", "Z", false, true, {A::YesToAll},
                   {"x", "Z d", "Z Z"}, {1, 2}, 3, true},
        SearchCase{"CaseSensitiveYesToAllKeepsOtherCase", three, -1, 0, "abc", "Z", true, true, {A::YesToAll},
                   {"x", "ABC d", "Z Z"}, {2}, 3, true},
        SearchCase{"AnEmptySearchFindsNothing", three, -1, 0, "", "Z", false, true, {}, three, {}, 0, false},
        SearchCase{"AnObjectThatMayNotChangeKeepsItsText", three, 1, 0, "abc", "Z", false, true, {A::YesToAll},
                   {"x", "ABC d", "Z Z"}, {1, 2}, 3, true},
        SearchCase{"ReplacingWithTheSameTextIsNoChange", three, -1, 0, "abc", "abc", true, true, {A::YesToAll},
                   three, {2}, 3, false},
        SearchCase{"TextAcrossALineBreak", {"a", "one\r\ntwo"}, -1, 0, "e\r\nt", "-", false, true, {A::Yes},
                   {"a", "on-wo"}, {1}, 2, true}),
    [](const ::testing::TestParamInfo<SearchCase> &info) { return std::string(info.param.name); });

} // namespace
