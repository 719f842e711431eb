/*
 * Draws a grid of colour cells, a fixed table plus a last row of colours picked through the
 * dialog, and reports clicks through ColorChosen. The picked row lives in a function-local static
 * list, so every palette shares it. Hover, painting and clicks map between pixels and cells
 * through CellRect and cellAt.
 */
#include "designer/widgets/form/kvxColorPalette.h"

#include "model/values/kvxColors.h"
#include "resources/kvxRes.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kCell = 18;
constexpr int kMargin = 5;
constexpr int kRows = 6;
constexpr int kColumns = 8;
// CellColor turns this value into no colour, so such a cell paints as a blank button and ignores
// clicks.
constexpr TColor kFree = 0x7FFFFFFF; // a cell without colour

// Colour values as the files store them (blue in the high byte).
const TColor fixedColors[kRows - 1][kColumns] = {
    {clNone, 0xFFFFFF, 0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080},
    {0x808080, 0xC0C0C0, 0x808000, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF},
    {0xCCCCCC, 0xE4E4E4, 0xFFFF00, 0x00CCFF, 0x00CC98, 0x98FFFF, 0xFFCC00, 0xFF98CC},
    {0xD8D8D8, 0xF0F0F0, 0xFFFFDC, 0xCAE4FF, 0xCCFFCC, 0xCCFFFF, 0xFFF4CC, 0xCC98FF},
    {kFree, 0x46DAFF, 0x9BEBFF, 0x00A47B, 0xFDBD97, 0xFED3BA, 0x6ACFFF, 0xFFF4CC},
};

QList<TColor> &pickedColors()
{
    static QList<TColor> picked;
    return picked;
}

QColor qColor(TColor c)
{
    const TColor rgb = kvxColorToRGB(c);
    return QColor(kvxRed(rgb), kvxGreen(rgb), kvxBlue(rgb));
}

} // namespace

TkvxColorPalette::TkvxColorPalette(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ColorPalette"));
    setMouseTracking(true);
    // The grid spans 5 + 8 × 18 = 149 pixels across; the button's top sits at 5 + 6 × 18 + 4 =
    // 117.
    setFixedSize(155, 143);
    m_other = new QPushButton(kvxResources().Get(QStringLiteral("dsColorOth")), this);
    m_other->setObjectName(QStringLiteral("OtherColorB"));
    m_other->setGeometry(kMargin, kMargin + kRows * kCell + 4, kColumns * kCell, 25);
    connect(m_other, &QPushButton::clicked, this, &TkvxColorPalette::otherClicked);
    // Replaceable so callers can supply the colour without a dialog; a cancelled dialog yields an
    // invalid colour and so no result.
    AskColor = [this](TColor current) -> std::optional<TColor> {
        const QColor chosen = QColorDialog::getColor(qColor(current), this);
        if (!chosen.isValid())
            return std::nullopt;
        return kvxRGB(chosen.red(), chosen.green(), chosen.blue());
    };
}

std::optional<TColor> TkvxColorPalette::CellColor(int row, int column)
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return std::nullopt;
    // Rows 0 to 4 come from the table; row 5, the picked row, shows the list entry at that column,
    // or nothing past the list's end.
    if (row < kRows - 1) {
        const TColor c = fixedColors[row][column];
        return c == kFree ? std::nullopt : std::optional<TColor>(c);
    }
    const QList<TColor> &picked = pickedColors();
    return column < picked.size() ? std::optional<TColor>(picked.at(column)) : std::nullopt;
}

void TkvxColorPalette::AddPickedColor(TColor color)
{
    // A colour already in any cell, fixed or picked, is not added again.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (CellColor(r, c) == color)
                return;
    QList<TColor> &picked = pickedColors();
    // A full row drops its oldest entry, so each picked cell shifts left and the new colour lands
    // in column 7.
    if (picked.size() == kColumns)
        picked.removeFirst();
    picked.append(color);
}

void TkvxColorPalette::ClearPickedColors()
{
    pickedColors().clear();
}

QRect TkvxColorPalette::CellRect(int row, int column) const
{
    return QRect(kMargin + column * kCell, kMargin + row * kCell, kCell, kCell);
}

std::optional<QPoint> TkvxColorPalette::cellAt(const QPoint &pos) const
{
    // Division truncates toward zero, so x = 3 gives column (3 − 5) / 18 = 0; the explicit margin
    // check below rejects such points.
    const int column = (pos.x() - kMargin) / kCell;
    const int row = (pos.y() - kMargin) / kCell;
    if (pos.x() < kMargin || pos.y() < kMargin || column >= kColumns || row >= kRows)
        return std::nullopt;
    return QPoint(column, row);
}

void TkvxColorPalette::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QRect cell = CellRect(r, c).adjusted(2, 2, -2, -2);
            const std::optional<TColor> color = CellColor(r, c);
            if (!color) {
                painter.fillRect(cell, palette().button());
                continue;
            }
            painter.setPen(Qt::gray);
            if (*color == clNone) {
                // "No colour": white with a cross.
                painter.fillRect(cell, Qt::white);
                painter.drawLine(cell.topLeft(), cell.bottomRight());
                painter.drawLine(cell.topRight(), cell.bottomLeft());
            } else {
                painter.fillRect(cell, qColor(*color));
            }
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    if (m_hover) {
        painter.setPen(palette().highlight().color());
        // The hover frame uses the whole cell, so it sits in the two-pixel gap around the swatch;
        // m_hover holds the column as x and the row as y.
        painter.drawRect(CellRect(m_hover->y(), m_hover->x()).adjusted(0, 0, -1, -1));
    }
}

void TkvxColorPalette::mouseMoveEvent(QMouseEvent *event)
{
    const std::optional<QPoint> cell = cellAt(event->position().toPoint());
    if (cell != m_hover) {
        m_hover = cell;
        update();
    }
}

void TkvxColorPalette::leaveEvent(QEvent *)
{
    m_hover.reset();
    update();
}

void TkvxColorPalette::mouseReleaseEvent(QMouseEvent *event)
{
    // The cell is taken at release, so press and release may fall in different cells; a free cell
    // emits nothing.
    const std::optional<QPoint> cell = cellAt(event->position().toPoint());
    if (!cell)
        return;
    if (const std::optional<TColor> color = CellColor(cell->y(), cell->x()))
        Q_EMIT ColorChosen(*color);
}

void TkvxColorPalette::otherClicked()
{
    const std::optional<TColor> color = AskColor(m_current);
    if (!color)
        return;
    AddPickedColor(*color);
    update();
    Q_EMIT ColorChosen(*color);
}
