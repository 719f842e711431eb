/*
 * Lays out the designer's status bar as three widgets: a fixed-width units label, a painted
 * coordinates panel and a description label that takes the rest of the width. Setters write into
 * these widgets; the coordinates panel stores its three texts and repaints itself from them. A
 * double click on the units label is caught by the bar's event filter and re-sent as the
 * UnitsDoubleClicked signal.
 */
#include "designer/widgets/form/kvxDesignerStatusBar.h"

#include "designer/widgets/form/kvxDesignerCommands.h"
#include "resources/kvxImageIndex.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>

// Panel 1: the pictures and texts at fixed places, as the designer lays them out.
class TkvxCoordinatesPanel : public QWidget
{
public:
    // Texts holds the position, size and scale-factor texts in that order. An empty text is not
    // drawn, and neither is its picture.
    explicit TkvxCoordinatesPanel(QWidget *parent) : QWidget(parent) { setFixedWidth(230); }
    QString Texts[3];

protected:
    // Fixed layout: the position picture at x 2 with its text at 20, the size picture at 110 with
    // its text at 130. The third text also starts at 110 with no picture, taking the size's place.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int top = 1;
        // top leaves one pixel above the text. The 16-pixel pictures are centred on the full
        // height.
        const int h = height() - top;
        auto text = [&](int left, const QString &s) {
            p.drawText(QRect(left, top, width() - left, h), Qt::AlignLeft | Qt::AlignVCenter, s);
        };
        auto picture = [&](int left, int image) {
            const QPixmap pm = kvxDesignerIcon(image).pixmap(16, 16);
            p.drawPixmap(left, (height() - 16) / 2, pm);
        };
        if (!Texts[0].isEmpty()) {
            picture(2, kviPosition);
            text(20, Texts[0]);
        }
        if (!Texts[1].isEmpty()) {
            picture(110, kviSize);
            text(130, Texts[1]);
        }
        if (!Texts[2].isEmpty())
            text(110, Texts[2]);
    }
};

TkvxDesignerStatusBar::TkvxDesignerStatusBar(QWidget *parent)
    : QStatusBar(parent), m_units(new QLabel(this)), m_coordinates(new TkvxCoordinatesPanel(this)),
      m_description(new QLabel(this))
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);
    // A QLabel has no double-click signal, so its events are watched through this bar's
    // eventFilter.
    m_units->setFixedWidth(75);
    m_units->installEventFilter(this);
    m_description->setTextFormat(Qt::PlainText);
    addWidget(m_units);
    addWidget(m_coordinates);
    // Stretch 1 gives the description all the width the two fixed panels leave.
    addWidget(m_description, 1);
}

void TkvxDesignerStatusBar::SetUnitsText(const QString &text)
{
    m_units->setText(text);
}

QString TkvxDesignerStatusBar::UnitsText() const
{
    return m_units->text();
}

void TkvxDesignerStatusBar::SetCoordinates(const QString &first, const QString &second, const QString &third)
{
    m_coordinates->Texts[0] = first;
    m_coordinates->Texts[1] = second;
    m_coordinates->Texts[2] = third;
    m_coordinates->update();
}

QString TkvxDesignerStatusBar::Coordinate(int index) const
{
    // An index outside 0..2 gives an empty string instead of reading past the array.
    return index >= 0 && index < 3 ? m_coordinates->Texts[index] : QString();
}

void TkvxDesignerStatusBar::SetDescription(const QString &text)
{
    // One line: a text object's text may hold line breaks.
    QString line = text;
    // A "\r\n" pair turns into one space: the \n becomes a space and the \r is dropped. For
    // example, "a\r\nb" becomes "a b".
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    m_description->setText(line);
}

QString TkvxDesignerStatusBar::Description() const
{
    return m_description->text();
}

QWidget *TkvxDesignerStatusBar::UnitsPanel() const
{
    return m_units;
}

bool TkvxDesignerStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_units && event->type() == QEvent::MouseButtonDblClick)
        Q_EMIT UnitsDoubleClicked();
    // The base filter still runs, so the label handles the double click as usual.
    return QStatusBar::eventFilter(watched, event);
}
