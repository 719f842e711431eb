// Data-tree entries dragged onto the surface widget: the drag events a
// window system sends, then the report and the screen.

#include "surface_test_setup.h"

#include "designer/core/surface/kvxDataDrag.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/document/kvxSelection.h"
#include "designer/widgets/surface/kvxDataDragMime.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "drawing/objects/kvxPaint.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataSet.h"
#include "model/tree/kvxGeometry.h"
#include "model/objects/kvxMemoView.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "resources/kvxRes.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QTest>
#include <gtest/gtest.h>

namespace {


// An A4 page with 10 mm margins and one master data band from 100 to 300,
// shown at 100 %; a data set "Goods" whose field "Price" is dragged.
class SurfaceDataDrop : public ::testing::Test
{
protected:
    // Grid steps of 1 keep dragged positions unrounded. Free band placement lets objects sit where
    // dropped, and hiding the grid leaves only the preview's pixels for blackOnTopEdge to count.
    void SetUp() override
    {
        kvxPrepareSurfaceTests();
        page = new TkvxReportPage(&report);
        page->CreateUniqueName();
        page->SetSizeAndDimensions(9, 210, 297);
        page->SetLeftMargin(10);
        page->SetRightMargin(10);
        page->SetTopMargin(10);
        page->SetBottomMargin(10);
        band = new TkvxMasterData(page);
        band->CreateUniqueName();
        band->SetBounds(0, 100, 718, 200);
        goods = new TkvxDataSet(&report);
        goods->SetName(QStringLiteral("Goods"));

        TkvxDataDragItem price;
        price.DataSet = goods;
        price.Field = QStringLiteral("Price");
        price.DisplayWidth = 10;
        // The drag carries one item, field Price of Goods, with a display width of 10.
        mime.Source()->Items = {price};

        surface = std::make_unique<TkvxDesignSurface>();
        surface->resize(1000, 760);
        // modifies counts each time the surface reports a change, so tests can check that one drop
        // is one modification.
        surface->OnModify = [this] { ++modifies; };
        surface->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(surface.get()));
        surface->Workspace().SetFreeBandsPlacement(true);
        surface->Workspace().SetGridX(1);
        surface->Workspace().SetGridY(1);
        surface->Workspace().SetShowGrid(false);
        surface->SetPage(page);
        QApplication::processEvents();
    }

