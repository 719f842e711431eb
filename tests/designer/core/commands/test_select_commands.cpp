/*
 * Checks the selection commands on a small page. kvxSelectAll and kvxSelectSameType work on a
 * TkvxSelectedObjectsList and return whether they filled it, and kvxDeleteSelected works through a
 * TkvxDesignerWorkspace and returns an error text, empty on success. The fixture stacks three
 * bands on the page: a title holding Memo1, Line1, SysMemo1 and Memo2 in that order, a data band
 * holding Memo3, and a footer with nothing on it. Expected selections are compared as ordered
 * lists, so the order of creation and of selecting matters.
 */
#include "tests/designer/core/commands/form_logic_strings.h"
#include "tests/designer/core/surface/kvxFakeWorkspaceHost.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/commands/kvxSelectCommands.h"
#include "designer/core/document/kvxSelection.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SelectCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvxTestLoadStrings();
        page = new TkvxReportPage(&report);
        page->SetSizeAndDimensions(256, 210, 297);
        title = new TkvxReportTitle(page);
        title->SetBounds(0, 0, 700, 40);
        data = new TkvxMasterData(page);
        data->SetBounds(0, 60, 700, 40);
        emptyBand = new TkvxPageFooter(page);
        emptyBand->SetBounds(0, 120, 700, 40);
        memo1 = addMemo(title, QStringLiteral("Memo1"));
        line = new TkvxLineView(title);
        line->SetName(QStringLiteral("Line1"));
        sys = new TkvxSysMemoView(title);
        sys->SetName(QStringLiteral("SysMemo1"));
        memo2 = addMemo(title, QStringLiteral("Memo2"));
        memo3 = addMemo(data, QStringLiteral("Memo3"));
    }

    // Every memo gets the same bounds inside its band; only the band differs.
    TkvxMemoView *addMemo(TkvxComponent *parent, const QString &name)
    {
        auto *m = new TkvxMemoView(parent);
        m->SetName(name);
        m->SetBounds(10, 5, 80, 20);
        return m;
    }

    // Replaces the selection, adding the objects in the order given.
    void select(std::initializer_list<TkvxPersistent *> objects)
    {
        selection.Clear();
        for (TkvxPersistent *o : objects)
            selection.Add(o);
    }

    QList<TkvxPersistent *> list(std::initializer_list<TkvxPersistent *> objects) const
    {
        return QList<TkvxPersistent *>(objects);
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxReportTitle *title = nullptr;
    TkvxMasterData *data = nullptr;
    TkvxPageFooter *emptyBand = nullptr;
    TkvxMemoView *memo1 = nullptr;
    TkvxMemoView *memo2 = nullptr;
    TkvxMemoView *memo3 = nullptr;
    TkvxLineView *line = nullptr;
    TkvxSysMemoView *sys = nullptr;
    TkvxSelectedObjectsList selection;
};

TEST_F(SelectCommands, SelectAllTakesTheChildrenOfTheContainer)
{
    struct Row {
        const char *name;
        QList<TkvxPersistent *> before;
        bool changed;
        QList<TkvxPersistent *> after;
    };
    // The container is the selected band, the band holding a single selected object, or the page
    // when the page, nothing or several objects are selected; its children replace the selection.
    // A lone Memo3 yields just itself, its band's only child, and still reports a change.
    const Row rows[] = {
        {"page selected", list({page}), true, list({title, data, emptyBand})},
        {"nothing selected", list({}), true, list({title, data, emptyBand})},
        {"a band", list({title}), true, list({memo1, line, sys, memo2})},
        {"an object on a band", list({memo3}), true, list({memo3})},
        {"a line on a band", list({line}), true, list({memo1, line, sys, memo2})},
        {"several objects", list({memo1, memo3}), true, list({title, data, emptyBand})},
        // A band without children is its own container: nothing to take.
        {"an empty band", list({emptyBand}), false, list({emptyBand})},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        selection.Clear();
        for (TkvxPersistent *o : r.before)
            selection.Add(o);
        EXPECT_EQ(kvxSelectAll(selection, page), r.changed);
        EXPECT_EQ(selection.List(), r.after);
    }
}

