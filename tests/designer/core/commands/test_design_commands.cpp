// The designer's commands on an open template without any window: each is
// one gesture of the document, with the undo steps and the selection the
// user sees afterwards.

#include "tests/designer/core/commands/form_logic_strings.h"
#include "tests/designer/core/surface/kvxFakeWorkspaceHost.h"

#include "designer/core/commands/kvxBandInsert.h"
#include "designer/core/commands/kvxDesignCommands.h"
#include "designer/core/commands/kvxSampleFormat.h"
#include "designer/core/commands/kvxToolTags.h"
#include "designer/core/document/kvxDesignDocument.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/tree/kvxRegistration.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each build makes a fresh report with one page, a title band holding Memo1 and a master data band
// holding Memo2, wraps it in a design document and a workspace with a fake host, and counts every
// Changed signal the document emits.
class DesignCommands : public ::testing::Test
{
public:
    // Strings and report classes are registered before build, which creates the components.
    void SetUp() override
    {
        kvxTestLoadStrings();
        kvxRegisterReportClasses();
        build();
    }
    // Commands are built from the document and workspace, and the workspace from the document's
    // selection, so each is released before what it was built from; the report stays until the
    // next build replaces it.
    void TearDown() override
    {
        commands.reset();
        workspace.reset();
        document.reset();
    }

    // Runs once per table case; TearDown first drops the old commands, workspace and document
    // before the report they point into is replaced. The title spans tops 0 to 60 and the data
    // band 100 to 160, leaving 40 units between them.
    void build()
    {
        TearDown();
        report = std::make_unique<TkvxReport>();
        page = new TkvxReportPage(report.get());
        page->SetName(QStringLiteral("Page1"));
        page->SetSizeAndDimensions(256, 210, 297);
        title = new TkvxReportTitle(page);
        title->SetName(QStringLiteral("ReportTitle1"));
        title->SetBounds(0, 0, 700, 60);
        data = new TkvxMasterData(page);
        data->SetName(QStringLiteral("MasterData1"));
        data->SetBounds(0, 100, 700, 60);
        memo1 = memo(title, QStringLiteral("Memo1"), 10);
        memo2 = memo(data, QStringLiteral("Memo2"), 300);
        document = std::make_unique<TkvxDesignDocument>(report.get());
        workspace = std::make_unique<TkvxDesignerWorkspace>(&host, &document->Selection());
        workspace->SetDocument(document.get());
        host.Workspace = workspace.get();
        // Room between the bands, where nothing prints.
        workspace->SetGapBetweenBands(20);
        document->SetPage(page);
        workspace->SetPage(page);
        workspace->SetPageDimensions(794, 1123, QRect(38, 38, 38, 38));
        // Reset runs once the page is attached, and the Changed counter is connected and zeroed
        // after it, so each case starts from the built state with no changes counted.
        document->Reset();
        commands = std::make_unique<TkvxDesignCommands>(*document, *workspace, sample);
        // The table expects exactly one emission for each undo step a command records.
        QObject::connect(document.get(), &TkvxDesignDocument::Changed, [this](const TkvxChangeSet &) { ++changes; });
        changes = 0;
    }

    // Every memo is 80 by 20 at top 5 within its band, so it lies inside the band's 60 units.
    TkvxMemoView *memo(TkvxComponent *parent, const QString &name, double left)
    {
        auto *m = new TkvxMemoView(parent);
        m->SetName(name);
        m->SetBounds(left, 5, 80, 20);
        return m;
    }

    // Names in selection order; selected items that are not components are skipped, so the list
    // can be shorter than the selection count.
    QStringList selectedNames() const
    {
        QStringList names;
        for (TkvxPersistent *p : document->Selection().List())
            if (auto *c = kvxCast<TkvxComponent>(p))
                names.append(c->Name());
        return names;
    }

