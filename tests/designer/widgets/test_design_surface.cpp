// The design surface as a real widget: QTest input on its viewport, the
// report checked after every gesture, and what the screen shows.

#include "surface_test_setup.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/document/kvxSelection.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/surface/kvxSurfaceDamage.h"
#include "designer/widgets/surface/kvxSurfaceOptions.h"
#include "drawing/objects/kvxPaint.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/tree/kvxGeometry.h"
#include "model/objects/kvxMemoView.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "resources/kvxRes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double mm = kv01cm;


QRgb px(const QImage &image, const QPoint &p)
{
    return image.pixel(p) & 0xFFFFFF;
}

// An A4 page with 10 mm margins: a page header with one text, a master data
// band with three (one framed, one in 宋体), shown at 100 %.
class Surface : public ::testing::Test
{
protected:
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
        header = new TkvxPageHeader(page);
        header->CreateUniqueName();
        header->SetBounds(0, 0, 718, 60);
        data = new TkvxMasterData(page);
        data->CreateUniqueName();
        data->SetBounds(0, 100, 718, 120);
        title = memo(header, 40, 10, 120, 24, QStringLiteral("收银小票"), QStringLiteral("宋体"));
        a = memo(data, 20, 20, 100, 20, QStringLiteral("12.50"), QStringLiteral("Arial"));
        b = memo(data, 200, 20, 100, 20, QStringLiteral("品名"), QStringLiteral("宋体"));
        c = memo(data, 400, 60, 100, 30, QStringLiteral("合计"), QStringLiteral("宋体"));
        c->Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});

        surface = std::make_unique<TkvxDesignSurface>();
        surface->resize(1000, 760);
        surface->OnModify = [this] { ++modifies; };
        surface->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(surface.get()));
        surface->SetPage(page);
        QApplication::processEvents();
    }

    TkvxMemoView *memo(TkvxComponent *parent, double l, double t, double w, double h, const QString &text,
                       const QString &fontName)
    {
        auto *m = new TkvxMemoView(parent);
        m->CreateUniqueName();
        m->SetBounds(l, t, w, h);
        m->SetText(text);
        TkvxFont font;
        font.SetName(fontName);
        font.SetHeight(-12);
        m->SetFont(&font);
        return m;
    }

    TkvxDesignerWorkspace &ws() { return surface->Workspace(); }
    QWidget *vp() { return surface->viewport(); }
    // A page point (design pixels) in the viewport.
    QPoint at(double x, double y)
    {
        const double s = surface->Scale();
        return surface->SurfaceOrigin() + QPoint(kvxRoundToInt(x * s), kvxRoundToInt(y * s));
    }
    QPoint centre(const TkvxComponent *o) { return at(o->AbsLeft() + o->Width() / 2, o->AbsTop() + o->Height() / 2); }
    // A move without a button: Qt's test mouse would only move the cursor.
    void hover(const QPoint &p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QMouseEvent e(QEvent::MouseMove, p, vp()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, m);
        QApplication::sendEvent(vp(), &e);
    }
    void click(const QPoint &p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        hover(p, m);
        QTest::mouseClick(vp(), Qt::LeftButton, m, p);
    }
    // Presses at `from` and moves to `to` in steps, as a pointer does.
    void press(const QPoint &from, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        hover(from, m);
        QTest::mousePress(vp(), Qt::LeftButton, m, from);
    }
    void moveTo(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        const int steps = 8;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(vp(), from + (to - from) * i / steps);
        (void)m;
    }
    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        press(from, m);
        moveTo(from, to, m);
        QTest::mouseRelease(vp(), Qt::LeftButton, m, to);
    }
    QList<TkvxPersistent *> selection() { return ws().SelectedObjects().List(); }
    struct Geometry {
        double Left, Top, Width, Height;
        const TkvxComponent *Parent;
    };
    static Geometry geometry(const TkvxComponent *o) { return {o->Left(), o->Top(), o->Width(), o->Height(), o->Parent()}; }
    static void expectGeometry(const TkvxComponent *o, const Geometry &g)
    {
        EXPECT_NEAR(o->Left(), g.Left, 1e-6);
        EXPECT_NEAR(o->Top(), g.Top, 1e-6);
        EXPECT_NEAR(o->Width(), g.Width, 1e-6);
        EXPECT_NEAR(o->Height(), g.Height, 1e-6);
        EXPECT_EQ(o->Parent(), g.Parent);
    }
    // What the screen holds: the widget's own window surface.
    QImage screen()
    {
        QApplication::processEvents();
        const QPixmap shot = surface->screen()->grabWindow(surface->winId());
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }
    // What a repaint of everything gives, the frame and scroll bars included.
    QImage full() { return surface->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The viewport alone, painted whole: pixels at viewport positions.
    QImage view() { return vp()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxPageHeader *header = nullptr;
    TkvxMasterData *data = nullptr;
    TkvxMemoView *title = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
    std::unique_ptr<TkvxDesignSurface> surface;
    int modifies = 0;
};

// ---- selecting ----

TEST_F(Surface, ClickSelectsAndShiftClickToggles)
{
    const Geometry ga = geometry(a), gb = geometry(b);
    click(centre(a));
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({a}));
    EXPECT_TRUE(surface->hasFocus());
    click(centre(b), Qt::ShiftModifier);
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({a, b}));
    click(centre(a), Qt::ShiftModifier);
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({b}));
    // An object not yet selected replaces the selection.
    click(centre(title));
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({title}));
    // The empty page below the bands selects the page.
    click(at(300, 600));
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({page}));
    expectGeometry(a, ga);
    expectGeometry(b, gb);
    EXPECT_EQ(modifies, 0);
}

