/*
 * Paints the inspector's rows in a scroll area and handles the mouse on them. TkvxInspectorRows
 * only forwards its viewport's paint and mouse events to the inspector, with the scroll offset
 * added, and the inspector lets it reach its private members. Rows are m_rowHeight tall, so a
 * content y divided by that height gives the row index. The x of m_splitterPos divides the name
 * column from the value column. A press near that line drags it, a press on a Boolean value flips
 * it in place, and a press on a +/- box or a double click expands or collapses sub-rows.
 */
#include "designer/widgets/inspector/kvxInspectorRows.h"

#include "designer/core/properties/kvxPropEditor.h"
#include "designer/core/properties/kvxPropList.h"
#include "designer/core/properties/kvxPropOrdinal.h"
#include "designer/widgets/inspector/kvxInspector.h"
#include "designer/widgets/dialogs/kvxMessages.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

namespace {
const QColor kBtnFace(0xF0, 0xF0, 0xF0);
const QColor kGray(0x80, 0x80, 0x80);
const QColor kNavy(0x00, 0x00, 0x80);

// Names drawn bold when they appear on a top-level row.
bool isKeyProperty(const QString &name)
{
    for (const char *key : {"Name", "Width", "Height", "Left", "Top"})
        if (name == QLatin1String(key))
            return true;
    return false;
}

int dpiShift(const QWidget *w)
{
    // Above 96 logical dpi, the +/- box and the indents move 2 pixels further in.
    return w->logicalDpiY() > 96 ? 2 : 0;
}
}

TkvxInspectorRows::TkvxInspectorRows(TkvxObjectInspector *inspector) : QAbstractScrollArea(inspector), m_inspector(inspector)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TkvxInspectorRows::SetRows(int count, int rowHeight)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setSingleStep(rowHeight);
    bar->setPageStep(std::max(rowHeight, viewport()->height()));
    // Scroll range is the content height minus the visible height. For example, 20 rows of 16 in a
    // 200-pixel viewport give 320 - 200 = 120, and content that fits gives 0.
    bar->setRange(0, std::max(0, count * rowHeight - viewport()->height()));
    viewport()->update();
}

void TkvxInspectorRows::ScrollRowIntoView(int top, int rowHeight)
{
    QScrollBar *bar = verticalScrollBar();
    const int height = viewport()->height();
    // A row whose bottom lies below the view is scrolled up to the bottom edge, and one above the
    // view is scrolled down to the top edge. For example, top 160, height 16, view 100, value 0:
    // 177 > 100, so the value becomes 77.
    if (top + 1 + rowHeight > bar->value() + height)
        bar->setValue(top + 1 + rowHeight - height);
    else if (top + 1 < bar->value())
        bar->setValue(top);
}

QPoint TkvxInspectorRows::contentPos(const QPoint &viewportPos) const
{
    // Content coordinates, so y / row height picks the same row whatever the scroll position.
    return viewportPos + QPoint(0, verticalScrollBar()->value());
}

void TkvxInspectorRows::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    m_inspector->paintRows(painter, verticalScrollBar()->value());
}

void TkvxInspectorRows::mousePressEvent(QMouseEvent *event)
{
    m_inspector->rowsMousePress(contentPos(event->position().toPoint()));
}

void TkvxInspectorRows::mouseMoveEvent(QMouseEvent *event)
{
    m_inspector->rowsMouseMove(contentPos(event->position().toPoint()), event->buttons() & Qt::LeftButton);
}

void TkvxInspectorRows::mouseReleaseEvent(QMouseEvent *)
{
    // Ends a splitter drag begun in rowsMousePress.
    m_inspector->m_down = false;
}

void TkvxInspectorRows::mouseDoubleClickEvent(QMouseEvent *)
{
    m_inspector->rowsDoubleClick();
}

void TkvxInspectorRows::wheelEvent(QWheelEvent *event)
{
    // One row per notch of 120.
    m_wheelRest += event->angleDelta().y();
    const int notches = m_wheelRest / 120;
    m_wheelRest -= notches * 120;
    verticalScrollBar()->setValue(verticalScrollBar()->value() - notches * m_inspector->RowHeight());
    event->accept();
}

void TkvxInspectorRows::scrollContentsBy(int, int dy)
{
    // The edit controls travel with their row.
    for (QWidget *w : {static_cast<QWidget *>(m_inspector->EditField()),
                       static_cast<QWidget *>(m_inspector->DialogButton()),
                       static_cast<QWidget *>(m_inspector->DropDownButton())})
        w->move(w->x(), w->y() + dy);
    viewport()->update();
}

