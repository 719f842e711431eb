/*
 * Shows and edits the properties or events of the selected objects in rows, with an objects combo
 * above and a hint panel below. Objects reach the combo through SetObjects, and SetSelectedObjects
 * builds the rows with kvxCreatePropertyList and splits them into property and event lists; both
 * steps are deferred while the inspector is hidden or m_busy counts an edit in progress. One line
 * edit, with optional dialog and drop-down buttons, floats over the current row; its text is
 * written through runEdit inside a document gesture. Flags such as m_updatingObjectsCB, m_applying
 * and m_disableUpdate stop the inspector's own changes from re-entering its handlers.
 */
#include "designer/widgets/inspector/kvxInspector.h"

#include "designer/core/document/kvxDesignDocument.h"
#include "designer/core/properties/kvxPropEditor.h"
#include "designer/core/properties/kvxPropList.h"
#include "designer/core/document/kvxSelection.h"
#include "designer/widgets/inspector/kvxInspectorPopup.h"
#include "designer/widgets/inspector/kvxInspectorRows.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "format/kvxException.h"
#include "model/tree/kvxComponent.h"
#include "model/report/kvxReport.h"
#include "resources/kvxRes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QString entryText(const TkvxComponent *c)
{
    return c->Name() + QStringLiteral(": ") + c->ClassName();
}

// Combo entries carry the object's address as an integer; entryObject casts it back, so an entry
// is usable only while its object lives.
QVariant entryData(const TkvxPersistent *object)
{
    return QVariant::fromValue(quintptr(object));
}

TkvxPersistent *entryObject(const QComboBox *combo, int index)
{
    return reinterpret_cast<TkvxPersistent *>(combo->itemData(index).value<quintptr>());
}
}

TkvxObjectInspector::TkvxObjectInspector(TkvxCustomDesigner *designer, QWidget *parent)
    : QWidget(parent), m_designer(designer), m_tempList(std::make_unique<TkvxSelectedObjectsList>())
{
    setObjectName(QStringLiteral("kvxObjectInspector"));
    setWindowTitle(kvxResources().Get(2000));
    // Row height is the font height plus 3 pixels; all row geometry and the popup height derive
    // from it.
    m_rowHeight = QFontMetrics(font()).height() + 3;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);
    m_objectsCB = new QComboBox(this);
    m_objectsCB->setObjectName(QStringLiteral("ObjectsCB"));
    layout->addWidget(m_objectsCB);
    layout->addSpacing(4);
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("Tabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->addTab(kvxResources().Get(QStringLiteral("oiProp")));
    m_tabs->addTab(kvxResources().Get(QStringLiteral("oiEvent")));
    layout->addWidget(m_tabs);

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_splitter->setHandleWidth(3);
    m_splitter->setChildrenCollapsible(false);
    m_rows = new TkvxInspectorRows(this);
    m_rows->setObjectName(QStringLiteral("Box"));
    m_splitter->addWidget(m_rows);
    m_hintPanel = new QWidget(m_splitter);
    m_hintPanel->setObjectName(QStringLiteral("HintPanel"));
    auto *hints = new QVBoxLayout(m_hintPanel);
    hints->setContentsMargins(0, 0, 0, 0);
    hints->setSpacing(0);
    m_propL = new QLabel(m_hintPanel);
    m_propL->setObjectName(QStringLiteral("PropL"));
    QFont bold = m_propL->font();
    bold.setBold(true);
    m_propL->setFont(bold);
    m_propL->setFixedHeight(16);
    m_propL->setAutoFillBackground(true);
    QPalette info = m_propL->palette();
    info.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    m_propL->setPalette(info);
    m_descrL = new QLabel(m_hintPanel);
    m_descrL->setObjectName(QStringLiteral("DescrL"));
    m_descrL->setWordWrap(true);
    m_descrL->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_descrL->setAutoFillBackground(true);
    QPalette white = m_descrL->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_descrL->setPalette(white);
    hints->addWidget(m_propL);
    hints->addWidget(m_descrL, 1);
    m_splitter->addWidget(m_hintPanel);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    // Initial split: 400 pixels of rows to 65 of hint panel; RestoreState may replace the hint
    // height.
    m_splitter->setSizes({400, 65});
    layout->addWidget(m_splitter, 1);

    // The edit and its buttons are children of the rows' viewport, so they are placed in viewport
    // coordinates and the scroll offset is subtracted by hand.
    QWidget *viewport = m_rows->viewport();
    m_edit = new QLineEdit(viewport);
    m_edit->setObjectName(QStringLiteral("Edit1"));
    m_edit->setFrame(false);
    m_edit->hide();
    // The filter routes the edit's keys, clicks and focus loss to editKey, EditBtnClick and
    // CommitPending.
    m_edit->installEventFilter(this);
    m_editBtn = new QToolButton(viewport);
    m_editBtn->setObjectName(QStringLiteral("EditBtn"));
    m_editBtn->setText(QStringLiteral("…"));
    m_editBtn->setFocusPolicy(Qt::NoFocus);
    m_editBtn->hide();
    m_comboBtn = new QToolButton(viewport);
    m_comboBtn->setObjectName(QStringLiteral("ComboBtn"));
    m_comboBtn->setArrowType(Qt::DownArrow);
    m_comboBtn->setFocusPolicy(Qt::NoFocus);
    m_comboBtn->hide();

    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { tabChanged(index); });
    connect(m_objectsCB, &QComboBox::activated, this, [this](int index) { objectChosen(index); });
    connect(m_editBtn, &QToolButton::clicked, this, [this] { EditBtnClick(); });
    // pressed rather than clicked, so the list opens on mouse down.
    connect(m_comboBtn, &QToolButton::pressed, this, [this] { ComboBtnClick(); });
    // A provisional boundary; rowsResized recomputes it from the viewport width until it is
    // placed.
    m_splitterPos = qMax(40, width() / 2);
}

