/*
 * Edits a text object's text in a modal three-tab dialog: a plain text editor with insert and
 * word-wrap buttons, and Format and Highlight tabs filled by pages from factories set through
 * kvxSetMemoEditorPages. The constructor builds the widgets; on the first show, the window's size,
 * place and wrap are read from the report's settings store, and the font and text are loaded. done
 * saves the place and wrap back, copies the text into m_text and, on OK only, applies the pages
 * before releasing them. The Format page is given the current text whenever its tab is chosen, and
 * layoutControls places the buttons by hand on each resize.
 */
#include "designer/widgets/dialogs/kvxMemoEditorForm.h"

#include "designer/widgets/form/kvxDesignerCommands.h"
#include "drawing/text/kvxFontMap.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "resources/kvxImageIndex.h"
#include "resources/kvxRes.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

QString res(const char *key)
{
    return kvxResources().Get(QLatin1String(key));
}

// The font set that lets the text go through the system's code page.
constexpr int DefaultCharset = 1;

struct MemoPages {
    TkvxMemoEditorPageFactory Format;
    TkvxMemoEditorPageFactory Highlight;
};

MemoPages &memoPages()
{
    // Shared by every editor; a dialog built before the factories are set gets empty Format and
    // Highlight tabs.
    static MemoPages pages;
    return pages;
}

// Null when there is no object or no report, and callers then skip the settings; the store is
// released when the returned pointer goes out of scope.
std::unique_ptr<QSettings> settingsOf(const TkvxCustomMemoView *memo)
{
    const TkvxReport *report = memo ? memo->Report() : nullptr;
    return report ? report->GetIniFile() : nullptr;
}

QToolButton *toolButton(QToolBar *bar, int image, const char *hint)
{
    auto *button = new QToolButton(bar);
    button->setIcon(kvxDesignerIcon(image));
    button->setToolTip(res(hint));
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

} // namespace

void kvxSetMemoEditorPages(TkvxMemoEditorPageFactory format, TkvxMemoEditorPageFactory highlight)
{
    memoPages() = {std::move(format), std::move(highlight)};
}

QString kvxDelimitedExpression(const QString &expression, const QString &delimiters)
{
    // Example: "[,]" gives "[" to open and "]" to close; with no comma the whole text opens and
    // nothing closes.
    const qsizetype comma = delimiters.indexOf(QLatin1Char(','));
    const QString open = comma < 0 ? delimiters : delimiters.left(comma);
    const QString close = comma < 0 ? QString() : delimiters.mid(comma + 1);
    QString inner = expression;
    // Example: "<Name>" becomes "Name" and then "[Name]", while "<a>+<b>" has two '<' and stays
    // whole, giving "[<a>+<b>]".
    if (inner.size() >= 2 && inner.startsWith(QLatin1Char('<')) && inner.endsWith(QLatin1Char('>'))
        && inner.count(QLatin1Char('<')) == 1)
        inner = inner.mid(1, inner.size() - 2);
    return open + inner + close;
}

