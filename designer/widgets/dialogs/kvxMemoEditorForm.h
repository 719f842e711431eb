#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class TkvxCustomMemoView;

// How the memo editor shows text: the designer's own font, or the object's.
struct TkvxMemoEditorFonts {
    QString MemoFontName = QStringLiteral("Arial");
    int MemoFontSize = 10;
    bool UseObjectFont = true;
};

// A page hosted on a tab of the memo editor (display formats, highlights):
// made for the object when the dialog opens, told the text when its tab is
// chosen, applied to the object on OK.
class TkvxMemoEditorPage
{
public:
    virtual ~TkvxMemoEditorPage() = default;
    virtual QWidget *Widget() = 0;
    virtual void SetText(const QString &) {}
    virtual void Apply() = 0;
};
using TkvxMemoEditorPageFactory =
    std::function<std::unique_ptr<TkvxMemoEditorPage>(TkvxCustomMemoView *memo, QWidget *parent)>;
// The editors that fill the Format and the Highlight tab; none leaves the tab empty.
void kvxSetMemoEditorPages(TkvxMemoEditorPageFactory format, TkvxMemoEditorPageFactory highlight);

// An expression as it goes into a text: between the object's delimiters
// ("[,]": the opening one before the first comma, the closing one after it).
// One name in angle brackets loses them.
QString kvxDelimitedExpression(const QString &expression, const QString &delimiters);

// The modal editor of a text object's text. The caller shows it and, on OK,
// reads Text(). The word-wrap choice and the window's place are kept in the
// report's settings store.
class TkvxMemoEditorForm : public QDialog
{
    Q_OBJECT
public:
    TkvxMemoEditorForm(TkvxCustomMemoView *memoView, const TkvxMemoEditorFonts &fonts, QWidget *parent = nullptr);
    ~TkvxMemoEditorForm() override;

    // The expression editor: an empty answer inserts nothing.
    std::function<QString(const QString &expression)> InsertExpression;
    // The aggregate editor; without one its button is disabled.
    std::function<QString()> InsertAggregate;

    // The text when the dialog closed.
    QString Text() const { return m_text; }
    bool IsUnicode() const { return m_isUnicode; }

    QTabWidget *PageControl() const { return m_pages; }
    QPlainTextEdit *Memo() const { return m_memo; }
    QToolButton *ExprB() const { return m_exprB; }
    QToolButton *AggregateB() const { return m_aggregateB; }
    QToolButton *WordWrapB() const { return m_wordWrapB; }
    QPushButton *OkB() const { return m_okB; }
    QPushButton *CancelB() const { return m_cancelB; }

    // The settings store section of the dialog.
    static QString SettingsSection() { return QStringLiteral("Form5.TkvxMemoEditorForm"); }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void applyWordWrap(bool wrap);
    void insertExpression();
    void insertAggregate();
    void tabChanged(int index);
    void layoutControls();

    TkvxCustomMemoView *m_memoView;
    TkvxMemoEditorFonts m_fonts;
    QTabWidget *m_pages = nullptr;
    QWidget *m_textTS = nullptr;
    QWidget *m_formatTS = nullptr;
    QWidget *m_highlightTS = nullptr;
    QToolBar *m_toolBar = nullptr;
    QToolButton *m_exprB = nullptr;
    QToolButton *m_aggregateB = nullptr;
    QToolButton *m_wordWrapB = nullptr;
    QPushButton *m_okB = nullptr;
    QPushButton *m_cancelB = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    std::unique_ptr<TkvxMemoEditorPage> m_format;
    std::unique_ptr<TkvxMemoEditorPage> m_highlight;
    QString m_text;
    bool m_isUnicode = true;
    bool m_shown = false;
    bool m_closed = false;
};
