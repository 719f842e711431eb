#pragma once

#include "designer/core/document/kvxDesignSettings.h"
#include "designer/core/surface/kvxGeometrySnapshot.h"
#include "designer/core/surface/kvxGuideDrag.h"
#include "designer/core/surface/kvxGuideSnap.h"
#include "designer/core/inplace/kvxInteractive.h"
#include "designer/core/surface/kvxWorkspaceHost.h"
#include "designer/core/surface/kvxWorkspaceDrag.h"
#include "designer/core/surface/kvxWorkspaceTypes.h"
#include "model/tree/kvxGeometry.h"
#include "model/tree/kvxTreeObserver.h"
#include "model/tree/kvxTypes.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <functional>
#include <memory>

class QIODevice;
class TkvxBand;
class TkvxComponent;
class TkvxDataDragSource;
class TkvxDesignDocument;
class TkvxPage;
class TkvxPersistent;
class TkvxReportPage;
class TkvxSampleFormat;
class TkvxSelectedObjectsList;
class TkvxWorkspaceDrag;

// The design surface without its window: one page of a report at a zoom,
// with selection, moving, sizing and scaling of objects by mouse and
// keyboard, rubber bands, insertion of new objects and lines, band edges,
// page guides and the tools (hand, zoom, text, format painter). The widget
// that shows it feeds it input in device pixels relative to the printable
// area and paints the state it exposes; whatever needs the window goes
// through the host. Every change is reported through the events; one
// gesture fires OnModify at most once, and only when it changed something.
class TkvxDesignerWorkspace : private TkvxTreeObserver, private TkvxDragContext
{
public:
    // The selection and the settings are shared with the designer; without
    // them the surface keeps its own.
    explicit TkvxDesignerWorkspace(TkvxWorkspaceHost *host, TkvxSelectedObjectsList *selection = nullptr,
                                   TkvxDesignSettings *settings = nullptr);
    ~TkvxDesignerWorkspace();
    TkvxDesignerWorkspace(const TkvxDesignerWorkspace &) = delete;
    TkvxDesignerWorkspace &operator=(const TkvxDesignerWorkspace &) = delete;

    // ---- Page and objects ----
    TkvxPage *Page() const override { return m_page; }
    // Shows the page: its objects fill Objects (bands first) and the bands
    // are stacked.
    void SetPage(TkvxPage *page);
    // Every object of the page, bands first; objects leaving the page leave it.
    const QList<TkvxComponent *> &Objects() const override { return m_objects; }
    void SetObjects(const QList<TkvxComponent *> &objects);
    // Takes the objects and their children out of the selection and Objects.
    void RemoveObjectsFromLits(const QList<TkvxComponent *> &objects);
    // Paper size and margins (left, top, right, bottom), design pixels.
    void SetPageDimensions(int width, int height, const QRect &margins);
    int PageWidth() const { return m_pageWidth; }
    int PageHeight() const { return m_pageHeight; }
    QRect Margins() const { return m_margins; }
    // The printable area at the zoom, device pixels.
    QSizeF SurfaceSize() const override;

    // ---- Selection ----
    TkvxSelectedObjectsList &SelectedObjects() const { return *m_selection; }
    // The selected report objects; the page or the report selected alone
    // counts as nothing selected.
    int SelectedCount() const;
    QList<TkvxComponent *> SelectedComponents() const override;
    // Left, top, width and height of the selection, in the fields Left, Top,
    // Right and Bottom: the object's own values when one is selected, the box
    // around all of them (page coordinates) otherwise.
    TkvxRect SelectionBounds() const;
    // Adds the group members of selected objects, then fires OnSelectionChanged.
    void AnnounceSelection() override;

