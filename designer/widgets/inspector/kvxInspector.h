#pragma once

#include "designer/core/document/kvxDesignerUnits.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QSettings;
class QSplitter;
class QTabBar;
class QToolButton;
class TkvxComponent;
class TkvxCustomDesigner;
class TkvxDesignDocument;
class TkvxPropertyEditor;
class TkvxInspectorPopup;
class TkvxInspectorRows;
class TkvxPersistent;
class TkvxPropertyList;
class TkvxReport;
class TkvxSelectedObjectsList;
struct TkvxPropertyItem;

// The designer's property grid: the properties (or events) of the selected
// objects, shared by all of them when several are selected, as painted rows
// with one edit field for the current row. Every accepted change is one
// gesture of the document (or one OnModify without a document); a refused
// value shows the error and its old text.
class TkvxObjectInspector : public QWidget
{
    Q_OBJECT
public:
    explicit TkvxObjectInspector(TkvxCustomDesigner *designer, QWidget *parent = nullptr);
    ~TkvxObjectInspector() override;

    // The template the edits change; its notices come back to the designer,
    // which has the inspector show them (UpdateProperties).
    void SetDocument(TkvxDesignDocument *document) { m_document = document; }

    // The object combo: the objects of the page, then the report.
    void SetObjects(const QList<TkvxComponent *> &objects, TkvxReport *report);
    // The selection shown; the rows are rebuilt for its inspected objects.
    void SetSelectedObjects(TkvxSelectedObjectsList *list);
    TkvxSelectedObjectsList *SelectedObjects() const { return m_selected; }
    void UpdateProperties();
    void Inspect(const QList<TkvxPersistent *> &objects);

    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index);
    int SplitterPos() const { return m_splitterPos; }
    void SetSplitterPos(int value);
    int Splitter1Pos() const;
    void SetSplitter1Pos(int value);
    // The two splitter positions in the designer's settings store, section
    // "Form5.TkvxObjectInspector"; values out of reach fall back to the defaults.
    void SaveState(QSettings &settings) const;
    void RestoreState(const QSettings &settings);
    // The background of the rows and of the object combo (the designer's
    // colour for its tool windows).
    void SetColor(const QColor &color);
    QColor Color() const { return m_color; }
    void DisableUpdate() { m_disableUpdate = true; }
    void EnableUpdate();
    bool UpdateDisabled() const { return m_disableUpdate; }
    // Before the report tree is freed: typing not yet applied is dropped and
    // every row (whose editors point into the tree) goes.
    void Lock();
    // Applies typing not yet applied (before saving or previewing).
    void CommitPending() { SetItemIndex(m_itemIndex); }

    // Where positions are shown in; centimetres when not set.
    std::function<TkvxDesignerUnits()> UnitsSource;
    std::function<void()> OnModify;
    std::function<void()> OnSelectionChanged;

    // ---- Parts, for the designer and for tests ----
    QComboBox *ObjectsCombo() const { return m_objectsCB; }
    QTabBar *Tabs() const { return m_tabs; }
    QLineEdit *EditField() const { return m_edit; }
    QToolButton *DialogButton() const { return m_editBtn; }
    QToolButton *DropDownButton() const { return m_comboBtn; }
    QWidget *RowsViewport() const;
    QLabel *PropLabel() const { return m_propL; }
    QLabel *DescrLabel() const { return m_descrL; }
    QWidget *PopupList() const;
    int RowHeight() const { return m_rowHeight; }
    TkvxPropertyList *List() const { return m_list; }
    int VisibleRowCount() const;
    TkvxPropertyItem *Row(int index, int *level = nullptr) const;
    // The name of the row that was last current, kept across rebuilds.
    QString LastPosition() const { return m_lastPosition; }

    void ApplyRowValue(int index, const QString &text);
    void EditBtnClick();
    void ComboBtnClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class TkvxInspectorRows;
    void buildLists();
    void selectComboEntry();
    void tabChanged(int index);
    void objectChosen(int index);
    void placeEditControls();
    void rowsResized();
    void arrange();
    void notifyModified();
    // Runs one write of the editor as one gesture and answers whether it
    // changed anything. The rows it belongs to stay until it is done: a
    // refresh asked for meanwhile comes afterwards (refreshPending).
    bool runEdit(TkvxPropertyEditor *editor, const std::function<bool()> &write, QString *error);
    void refreshPending();
    void editKey(QKeyEvent *event, bool *consumed);
    void showDescription(int index);
    void popupChosen(const QString &text);
    // Painting and mouse on the rows.
    void paintRows(QPainter &painter, int scroll);
    void drawRow(QPainter &painter, int index, bool current);
    void rowsMousePress(const QPoint &pos);
    void rowsMouseMove(const QPoint &pos, bool buttonDown);
    void rowsDoubleClick();
    bool overSplitter(int x) const;

    TkvxCustomDesigner *m_designer;
    TkvxDesignDocument *m_document = nullptr;
    int m_busy = 0;
    bool m_refreshPending = false;
    TkvxSelectedObjectsList *m_selected = nullptr;
    std::unique_ptr<TkvxSelectedObjectsList> m_tempList;
    std::unique_ptr<TkvxPropertyList> m_propertyList;
    std::unique_ptr<TkvxPropertyList> m_eventList;
    TkvxPropertyList *m_list = nullptr;
    int m_itemIndex = -1;
    QString m_lastPosition;
    int m_rowHeight = 16;
    QColor m_color = Qt::white;
    int m_splitterPos = 100;
    bool m_splitterPlaced = false;
    bool m_down = false;
    bool m_disableUpdate = false;
    bool m_disableDblClick = false;
    bool m_updatingObjectsCB = false;
    bool m_applying = false;
    bool m_dirty = false;
    // The combo's objects given while hidden.
    QList<TkvxComponent *> m_pendingObjects;
    TkvxReport *m_pendingReport = nullptr;
    bool m_objectsPending = false;
    QList<QPair<QString, TkvxPersistent *>> m_comboEntries;
    QElapsedTimer m_lastRowClick;

    QComboBox *m_objectsCB = nullptr;
    QTabBar *m_tabs = nullptr;
    QSplitter *m_splitter = nullptr;
    TkvxInspectorRows *m_rows = nullptr;
    QLineEdit *m_edit = nullptr;
    QToolButton *m_editBtn = nullptr;
    QToolButton *m_comboBtn = nullptr;
    QWidget *m_hintPanel = nullptr;
    QLabel *m_propL = nullptr;
    QLabel *m_descrL = nullptr;
    QPointer<TkvxInspectorPopup> m_popup;
};