TEST_F(Surface, RubberBandSelectsTheObjectsItMeets)
{
    const Geometry ga = geometry(a), gb = geometry(b), gc = geometry(c);
    // From the empty page up over a and b, short of c and of the header's text.
    const QPoint from = at(a->AbsLeft() + 50, data->AbsTop() + data->Height() + 40);
    const QPoint to = at(b->AbsLeft() + 10, a->AbsTop() + 5);
    drag(from, to);
    EXPECT_EQ(ws().SelectedCount(), 2);
    EXPECT_TRUE(ws().SelectedObjects().Contains(a));
    EXPECT_TRUE(ws().SelectedObjects().Contains(b));
    EXPECT_FALSE(ws().SelectedObjects().Contains(c));
    EXPECT_FALSE(ws().SelectedObjects().Contains(data));
    EXPECT_TRUE(ws().SelectionRect().isEmpty());
    // With Ctrl the band starts even on an object's band.
    drag(at(c->AbsLeft() - 10, c->AbsTop() - 5), at(c->AbsLeft() + 20, c->AbsTop() + 10), Qt::ControlModifier);
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({c}));
    expectGeometry(a, ga);
    expectGeometry(b, gb);
    expectGeometry(c, gc);
    EXPECT_EQ(modifies, 0);
}

// ---- moving and sizing ----

TEST_F(Surface, DraggingMovesByWholeGridStepsWithOneModification)
{
    Geometry g = geometry(a);
    const Geometry band = geometry(data);
    const QPoint from = centre(a);
    drag(from, from + QPoint(int(std::lround(5.4 * mm)), int(std::lround(2.3 * mm))));
    g.Left += 5 * mm;
    g.Top += 2 * mm;
    expectGeometry(a, g);
    expectGeometry(data, band);
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({a}));
    EXPECT_EQ(modifies, 1);

    // Onto the page header: the object changes band and keeps its place.
    const double pageY = header->AbsTop() + 30;
    const QPoint start = centre(a);
    drag(start, at(a->AbsLeft() + a->Width() / 2, pageY + a->Height() / 2));
    EXPECT_EQ(a->Parent(), header);
    EXPECT_NEAR(a->AbsTop(), pageY, 1 * mm);
    EXPECT_EQ(modifies, 2);
}