    // ---- Settings ----
    // What the surface shows and snaps by (the designer's, or its own).
    const TkvxDesignSettings &Settings() const override { return *m_settings; }
    double BandHeader() const { return m_bandHeader; }
    TColor Color() const { return m_settings->WorkspaceColor; }
    void SetColor(TColor value);
    bool FreeBandsPlacement() const { return m_settings->FreeBandsPlacement; }
    void SetFreeBandsPlacement(bool value) { m_settings->FreeBandsPlacement = value; }
    int GapBetweenBands() const { return m_settings->GapBetweenBands; }
    void SetGapBetweenBands(int value) { m_settings->GapBetweenBands = value; }
    bool GridAlign() const { return m_settings->GridAlign; }
    void SetGridAlign(bool value) { m_settings->GridAlign = value; }
    bool GridLCD() const { return m_settings->GridLCD; }
    void SetGridLCD(bool value);
    TkvxGridType GridType() const { return m_settings->GridType; }
    void SetGridType(TkvxGridType value);
    // Grid steps, design pixels; a step that is not a positive number is refused.
    double GridX() const { return m_settings->GridX; }
    void SetGridX(double value);
    double GridY() const { return m_settings->GridY; }
    void SetGridY(double value);
    // Zoom, 1 = 100%: not a positive number gives 1, above 20 gives 20.
    double Scale() const override { return m_settings->Scale; }
    void SetScale(double value);
    bool ShowBandCaptions() const { return m_settings->ShowBandCaptions; }
    void SetShowBandCaptions(bool value);
    bool ShowEdges() const { return m_settings->ShowEdges; }
    void SetShowEdges(bool value);
    bool ShowGrid() const { return m_settings->ShowGrid; }
    void SetShowGrid(bool value);
    bool ShowGuides() const { return m_settings->ShowGuides; }
    void SetShowGuides(bool value);
    bool StickToGuides() const { return m_settings->StickToGuides; }
    void SetStickToGuides(bool value) { m_settings->StickToGuides = value; }
    bool GuidesAsAnchor() const { return m_settings->GuidesAsAnchor; }
    void SetGuidesAsAnchor(bool value) { m_settings->GuidesAsAnchor = value; }
    double StickAccuracy() const { return m_settings->StickAccuracy; }
    void SetStickAccuracy(double value);
    TkvxDesignTool Tool() const { return m_tool; }
    void SetTool(TkvxDesignTool value);
    double OffsetX() const { return m_offsetX; }
    void SetOffsetX(double value) { m_offsetX = value; }
    double OffsetY() const { return m_offsetY; }
    void SetOffsetY(double value) { m_offsetY = value; }
    // Size of a text object placed by a click with the text tool.
    TkvxPoint DefaultObjectSize() const override { return m_defaultObjectSize; }
    void SetDefaultObjectSize(const TkvxPoint &size);
    // The in-place editors of this surface (not owned); none routes to the
    // objects' own hooks only.
    TkvxComponentEditorsList *InPlaceEditors() const { return m_editors; }
    // A list given from outside is not owned; it replaces the surface's own.
    void SetInPlaceEditors(TkvxComponentEditorsList *editors) { m_editors = editors; }
    // Builds the surface's own list from the registry for the designer
    // (visibility changes take effect here) and uses it.
    void CreateInPlaceEditorsList(QObject *owner = nullptr);

    // Content copy and paste through the in-place editors of the first
    // selected object, in their default content type; nothing without one.
    void InternalCopy(QIODevice *buffer);
    void InternalPaste(QIODevice *buffer);
    bool InternalIsPasteAvailable();
    // The designer clipboard object, handed to every manager of the list.
    void SetClipboardObject(TkvxPersistent *clipboard);