TkvxMemoEditorForm::TkvxMemoEditorForm(TkvxCustomMemoView *memoView, const TkvxMemoEditorFonts &fonts,
                                       QWidget *parent)
    : QDialog(parent), m_memoView(memoView), m_fonts(fonts)
{
    setWindowTitle(res("3900"));
    if (parent)
        setWindowIcon(parent->windowIcon());
    m_pages = new QTabWidget(this);
    m_textTS = new QWidget(m_pages);
    m_formatTS = new QWidget(m_pages);
    m_highlightTS = new QWidget(m_pages);
    m_pages->addTab(m_textTS, res("3905"));
    m_pages->addTab(m_formatTS, res("3906"));
    m_pages->addTab(m_highlightTS, res("3907"));

    auto *textLayout = new QVBoxLayout(m_textTS);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(0);
    m_toolBar = new QToolBar(m_textTS);
    m_toolBar->setIconSize(QSize(16, 16));
    m_exprB = toolButton(m_toolBar, kviExpression, "3901");
    m_aggregateB = toolButton(m_toolBar, kviAggregate, "3902");
    m_wordWrapB = toolButton(m_toolBar, kviWordWrap, "3904");
    m_wordWrapB->setCheckable(true);
    textLayout->addWidget(m_toolBar);

    // Without an object the editor counts as Unicode.
    m_isUnicode = !memoView || memoView->Font()->Charset() == DefaultCharset || memoView->UseDefaultCharset();
    m_memo = new QPlainTextEdit(m_textTS);
    // Tab types a tab character instead of moving the focus.
    m_memo->setTabChangesFocus(false);
    // The filter sees the editor's keys before the editor does; see eventFilter.
    m_memo->installEventFilter(this);
    textLayout->addWidget(m_memo);

    // Empty layouts are set up so a page's widget can be added through layout() below.
    for (QWidget *tab : {m_formatTS, m_highlightTS}) {
        auto *layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    if (memoView && memoPages().Format) {
        m_format = memoPages().Format(memoView, m_formatTS);
        // The Format page starts with the object's stored text; tabChanged later passes the edited
        // text.
        m_format->SetText(memoView->Text());
        m_formatTS->layout()->addWidget(m_format->Widget());
    }
    if (memoView && memoPages().Highlight) {
        m_highlight = memoPages().Highlight(memoView, m_highlightTS);
        m_highlightTS->layout()->addWidget(m_highlight->Widget());
    }

    m_okB = new QPushButton(res("1"), this);
    // OK is not the default button, so Enter in the editor starts a new line; Ctrl+Enter accepts
    // through eventFilter.
    m_okB->setDefault(false);
    m_okB->setAutoDefault(false);
    m_cancelB = new QPushButton(res("2"), this);
    m_cancelB->setAutoDefault(false);
    connect(m_okB, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelB, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_exprB, &QToolButton::clicked, this, [this] { insertExpression(); });
    connect(m_aggregateB, &QToolButton::clicked, this, [this] { insertAggregate(); });
    connect(m_wordWrapB, &QToolButton::toggled, this, [this](bool on) { applyWordWrap(on); });
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) { tabChanged(index); });
    resize(500, 360);
    // Matches the word-wrap button, which starts unchecked; showEvent may change both.
    applyWordWrap(false);
}

TkvxMemoEditorForm::~TkvxMemoEditorForm() = default;

void TkvxMemoEditorForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // showEvent runs again each time the window is shown; only the first time loads settings, font
    // and text.
    if (m_shown)
        return;
    m_shown = true;
    // Set here rather than in the constructor, because InsertAggregate is assigned after
    // construction.
    m_aggregateB->setEnabled(bool(InsertAggregate));
    if (std::unique_ptr<QSettings> store = settingsOf(m_memoView)) {
        store->beginGroup(SettingsSection());
        store->setValue(QStringLiteral("Visible"), true);
        const bool wrap = store->value(QStringLiteral("WordWrap"), false).toBool();
        m_wordWrapB->setChecked(wrap);
        applyWordWrap(wrap);
        // The place is restored only when both sizes are stored; a non-positive size is ignored,
        // but the window still moves, keeping the current position for a missing Left or Top.
        if (store->contains(QStringLiteral("Width")) && store->contains(QStringLiteral("Height"))) {
            const int w = store->value(QStringLiteral("Width")).toInt();
            const int h = store->value(QStringLiteral("Height")).toInt();
            if (w > 0 && h > 0)
                resize(w, h);
            move(store->value(QStringLiteral("Left"), x()).toInt(), store->value(QStringLiteral("Top"), y()).toInt());
        }
        store->endGroup();
    }
    QFont font;
    if (m_fonts.UseObjectFont && m_memoView) {
        // The object's font, given the magnitude of its Height.
        font = kvxQtFont(*m_memoView->Font(), std::abs(m_memoView->Font()->Height()));
    } else {
        font = QFont(m_fonts.MemoFontName);
        font.setPointSize(qMax(1, m_fonts.MemoFontSize));
    }
    m_memo->setFont(font);
    // Black on the usual background, whatever colour the object prints in.
    QPalette palette = m_memo->palette();
    palette.setColor(QPalette::Text, Qt::black);
    m_memo->setPalette(palette);
    if (m_memoView)
        m_memo->setPlainText(m_memoView->Text());
    // The cursor goes to the start so the first lines are in view.
    m_memo->moveCursor(QTextCursor::Start);
    m_memo->ensureCursorVisible();
    m_memo->setFocus();
    // The buttons' size hints depend on the font now set, so the layout is redone.
    layoutControls();
}

void TkvxMemoEditorForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutControls();
}

void TkvxMemoEditorForm::layoutControls()
{
    const QSize ok = m_okB->sizeHint();
    const QSize cancel = m_cancelB->sizeHint();
    // Both buttons sit 4 pixels from the bottom and OK stays 4 pixels left of Cancel. Example:
    // width 500 and both buttons 80 wide put Cancel at x 416 and OK at x 332; the tabs take the
    // height less the button height and 8.
    const int buttonsTop = height() - 4 - ok.height();
    m_cancelB->setGeometry(width() - 4 - cancel.width(), height() - 4 - cancel.height(), cancel.width(),
                           cancel.height());
    m_okB->setGeometry(width() - cancel.width() - 8 - ok.width(), buttonsTop, ok.width(), ok.height());
    m_pages->setGeometry(0, 0, width(), qMax(0, height() - ok.height() - 8));
}

void TkvxMemoEditorForm::applyWordWrap(bool wrap)
{
    // The text stays as it is; only its display changes.
    m_memo->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Without wrapping the horizontal bar is always shown, so long lines can be reached.
    m_memo->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TkvxMemoEditorForm::insertExpression()
{
    if (!InsertExpression)
        return;
    const QString answer = InsertExpression(QString());
    if (answer.isEmpty())
        return;
    // Without an object the delimiters are "[,]".
    const QString delimiters = m_memoView ? m_memoView->ExpressionDelimiters() : QStringLiteral("[,]");
    m_memo->insertPlainText(kvxDelimitedExpression(answer, delimiters));
    m_memo->setFocus();
}

void TkvxMemoEditorForm::insertAggregate()
{
    if (!InsertAggregate)
        return;
    const QString answer = InsertAggregate();
    if (!answer.isEmpty())
        m_memo->insertPlainText(answer);
    m_memo->setFocus();
}

void TkvxMemoEditorForm::tabChanged(int index)
{
    // Only the Format page is told the text, and only when its tab becomes current.
    if (m_format && m_pages->widget(index) == m_formatTS)
        m_format->SetText(m_memo->toPlainText());
}

void TkvxMemoEditorForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        kvxResources().Help(this);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TkvxMemoEditorForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses of the text editor are handled; everything else goes to QDialog.
    if (watched == m_memo && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && key->modifiers().testFlag(Qt::ControlModifier)) {
            accept();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        // Ctrl+A needs exactly Control, so Ctrl+Shift+A passes to the editor.
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
            m_memo->selectAll();
            return true;
        }
        if (key->key() == Qt::Key_F1) {
            kvxResources().Help(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TkvxMemoEditorForm::done(int result)
{
    // done may be called again; the settings, text and pages are handled only once.
    if (!m_closed) {
        m_closed = true;
        if (std::unique_ptr<QSettings> store = settingsOf(m_memoView)) {
            store->beginGroup(SettingsSection());
            store->setValue(QStringLiteral("Left"), x());
            store->setValue(QStringLiteral("Top"), y());
            store->setValue(QStringLiteral("Width"), width());
            store->setValue(QStringLiteral("Height"), height());
            store->setValue(QStringLiteral("WordWrap"), m_wordWrapB->isChecked());
            store->endGroup();
        }
        // The text is kept on Cancel as well; the caller reads Text() only after OK.
        m_text = m_memo->toPlainText();
        for (auto *page : {&m_format, &m_highlight}) {
            if (!*page)
                continue;
            if (result == QDialog::Accepted)
                (*page)->Apply();
            // The pages are destroyed here, so after closing m_format and m_highlight are null and
            // tabChanged no longer uses them.
            page->reset();
        }
    }
    QDialog::done(result);
}
