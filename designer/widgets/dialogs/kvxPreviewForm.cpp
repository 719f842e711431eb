/*
 * Shows a prepared report one page at a time in a dialog with page buttons, a zoom box and a
 * scrolling sheet. TkvxPreviewSheet only paints. The form keeps the page, the zoom and a fit mode
 * (0 fixed, 1 page width, 2 whole page), and refresh pushes them to the sheet, recomputes fitted
 * zooms and updates the label and buttons. Buttons, keys, the zoom box and Ctrl with the wheel all
 * go through SetPage or SetZoom. kvxRunPreview shows the form modally unless a runner was
 * installed with kvxSetPreviewRunner.
 */
#include "designer/widgets/dialogs/kvxPreviewForm.h"

#include "engine/kvxPreparedReport.h"
#include "resources/kvxRes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

// The sheet of the current page at the preview's zoom.
class TkvxPreviewSheet : public QWidget
{
public:
    // Holds a reference, so the prepared report must outlive the sheet.
    TkvxPreviewSheet(const TkvxPreparedReport &prepared, QWidget *parent) : QWidget(parent), m_prepared(prepared) {}

    void Show(int page, double zoom)
    {
        m_page = page;
        m_zoom = zoom;
        const QSize sheet = m_prepared.PageSize(page);
        // The widget is the scaled sheet plus the desk on each side. A 595 by 842 page at 0.75
        // gives ceil(446.25)+24 = 471 by ceil(631.5)+24 = 656, and the scroll area scrolls when
        // that is larger than its viewport.
        setFixedSize(int(std::ceil(sheet.width() * zoom)) + 2 * kDesk, int(std::ceil(sheet.height() * zoom)) + 2 * kDesk);
        update();
    }

    static constexpr int kDesk = 12;   // grey around the sheet

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        // A page index outside the report, as with no pages, leaves only the grey desk.
        if (m_page < 0 || m_page >= m_prepared.PageCount())
            return;
        const QSize sheet = m_prepared.PageSize(m_page);
        const QRect paper(kDesk, kDesk, int(std::ceil(sheet.width() * m_zoom)), int(std::ceil(sheet.height() * m_zoom)));
        // The shadow is the paper rect shifted 3 px right and down, painted before the page.
        painter.fillRect(paper.translated(3, 3), QColor(0x40, 0x40, 0x40));
        // PaintPage draws from the origin, so the painter is moved to the paper's corner first.
        painter.translate(paper.topLeft());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        m_prepared.PaintPage(&painter, m_page, m_zoom);
    }

private:
    const TkvxPreparedReport &m_prepared;
    int m_page = 0;
    double m_zoom = 1;
};

namespace {

QString res(const char *key)
{
    return kvxResources().Get(QString::fromLatin1(key));
}

QToolButton *navButton(QWidget *parent, const char *caption, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(res(caption));
    b->setAutoRaise(true);
    return b;
}

// The zoom box lists these five first, then page width at index 5 and whole page at index 6;
// zoomChosen and SetZoom depend on that order.
const double kZooms[] = {0.5, 0.75, 1.0, 1.5, 2.0};

} // namespace