    // ---- State the painter shows ----
    TkvxDesignMode Mode() const { return m_mode; }
    TkvxDesignMode1 Mode1() const { return m_mode1; }
    TkvxCursorType CT() const { return m_ct; }
    bool IsMouseDown() const { return m_mouseDown; }
    bool IsUpdateDisabled() const { return m_disableUpdate; }
    bool IsSimulatingMove() const { return m_simulateMove; }
    bool PopUpActive() const { return m_popUpActive; }
    // The pending insertion; its rectangle follows the mouse (off-screen
    // while the mouse is away). A line's start is (Left, Top).
    const TkvxInsertion &Insertion() const { return m_insertion; }
    // The insertion preview in device pixels, normalised.
    QRectF InsertionDeviceRect() const override;
    // The rubber band (selection, zoom or text tool), device pixels,
    // normalised; empty when none is drawn.
    QRectF SelectionRect() const { return m_selectionRect; }
    // Alignment indicator segments of the current drag step (design pixels).
    const TkvxVirtualGuides &VirtualGuides() const { return m_virtualGuides; }
    void ClearVirtualGuides() { m_virtualGuides.Clear(); }
    // The guide under the mouse or being dragged.
    TkvxGuideHit Guide() const { return m_guide; }
    // Two indicator lines set from outside (rulers); 0 for none.
    double VVirtualGuid() const { return m_vVirtualGuid; }
    double HVirtualGuid() const { return m_hVirtualGuid; }
    void SetVirtualGuids(double vGuid, double hGuid);
    // The band whose edge is under the mouse or dragged.
    TkvxBand *SizedBand() const { return m_sizedBand; }
    // The innermost object under the mouse, and the one that got the press.
    TkvxComponent *LastObjectOver() const { return m_lastObjectOver; }
    TkvxComponent *MouseDownObject() const { return m_mouseDownObject; }
    TkvxWorkspaceCursor Cursor() const { return m_cursor; }
    // The guide positions of a report page, design pixels.
    QList<double> HGuides() const;
    QList<double> VGuides() const;

    // ---- Operations ----
    // Arms an insertion of a class with its default size and creation flags;
    // none returns to selecting. A drag insertion is one armed by dragging
    // from another window: leaving the surface cancels it.
    void SetInsertion(const TkvxClassInfo *componentClass, double width = 0, double height = 0, quint16 flags = 0,
                      bool dragInsertion = false);
    // Stacks the bands and, with attachObjects, gives selected objects the
    // band under them as parent; rebuilds Objects.
    void AdjustBands(bool attachObjects = true) override;
    void FitBandToObjects(TkvxBand *band) override;
    // Deletes the selected objects. Nothing is deleted when one of them came
    // from an ancestor report (EKvxException with the localized message);
    // objects barred from deletion stay selected.
    void DeleteObjects();
    void DisableUpdate();
    void EnableUpdate();
    // Fires OnEdit when exactly one object is selected.
    void EditObject();
    void GroupObjects();
    void UngroupObjects();
    // Repaints and reports the selection bounds.
    void UpdateView();
    // The object under the mouse gets a leave and is forgotten; a pending
    // selection change is announced; the mouse-down object is forgotten.
    void ClearLastView();
    // Pasted objects follow the mouse until the next click; Esc deletes them.
    void SimulateMove();
    // The record passed to in-place editors.
    void FillEditorParams(TkvxInteractiveEventsParams &params) override;
    // Ends a running drag and puts back what it changed.
    void CancelDrag();
    bool IsDragging() const { return m_drag != nullptr; }

    // ---- Data-tree entries dragged onto the surface ----
    // Nothing of it while inserting objects is barred. Over a point, an
    // in-place editor of the object under it may take the drag; otherwise,
    // when the entries ask for text objects, the preview of one lies 8
    // pixels up and left of the pointer. Answers whether the surface takes
    // a drop here.
    bool DataDragOver(const QPointF &point, TkvxDataDragSource &source, Qt::KeyboardModifiers modifiers = {});
    // The drop goes to the editor that takes it, or becomes text objects
    // (and data bands) at the preview, selected, as one change. Answers
    // whether anything took it.
    bool DataDragDrop(const QPointF &point, TkvxDataDragSource &source, Qt::KeyboardModifiers modifiers = {});
    // The drag left or was cancelled: no preview stays armed.
    void DataDragLeave();
    // The look new text objects take (not owned); none gives the designer
    // settings' defaults.
    void SetSampleFormat(const TkvxSampleFormat *sample) { m_sampleFormat = sample; }