    TkvxFakeWorkspaceHost host;
    std::unique_ptr<TkvxReport> report;
    std::unique_ptr<TkvxDesignDocument> document;
    std::unique_ptr<TkvxDesignerWorkspace> workspace;
    std::unique_ptr<TkvxDesignCommands> commands;
    TkvxSampleFormat sample;
    TkvxReportPage *page = nullptr;
    TkvxBand *title = nullptr;
    TkvxBand *data = nullptr;
    TkvxMemoView *memo1 = nullptr;
    TkvxMemoView *memo2 = nullptr;
    int changes = 0;
};

// Select prepares the selection on the freshly built fixture, Run performs one command and may
// check its result, and the loop then compares undo steps, change count, modified flag and
// selection.
struct CommandCase {
    const char *Name;
    std::function<void(DesignCommands &)> Select;
    std::function<void(TkvxDesignCommands &, DesignCommands &)> Run;
    int UndoSteps;          // modifications the command made (0 or 1)
    QStringList Selected;   // the selection afterwards; "*" for any one new object
};

// Each row rebuilds the fixture, so no row sees what an earlier one did.
TEST_F(DesignCommands, EachCommandIsOneGesture)
{
    auto selectMemo1 = [](DesignCommands &t) { t.document->Select({t.memo1}); };
    auto selectBoth = [](DesignCommands &t) { t.document->Select({t.memo1, t.memo2}); };
    auto nothing = [](DesignCommands &) {};
    // An 80 by 20 memo insertion at the given position.
    auto insertion = [](double left, double top) {
        TkvxInsertion ins;
        ins.ComponentClass = TkvxMemoView::StaticClassInfo();
        ins.Left = left;
        ins.Top = top;
        ins.Width = 80;
        ins.Height = 20;
        return ins;
    };
    // A left of -300 lies off the page, so nothing is inserted and no step is recorded; deleting
    // both memos leaves the page selected; aligning the lefts of one memo changes nothing and
    // records no step; replacing in both memos is one step and leaves the last memo found
    // selected.
    const QList<CommandCase> cases = {
        {"insert a text on a band", nothing,
         [=](TkvxDesignCommands &c, DesignCommands &) { c.InsertObject(insertion(200, 110)); }, 1, {"*"}},
        {"insert a text on the desk left of the page", nothing,
         [=](TkvxDesignCommands &c, DesignCommands &) { EXPECT_EQ(c.InsertObject(insertion(-300, 110)), nullptr); },
         0, {}},
        {"insert a band", nothing,
         [](TkvxDesignCommands &c, DesignCommands &) { EXPECT_NE(c.InsertBand(3, duCM), nullptr); }, 1, {"*"}},
        {"select all on the page", nothing, [](TkvxDesignCommands &c, DesignCommands &) { c.SelectAll(); }, 0,
         {"ReportTitle1", "MasterData1"}},
        {"select all in a band", selectMemo1, [](TkvxDesignCommands &c, DesignCommands &) { c.SelectAll(); }, 0,
         {"Memo1"}},
        {"delete two texts", selectBoth,
         [](TkvxDesignCommands &c, DesignCommands &) { EXPECT_TRUE(c.DeleteSelection().isEmpty()); }, 1, {"Page1"}},
        {"bold on a text", selectMemo1,
         [](TkvxDesignCommands &c, DesignCommands &) {
             // A pressed Bold tool applied to the selected memo must report a change.
             TkvxToolRequest bold;
             bold.Tag = ttBold;
             bold.Pressed = true;
             EXPECT_TRUE(c.ApplyTool(bold));
         },
         1, {"Memo1"}},
        {"align lefts of two texts", selectBoth,
         [](TkvxDesignCommands &c, DesignCommands &) { EXPECT_TRUE(c.Align(acAlignLefts, 700, 500)); }, 1,
         {"Memo1", "Memo2"}},
        {"align lefts of one text changes nothing", selectMemo1,
         [](TkvxDesignCommands &c, DesignCommands &) { c.Align(acAlignLefts, 700, 500); }, 0, {"Memo1"}},
        {"replace all in two texts", nothing,
         [](TkvxDesignCommands &c, DesignCommands &t) {
             t.memo1->SetText(QStringLiteral("[单价]"));
             t.memo2->SetText(QStringLiteral("[单价] x"));
             TkvxSearchState state;
             state.Text = QStringLiteral("单价");
             state.ReplaceText = QStringLiteral("金额");
             state.Replace = true;
             // YesToAll at the first question replaces every later match without asking; only the
             // searched text changes, so the brackets and the trailing " x" stay.
             const TkvxSearchRun run = c.FindNext(state, [](TkvxComponent *) { return TkvxReplaceAnswer::YesToAll; });
             EXPECT_TRUE(run.Modified);
             EXPECT_EQ(t.memo2->Text(), QStringLiteral("[金额] x"));
         },
         1, {"Memo2"}},
    };
    // changes counts from build on, so it includes Select; the test requires it to equal the undo
    // steps, so selecting alone emits no Changed.
    for (const CommandCase &c : cases) {
        SCOPED_TRACE(c.Name);
        build();
        c.Select(*this);
        // Taken after the selection, so only Run's undo steps are measured.
        const int steps = document->UndoBuffer().UndoCount();
        c.Run(*commands, *this);
        // Every command must close its gesture, also when it changed nothing or inserted nothing.
        EXPECT_FALSE(document->InGesture());
        EXPECT_EQ(document->UndoBuffer().UndoCount() - steps, c.UndoSteps);
        EXPECT_EQ(changes, c.UndoSteps);
        // Modified must be set exactly when a step was recorded, so a freshly built document
        // starts unmodified.
        EXPECT_EQ(document->Modified(), c.UndoSteps > 0);
        // A new object's name is not known beforehand, so only a one-object selection is checked.
        if (c.Selected == QStringList{QStringLiteral("*")})
            EXPECT_EQ(document->Selection().Count(), 1);
        else
            EXPECT_EQ(selectedNames(), c.Selected);
    }
}