TkvxObjectInspector::~TkvxObjectInspector()
{
    // The popup draws with a row's editor; it goes first.
    delete m_popup;
}

QWidget *TkvxObjectInspector::RowsViewport() const
{
    return m_rows->viewport();
}

QWidget *TkvxObjectInspector::PopupList() const
{
    return m_popup ? m_popup->List() : nullptr;
}

int TkvxObjectInspector::VisibleRowCount() const
{
    return kvxVisibleRowCount(m_list);
}

TkvxPropertyItem *TkvxObjectInspector::Row(int index, int *level) const
{
    return kvxVisibleRow(m_list, index, level);
}

// ---- Objects and selection ----

void TkvxObjectInspector::SetObjects(const QList<TkvxComponent *> &objects, TkvxReport *report)
{
    if (!isVisible() || m_busy > 0) {
        // Kept for the showing; the designer gives a fresh list on every change.
        m_pendingObjects = objects;
        m_pendingReport = report;
        m_objectsPending = true;
        return;
    }
    // Clearing the pending state first keeps refreshPending and showEvent from replaying this
    // list.
    m_objectsPending = false;
    m_pendingObjects.clear();
    m_updatingObjectsCB = true;
    QList<QPair<QString, TkvxPersistent *>> entries;
    entries.reserve(objects.size() + 1);
    // The report is skipped in the loop and added once at the end, so it is listed even when
    // absent from objects and never appears twice.
    for (TkvxComponent *c : objects)
        if (c && c != report)
            entries.append({entryText(c), c});
    if (report)
        entries.append({entryText(report), report});
    // Case-insensitive sort on the "Name: Class" text; stable_sort keeps equal texts in their
    // given order, which puts the report after a component with the same text.
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    // The same objects under the same names: the combo stays as it is.
    if (entries != m_comboEntries || m_objectsCB->count() != entries.size()) {
        m_objectsCB->clear();
        for (const auto &e : std::as_const(entries))
            m_objectsCB->addItem(e.first, entryData(e.second));
        m_comboEntries = entries;
    }
    m_updatingObjectsCB = false;
    // Runs even when the combo kept its entries, since the selection may have changed.
    selectComboEntry();
}