// Without a page, or with a page that has no children, the selection is left as it was and false
// is returned.
TEST_F(SelectCommands, SelectAllNeedsAPageWithChildren)
{
    select({memo1});
    EXPECT_FALSE(kvxSelectAll(selection, nullptr));
    EXPECT_EQ(selection.List(), list({memo1}));

    TkvxReportPage bare(&report);
    select({&bare});
    EXPECT_FALSE(kvxSelectAll(selection, &bare));
    EXPECT_EQ(selection.List(), list({&bare}));
}

TEST_F(SelectCommands, SelectSameType)
{
    struct Row {
        const char *name;
        TkvxPersistent *object;
        TkvxSameTypeScope scope;
        bool changed;
        QList<TkvxPersistent *> after;
    };
    // Matching is by exact class and in page order, within the selected object's band for stParent
    // or across the whole page for stPage. Data is the page's only TkvxMasterData, so it stays
    // alone, and a page or the report yields no change.
    const Row rows[] = {
        // Exactly the class: system texts are not plain texts.
        {"texts on the band", memo2, stParent, true, list({memo1, memo2})},
        {"texts on the page", memo2, stPage, true, list({memo1, memo2, memo3})},
        {"system texts", sys, stPage, true, list({sys})},
        {"bands", data, stParent, true, list({data})},
        {"the page", page, stPage, false, list({page})},
        {"the report", &report, stPage, false, list({&report})},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        select({r.object});
        EXPECT_EQ(kvxSelectSameType(selection, page, r.scope), r.changed);
        EXPECT_EQ(selection.List(), r.after);
    }
    // Two selected objects give no change, and a null page refuses the command.
    select({memo1, memo3});
    EXPECT_FALSE(kvxSelectSameType(selection, page, stPage));
    select({memo1});
    EXPECT_FALSE(kvxSelectSameType(selection, nullptr, stPage));
}

// Adds a workspace over the same selection and the fake host; modifies counts the workspace's
// OnModify calls.
class DeleteCommand : public SelectCommands
{
protected:
    void SetUp() override
    {
        SelectCommands::SetUp();
        ws = std::make_unique<TkvxDesignerWorkspace>(&host, &selection);
        // The workspace is built with the host, and the host is handed the workspace back.
        host.Workspace = ws.get();
        ws->OnModify = [this] { ++modifies; };
        ws->SetPage(page);
    }
    // The workspace is released before the host and selection it was given are destroyed.
    void TearDown() override { ws.reset(); }

    TkvxFakeWorkspaceHost host;
    std::unique_ptr<TkvxDesignerWorkspace> ws;
    int modifies = 0;
};

TEST_F(DeleteCommand, DeletesTheSelectedObjects)
{
    select({memo1, memo3});
    // Both objects go in one command: the title keeps 3 of its 4 objects, the data band is
    // emptied, OnModify fires once, and the page becomes the selection.
    EXPECT_EQ(kvxDeleteSelected(*ws), QString());
    EXPECT_EQ(title->Objects().size(), 3);
    EXPECT_TRUE(data->Objects().isEmpty());
    EXPECT_EQ(modifies, 1);
    EXPECT_EQ(selection.List(), list({page}));
}

TEST_F(DeleteCommand, PageAloneDeletesNothing)
{
    // The page itself is not deleted; its three bands stay and nothing is reported as modified.
    select({page});
    EXPECT_EQ(kvxDeleteSelected(*ws), QString());
    EXPECT_EQ(page->Objects().size(), 3);
    EXPECT_EQ(modifies, 0);
}

TEST_F(DeleteCommand, AncestorObjectRefusesWithTheMessage)
{
    // One object from an ancestor report stops the whole deletion, so Memo1 stays too, and the
    // returned localized message names Memo3.
    memo3->SetAncestor(true);
    select({memo1, memo3});
    EXPECT_EQ(kvxDeleteSelected(*ws), QStringLiteral("无法删除 Memo3，它是在祖先报表中引入的"));
    EXPECT_EQ(title->Objects().size(), 4);
    EXPECT_EQ(data->Objects().size(), 1);
    EXPECT_EQ(modifies, 0);
}

} // namespace
