/*
 * Shows a row editor's values in a frameless popup window and reports the entry chosen by click or
 * Enter through OnChosen. A 1-pixel black rim surrounds the list, and the delegate gives every
 * entry the row height passed in. Escape or any other hiding of the window stamps a clock shared
 * by all popups and closes the window, and WA_DeleteOnClose then deletes it. SinceLastClose reads
 * that clock, so the caller can still tell when the last popup closed after the window itself is
 * gone.
 */
#include "designer/widgets/inspector/kvxInspectorPopup.h"

#include "designer/core/properties/kvxPropEditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// A single clock for all popups: it must outlive each window, which deletes itself on close.
QElapsedTimer &closeClock()
{
    static QElapsedTimer clock;
    return clock;
}

// List entries drawn by the row's editor (colour swatches, check marks...).
class TkvxOwnerDrawDelegate : public QStyledItemDelegate
{
public:
    TkvxOwnerDrawDelegate(TkvxPropertyEditor *editor, int itemHeight, QObject *parent)
        : QStyledItemDelegate(parent), m_editor(editor), m_itemHeight(itemHeight)
    {
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setFont(option.font);
        m_editor->OnDrawLBItem(*painter, index.row(), option.rect, option.state & QStyle::State_Selected);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_itemHeight);
    }

private:
    TkvxPropertyEditor *m_editor;
    int m_itemHeight;
};

class TkvxRowHeightDelegate : public QStyledItemDelegate
{
public:
    TkvxRowHeightDelegate(int itemHeight, QObject *parent) : QStyledItemDelegate(parent), m_itemHeight(itemHeight) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_itemHeight);
    }

private:
    int m_itemHeight;
};

} // namespace

TkvxInspectorPopup::TkvxInspectorPopup(TkvxPropertyEditor *editor, int itemHeight, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::black));   // the 1-pixel rim around the list
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("PopupLB"));
    m_list->setFrameShape(QFrame::NoFrame);
    // The list takes back the application palette, so only the 1-pixel layout margin shows the
    // black set on the frame.
    m_list->setPalette(QApplication::palette());
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Owner-drawn editors paint each entry through OnDrawLBItem; otherwise the default painting
    // stays. Both delegates force the entry height to itemHeight and keep the style's width.
    if (editor->GetAttributes().Contains(paOwnerDraw))
        m_list->setItemDelegate(new TkvxOwnerDrawDelegate(editor, itemHeight, m_list));
    else
        m_list->setItemDelegate(new TkvxRowHeightDelegate(itemHeight, m_list));
    m_list->addItems(editor->Values());
    layout->addWidget(m_list);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (OnChosen)
            OnChosen(item->text());
    });
}

qint64 TkvxInspectorPopup::SinceLastClose()
{
    // Before any popup has closed the clock is invalid, and the answer is the largest qint64,
    // which counts as "long ago".
    return closeClock().isValid() ? closeClock().elapsed() : std::numeric_limits<qint64>::max();
}

void TkvxInspectorPopup::hideEvent(QHideEvent *event)
{
    // The moment is recorded before closing, whatever hid the window: Escape, or the loss of focus
    // that hides a Qt::Popup.
    closeClock().start();
    QFrame::hideEvent(event);
    close();
}

bool TkvxInspectorPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter with no current entry is left to the list's own handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentItem()) {
            if (OnChosen)
                OnChosen(m_list->currentItem()->text());
            // Consumed, so the list does not act on the same key as well.
            return true;
        }
        if (key == Qt::Key_Escape) {
            hide();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