void TkvxObjectInspector::selectComboEntry()
{
    m_updatingObjectsCB = true;
    const QList<TkvxPersistent *> objects = m_selected ? m_selected->InspSelectedObjects() : QList<TkvxPersistent *>();
    int index = -1;
    // Only a single selected object gets a current entry; none or several leave the combo at index
    // -1.
    if (objects.size() == 1) {
        index = m_objectsCB->findData(entryData(objects.first()));
        // A selected component missing from the list is appended unsorted so it can still be
        // shown.
        if (index < 0)
            if (const auto *c = kvxCast<TkvxComponent>(objects.first())) {
                m_objectsCB->addItem(entryText(c), entryData(c));
                index = m_objectsCB->count() - 1;
            }
    }
    m_objectsCB->setCurrentIndex(index);
    m_updatingObjectsCB = false;
}

void TkvxObjectInspector::objectChosen(int index)
{
    // Ignores activations caused by the inspector's own combo updates and any with no selection
    // list to change.
    if (m_updatingObjectsCB || !m_selected || index < 0)
        return;
    TkvxPersistent *object = entryObject(m_objectsCB, index);
    m_selected->Clear();
    // The selection becomes just the chosen object; an entry that is not a component leaves it
    // empty.
    if (auto *c = kvxCast<TkvxComponent>(object))
        m_selected->Add(c);
    SetSelectedObjects(m_selected);
    m_edit->setFocus();
    // The other views follow; these rows are already the new selection's.
    ++m_busy;
    if (m_document)
        m_document->AnnounceSelection();
    if (OnSelectionChanged)
        OnSelectionChanged();
    --m_busy;
    // Dropped because a refresh requested during the announcement would only rebuild the rows just
    // built.
    m_refreshPending = false;
}

void TkvxObjectInspector::SetSelectedObjects(TkvxSelectedObjectsList *list)
{
    m_selected = list;
    if (!isVisible()) {
        // Nothing is built for a hidden inspector; the rows come when it shows.
        m_dirty = true;
        m_propertyList.reset();
        m_eventList.reset();
        m_list = nullptr;
        m_itemIndex = -1;
        return;
    }
    m_dirty = false;
    buildLists();
    selectComboEntry();
    m_itemIndex = -1;
    arrange();
    // Once arrange has set the rows, the row with the last remembered property name is looked up
    // so moving between objects keeps the same property current.
    const int count = VisibleRowCount();
    if (count == 0) {
        SetItemIndex(-1);
        return;
    }
    int found = -1;
    for (int i = 0; i < count && found < 0; ++i)
        if (Row(i)->Editor->GetName() == m_lastPosition)
            found = i;
    // SetItemIndex overwrites m_lastPosition with row 0's name; restoring it lets a later
    // selection that has the remembered property return to it.
    const QString remembered = m_lastPosition;
    SetItemIndex(found < 0 ? 0 : found);
    if (found < 0)
        m_lastPosition = remembered;
}

void TkvxObjectInspector::buildLists()
{
    // Closed first, because the lists about to be freed own its editor.
    if (m_popup)
        m_popup->close();
    m_propertyList.reset();
    m_eventList.reset();
    m_list = nullptr;
    if (!m_selected)
        return;
    const TkvxDesignerUnits units = UnitsSource ? UnitsSource() : duCM;
    m_propertyList = kvxCreatePropertyList(m_selected->InspSelectedObjects(), m_designer, units);
    if (m_propertyList)
        m_eventList = kvxSplitEventRows(*m_propertyList);
    m_list = m_tabs->currentIndex() == 0 ? m_propertyList.get() : m_eventList.get();
}

