/*
 * Tests the name rules a report enforces through a case-insensitive index. A duplicate in the same
 * report raises EDuplicateName, and a non-identifier or a rename of an inherited object raises
 * EKvxException; after any refusal the object keeps its old name. The file also tests
 * CreateUniqueName, which builds Memo<number> from what the index holds, and FindObject, which
 * searches by name, ignoring case, below the node it is called on. NamesFixture makes a report
 * holding one named box, and memo() adds memos under that box.
 */
#include "testObjects.h"

#include "resources/kvxRes.h"
#include "model/report/kvxReport.h"

#include <gtest/gtest.h>

namespace {

struct NamesFixture : ::testing::Test {
    TkvxReport report;
    TTestBox *box = new TTestBox(&report);
    // The box is named before each test; the test with an unnamed child shows that descendants
    // reached through an unnamed object stay out of the index.
    void SetUp() override { box->SetName(QStringLiteral("Box1")); }
    TTestMemo *memo(const QString &name)
    {
        auto *m = new TTestMemo(box);
        // An empty name skips SetName, so the test decides later whether and how the memo gets
        // named.
        if (!name.isEmpty())
            m->SetName(name);
        return m;
    }
};

TEST_F(NamesFixture, RenameThatOnlyChangesCaseIsIgnored)
{
    TTestMemo *m = memo(QStringLiteral("Memo1"));
    // The new name differs only in case, so the stored name stays as it was.
    m->SetName(QStringLiteral("MEMO1"));
    EXPECT_EQ(m->Name(), QStringLiteral("Memo1"));
}

TEST_F(NamesFixture, DuplicateNameInOneReportFailsAndKeepsBoth)
{
    TTestMemo *a = memo(QStringLiteral("Memo1"));
    TTestMemo *b = memo(QStringLiteral("Memo2"));
    // "memo1" matches Memo1 when case is ignored; the refused rename changes neither object.
    EXPECT_THROW(b->SetName(QStringLiteral("memo1")), EDuplicateName);
    EXPECT_EQ(a->Name(), QStringLiteral("Memo1"));
    EXPECT_EQ(b->Name(), QStringLiteral("Memo2"));

    // A second report has an index of its own, so the same name is accepted there.
    TkvxReport other;
    auto *elsewhere = new TTestMemo(&other);
    EXPECT_NO_THROW(elsewhere->SetName(QStringLiteral("Memo1")));
}

TEST_F(NamesFixture, DuplicateMessageIsTheLocalizedText)
{
    memo(QStringLiteral("Memo1"));
    TTestMemo *b = memo(QString());
    try {
        b->SetName(QStringLiteral("Memo1"));
        FAIL() << "no error";
    } catch (const EDuplicateName &e) {
        // The message is the text the resources hold under "prDupl".
        EXPECT_EQ(e.Message(), kvxResources().Get(QStringLiteral("prDupl")));
    }
}

TEST_F(NamesFixture, InvalidIdentifiersAreRefusedAndLeaveTheIndexAlone)
{
    TTestMemo *m = memo(QStringLiteral("Memo1"));
    // A leading digit, a space, a hyphen and a dot each make the name invalid; each failure leaves
    // Memo1 in place.
    for (const char *bad : {"1Memo", "Memo 2", "Memo-3", "a.b"}) {
        EXPECT_THROW(m->SetName(QString::fromLatin1(bad)), EKvxException) << bad;
        EXPECT_EQ(m->Name(), QStringLiteral("Memo1"));
    }
    // The refused names were not taken: another object may use a fresh one.
    EXPECT_NO_THROW(memo(QStringLiteral("_Memo9")));
    // A leading underscore and non-Latin letters both pass as identifiers.
    EXPECT_NO_THROW(memo(QStringLiteral("文本1")));
}

TEST_F(NamesFixture, InheritedObjectsCannotBeRenamed)
{
    TTestMemo *m = memo(QStringLiteral("Memo1"));
    m->SetAncestor(true);
    // An object marked as inherited with SetAncestor refuses any rename.
    EXPECT_THROW(m->SetName(QStringLiteral("Memo2")), EKvxException);
    EXPECT_EQ(m->Name(), QStringLiteral("Memo1"));
}

TEST_F(NamesFixture, EmptyNameKeepsTheOldIndexEntry)
{
    TTestMemo *m = memo(QStringLiteral("Memo1"));
    // Clearing the name leaves Memo1 in the index, so CreateUniqueName skips it and yields Memo2.
    m->SetName(QString());
    EXPECT_EQ(m->Name(), QString());
    // The old entry still counts as taken.
    TTestMemo *n = memo(QString());
    n->CreateUniqueName();
    EXPECT_EQ(n->Name(), QStringLiteral("Memo2"));
}

TEST_F(NamesFixture, UnnamedChildWithNamedDescendantsLeavesTheIndexUnchanged)
{
    // Memo7 is named while its tree has no report above it; hanging the unnamed box under the
    // fixture's box does not add Memo7, so another memo may still take that name.
    auto *free = new TTestBox;   // a tree of its own
    auto *inner = new TTestMemo(free);
    inner->SetName(QStringLiteral("Memo7"));
    free->SetParent(box);        // unnamed child: its descendants are not indexed
    TTestMemo *other = memo(QString());
    EXPECT_NO_THROW(other->SetName(QStringLiteral("Memo7")));
}

TEST_F(NamesFixture, NamesMoveWithReparentedObjects)
{
    TTestMemo *m = memo(QStringLiteral("Memo5"));
    TkvxReport other;
    // The name moves into the other report's index together with the object.
    m->SetParent(&other);
    auto *there = new TTestMemo(&other);
    EXPECT_THROW(there->SetName(QStringLiteral("Memo5")), EDuplicateName);
}

struct UniqueNameCase {
    // Names given, in order, to memos under a box named Box1; Box1 sits in the same index.
    QStringList existing;
    QString expected;
};

class UniqueNames : public ::testing::TestWithParam<UniqueNameCase> {};

TEST_P(UniqueNames, GeneratedNameFollowsTheIndex)
{
    TkvxReport report;
    auto *box = new TTestBox(&report);
    box->SetName(QStringLiteral("Box1"));
    for (const QString &name : GetParam().existing)
        (new TTestMemo(box))->SetName(name);
    auto *m = new TTestMemo(box);
    m->CreateUniqueName();
    EXPECT_EQ(m->Name(), GetParam().expected);
}

// With four or more names in the index the count between Memo0 and MemoA is the
// starting point; with fewer, the first free number from 1 is taken.
INSTANTIATE_TEST_SUITE_P(Examples, UniqueNames, ::testing::Values(
    UniqueNameCase{{}, QStringLiteral("Memo1")},
    UniqueNameCase{{QStringLiteral("Memo1")}, QStringLiteral("Memo2")},
    UniqueNameCase{{QStringLiteral("Memo2")}, QStringLiteral("Memo1")},
    UniqueNameCase{{QStringLiteral("Memo2"), QStringLiteral("Page1"), QStringLiteral("Page2"), QStringLiteral("Page3")}, QStringLiteral("Memo1")},
    UniqueNameCase{{QStringLiteral("Memo1"), QStringLiteral("Memo3"), QStringLiteral("Page1"), QStringLiteral("Page2")}, QStringLiteral("Memo2")},
    UniqueNameCase{{QStringLiteral("Memo2"), QStringLiteral("Memo3"), QStringLiteral("Page1"), QStringLiteral("Page2")}, QStringLiteral("Memo4")},
    UniqueNameCase{{QStringLiteral("Memo1"), QStringLiteral("Memo2"), QStringLiteral("Memo3"), QStringLiteral("Memo10")}, QStringLiteral("Memo4")}));

// With Box1, Memo1, Memo2 and Page1 indexed the generated name is Memo3; afterwards Memo0 and
// MemoA also count as taken, though no object was ever given those names.
TEST(UniqueNamesIndex, HelperEntriesStayTaken)
{
    TkvxReport report;
    auto *box = new TTestBox(&report);
    box->SetName(QStringLiteral("Box1"));
    for (const char *n : {"Memo1", "Memo2", "Page1"})
        (new TTestMemo(box))->SetName(QString::fromLatin1(n));
    auto *m = new TTestMemo(box);
    m->CreateUniqueName();
    EXPECT_EQ(m->Name(), QStringLiteral("Memo3"));
    auto *n = new TTestMemo(box);
    EXPECT_THROW(n->SetName(QStringLiteral("Memo0")), EDuplicateName);
    EXPECT_THROW(n->SetName(QStringLiteral("MemoA")), EDuplicateName);
}

TEST(FindObject, FindsAnyDescendantIgnoringCase)
{
    TkvxReport report;
    auto *box = new TTestBox(&report);
    auto *m = new TTestMemo(box);
    m->SetName(QStringLiteral("Memo1"));
    EXPECT_EQ(report.FindObject(QStringLiteral("MEMO1")), m);
    EXPECT_EQ(report.FindObject(QStringLiteral("Memo2")), nullptr);
    // Two objects below the report, the box and the memo; the report itself is not counted, and
    // every call returns the same list object.
    EXPECT_EQ(report.AllObjects().size(), 2);
    EXPECT_EQ(&report.AllObjects(), &report.AllObjects());
    EXPECT_EQ(m->Report(), &report);
    EXPECT_EQ(m->TopParent(), &report);
}

TEST(FindObject, AnswersAsAWalkInTreeOrderAfterEveryChange)
{
    TkvxReport report;
    auto *a = new TTestBox(&report);
    auto *b = new TTestBox(&report);
    auto *m = new TTestMemo(a);
    m->SetName(QStringLiteral("Memo1"));
    EXPECT_EQ(report.FindObject(QStringLiteral("memo1")), m);
    EXPECT_EQ(a->FindObject(QStringLiteral("Memo1")), m);
    EXPECT_EQ(b->FindObject(QStringLiteral("Memo1")), nullptr) << "only below the node asked";
    // The search covers only the descendants of the node it is called on.
    EXPECT_EQ(m->FindObject(QStringLiteral("Memo1")), nullptr) << "the node itself is not its descendant";

    // Each change is seen by the next lookup.
    m->SetName(QStringLiteral("Total"));
    EXPECT_EQ(report.FindObject(QStringLiteral("Memo1")), nullptr);
    EXPECT_EQ(report.FindObject(QStringLiteral("TOTAL")), m);
    m->SetParent(b);
    EXPECT_EQ(a->FindObject(QStringLiteral("Total")), nullptr);
    EXPECT_EQ(b->FindObject(QStringLiteral("Total")), m);
    // Once detached, the memo is gone from every lookup under the report; the test then deletes it
    // itself.
    m->SetParent(nullptr);
    EXPECT_EQ(report.FindObject(QStringLiteral("Total")), nullptr);
    delete m;

    // Outside a report names may repeat: the first below the node wins.
    TTestBox root;
    auto *left = new TTestBox(&root);
    auto *right = new TTestBox(&root);
    auto *first = new TTestMemo(left);
    auto *second = new TTestMemo(right);
    first->SetName(QStringLiteral("Same"));
    second->SetName(QStringLiteral("Same"));
    EXPECT_EQ(root.FindObject(QStringLiteral("same")), first);
    EXPECT_EQ(right->FindObject(QStringLiteral("Same")), second);
}

} // namespace
