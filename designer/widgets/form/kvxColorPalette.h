#pragma once

#include "model/tree/kvxTypes.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;

// The colour drop-down of the font, fill and frame colour buttons: 48 cells
// in 6 rows of 8 (the first is "no colour", the last row and the first cell
// of the fifth hold the colours picked through "其他..."), and that button,
// which asks for any colour. The picked colours are shared by all three.
class TkvxColorPalette : public QWidget
{
    Q_OBJECT
public:
    explicit TkvxColorPalette(QWidget *parent = nullptr);

    // The colour the dialog of "其他..." starts with.
    void SetCurrent(TColor color) { m_current = color; }
    // The colour of a cell (row and column from 0); none for a free cell.
    static std::optional<TColor> CellColor(int row, int column);
    // Where a colour picked through the dialog goes: the first free cell of
    // the last row, or, with none free, the row moves left by one.
    static void AddPickedColor(TColor color);
    static void ClearPickedColors();
    QRect CellRect(int row, int column) const;
    QPushButton *OtherButton() const { return m_other; }

    // Asks for a colour; by default the platform colour dialog.
    std::function<std::optional<TColor>(TColor current)> AskColor;

Q_SIGNALS:
    void ColorChosen(TColor color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::optional<QPoint> cellAt(const QPoint &pos) const;
    void otherClicked();

    QPushButton *m_other = nullptr;
    std::optional<QPoint> m_hover;
    TColor m_current = 0;
};