void TkvxObjectInspector::UpdateProperties()
{
    // During an edit the rebuild is postponed; refreshPending runs it once m_busy is back to zero.
    if (m_busy > 0) {
        m_refreshPending = true;
        return;
    }
    SetSelectedObjects(m_selected);
}

bool TkvxObjectInspector::runEdit(TkvxPropertyEditor *editor, const std::function<bool()> &write, QString *error)
{
    // m_busy spans the whole gesture, so refreshes and object lists arriving from the document
    // meanwhile are queued.
    ++m_busy;
    bool changed = false;
    {
        // The gesture lives until the closing brace, which ends it before m_busy drops.
        TkvxGesture gesture(m_document);
        editor->ClearWroteAny();
        try {
            // An exception from the write is caught and its message handed back through error;
            // changed then rests on WroteAny alone.
            changed = write();
        } catch (const EKvxException &e) {
            *error = e.Message();
        }
        // The write may report no change while the editor still wrote a value, as ApplyRowValue's
        // lambda always returns false; either one counts.
        changed = changed || editor->WroteAny();
        if (changed && m_document && m_selected) {
            // Only components are passed to Touch; other selected objects are left out.
            QList<TkvxComponent *> touched;
            for (TkvxPersistent *p : m_selected->InspSelectedObjects())
                if (auto *c = kvxCast<TkvxComponent>(p))
                    touched.append(c);
            m_document->Touch(touched);
        }
    }
    --m_busy;
    return changed;
}

void TkvxObjectInspector::refreshPending()
{
    if (m_busy > 0)
        return;
    // Pending objects are applied only while visible; otherwise they wait for showEvent.
    if (m_objectsPending && isVisible()) {
        // Copied before the call because SetObjects clears m_pendingObjects.
        const QList<TkvxComponent *> objects = m_pendingObjects;
        SetObjects(objects, m_pendingReport);
    }
    if (m_refreshPending) {
        m_refreshPending = false;
        UpdateProperties();
    }
}

void TkvxObjectInspector::Inspect(const QList<TkvxPersistent *> &objects)
{
    // Inspect uses the inspector's own temporary list, so the designer's selection list is left
    // alone; non-components are inspected but get no combo entry.
    m_tempList->Clear();
    for (TkvxPersistent *o : objects)
        m_tempList->Add(o);
    QList<TkvxComponent *> components;
    for (TkvxPersistent *o : objects)
        if (auto *c = kvxCast<TkvxComponent>(o))
            components.append(c);
    SetObjects(components, nullptr);
    SetSelectedObjects(m_tempList.get());
}

void TkvxObjectInspector::Lock()
{
    // Reset before hiding so that the hide cannot commit the typed text through the focus-out
    // filter.
    m_edit->setModified(false);
    if (m_popup)
        m_popup->close();
    // Drops every list and pending pointer so nothing refers into the report's tree;
    // m_disableUpdate then keeps placeEditControls idle until EnableUpdate.
    m_propertyList.reset();
    m_eventList.reset();
    m_list = nullptr;
    m_itemIndex = -1;
    m_edit->hide();
    m_editBtn->hide();
    m_comboBtn->hide();
    m_updatingObjectsCB = true;
    m_objectsCB->clear();
    m_comboEntries.clear();
    m_updatingObjectsCB = false;
    m_pendingObjects.clear();
    m_pendingReport = nullptr;
    m_objectsPending = false;
    m_tempList->Clear();
    m_rows->SetRows(0, m_rowHeight);
    m_disableUpdate = true;
}

void TkvxObjectInspector::EnableUpdate()
{
    m_disableUpdate = false;
    m_rows->viewport()->update();
}

// Replays what was deferred while hidden: first the pending objects, then the rows if
// SetSelectedObjects ran while hidden, otherwise only the edit placement.
void TkvxObjectInspector::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_objectsPending) {
        const QList<TkvxComponent *> objects = m_pendingObjects;
        SetObjects(objects, m_pendingReport);
    }
    if (m_dirty)
        UpdateProperties();
    else
        placeEditControls();
}

