#pragma once

#include "designer/core/surface/kvxWorkspaceHost.h"
#include "designer/core/commands/kvxZoom.h"
#include "designer/widgets/surface/kvxSurfaceDamage.h"
#include "drawing/surface/kvxPagePainter.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <memory>

class TkvxDesignerWorkspace;
class TkvxPage;
class TkvxSelectedObjectsList;
struct TkvxDesignSettings;

// The design surface as a window: a scroll box whose viewport shows the sheet
// of paper and, over its printable area, the workspace's page at its zoom.
// Mouse, wheel and keys go to the workspace in device pixels relative to the
// printable area; the workspace's requests (repaints, cursors, scrolling,
// the context menu, zoom) come back through the host interface. Painting
// covers only the exposed part and only reads the report; the page is laid
// out for the designer when the report changes, never while painting.
class TkvxDesignSurface : public QAbstractScrollArea, private TkvxWorkspaceHost
{
    Q_OBJECT
public:
    // The selection and the settings are shared with the designer; without
    // them the workspace keeps its own.
    explicit TkvxDesignSurface(QWidget *parent = nullptr, TkvxSelectedObjectsList *selection = nullptr,
                               TkvxDesignSettings *settings = nullptr);
    ~TkvxDesignSurface() override;

    // The window-less surface: its settings, selection, operations and events
    // (OnSelectionChanged, OnInsert, OnEdit, OnNotifyPosition, ...). Its
    // OnModify is the widget's own: listen to OnModify below instead.
    TkvxDesignerWorkspace &Workspace() const { return *m_ws; }

    // Shows a page (none: an empty box). A report page takes its paper size
    // and margins from itself.
    void SetPage(TkvxPage *page);
    TkvxPage *Page() const;
    // The paper of a page that is not a report page, design pixels.
    void SetPageDimensions(int width, int height, const QMargins &margins);

    // Zoom, 1 = 100% (0 or no number gives 1, above 20 gives 20). The point
    // of the page in the middle of the view stays there.
    double Scale() const;
    void SetScale(double scale);

    // The report changed from outside (inspector, commands): lays the page
    // out again and repaints all of it.
    void UpdateSurface();
    // The selection or the pointer's marks changed: repaints what they cover.
    void ShowChanges();

    // Where the printable area's top-left corner lies in the viewport, and
    // the sheet's.
    QPoint SurfaceOrigin() const;
    QPoint SheetOrigin() const;
    const TkvxPageLayout &Layout() const { return m_layout; }
    // The space left around the sheet in the scroll range, device pixels.
    static constexpr int SheetMargin = 10;

    // A gesture changed the report (one call per gesture).
    std::function<void()> OnModify;
    // Opens the context menu at a global position; false when there is none.
    std::function<bool(const QPoint &globalPos)> OnContextMenu;

Q_SIGNALS:
    void ScaleChanged(double scale);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The host of the workspace.
    void Repaint(const QRectF &deviceRect) override;
    void RepaintAll() override;
    void SetCursor(TkvxWorkspaceCursor cursor) override;
    void ScrollBy(double dx, double dy) override;
    void ScrollTo(const QPointF &position) override;
    QRectF VisibleArea() const override;
    QSizeF ViewportSize() const override;
    bool PopupMenu(const QPointF &devicePoint) override;
    void RequestZoom(double scale) override;

    QPointF toSurface(const QPointF &viewportPoint) const;
    void relayout();
    void updateScrollBars();
    void prepare();
    TkvxSurfaceState currentState() const;
    void repaintChanges(bool full, bool forcePrepare = false);
    void modified();
    void autoScrollStep();
    void guarded(const std::function<void()> &action);
    bool onSurface(const QPointF &surfacePoint) const;
    void dataDragOver(QDragMoveEvent *event, bool entering);

    std::unique_ptr<TkvxDesignerWorkspace> m_ws;
    TkvxPageLayout m_layout;
    // What the screen shows once the pending updates are painted.
    TkvxSurfaceState m_shown;
    QTimer m_autoScroll;
    QPointF m_lastPointer;   // viewport pixels
    Qt::KeyboardModifiers m_lastModifiers;
    bool m_inRelayout = false;
    TkvxWheelAccumulator m_scrollWheel;
};