TEST_F(Surface, EscapeDuringADragPutsTheGeometryBack)
{
    const Geometry g = geometry(a);
    const QPoint from = centre(a);
    press(from);
    moveTo(from, from + QPoint(60, 45));
    EXPECT_NE(a->Left(), g.Left);
    QTest::keyClick(surface.get(), Qt::Key_Escape);
    expectGeometry(a, g);
    QTest::mouseRelease(vp(), Qt::LeftButton, Qt::NoModifier, from + QPoint(60, 45));
    expectGeometry(a, g);
    EXPECT_EQ(modifies, 0);
    // What the screen shows is the object back in its place.
    EXPECT_EQ(screen(), full());
}

TEST_F(Surface, TheBottomRightHandleResizes)
{
    Geometry g = geometry(a);
    click(centre(a));
    const QPoint corner = at(a->AbsLeft() + a->Width(), a->AbsTop() + a->Height());
    hover(corner);
    EXPECT_EQ(vp()->cursor().shape(), Qt::SizeFDiagCursor);
    drag(corner, corner + QPoint(int(std::lround(6.5 * mm)), int(std::lround(3.2 * mm))));
    g.Width += 6 * mm;
    g.Height += 3 * mm;
    expectGeometry(a, g);
    EXPECT_EQ(modifies, 1);
}

TEST_F(Surface, KeysMoveByOnePixelAndDelete)
{
    Geometry g = geometry(a);
    click(centre(a));
    QTest::keyClick(surface.get(), Qt::Key_Down, Qt::ControlModifier);
    g.Top += 1;
    expectGeometry(a, g);
    EXPECT_EQ(modifies, 1);

    const QString name = b->Name();
    const qsizetype children = data->Objects().size();
    click(centre(b));
    QTest::keyClick(surface.get(), Qt::Key_Delete);
    EXPECT_EQ(report.FindObject(name), nullptr);
    EXPECT_EQ(data->Objects().size(), children - 1);
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({page}));
    EXPECT_EQ(modifies, 2);
    expectGeometry(a, g);
    EXPECT_EQ(screen(), full());
}

// ---- what the screen shows ----

TEST_F(Surface, GridLinesAtZoomOne)
{
    const QImage image = view();
    // Below the bands the surface shows only the 1 cm grid: dark every
    // centimetre, light every 5 mm, nothing on the millimetres between.
    const int y = 400;   // between two rows of lines
    EXPECT_EQ(px(image, at(0, y)), 0xE8E8E8u);
    EXPECT_EQ(px(image, at(10 * mm, y)), 0xE8E8E8u);
    EXPECT_EQ(px(image, at(5 * mm, y)), 0xF8F8F8u);
    EXPECT_EQ(px(image, at(2 * mm, y)), 0xFFFFFFu);
    // Around the sheet: not paper.
    EXPECT_NE(px(image, surface->SheetOrigin() - QPoint(3, 3)), 0xFFFFFFu);
}

TEST_F(Surface, HandlesKeepTheirSizeAtEveryZoom)
{
    const struct {
        double Scale;
        int Side;
    } cases[] = {{0.5, 3}, {1, 5}, {2, 7}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.Scale);
        surface->SetScale(k.Scale);
        surface->horizontalScrollBar()->setValue(0);
        surface->verticalScrollBar()->setValue(0);
        ws().SelectedObjects().Clear();
        ws().SelectedObjects().Add(page);
        ws().UpdateView();
        const QImage without = view();
        ws().SelectedObjects().Clear();
        ws().SelectedObjects().Add(c);
        ws().UpdateView();
        const QImage with = view();
        // The grips are XOR squares: every pixel under them changes.
        // c is 100 × 30: the next grips lie beyond the window at every zoom.
        const QPoint corner = at(c->AbsLeft(), c->AbsTop());
        QRect changed;
        for (int y = corner.y() - 4; y <= corner.y() + 4; ++y)
            for (int x = corner.x() - 4; x <= corner.x() + 4; ++x)
                if (px(with, QPoint(x, y)) != px(without, QPoint(x, y)))
                    changed |= QRect(x, y, 1, 1);
        EXPECT_EQ(changed, QRect(corner - QPoint(k.Side / 2, k.Side / 2), QSize(k.Side, k.Side)));
    }
}