// Switching tabs only swaps which list is shown; neither list is rebuilt, and the current row is
// reset.
void TkvxObjectInspector::tabChanged(int index)
{
    m_list = index == 0 ? m_propertyList.get() : m_eventList.get();
    m_itemIndex = -1;
    arrange();
}

// ---- The current row ----

void TkvxObjectInspector::SetItemIndex(int index)
{
    m_propL->clear();
    m_descrL->clear();
    const int count = VisibleRowCount();
    // Clamps into the range -1 to count-1: index 12 with 5 rows becomes 4, and any negative
    // becomes -1.
    index = std::min(index, count - 1);
    if (index < 0)
        index = -1;
    m_edit->setVisible(count > 0);
    if (count == 0) {
        m_itemIndex = -1;
        placeEditControls();
        return;
    }
    // Text typed into the row being left is written before moving, so arrow keys and row changes
    // commit it.
    if (m_itemIndex >= 0 && m_edit->isModified()) {
        const QString text = m_edit->text();
        m_edit->setModified(false);
        ApplyRowValue(m_itemIndex, text);
        // A change may have rebuilt the rows.
        index = std::min(index, VisibleRowCount() - 1);
    }
    m_itemIndex = index;
    if (TkvxPropertyItem *row = Row(index)) {
        // The remembered name lets SetSelectedObjects return to the same property after a rebuild.
        m_lastPosition = row->Editor->GetName();
        m_propL->setText(m_lastPosition);
        showDescription(index);
    }
    placeEditControls();
}

void TkvxObjectInspector::showDescription(int index)
{
    TkvxPropertyList *owner = nullptr;
    TkvxPropertyItem *row = kvxVisibleRow(m_list, index, nullptr, &owner);
    if (!row || !owner || !owner->Component())
        return;
    const QString name = row->Editor->GetName();
    // A class-specific text such as propColor.TkvxMemo is tried first; a lookup that returns its
    // own key counts as missing, and propColor is used instead.
    const QString specific = QStringLiteral("prop") + name + QLatin1Char('.') + owner->Component()->ClassName();
    QString text = kvxResources().Get(specific);
    if (text == specific)
        text = kvxResources().Get(QStringLiteral("prop") + name);
    m_descrL->setText(text);
}

void TkvxObjectInspector::placeEditControls()
{
    // While locked or while the popup is being shown, the edit and buttons are not moved.
    if (m_disableUpdate)
        return;
    TkvxPropertyItem *row = Row(m_itemIndex);
    if (!row) {
        m_editBtn->hide();
        m_comboBtn->hide();
        m_edit->hide();
        m_rows->viewport()->update();
        return;
    }
    const TkvxPropertyAttribute attrs = row->Editor->GetAttributes();
    const int viewWidth = m_rows->viewport()->width();
    // Rows sit at index times row height: with 19-pixel rows, row 5 starts at 95 and is drawn at
    // 95 minus the scroll value.
    const int top = m_itemIndex * m_rowHeight;
    m_rows->ScrollRowIntoView(top, m_rowHeight);
    const int shownTop = top - m_rows->verticalScrollBar()->value();
    // The edit runs from the boundary to the right edge, less 17 for a dialog button or 2
    // otherwise, and less 15 more for a drop-down without a dialog button: a 200 viewport,
    // boundary 100 and drop-down only give 83, never below 4.
    int w = viewWidth - m_splitterPos;
    m_editBtn->setVisible(attrs.Contains(paDialog));
    m_comboBtn->setVisible(attrs.Contains(paValueList));
    if (attrs.Contains(paDialog)) {
        m_editBtn->setGeometry(viewWidth - 15, shownTop, 15, m_rowHeight - 1);
        w -= 17;
    } else {
        w -= 2;
    }
    if (attrs.Contains(paValueList)) {
        m_comboBtn->setGeometry(viewWidth - 15, shownTop, 15, m_rowHeight - 1);
        // Both buttons use the same spot; on a row with both, the drop-down button is raised over
        // the dialog button.
        m_comboBtn->raise();
        if (!attrs.Contains(paDialog))
            w -= 15;
    }
    m_edit->setReadOnly(attrs.Contains(paReadOnly));
    m_edit->setText(row->Editor->GetValue());
    // Loading the value clears modified, so only typing marks text as pending.
    m_edit->setModified(false);
    m_edit->setGeometry(m_splitterPos + 2, shownTop + 1, std::max(w, 4), m_rowHeight - 2);
    m_edit->show();
    m_edit->selectAll();
    m_rows->viewport()->update();
}

