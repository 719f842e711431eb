/*
 * Checks that a design document turns model changes into gestures. Each gesture that leaves a
 * difference makes one undo step and one Changed notice, and marks both the document and the
 * report modified; a gesture that leaves none makes neither. The tests also check undo and redo
 * against the saved state, a selection that drops deleted objects and falls back to the page, and
 * a document that outlives its report. The fixture rebuilds the report and the document on demand
 * and counts the Changed and SelectionChanged signals.
 */
#include "designer/core/document/kvxDesignDocument.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/tree/kvxPropValue.h"
#include "model/tree/kvxRegistration.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One report page with a band and two text objects, open in a document
// whose notices are recorded.
class DesignDocument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The report classes are registered before build creates any objects.
        kvxRegisterReportClasses();
        build();
    }

    // A fresh report and document; what came before goes.
    void build()
    {
        // The old document goes first, while the report it was made for still exists; assigning
        // owned then destroys that old report.
        document.reset();
        owned = std::make_unique<TkvxReport>();
        changes = 0;
        selections = 0;
        last.Clear();
        TkvxReport &report = *owned;
        page = new TkvxReportPage(&report);
        page->SetName(QStringLiteral("Page1"));
        band = new TkvxMasterData(page);
        band->SetName(QStringLiteral("MasterData1"));
        band->SetBounds(0, 20, 700, 40);
        memo1 = memo(QStringLiteral("Memo1"), 10);
        memo2 = memo(QStringLiteral("Memo2"), 200);
        document = std::make_unique<TkvxDesignDocument>(&report);
        document->SetPage(page);
        // Reset comes before the signal connections, so nothing done while building is counted.
        document->Reset();
        // Keeps the last change set, which changedNames and the Pages and Removed checks read.
        QObject::connect(document.get(), &TkvxDesignDocument::Changed, [this](const TkvxChangeSet &c) {
            ++changes;
            last = c;
        });
        QObject::connect(document.get(), &TkvxDesignDocument::SelectionChanged, [this] { ++selections; });
    }

    // Adds an 80 by 20 text object, 5 down inside the band, at the given left.
    TkvxMemoView *memo(const QString &name, double left)
    {
        auto *m = new TkvxMemoView(band);
        m->SetName(name);
        m->SetBounds(left, 5, 80, 20);
        return m;
    }

    // The names are sorted, so expected lists need not follow the notice's order.
    QStringList changedNames() const
    {
        QStringList names;
        for (TkvxComponent *c : last.Objects)
            names.append(c->Name());
        names.sort();
        return names;
    }

    // The document is dropped while the report still exists.
    void TearDown() override { document.reset(); }

    TkvxReport &report() { return *owned; }

    std::unique_ptr<TkvxReport> owned;
    TkvxReportPage *page = nullptr;
    TkvxBand *band = nullptr;
    TkvxMemoView *memo1 = nullptr;
    TkvxMemoView *memo2 = nullptr;
    std::unique_ptr<TkvxDesignDocument> document;
    int changes = 0;
    int selections = 0;
    TkvxChangeSet last;
};

// One gesture and its expected outcome; Removed says whether the notice reports a deletion.
struct GestureCase {
    const char *Name;
    std::function<void(TkvxDesignDocument &, TkvxMemoView *, TkvxMemoView *)> Gesture;
    bool Modification;          // one undo step, one notice, modified
    QStringList Changed;        // the objects the notice names
    bool Removed = false;
};