TkvxPreviewForm::TkvxPreviewForm(const TkvxPreparedReport &prepared, QWidget *parent)
    : QDialog(parent), m_prepared(prepared)
{
    setObjectName(QStringLiteral("kvxPreviewForm"));
    setWindowTitle(res("prvCaption"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(900, 720);

    auto *bar = new QHBoxLayout;
    m_first = navButton(this, "prvFirst", "FirstB");
    m_prior = navButton(this, "prvPrior", "PriorB");
    m_next = navButton(this, "prvNext", "NextB");
    m_last = navButton(this, "prvLast", "LastB");
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("PageL"));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("ZoomCB"));
    m_zoomBox->setToolTip(res("prvZoom"));
    m_zoomBox->setEditable(true);
    // Typed text is read by the editingFinished handler and is never added as an item.
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    for (double z : kZooms)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(int(z * 100)));
    m_zoomBox->addItem(res("zmPageWidth"));
    m_zoomBox->addItem(res("zmWholePage"));
    auto *close = new QPushButton(res("prvClose"), this);
    close->setObjectName(QStringLiteral("CloseB"));
    close->setAutoDefault(false);
    for (QWidget *w : {static_cast<QWidget *>(m_first), static_cast<QWidget *>(m_prior), static_cast<QWidget *>(m_pageLabel),
                       static_cast<QWidget *>(m_next), static_cast<QWidget *>(m_last), static_cast<QWidget *>(m_zoomBox)})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(close);

    m_sheet = new TkvxPreviewSheet(prepared, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setWidget(m_sheet);
    // The filter sees the viewport's resizes, for fitted zooms, and its wheel events, for Ctrl
    // zoom.
    m_scroll->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QToolButton::clicked, this, [this] { SetPage(0); });
    connect(m_prior, &QToolButton::clicked, this, [this] { SetPage(m_page - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { SetPage(m_page + 1); });
    connect(m_last, &QToolButton::clicked, this, [this] { SetPage(m_prepared.PageCount() - 1); });
    connect(m_zoomBox, &QComboBox::activated, this, &TkvxPreviewForm::zoomChosen);
    connect(m_zoomBox->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // A typed zoom such as "120" or "120%"; anything else puts the shown one back.
        QString text = m_zoomBox->currentText().trimmed();
        if (text.endsWith(QLatin1Char('%')))
            text.chop(1);
        bool ok = false;
        const double percent = text.toDouble(&ok);
        // For example "120%" becomes 1.2. Zero, negative, infinite or unparsable text leaves the
        // zoom unchanged and only refreshes.
        if (ok && std::isfinite(percent) && percent > 0)
            SetZoom(percent / 100);
        else
            refresh();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Sheets open at their real size; one wider than the window opens at
    // the window's width (see showEvent).
    m_zoomBox->setCurrentIndex(2);
    refresh();
}

TkvxPreviewForm::~TkvxPreviewForm()
{
    // The zoom box loses the focus while the window goes; by then this form
    // is half gone and must not hear about it.
    m_zoomBox->lineEdit()->disconnect(this);
}

QWidget *TkvxPreviewForm::Sheet() const
{
    return m_sheet;
}

void TkvxPreviewForm::SetPage(int index)
{
    // Clamped to the pages there are: index 12 of 10 pages gives 9, and with no pages the result
    // is 0. Asking for the same page does nothing, so the scroll position stays.
    const int page = qBound(0, index, qMax(0, m_prepared.PageCount() - 1));
    if (page == m_page)
        return;
    m_page = page;
    refresh();
    // A new page opens at its top.
    m_scroll->verticalScrollBar()->setValue(0);
}

void TkvxPreviewForm::SetZoom(double zoom)
{
    // Setting any zoom ends fitting.
    m_fitMode = 0;
    m_zoom = qBound(0.1, zoom, 8.0);
    const int percent = qRound(m_zoom * 100);
    int index = -1;
    // 0.6 times 1.25 is 75 percent and selects the 75% item. 1.25 matches no preset, so after
    // refresh the box shows 125%. A programmatic setCurrentIndex does not emit activated, so this
    // does not loop back into zoomChosen.
    for (int i = 0; i < int(std::size(kZooms)); ++i)
        if (qRound(kZooms[i] * 100) == percent)
            index = i;
    if (index >= 0)
        m_zoomBox->setCurrentIndex(index);
    refresh();
    if (index < 0)
        m_zoomBox->setEditText(QStringLiteral("%1%").arg(percent));
}

void TkvxPreviewForm::zoomChosen(int index)
{
    // Indexes below 5 are presets. 5 is page width and 6 whole page, and both keep fitting on
    // every refresh until SetZoom clears it.
    if (index < int(std::size(kZooms))) {
        SetZoom(kZooms[index]);
        return;
    }
    m_fitMode = index == int(std::size(kZooms)) ? 1 : 2;
    refresh();
}

void TkvxPreviewForm::refresh()
{
    const int count = m_prepared.PageCount();
    const QSize sheet = m_prepared.PageSize(m_page);
    // Fitting is skipped for an empty page size, which would otherwise divide by zero.
    if (m_fitMode != 0 && !sheet.isEmpty()) {
        // Room for the vertical scroll bar, which a fitted width would otherwise bring in.
        const int bar = m_scroll->verticalScrollBar()->isVisible() ? 0 : m_scroll->verticalScrollBar()->sizeHint().width();
        // A viewport of 824 by 624 with the bar shown leaves 800 by 600. A 400 by 600 sheet then
        // zooms to 2.0 for page width and to min(2.0, 1.0) = 1.0 for whole page, both clamped to
        // 0.1..8.
        const QSize room = m_scroll->viewport()->size() -
                           QSize(2 * TkvxPreviewSheet::kDesk + bar, 2 * TkvxPreviewSheet::kDesk);
        const double byWidth = double(room.width()) / sheet.width();
        const double byHeight = double(room.height()) / sheet.height();
        m_zoom = qBound(0.1, m_fitMode == 1 ? byWidth : std::min(byWidth, byHeight), 8.0);
    }
    m_sheet->Show(m_page, m_zoom);
    m_pageLabel->setText(count > 0 ? res("prvPageOf").arg(m_page + 1).arg(count) : res("prvNoPages"));
    // With no pages every navigation button is disabled, since 0 > 0 and 1 < 0 both fail.
    m_first->setEnabled(m_page > 0);
    m_prior->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < count);
    m_last->setEnabled(m_page + 1 < count);
}

void TkvxPreviewForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The fitting zooms need the viewport's real size.
    const QSize sheet = m_prepared.PageSize(m_page);
    // Only on the first show: a sheet whose real width plus desks is wider than the viewport
    // switches to page width, and the box shows that item.
    if (!m_shownOnce && m_fitMode == 0 && sheet.width() + 2 * TkvxPreviewSheet::kDesk > m_scroll->viewport()->width()) {
        m_fitMode = 1;
        m_zoomBox->setCurrentIndex(int(std::size(kZooms)));
    }
    m_shownOnce = true;
    refresh();
}