void TkvxObjectInspector::arrange()
{
    m_rows->SetRows(VisibleRowCount(), m_rowHeight);
    placeEditControls();
}

void TkvxObjectInspector::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rowsResized();
}

void TkvxObjectInspector::rowsResized()
{
    // Besides the unplaced case, a boundary leaving under 10 pixels is recentred: 195 in a
    // 200-wide viewport becomes 100.
    const int viewWidth = m_rows->viewport()->width();
    // Half the width until the boundary is placed by the user or the settings.
    if (!m_splitterPlaced || m_splitterPos > viewWidth - 10)
        m_splitterPos = std::max(30, viewWidth / 2);
    placeEditControls();
}

void TkvxObjectInspector::SetColor(const QColor &color)
{
    m_color = color;
    QPalette palette = m_objectsCB->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    m_objectsCB->setPalette(palette);
    m_rows->viewport()->update();
}

void TkvxObjectInspector::SetSplitterPos(int value)
{
    m_splitterPos = value;
    m_splitterPlaced = true;
    placeEditControls();
}

int TkvxObjectInspector::Splitter1Pos() const
{
    // The stored second position is the hint panel's height, not a splitter offset.
    return m_hintPanel->height();
}

void TkvxObjectInspector::SetSplitter1Pos(int value)
{
    const int total = m_splitter->height();
    // The rows get the rest, at least 1 pixel: a total of 465 and value 65 give 400 and 65.
    m_splitter->setSizes({std::max(total - value, 1), value});
}

namespace {
// Settings keys for the row boundary and the hint panel height.
const QString kStateSplitPos = QStringLiteral("Form5.TkvxObjectInspector/SplitPos");
const QString kStateSplit1Pos = QStringLiteral("Form5.TkvxObjectInspector/Split1Pos");
}

void TkvxObjectInspector::SaveState(QSettings &settings) const
{
    settings.setValue(kStateSplitPos, m_splitterPos);
    settings.setValue(kStateSplit1Pos, Splitter1Pos());
}

void TkvxObjectInspector::RestoreState(const QSettings &settings)
{
    // Nothing stored: the boundary stays in the middle of whatever width the
    // inspector gets. A hidden inspector has no width of its own yet, so a
    // stored position is checked against the shown width (rowsResized).
    bool ok = false;
    int pos = settings.value(kStateSplitPos).toInt(&ok);
    if (ok) {
        // With the inspector 300 wide and visible, a stored 295 or 0 becomes 150.
        if (pos < 1 || (isVisible() && pos > width() - 10))
            pos = width() / 2;
        SetSplitterPos(pos);
    }
    int hint = settings.value(kStateSplit1Pos).toInt(&ok);
    // A missing value or one under 10 pixels gives the hint panel 65.
    if (!ok || hint < 10)
        hint = 65;
    SetSplitter1Pos(hint);
}

// ---- Changes ----