    QWidget *vp() { return surface->viewport(); }
    TkvxDesignerWorkspace &ws() { return surface->Workspace(); }
    // No scale factor here, since the surface stays at 100 %.
    QPoint at(double x, double y) { return surface->SurfaceOrigin() + QPoint(kvxRoundToInt(x), kvxRoundToInt(y)); }
    // Any type other than DragEnter or DragMove is sent as a Drop.
    bool send(QEvent::Type type, const QPoint &p, const QMimeData *data)
    {
        if (type == QEvent::DragEnter) {
            QDragEnterEvent e(p, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            // Acceptance is cleared before sending, so the result is true only if the viewport
            // accepts the event itself.
            e.setAccepted(false);
            QApplication::sendEvent(vp(), &e);
            return e.isAccepted();
        }
        if (type == QEvent::DragMove) {
            QDragMoveEvent e(p, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            e.setAccepted(false);
            QApplication::sendEvent(vp(), &e);
            return e.isAccepted();
        }
        QDropEvent e(p, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        e.setAccepted(false);
        QApplication::sendEvent(vp(), &e);
        return e.isAccepted();
    }
    void leave()
    {
        QDragLeaveEvent e;
        QApplication::sendEvent(vp(), &e);
    }
    QImage view()
    {
        // Pending repaints run before the grab, so the image shows the latest preview.
        QApplication::processEvents();
        return vp()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Black pixels along the top edge of a rectangle of the page at 100 %.
    int blackOnTopEdge(const QImage &image, double left, double top, double width)
    {
        int n = 0;
        const QPoint start = at(left, top);
        // Scans the row at the rectangle's top from one pixel past its left corner. For width 80
        // that is 79 pixels, each counted when its RGB is exactly 0.
        for (int x = start.x() + 1; x < start.x() + kvxRoundToInt(width); ++x)
            if ((image.pixel(x, start.y()) & 0xFFFFFF) == 0)
                ++n;
        return n;
    }
    QList<TkvxMemoView *> memos() const
    {
        QList<TkvxMemoView *> result;
        // Only this page's objects are counted.
        for (TkvxComponent *c : page->AllObjects())
            if (auto *m = kvxCast<TkvxMemoView>(c))
                result.append(m);
        return result;
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxMasterData *band = nullptr;
    TkvxDataSet *goods = nullptr;
    TkvxDataDragMime mime;
    std::unique_ptr<TkvxDesignSurface> surface;
    int modifies = 0;
};

TEST_F(SurfaceDataDrop, ThePreviewFollowsTheDragAndTheDropMakesTheObject)
{
    // In these cases the preview's corner lies 8 left and 8 up from the pointer: (308, 208) gives
    // an insertion at (300, 200).
    EXPECT_TRUE(send(QEvent::DragEnter, at(208, 158), &mime));
    EXPECT_TRUE(send(QEvent::DragMove, at(308, 208), &mime));
    EXPECT_EQ(ws().Mode(), TkvxDesignMode::dmDrag);
    EXPECT_DOUBLE_EQ(ws().Insertion().Left, 300);
    EXPECT_DOUBLE_EQ(ws().Insertion().Top, 200);
    const QImage shown = view();
    EXPECT_GT(blackOnTopEdge(shown, 300, 200, 80), 20) << "the dotted preview is drawn where it went";
    // (200, 150) is where DragEnter at (208, 158) put the preview. Finding no black pixels there
    // shows the old place was repainted.
    EXPECT_EQ(blackOnTopEdge(shown, 200, 150, 80), 0) << "and not where it was";

    // The drop point lies within the band (tops 100 to 300), so the new text becomes the band's
    // child. It is named and bound after the field, selected, and counted as one modification.
    EXPECT_TRUE(send(QEvent::Drop, at(308, 208), &mime));
    const QList<TkvxMemoView *> made = memos();
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->Name(), "Price");
    EXPECT_EQ(made[0]->DataSet(), goods);
    EXPECT_EQ(made[0]->DataField(), "Price");
    EXPECT_EQ(made[0]->Parent(), band);
    EXPECT_DOUBLE_EQ(made[0]->AbsLeft(), 300);
    EXPECT_DOUBLE_EQ(made[0]->AbsTop(), 200);
    EXPECT_EQ(made[0]->IndexTag(), 1);
    EXPECT_EQ(ws().SelectedObjects().List(), QList<TkvxPersistent *>{made[0]});
    EXPECT_EQ(modifies, 1);
    EXPECT_EQ(ws().Mode(), TkvxDesignMode::dmSelect);
}

TEST_F(SurfaceDataDrop, LeavingTakesThePreviewAway)
{
    EXPECT_TRUE(send(QEvent::DragEnter, at(308, 208), &mime));
    EXPECT_GT(blackOnTopEdge(view(), 300, 200, 80), 20);
    // Leaving restores select mode and must erase the preview without making anything.
    leave();
    EXPECT_EQ(ws().Mode(), TkvxDesignMode::dmSelect);
    EXPECT_EQ(blackOnTopEdge(view(), 300, 200, 80), 0);
    // Coming back and dropping at once lands where the drop is.
    EXPECT_TRUE(send(QEvent::DragEnter, at(408, 158), &mime));
    // A drop straight after DragEnter, with no DragMove, still lands at 400 by the same 8-pixel
    // offset.
    EXPECT_TRUE(send(QEvent::Drop, at(408, 158), &mime));
    ASSERT_EQ(memos().size(), 1);
    EXPECT_DOUBLE_EQ(memos()[0]->AbsLeft(), 400);
    EXPECT_EQ(modifies, 1);
}

TEST_F(SurfaceDataDrop, OtherDragsAreRefused)
{
    QMimeData text;
    text.setText(QStringLiteral("Price"));
    // A plain-text drag is refused at every stage, so no mode change, object or modification may
    // follow.
    EXPECT_FALSE(send(QEvent::DragEnter, at(308, 208), &text));
    EXPECT_FALSE(send(QEvent::DragMove, at(308, 208), &text));
    EXPECT_FALSE(send(QEvent::Drop, at(308, 208), &text));
    EXPECT_EQ(ws().Mode(), TkvxDesignMode::dmSelect);
    EXPECT_TRUE(memos().isEmpty());
    EXPECT_EQ(modifies, 0);
}

} // namespace