void TkvxPreviewForm::keyPressEvent(QKeyEvent *event)
{
    // Page keys go through SetPage, which clamps, so End with no pages gives 0. Other keys keep
    // the dialog's own handling.
    switch (event->key()) {
    case Qt::Key_PageDown:
        SetPage(m_page + 1);
        return;
    case Qt::Key_PageUp:
        SetPage(m_page - 1);
        return;
    case Qt::Key_Home:
        SetPage(0);
        return;
    case Qt::Key_End:
        SetPage(m_prepared.PageCount() - 1);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TkvxPreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport()) {
        // Only fitted zooms depend on the viewport size.
        if (event->type() == QEvent::Resize && m_fitMode != 0)
            refresh();
        if (event->type() == QEvent::Wheel) {
            auto *wheel = static_cast<QWheelEvent *>(event);
            if (wheel->modifiers() & Qt::ControlModifier) {
                // Whole notches only, so a touchpad does not race through the zooms.
                m_wheelDelta += wheel->angleDelta().y();
                // Touchpad steps of 40 zoom once, on the third step; a mouse turn of 240 zooms
                // twice. Each step multiplies or divides the zoom by 1.25.
                while (std::abs(m_wheelDelta) >= 120) {
                    const bool in = m_wheelDelta > 0;
                    m_wheelDelta += in ? -120 : 120;
                    SetZoom(in ? m_zoom * 1.25 : m_zoom / 1.25);
                }
                // Consumed, so a Ctrl wheel zooms without also scrolling. Without Ctrl the event
                // passes on and the viewport scrolls.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace {

TkvxPreviewRunner &previewRunner()
{
    // Empty until kvxSetPreviewRunner sets one.
    static TkvxPreviewRunner runner;
    return runner;
}

} // namespace

TkvxPreviewRunner kvxSetPreviewRunner(TkvxPreviewRunner runner)
{
    // Returns the previous runner so a caller can put it back.
    return std::exchange(previewRunner(), std::move(runner));
}

void kvxRunPreview(const TkvxPreparedReport &prepared, QWidget *parent)
{
    // An installed runner replaces the dialog entirely.
    if (previewRunner()) {
        previewRunner()(prepared, parent);
        return;
    }
    // Modal; the form uses prepared only for the duration of exec.
    TkvxPreviewForm form(prepared, parent);
    form.exec();
}