void TkvxObjectInspector::ApplyRowValue(int index, const QString &text)
{
    TkvxPropertyItem *row = Row(index);
    // m_applying blocks a nested apply, such as a focus-out commit while the error message holds
    // focus.
    if (!row || m_applying)
        return;
    m_applying = true;
    TkvxPropertyEditor *editor = row->Editor.get();
    QString error;
    const bool changed = runEdit(editor, [editor, &text] {
        editor->SetValue(text);
        return false;
    }, &error);
    if (!error.isEmpty()) {
        kvxShowErrorMsg(error);
        // The rows may have been rebuilt during the write; the edit is reset to the stored value
        // only if the same row is still at that index.
        if (Row(index) == row) {
            m_edit->setText(editor->GetValue());
            m_edit->setModified(false);
        }
    }
    m_applying = false;
    // The change is reported last: the designer may rebuild the rows.
    if (changed)
        notifyModified();
    // Runs the refreshes held back while m_busy was raised, now that the edit is over.
    refreshPending();
    m_rows->viewport()->update();
}

void TkvxObjectInspector::notifyModified()
{
    const QList<TkvxPersistent *> objects = m_selected ? m_selected->InspSelectedObjects() : QList<TkvxPersistent *>();
    // With one selected object its combo text is redone, since a rename changes "Name: Class"; the
    // entries are not sorted again.
    if (objects.size() == 1) {
        const int index = m_objectsCB->findData(entryData(objects.first()));
        if (const auto *c = kvxCast<TkvxComponent>(objects.first()); c && index >= 0) {
            m_updatingObjectsCB = true;
            m_objectsCB->setItemText(index, entryText(c));
            m_objectsCB->setCurrentIndex(index);
            m_updatingObjectsCB = false;
        }
    }
    if (OnModify)
        OnModify();
}

void TkvxObjectInspector::EditBtnClick()
{
    TkvxPropertyItem *row = Row(m_itemIndex);
    if (!row)
        return;
    TkvxPropertyEditor *editor = row->Editor.get();
    QString error;
    // The editor's own dialog makes the change; its result or any written value counts as a
    // change.
    const bool changed = runEdit(editor, [editor] { return editor->Edit(); }, &error);
    if (!error.isEmpty())
        kvxShowErrorMsg(error);
    // Re-reads the value into the edit after the dialog, whether or not it changed.
    placeEditControls();
    if (changed)
        notifyModified();
    refreshPending();
}

void TkvxObjectInspector::ComboBtnClick()
{
    // A press while the list is open closes it.
    if (m_popup) {
        m_popup->close();
        m_edit->setFocus();
        return;
    }
    // The press that closed the list does not open it again.
    if (TkvxInspectorPopup::SinceLastClose() < 100) {
        m_edit->setFocus();
        return;
    }
    TkvxPropertyItem *row = Row(m_itemIndex);
    if (!row)
        return;
    TkvxPropertyEditor *editor = row->Editor.get();
    editor->SetItemHeight(m_rowHeight);
    editor->UpdateValues();
    const QStringList &values = editor->Values();
    // A row with no values opens nothing.
    if (values.isEmpty())
        return;
    auto *popup = new TkvxInspectorPopup(editor, m_rowHeight, this);
    popup->setFont(font());
    const QFontMetrics fm(font());
    // Width is the widest value plus 8, plus the owner-draw extra, plus a scroll bar when there
    // are more than 8 values; at most 8 rows show.
    int width = 0;
    for (const QString &v : values)
        width = std::max(width, fm.horizontalAdvance(v));
    width += 8;
    if (editor->GetAttributes().Contains(paOwnerDraw))
        width += editor->GetExtraLBSize();
    const int shown = std::min(int(values.size()), 8);
    if (values.size() > 8) {
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        popup->List()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        popup->List()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    const int current = values.indexOf(m_edit->text());
    if (current >= 0)
        popup->List()->setCurrentRow(current);
    const int height = m_rowHeight * shown + 2;
    const QPoint below = m_edit->mapToGlobal(QPoint(0, m_edit->height()));
    const int column = m_rows->viewport()->width() - m_splitterPos;
    int left = below.x();
    // A narrow list is widened to the value column and moved 3 pixels left; a wider one is
    // right-aligned to the column: column 120 and width 150 put its left edge 32 pixels left of
    // the edit.
    if (width < column) {
        left -= 3;
        width = column + 1;
    } else {
        left = below.x() + column - width - 2;
    }
    left = std::max(left, 0);
    int top = below.y();
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        // A list that would run past the screen's bottom is moved up to end there.
        if (top + height > area.bottom())
            top = area.bottom() - height;
    }
    popup->setGeometry(left, top, width, height);
    popup->OnChosen = [this](const QString &text) { popupChosen(text); };
    m_popup = popup;
    const bool wasDisabled = m_disableUpdate;
    // m_disableUpdate is held during show, so the focus-out filter and placeEditControls stay
    // quiet meanwhile.
    m_disableUpdate = true;
    popup->show();
    m_disableUpdate = wasDisabled;
    popup->List()->setFocus();
}