void TkvxInspectorRows::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The range and page step follow the new viewport height.
    SetRows(m_inspector->VisibleRowCount(), m_inspector->RowHeight());
    m_inspector->rowsResized();
}

// ---- Painting and mouse, as the inspector's own ----

void TkvxObjectInspector::paintRows(QPainter &painter, int scroll)
{
    // The whole viewport is cleared first, so it stays blank while updates are disabled or no list
    // is set.
    QWidget *viewport = m_rows->viewport();
    painter.fillRect(viewport->rect(), m_color);
    if (m_disableUpdate || !m_list)
        return;
    painter.translate(0, -scroll);
    painter.setFont(font());
    const int count = VisibleRowCount();
    // Only rows touching the view are drawn. Scroll 40, row height 16, view 100 gives rows 2 to
    // min(count - 1, 8).
    const int first = std::max(0, scroll / m_rowHeight);
    const int last = std::min(count - 1, (scroll + viewport->height()) / m_rowHeight);
    for (int i = first; i <= last; ++i)
        if (i != m_itemIndex)
            drawRow(painter, i, false);
    // The current row is drawn last, so its filled name cell lies over its neighbours' lines.
    if (m_itemIndex >= first && m_itemIndex <= last)
        drawRow(painter, m_itemIndex, true);
}

void TkvxObjectInspector::drawRow(QPainter &painter, int index, bool current)
{
    int level = 0;
    TkvxPropertyItem *row = Row(index, &level);
    if (!row)
        return;
    TkvxPropertyEditor *editor = row->Editor.get();
    const int width = m_rows->viewport()->width();
    const int top = index * m_rowHeight;
    const QRect nameCell(0, top, m_splitterPos, m_rowHeight - 1);
    const int d = dpiShift(this);
    const bool hasSub = row->SubProperty != nullptr;
    // Rows with sub-rows start 1 pixel in, for the +/- box; other rows start 13 pixels in, past
    // the box column. Each level adds d + 12.
    const int offset = hasSub ? d + 1 : d + 13;
    editor->SetItemHeight(m_rowHeight);

    painter.setPen(kBtnFace);
    painter.drawLine(0, top + m_rowHeight - 1, width, top + m_rowHeight - 1);
    if (current) {
        painter.fillRect(nameCell, kBtnFace);
    } else {
        painter.drawLine(m_splitterPos - 1, top, m_splitterPos - 1, top + m_rowHeight - 1);
    }

    // The name, with the +/- box of a row that has sub-rows.
    int x = level * (d + 12) + offset;
    const int y = top + 1;
    if (hasSub) {
        painter.setPen(kGray);
        painter.setBrush(Qt::white);
        painter.drawRect(x + 1, y + d + 2, 8, 8);
        painter.setPen(Qt::black);
        painter.drawLine(x + 3, y + d + 6, x + 7, y + d + 6);
        // The vertical stroke is drawn only when the row is collapsed, which turns the minus into
        // a plus.
        if (!row->Expanded)
            painter.drawLine(x + 5, y + d + 4, x + 5, y + d + 8);
        painter.setBrush(Qt::NoBrush);
        x += d + 12;
    }
    QFont nameFont = font();
    nameFont.setBold(level == 0 && isKeyProperty(editor->GetName()));
    painter.save();
    painter.setFont(nameFont);
    painter.setClipRect(nameCell);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(x, y, m_splitterPos - x, m_rowHeight - 1), Qt::AlignLeft | Qt::AlignTop,
                     editor->GetName());
    painter.restore();
    // The current row's value is left out, because the edit field placed over it shows the value.
    if (current)
        return;

    // The value, drawn by its editor or as text.
    painter.save();
    painter.setPen(kNavy);
    const QRect valueCell(m_splitterPos + 2, top + 1, width - m_splitterPos - 2, m_rowHeight);
    painter.setClipRect(valueCell);
    if (editor->GetAttributes().Contains(paOwnerDraw)) {
        editor->OnDrawItem(painter, valueCell);
    } else {
        const QFontMetrics fm(painter.font());
        // Drawn on the baseline at the ascent, so the text's top sits 1 pixel below the row's top.
        painter.drawText(m_splitterPos + 2, top + 1 + fm.ascent(), editor->GetValue());
    }
    painter.restore();
}

