/*
 * Checks that the workspace hands content copy, paste and paste availability to the in-place
 * editors of the first selected object, and gives its clipboard object to every editor. The
 * fixture registers two probe editor classes for TkvxMemoView and builds an editor list from them.
 * Each probe writes to a shared log, so a test can read the order of calls. The workspace receives
 * the list after SetPage. A last test checks that a workspace without a given list builds its own
 * from the registered editors.
 */
#include "tests/designer/core/inplace/inplace_probe.h"
#include "tests/designer/core/surface/kvxFakeWorkspaceHost.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/document/kvxSelection.h"
#include "designer/core/inplace/kvxStartupInPlaceEditors.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Copy and paste of content on the surface go to the editors of the first
// selected object, in their own default type.
class WorkspaceContent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = new TkvxReportPage(&report);
        band = new TkvxMasterData(page);
        band->SetHeight(200);
        memo = new TkvxMemoView(band);
        other = new TkvxMemoView(band);
        // Two probe editors for memos; their log entries appear as A and B, in this order.
        classes.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0), probeClass(1)}, {});
        list = classes.CreateEditorsInstances(evDesigner, nullptr);
        for (TkvxInPlaceEditor *e : list->EditorsInstances()) {
            auto *probe = static_cast<ProbeEditor *>(e);
            probe->log = &log;
            probes.append(probe);
        }
        ws = std::make_unique<TkvxDesignerWorkspace>(&host);
        host.Workspace = ws.get();
        ws->OnModify = [this] { ++modifies; };
        ws->SetPage(page);
        ws->SetInPlaceEditors(list.get());
    }
    // The workspace is dropped before the list and probes it was given are destroyed.
    void TearDown() override { ws.reset(); }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxMasterData *band = nullptr;
    TkvxMemoView *memo = nullptr;
    TkvxMemoView *other = nullptr;
    TkvxComponentEditorsClasses classes;
    std::unique_ptr<TkvxComponentEditorsList> list;
    QList<ProbeEditor *> probes;
    QStringList log;
    TkvxFakeWorkspaceHost host;
    std::unique_ptr<TkvxDesignerWorkspace> ws;
    int modifies = 0;
};

TEST_F(WorkspaceContent, CopyAndPasteGoToTheFirstSelectedObjectsEditors)
{
    ASSERT_EQ(probes.size(), 2);
    probes[0]->defaultType = cptText;
    probes[1]->pasteAvailable = true;
    ws->SelectedObjects().Add(memo);
    // With two objects selected, copying works as a group.
    ws->SelectedObjects().Add(other);   // only the first selected object counts

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ws->InternalCopy(&buffer);
    EXPECT_EQ(log, (QStringList{"A:group", "A:copy0", "B:group", "B:copy0"})) << "a group is copied as a group";
    // Each probe wrote its letter, in editor order.
    EXPECT_EQ(buffer.data(), QByteArray("AB"));

    log.clear();
    buffer.seek(0);
    ws->SelectedObjects().Remove(other);
    ws->InternalCopy(&buffer);
    // With one object selected, each probe logs copy1, the type taken from the first editor's
    // default.
    EXPECT_EQ(log, (QStringList{"A:copy1", "B:copy1"})) << "the first editor's default type serves all";

    log.clear();
    EXPECT_TRUE(ws->InternalIsPasteAvailable());
    ws->InternalPaste(&buffer);
    // Both editors are asked whether paste is available before either pastes.
    EXPECT_EQ(log, (QStringList{"A:available", "B:available", "A:paste0", "B:paste0"}));
}

TEST_F(WorkspaceContent, NothingHappensWithoutAnObjectThatHasEditors)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // An empty selection, then a band, for which no editors are registered.
    for (TkvxComponent *first : {static_cast<TkvxComponent *>(nullptr), static_cast<TkvxComponent *>(band)}) {
        ws->SelectedObjects().Clear();
        if (first)
            ws->SelectedObjects().Add(first);
        ws->InternalCopy(&buffer);
        ws->InternalPaste(&buffer);
        EXPECT_FALSE(ws->InternalIsPasteAvailable());
    }
    EXPECT_TRUE(log.isEmpty());
    // No editor was reached, so the buffer stays empty and nothing is reported.
    EXPECT_EQ(buffer.size(), 0);
    EXPECT_EQ(modifies, 0);
}

TEST_F(WorkspaceContent, TheClipboardObjectReachesEveryEditor)
{
    TkvxMemoView clip;
    ws->SetClipboardObject(&clip);
    for (ProbeEditor *p : probes)
        EXPECT_EQ(p->ClipboardObject(), &clip);
}

TEST(WorkspaceEditorsList, TheSurfaceBuildsItsOwnListFromTheRegistry)
{
    // Registers the startup editors; the workspace has no list until CreateInPlaceEditorsList
    // builds one from them, and both memos and bands get editors.
    kvxRegisterInPlaceEditors();
    TkvxFakeWorkspaceHost host;
    TkvxDesignerWorkspace ws(&host);
    host.Workspace = &ws;
    EXPECT_EQ(ws.InPlaceEditors(), nullptr);
    ws.CreateInPlaceEditorsList();
    ASSERT_NE(ws.InPlaceEditors(), nullptr);
    TkvxMemoView memo;
    TkvxMasterData band;
    EXPECT_NE(ws.InPlaceEditors()->GetComponentEditors(&memo), nullptr);
    EXPECT_NE(ws.InPlaceEditors()->GetComponentEditors(&band), nullptr);
}

}   // namespace