TEST_F(DesignDocument, EachGestureIsOneModificationOrNone)
{
    const QList<GestureCase> cases = {
        {"a value through the value path",
         [](TkvxDesignDocument &d, TkvxMemoView *m1, TkvxMemoView *) {
             d.SetValue(m1, QStringLiteral("Left"), 50.0);
         },
         true, {QStringLiteral("Memo1")}},
        {"a value equal to the one stored",
         [](TkvxDesignDocument &d, TkvxMemoView *m1, TkvxMemoView *) {
             d.SetValue(m1, QStringLiteral("Left"), m1->Left());
         },
         false, {}},
        {"two objects in one gesture",
         [](TkvxDesignDocument &d, TkvxMemoView *m1, TkvxMemoView *m2) {
             // Changes made through kvxSetPropValue while the gesture object lives are collected,
             // and its destruction records them as one step naming both objects.
             TkvxGesture gesture(&d);
             kvxSetPropValue(m1, QStringLiteral("Font.Size"), 14);
             kvxSetPropValue(m2, QStringLiteral("Top"), 9.0);
         },
         true, {QStringLiteral("Memo1"), QStringLiteral("Memo2")}},
        {"nested gestures end in the outer one",
         [](TkvxDesignDocument &d, TkvxMemoView *m1, TkvxMemoView *m2) {
             // Closing the inner gesture records nothing; the single step comes when the outer one
             // ends.
             TkvxGesture outer(&d);
             {
                 TkvxGesture inner(&d);
                 kvxSetPropValue(m1, QStringLiteral("Width"), 99.0);
             }
             kvxSetPropValue(m2, QStringLiteral("Width"), 98.0);
         },
         true, {QStringLiteral("Memo1"), QStringLiteral("Memo2")}},
        {"a change taken back within the gesture",
         [](TkvxDesignDocument &d, TkvxMemoView *m1, TkvxMemoView *) {
             // The value ends where it started, so the gesture leaves nothing to record.
             TkvxGesture gesture(&d);
             const double left = m1->Left();
             kvxSetPropValue(m1, QStringLiteral("Left"), left + 30);
             kvxSetPropValue(m1, QStringLiteral("Left"), left);
         },
         false, {}},
        {"geometry through the model, told with Touch",
         [](TkvxDesignDocument &d, TkvxMemoView *m1, TkvxMemoView *) {
             TkvxGesture gesture(&d);
             // SetBounds bypasses the property path, so Touch is what tells the document that m1
             // may have changed.
             m1->SetBounds(30, 6, 60, 20);
             d.Touch(m1);
         },
         true, {QStringLiteral("Memo1")}},
        {"Touch of an object that did not change",
         [](TkvxDesignDocument &d, TkvxMemoView *m1, TkvxMemoView *) { d.Touch(m1); }, false, {}},
        {"a write outside any gesture",
         [](TkvxDesignDocument &, TkvxMemoView *m1, TkvxMemoView *) {
             kvxSetPropValue(m1, QStringLiteral("Left"), 77.0);
         },
         false, {}},
        {"an object deleted",
         [](TkvxDesignDocument &d, TkvxMemoView *, TkvxMemoView *m2) {
             // The notice reports the removal with no names. m2 is left dangling, but the next
             // case's build replaces every object.
             TkvxGesture gesture(&d);
             kvxSetPropValue(m2, QStringLiteral("Left"), 5.0);
             delete m2;
         },
         true, {}, true},
        {"changes while the tree is locked",
         [](TkvxDesignDocument &d, TkvxMemoView *m1, TkvxMemoView *) {
             // Nothing is recorded while the document is locked.
             d.Lock();
             d.SetValue(m1, QStringLiteral("Left"), 51.0);
             d.Unlock();
         },
         false, {}},
    };
    for (const GestureCase &c : cases) {
        SCOPED_TRACE(c.Name);
        build();
        // The count is compared with its value after build rather than with zero.
        const int steps = document->UndoBuffer().UndoCount();
        c.Gesture(*document, memo1, memo2);
        // Every gesture in the cases is scoped, so none may still be open afterwards.
        EXPECT_FALSE(document->InGesture());
        EXPECT_EQ(document->UndoBuffer().UndoCount(), steps + (c.Modification ? 1 : 0));
        EXPECT_EQ(changes, c.Modification ? 1 : 0);
        EXPECT_EQ(document->Modified(), c.Modification);
        EXPECT_EQ(report().Modified(), c.Modification);
        if (c.Modification) {
            EXPECT_EQ(changedNames(), c.Changed);
            EXPECT_EQ(last.Removed, c.Removed);
        }
    }
}