bool TkvxObjectInspector::overSplitter(int x) const
{
    // Open band from 3 pixels left of the splitter to 1 pixel right of it: splitter at 100 gives x
    // from 97 to 101.
    return x > m_splitterPos - 4 && x < m_splitterPos + 2;
}

void TkvxObjectInspector::rowsMouseMove(const QPoint &pos, bool buttonDown)
{
    QWidget *viewport = m_rows->viewport();
    if (m_down && buttonDown) {
        // The splitter stays more than 30 pixels from either edge; a drag beyond that keeps the
        // last position.
        if (pos.x() > 30 && pos.x() < viewport->width() - 30) {
            m_splitterPos = pos.x();
            m_splitterPlaced = true;
            placeEditControls();
        }
        return;
    }
    viewport->setCursor(overSplitter(pos.x()) ? Qt::SplitHCursor : Qt::ArrowCursor);

    // A text that does not fit its cell shows whole in a hint.
    int level = 0;
    const int index = pos.y() / m_rowHeight;
    // No hint is shown in the first 12 pixels or below the last row.
    TkvxPropertyItem *row = pos.x() > 12 ? Row(index, &level) : nullptr;
    if (!row) {
        QToolTip::hideText();
        return;
    }
    QString text;
    int start = 0;
    int room = 0;
    if (pos.x() > m_splitterPos - 4) {
        text = row->Editor->GetValue();
        start = m_splitterPos + 1;
        // The current row gets room 1000, which in practice keeps a hint from showing, since the
        // edit field shows its value.
        room = index == m_itemIndex ? 1000 : viewport->width() - m_splitterPos;
    } else {
        text = row->Editor->GetName();
        start = (level + 1) * 12;
        room = m_splitterPos - start;
    }
    if (QFontMetrics(font()).horizontalAdvance(text) > room) {
        // The hint is placed in viewport coordinates, so the scroll value is taken off.
        const int top = index * m_rowHeight - m_rows->verticalScrollBar()->value();
        QToolTip::showText(viewport->mapToGlobal(QPoint(start - 2, top - 2)), text, viewport);
    } else {
        QToolTip::hideText();
    }
}

void TkvxObjectInspector::rowsMousePress(const QPoint &pos)
{
    // Each press lifts the double-click block; only a press on a +/- box sets it again.
    m_disableDblClick = false;
    const int count = VisibleRowCount();
    if (count == 0)
        return;
    if (overSplitter(pos.x())) {
        m_down = true;
        return;
    }
    const int index = pos.y() / m_rowHeight;
    if (index >= count)
        return;
    TkvxPropertyItem *row = Row(index);
    // A press within 15 pixels right of the splitter on a Boolean row flips the value without
    // making the row current.
    if (pos.x() > m_splitterPos && pos.x() < m_splitterPos + 15 && row
        && row->Editor->ClassName() == QLatin1String(TkvxBooleanProperty::StaticName)) {
        // A click on the check box flips it where it is.
        TkvxPropertyEditor *editor = row->Editor.get();
        QString error;
        // The flip runs inside runEdit, so it is one gesture, and a refresh asked for during the
        // edit runs afterwards in refreshPending.
        const bool changed = runEdit(editor, [editor] {
            editor->Edit();
            return false;
        }, &error);
        if (!error.isEmpty())
            kvxShowErrorMsg(error);
        if (index == m_itemIndex)
            placeEditControls();
        if (changed)
            notifyModified();
        refreshPending();
        m_rows->viewport()->update();
        return;
    }
    // Any other press makes the row current, gives the edit field the focus, and starts
    // m_lastRowClick.
    SetItemIndex(index);
    m_edit->setFocus();
    m_lastRowClick.start();
    int level = 0;
    TkvxPropertyItem *current = Row(m_itemIndex, &level);
    // A press over the +/- box (level * 12 to level * 12 + 13) toggles the row. It also blocks the
    // double click a quick second press would cause and invalidates the click clock, so the box is
    // not toggled straight back.
    if (current && current->SubProperty && pos.x() > level * 12 && pos.x() < level * 12 + 13) {
        current->Expanded = !current->Expanded;
        arrange();
        m_disableDblClick = true;
        m_lastRowClick.invalidate();
    }
}

void TkvxObjectInspector::rowsDoubleClick()
{
    // A double click anywhere on a row with sub-rows toggles it, unless the first press already
    // did so through the box.
    if (m_disableDblClick)
        return;
    TkvxPropertyItem *current = Row(m_itemIndex);
    if (current && current->SubProperty) {
        current->Expanded = !current->Expanded;
        arrange();
    }
}