TEST_F(Surface, PartialRepaintsLeaveTheScreenAsAFullRepaintWould)
{
    // Each step repaints only what changed; after it the screen must match
    // a repaint of everything.
    click(centre(c));
    EXPECT_EQ(screen(), full());
    const QPoint from = centre(c);
    press(from);
    for (int i = 1; i <= 4; ++i) {
        QTest::mouseMove(vp(), from + QPoint(9 * i, 5 * i));
        EXPECT_EQ(screen(), full()) << "step " << i;
    }
    QTest::mouseRelease(vp(), Qt::LeftButton, Qt::NoModifier, from + QPoint(36, 20));
    EXPECT_EQ(screen(), full());
    // A rubber band drawn and taken away.
    const QPoint empty = at(300, 600);
    press(empty);
    QTest::mouseMove(vp(), empty + QPoint(80, 40));
    EXPECT_EQ(screen(), full());
    QTest::mouseRelease(vp(), Qt::LeftButton, Qt::NoModifier, empty + QPoint(80, 40));
    EXPECT_EQ(screen(), full());
    EXPECT_EQ(modifies, 1);
}

TEST_F(Surface, ADragStepRepaintsTheOldAndNewPlaceOnly)
{
    click(centre(a));
    QApplication::processEvents();
    const TkvxSurfaceState before = kvxSurfaceState(page, surface->Layout().Surface.size(),
                                                    kvxSurfaceOptions(ws()), nullptr, nullptr);
    a->SetLeft(a->Left() + 10 * mm);
    const TkvxSurfaceState after = kvxSurfaceState(page, surface->Layout().Surface.size(), kvxSurfaceOptions(ws()),
                                                   nullptr, nullptr);
    // A free text moved needs no new layout of the page; a band does.
    EXPECT_FALSE(after.NeedsLayout(before));
    EXPECT_FALSE(before.NeedsLayout(before));
    const QRegion damage = kvxSurfaceDamage(before, after);
    const double s = surface->Scale();
    auto point = [s](double x, double y) { return QPoint(kvxRoundToInt(x * s), kvxRoundToInt(y * s)); };
    const QPoint oldCentre = point(a->AbsLeft() - 10 * mm + 50, a->AbsTop() + 10);
    const QPoint newCentre = point(a->AbsLeft() + 50, a->AbsTop() + 10);
    EXPECT_TRUE(damage.contains(oldCentre));
    EXPECT_TRUE(damage.contains(newCentre));
    EXPECT_FALSE(damage.contains(point(c->AbsLeft() + 50, c->AbsTop() + 15)));
    EXPECT_FALSE(damage.contains(QPoint(10, 900)));
    data->SetHeight(data->Height() + 10);
    const TkvxSurfaceState taller = kvxSurfaceState(page, surface->Layout().Surface.size(), kvxSurfaceOptions(ws()),
                                                    nullptr, nullptr);
    EXPECT_TRUE(taller.NeedsLayout(after));
    // A change of zoom repaints everything.
    TkvxSurfaceState zoomed = after;
    zoomed.Shown.Scale = 2;
    EXPECT_EQ(kvxSurfaceDamage(after, zoomed), QRegion(QRect(QPoint(0, 0), after.Shown.SurfaceSize)));
}

// ---- zoom and scrolling ----

