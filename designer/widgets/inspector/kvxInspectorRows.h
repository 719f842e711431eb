#pragma once

#include <QAbstractScrollArea>

class TkvxObjectInspector;

// The painted rows of the inspector, scrolled by whole rows; the edit field
// and the two buttons of the current row lie on its viewport.
class TkvxInspectorRows : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TkvxInspectorRows(TkvxObjectInspector *inspector);
    // Rows shown and the row height: the scroll range follows them.
    void SetRows(int count, int rowHeight);
    void ScrollRowIntoView(int top, int rowHeight);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPoint contentPos(const QPoint &viewportPos) const;
    TkvxObjectInspector *m_inspector;
    int m_wheelRest = 0;
};