void TkvxObjectInspector::popupChosen(const QString &text)
{
    // The choice shows in the edit at once; placeEditControls afterwards replaces it with the
    // value the editor now reports.
    m_edit->setText(text);
    if (m_popup)
        m_popup->hide();
    ApplyRowValue(m_itemIndex, text);
    placeEditControls();
    m_edit->setFocus();
    m_edit->selectAll();
}

// ---- Keys and the edit field ----

bool TkvxObjectInspector::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        bool consumed = false;
        editKey(static_cast<QKeyEvent *>(event), &consumed);
        if (consumed)
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
        // A press within the double-click interval after a row click opens the editor's dialog, as
        // a double click would.
        if (m_lastRowClick.isValid() && m_lastRowClick.elapsed() < QApplication::doubleClickInterval()) {
            m_lastRowClick.invalidate();
            EditBtnClick();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        EditBtnClick();
        return true;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving the edit commits the typed text, except when focus goes to a popup, updates are
        // off or a value is being applied.
        if (reason != Qt::PopupFocusReason && !m_disableUpdate && !m_applying && m_edit->isModified())
            CommitPending();
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TkvxObjectInspector::editKey(QKeyEvent *event, bool *consumed)
{
    const int count = VisibleRowCount();
    if (count == 0)
        return;
    // Rows per page, at least 1: a 190-pixel viewport with 19-pixel rows gives 10.
    const int page = std::max(1, m_rows->viewport()->height() / m_rowHeight);
    switch (event->key()) {
    case Qt::Key_Escape:
        if (TkvxPropertyItem *row = Row(m_itemIndex)) {
            m_edit->setText(row->Editor->GetValue());
            m_edit->setModified(false);
            m_edit->selectAll();
        }
        *consumed = true;
        break;
    case Qt::Key_Up:
        // With no current row (-1), both Up and Down go to row 0.
        SetItemIndex(std::max(0, m_itemIndex - 1));
        *consumed = true;
        break;
    case Qt::Key_Down:
        SetItemIndex(std::min(count - 1, m_itemIndex + 1));
        *consumed = true;
        break;
    case Qt::Key_PageUp:
        SetItemIndex(std::max(0, m_itemIndex - page));
        *consumed = true;
        break;
    case Qt::Key_PageDown:
        // PageDown is not clamped here; SetItemIndex clamps it to the last row.
        SetItemIndex(m_itemIndex + page);
        *consumed = true;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        *consumed = true;
        TkvxPropertyItem *row = Row(m_itemIndex);
        if (!row)
            break;
        // On a dialog row Enter opens the dialog instead of writing the typed text.
        if (row->Editor->GetAttributes().Contains(paDialog)) {
            EditBtnClick();
        } else if (m_edit->isModified()) {
            const QString text = m_edit->text();
            m_edit->setModified(false);
            ApplyRowValue(m_itemIndex, text);
            placeEditControls();
        }
        m_edit->selectAll();
        break;
    }
    default:
        break;
    }
}