    // ---- Input (device pixels relative to the printable area) ----
    void MouseDown(const QPointF &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void MouseMove(const QPointF &point, Qt::KeyboardModifiers modifiers);
    void MouseUp(const QPointF &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void DoubleClick(const QPointF &point, Qt::KeyboardModifiers modifiers);
    void MouseEnter();
    void MouseLeave();
    // False when nothing consumed the wheel: the widget scrolls.
    bool MouseWheel(const QPointF &point, int delta, Qt::KeyboardModifiers modifiers);
    void KeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false);
    void KeyRelease(Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false);
    // The widget moved in its scroll box: fires OnTopLeftChanged.
    void TopLeftChanged();

    // The template open in the designer: each gesture that changes the
    // report is told to it as one change. None: OnModify alone tells it.
    void SetDocument(TkvxDesignDocument *document) { m_document = document; }

    // ---- Events ----
    std::function<void()> OnModify;
    std::function<void()> OnSelectionChanged;
    std::function<void()> OnInsert;   // reads Insertion()
    std::function<void()> OnEdit;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnTopLeftChanged;
    // Left, top, width and height of the selection, or the mouse point with no
    // size, in the fields Left, Top, Right and Bottom.
    std::function<void(const TkvxRect &)> OnNotifyPosition;
    // A deleted object held a subreport: the designer reloads its pages.
    std::function<void()> OnSubreportsDeleted;

private:
    void ComponentRemoved(TkvxComponent *component) override;
    void watchPage(TkvxPage *page);
    TkvxReportPage *reportPage() const;

    // What the drags see and do (TkvxDragContext).
    TkvxReportPage *ReportPage() const override { return reportPage(); }
    QList<TkvxComponent *> &ObjectList() override { return m_objects; }
    TkvxSelectedObjectsList &Selection() const override { return *m_selection; }
    QList<TkvxPersistent *> SelectionAtPress() const override { return m_selectionAtPress; }
    TkvxDragContext &dragContext() { return *this; }
    void SetSelection(const QList<TkvxComponent *> &objects) override { setSelection(objects); }
    TkvxPoint LastPoint() const override { return m_last; }
    void SetLastPoint(const TkvxPoint &point) override { m_last = point; }
    Qt::KeyboardModifiers Modifiers() const override { return m_modifiers; }
    TkvxCursorType Grip() const override { return m_ct; }
    void SetGrip(TkvxCursorType grip) override { m_ct = grip; }
    TkvxInsertion &EditInsertion() override { return m_insertion; }
    void Insert() override;
    void SetSelectionRect(const QRectF &rect) override { m_selectionRect = rect; }
    TkvxComponent *ObjectAt(double x, double y) const override { return objectAt(x, y); }
    TkvxPoint ToDesign(const QPointF &device) const override { return toDesign(device); }
    void Repaint() override { repaint(); }
    void SetCursor(TkvxWorkspaceCursor cursor) override { setCursor(cursor); }
    TkvxWorkspaceHost &Host() const override { return *m_host; }

    // Helpers of the input handlers.
    TkvxPoint toDesign(const QPointF &point) const;
    TkvxComponent *objectAt(double x, double y) const;
    void updateHover(const QPointF &point, Qt::KeyboardModifiers modifiers);
    void updateInsertionPreview(const QPointF &point);
    void routeHover(const QPointF &point, Qt::KeyboardModifiers modifiers);
    bool routePress(const QPointF &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void selectAt(const QPointF &point, Qt::KeyboardModifiers modifiers);
    void startDrag(std::unique_ptr<TkvxWorkspaceDrag> drag);
    void dragStep(const QPointF &point);
    void autoScroll(const QPointF &point);
    bool snapDelta(double &dx, double &dy) const;
    void correctMove(double &dx, double &dy);
    void finishGesture(const QPointF &point, const QList<TkvxPersistent *> &before);
    void applyFormat(const QPointF &point);
    void resetInsertionPreview();
    void restoreInsertMode();
    void notifyPosition(const QPointF &point);
    void setCursor(TkvxWorkspaceCursor cursor);
    void setSelection(const QList<TkvxComponent *> &objects);
    void selectPage();
    void repaint();
    void repaintDesign(const TkvxRect &rect);
    void fireModify();
    void moveSelection(double dx, double dy);
    void resizeSelection(double dw, double dh);
    void keyArrow(Qt::Key key, Qt::KeyboardModifiers modifiers);
    void updateBandHeader();
    bool dataDropAllowed(const QPointF &point) const;
    double printableWidth() const;
    bool routeDataDrag(const QPointF &point, TkvxDataDragSource &source, bool drop);
    void armDataDrag(const QPointF &point, const TkvxDataDragSource &source);
    // The steps a drag over and a drop share: refused, taken by an in-place
    // editor, or an insertion of text objects armed at the point.
    enum class TkvxDataDragRoute { Refused, Editor, Objects };
    TkvxDataDragRoute startDataDrag(const QPointF &point, TkvxDataDragSource &source,
                                    Qt::KeyboardModifiers modifiers, bool drop);

    TkvxWorkspaceHost *m_host;
    TkvxDesignDocument *m_document = nullptr;
    std::unique_ptr<TkvxSelectedObjectsList> m_ownSelection;
    std::unique_ptr<TkvxDesignSettings> m_ownSettings;
    TkvxDesignSettings *m_settings;
    std::unique_ptr<TkvxComponentEditorsList> m_ownEditors;
    TkvxSelectedObjectsList *m_selection;
    TkvxComponentEditorsList *m_editors = nullptr;
    const TkvxSampleFormat *m_sampleFormat = nullptr;
    TkvxPage *m_page = nullptr;
    TkvxComponent *m_watchedRoot = nullptr;
    QList<TkvxComponent *> m_objects;

    // State that follows the settings.
    double m_bandHeader = 5 * kv01cm;
    TkvxDesignTool m_tool = dtSelect;
    double m_offsetX = 0;
    double m_offsetY = 0;
    TkvxPoint m_defaultObjectSize{2.5 * kv1cm, 0.5 * kv1cm};
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    QRect m_margins;

    // State.
    TkvxDesignMode m_mode = TkvxDesignMode::dmSelect;
    TkvxDesignMode1 m_mode1 = TkvxDesignMode1::dmNone;
    TkvxCursorType m_ct = ct0;
    TkvxWorkspaceCursor m_cursor = TkvxWorkspaceCursor::Default;
    bool m_mouseDown = false;
    bool m_pressRouted = false;        // an in-place editor took the press
    bool m_disableUpdate = false;
    bool m_modifyFlag = false;
    bool m_popUpActive = false;
    bool m_simulateMove = false;
    TkvxInsertion m_insertion;
    TkvxPoint m_last;                  // last applied mouse point, design pixels
    QPointF m_lastDevice;              // last mouse position seen
    Qt::KeyboardModifiers m_modifiers;
    QRectF m_selectionRect;
    TkvxVirtualGuides m_virtualGuides;
    TkvxGuideHit m_guide;
    double m_vVirtualGuid = 0;
    double m_hVirtualGuid = 0;
    TkvxBand *m_sizedBand = nullptr;
    TkvxComponent *m_lastObjectOver = nullptr;
    TkvxComponent *m_mouseDownObject = nullptr;
    std::unique_ptr<TkvxWorkspaceDrag> m_drag;
    QList<TkvxPersistent *> m_selectionAtPress;
    // Arrow keys held down: the state before the first press, so that the
    // release reports one change, and only a real one.
    TkvxGeometrySnapshot m_keySnapshot;
};