// gap is 0 + 60 + 2 = 62; the memo spans 62 to 82, inside the gap, and the assertion checks 66 <
// 100.
TEST_F(DesignCommands, AnObjectDroppedBetweenBandsGoesIntoTheBandAbove)
{
    // Drawn in the gap between the title and the data band.
    const double gap = title->Top() + title->Height() + 2;
    ASSERT_LT(gap + 4, data->Top());
    TkvxComponent *dropped = commands->InsertObject([gap] {
        TkvxInsertion ins;
        ins.ComponentClass = TkvxMemoView::StaticClassInfo();
        ins.Left = 50;
        ins.Top = gap;
        ins.Width = 80;
        ins.Height = 20;
        return ins;
    }());
    ASSERT_NE(dropped, nullptr);
    // The title, the band above, adopts it; its top is moved so all 20 units fit within the
    // title's 60, and its left stays 50.
    EXPECT_EQ(dropped->Parent(), title);
    EXPECT_GE(dropped->Top(), 0);
    EXPECT_LE(dropped->Top() + dropped->Height(), title->Height()) << "inside the band, where it prints";
    EXPECT_EQ(dropped->Left(), 50);

    // Above every band: the first band takes it; below them all, the last.
    dropped->SetParent(page);
    // Placed 50 below the data band's bottom (100 + 60 + 50 = 210); AdjustBands then works on the
    // selection, so the last band, data, must adopt it and fit it within its 60 units.
    dropped->SetBounds(10, data->Top() + data->Height() + 50, 80, 20);
    document->Select({dropped});
    workspace->AdjustBands(true);
    EXPECT_EQ(dropped->Parent(), data);
    EXPECT_LE(dropped->Top() + dropped->Height(), data->Height());
}

} // namespace
