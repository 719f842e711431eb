#pragma once

#include <QStatusBar>
#include <QString>

class QLabel;
class TkvxCoordinatesPanel;

// The designer's status bar: the units (panel 0), the position and size of
// the selection or the pointer (panel 1, drawn with the position and size
// pictures) and a description of the one selected object (panel 2).
class TkvxDesignerStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit TkvxDesignerStatusBar(QWidget *parent = nullptr);

    void SetUnitsText(const QString &text);
    QString UnitsText() const;
    // The three coordinate texts: position, size, and the scale factors that
    // take the size's place while scaling.
    void SetCoordinates(const QString &first, const QString &second, const QString &third);
    QString Coordinate(int index) const;
    void SetDescription(const QString &text);
    QString Description() const;
    // The units panel, for its double click.
    QWidget *UnitsPanel() const;

Q_SIGNALS:
    void UnitsDoubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_units;
    TkvxCoordinatesPanel *m_coordinates;
    QLabel *m_description;
};