TEST_F(DesignDocument, UndoAndRedoReturnToTheSavedState)
{
    document->SetValue(memo1, QStringLiteral("Left"), 50.0);
    document->SetValue(memo1, QStringLiteral("Left"), 60.0);
    EXPECT_TRUE(document->CanUndo());
    EXPECT_FALSE(document->CanRedo());

    document->Lock();
    // Undo is wrapped in Lock and Unlock, and the memo is looked up again by name, because the
    // test does not assume that memo1 still points at the restored object.
    ASSERT_TRUE(document->Undo());
    document->Unlock();
    auto *memo = kvxCast<TkvxMemoView>(report().FindObject(QStringLiteral("Memo1")));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Left(), 50);
    EXPECT_TRUE(document->Modified());

    document->Lock();
    ASSERT_TRUE(document->Undo());
    document->Unlock();
    memo = kvxCast<TkvxMemoView>(report().FindObject(QStringLiteral("Memo1")));
    EXPECT_EQ(memo->Left(), 10);
    // Two undos bring the document back to its state after Reset, which counts as saved.
    EXPECT_FALSE(document->Modified()) << "back at the state last saved";
    EXPECT_FALSE(document->CanUndo());

    document->Lock();
    ASSERT_TRUE(document->Redo());
    document->Unlock();
    memo = kvxCast<TkvxMemoView>(report().FindObject(QStringLiteral("Memo1")));
    EXPECT_EQ(memo->Left(), 50);
    EXPECT_TRUE(document->Modified());

    // A new change drops what was left to redo.
    document->SetValue(memo, QStringLiteral("Top"), 3.0);
    EXPECT_FALSE(document->CanRedo());
    // MarkSaved clears the modified flag of both the document and the report.
    document->MarkSaved();
    EXPECT_FALSE(document->Modified());
    EXPECT_FALSE(report().Modified());
}

TEST_F(DesignDocument, SelectionIsAnnouncedAndFollowsTheTree)
{
    // Each Select call announces itself once.
    document->Select({memo1, memo2});
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(document->Selection().Count(), 2);

    // An object leaving the tree leaves the selection, in or out of a gesture.
    {
        // memo2 is deleted inside a gesture and then nulled, so the fixture holds no dangling
        // pointer.
        TkvxGesture gesture(document.get());
        delete memo2;
        memo2 = nullptr;
    }
    ASSERT_EQ(document->Selection().Count(), 1);
    EXPECT_EQ(document->Selection()[0], memo1);

    // An empty selection is still announced and shows the page as the only selected object.
    document->Select({});
    EXPECT_EQ(selections, 2);
    ASSERT_EQ(document->Selection().Count(), 1);
    EXPECT_EQ(document->Selection()[0], page) << "nothing selected shows the page";
}

TEST_F(DesignDocument, ARenamedPageChangesThePageList)
{
    // Renaming a page sets Pages in the change set; renaming a text object leaves it unset.
    document->SetValue(page, QStringLiteral("Name"), QStringLiteral("Receipt"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(last.Pages);
    document->SetValue(memo1, QStringLiteral("Name"), QStringLiteral("Total"));
    EXPECT_FALSE(last.Pages);
}

TEST_F(DesignDocument, ReportGoneFirstLeavesNothingToRecord)
{
    // The report is destroyed while its document lives on: Report and Page then return null, and
    // Touch(nullptr) records nothing, leaving the document unmodified.
    auto other = std::make_unique<TkvxReport>();
    auto *p = new TkvxReportPage(other.get());
    TkvxDesignDocument doc(other.get());
    doc.SetPage(p);
    doc.Reset();
    other.reset();
    EXPECT_EQ(doc.Report(), nullptr);
    EXPECT_EQ(doc.Page(), nullptr);
    doc.Touch(nullptr);   // nothing to snapshot, nothing breaks
    EXPECT_FALSE(doc.Modified());
}

} // namespace
