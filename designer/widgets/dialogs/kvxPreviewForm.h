#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class TkvxPreparedReport;
class TkvxPreviewSheet;

// The modal preview of a template run without data: one sheet at a time on
// a grey desk, paged with the buttons or PgUp/PgDn/Home/End, zoomed with
// the box or Ctrl+wheel; Esc closes.
class TkvxPreviewForm : public QDialog
{
    Q_OBJECT
public:
    TkvxPreviewForm(const TkvxPreparedReport &prepared, QWidget *parent = nullptr);
    ~TkvxPreviewForm() override;

    int CurrentPage() const { return m_page; }
    void SetPage(int index);
    double Zoom() const { return m_zoom; }
    void SetZoom(double zoom);

    QLabel *PageLabel() const { return m_pageLabel; }
    QComboBox *ZoomBox() const { return m_zoomBox; }
    QToolButton *NextB() const { return m_next; }
    QToolButton *PriorB() const { return m_prior; }
    QWidget *Sheet() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void zoomChosen(int index);
    void refresh();

    const TkvxPreparedReport &m_prepared;
    TkvxPreviewSheet *m_sheet = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QToolButton *m_first = nullptr;
    QToolButton *m_prior = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_last = nullptr;
    int m_page = 0;
    double m_zoom = 1;
    int m_fitMode = 0;   // 0 the zoom as chosen, 1 page width, 2 whole page
    int m_wheelDelta = 0;
    bool m_shownOnce = false;
};

// Shows the preview; tests replace it to look at the prepared pages
// without a modal loop. Returns the previous one.
using TkvxPreviewRunner = std::function<void(const TkvxPreparedReport &prepared, QWidget *parent)>;
TkvxPreviewRunner kvxSetPreviewRunner(TkvxPreviewRunner runner);
void kvxRunPreview(const TkvxPreparedReport &prepared, QWidget *parent);