TEST_F(Surface, ZoomIsClampedAndTheScrollRangeFollowsTheSheet)
{
    surface->SetScale(0);
    EXPECT_EQ(surface->Scale(), 1);
    surface->SetScale(25);
    EXPECT_EQ(surface->Scale(), 20);
    surface->SetScale(2);
    const QSize sheet = surface->Layout().Sheet;
    EXPECT_EQ(sheet, QSize(int(std::lround(794 * 2.0)), int(std::lround(1123 * 2.0))));
    const int margin = TkvxDesignSurface::SheetMargin;
    EXPECT_EQ(surface->horizontalScrollBar()->maximum(), sheet.width() + 2 * margin - vp()->width());
    EXPECT_EQ(surface->verticalScrollBar()->maximum(), sheet.height() + 2 * margin - vp()->height());

    // The page point in the middle of the view stays there.
    surface->verticalScrollBar()->setValue(900);
    const QPointF middle(vp()->width() / 2.0, vp()->height() / 2.0);
    const QPointF before = (middle - QPointF(surface->SurfaceOrigin())) / surface->Scale();
    surface->SetScale(3);
    const QPointF after = (middle - QPointF(surface->SurfaceOrigin())) / surface->Scale();
    EXPECT_NEAR(after.x(), before.x(), 1);
    EXPECT_NEAR(after.y(), before.y(), 1);

    // A sheet smaller than the view sits in its middle.
    surface->SetScale(0.25);
    const QPoint origin = surface->SheetOrigin();
    EXPECT_NEAR(origin.x() * 2 + surface->Layout().Sheet.width(), vp()->width(), 1);
    EXPECT_EQ(surface->horizontalScrollBar()->maximum(), 0);
}

TEST_F(Surface, TheWheelScrollsWhenNoObjectTakesIt)
{
    const int before = surface->verticalScrollBar()->value();
    const QPoint p = at(300, 600);
    auto wheel = [&](int delta) {
        QWheelEvent e(p, vp()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp(), &e);
    };
    wheel(-120);
    EXPECT_EQ(surface->verticalScrollBar()->value(), before + 16) << "one notch, 16 pixels";
    for (int i = 0; i < 3; ++i)
        wheel(-40);   // a touchpad's small steps add up to one notch
    EXPECT_EQ(surface->verticalScrollBar()->value(), before + 32);
    wheel(120);
    EXPECT_EQ(surface->verticalScrollBar()->value(), before + 16);
}

TEST_F(Surface, HoldingTheButtonPastTheEdgeScrolls)
{
    // A band long enough that the object stays on it, wherever the scrolling
    // takes it (an object dropped below the bands goes into the last one).
    data->SetHeight(3000);
    surface->UpdateSurface();
    surface->resize(500, 400);
    QApplication::processEvents();
    click(centre(a));
    const QPoint from = centre(a);
    const int before = surface->verticalScrollBar()->value();
    press(from);
    // Past the bottom edge, then the pointer rests.
    QTest::mouseMove(vp(), QPoint(from.x(), vp()->height() + 30));
    QElapsedTimer timer;
    timer.start();
    const int firstStep = surface->verticalScrollBar()->value();
    while (surface->verticalScrollBar()->value() <= firstStep && timer.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_GT(surface->verticalScrollBar()->value(), firstStep);
    EXPECT_GT(firstStep, before);
    QTest::mouseRelease(vp(), Qt::LeftButton, Qt::NoModifier, QPoint(from.x(), vp()->height() + 30));
    // The object went down with the view, on the grid, in one modification.
    EXPECT_GT(a->Top(), 20.0);
    EXPECT_NEAR(std::remainder(a->Top() - 20, mm), 0, 1e-6);
    EXPECT_EQ(modifies, 1);
}

TEST_F(Surface, TheRightButtonAsksForTheContextMenu)
{
    QList<QPoint> asked;
    surface->OnContextMenu = [&](const QPoint &global) {
        asked.append(global);
        return true;
    };
    const QPoint p = centre(b);
    hover(p);
    QTest::mouseClick(vp(), Qt::RightButton, Qt::NoModifier, p);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first(), vp()->mapToGlobal(p));
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({b}));
    EXPECT_EQ(modifies, 0);
}

TEST_F(Surface, ToolsShowTheProgramsCursors)
{
    for (TkvxDesignTool tool : {dtHand, dtZoom, dtFormat}) {
        ws().SetTool(tool);
        const QCursor cursor = vp()->cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << int(tool);
        EXPECT_FALSE(cursor.pixmap().isNull()) << int(tool);
    }
    ws().SetTool(dtSelect);
    hover(at(300, 600));
    EXPECT_EQ(vp()->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
