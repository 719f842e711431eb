/*
 * Builds the modal search dialog and moves its values into a TkvxSearchState. The search field
 * starts with the text kept by lastSearchText, which only accept() updates, so a cancelled dialog
 * leaves it unchanged. Execute constructs the dialog on the stack, runs it modally and calls Store
 * only after OK.
 */
#include "designer/widgets/dialogs/kvxFindReplaceDialog.h"

#include "designer/core/commands/kvxFindReplace.h"
#include "resources/kvxRes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString res(const char *key)
{
    return kvxResources().Get(QLatin1String(key));
}

// The text searched for last, for the whole run of the program.
QString &lastSearchText()
{
    // A function-local static, created on the first call and kept until the program ends.
    static QString text;
    return text;
}

} // namespace

TkvxFindReplaceDialog::TkvxFindReplaceDialog(bool replace, bool pageShown, QWidget *parent)
    : QDialog(parent), m_isReplace(replace)
{
    setWindowTitle(res("300"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(res("301"), this));
    m_text = new QLineEdit(lastSearchText(), this);
    // Selected so that typing replaces the remembered text at once.
    m_text->selectAll();
    layout->addWidget(m_text);
    if (replace) {
        layout->addWidget(new QLabel(res("303"), this));
        // In Find mode m_replace stays null, which Store checks before reading it.
        m_replace = new QLineEdit(this);
        layout->addWidget(m_replace);
    }
    auto *options = new QGroupBox(res("302"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    m_fromTop = new QCheckBox(res("304"), options);
    // A page is always searched from its first object.
    m_fromTop->setEnabled(!pageShown);
    m_case = new QCheckBox(res("305"), options);
    optionsLayout->addWidget(m_fromTop);
    optionsLayout->addWidget(m_case);
    layout->addWidget(options);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(res("1"));
    buttons->button(QDialogButtonBox::Cancel)->setText(res("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    m_text->setFocus();
}

void TkvxFindReplaceDialog::Store(TkvxSearchState &state) const
{
    state.Text = m_text->text();
    state.ReplaceText = m_replace ? m_replace->text() : QString();
    state.CaseSensitive = m_case->isChecked();
    // Replace reflects the mode the dialog was built with, not anything the user chose.
    state.Replace = m_isReplace;
}

void TkvxFindReplaceDialog::accept()
{
    // Only OK reaches here, so only a confirmed search becomes the remembered text.
    lastSearchText() = m_text->text();
    QDialog::accept();
}

void TkvxFindReplaceDialog::keyPressEvent(QKeyEvent *event)
{
    // F1 opens the help and is not passed on to the dialog.
    if (event->key() == Qt::Key_F1) {
        kvxResources().Help(this);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TkvxFindReplaceDialog::Execute(QWidget *parent, bool replace, bool pageShown, TkvxSearchState &state)
{
    TkvxFindReplaceDialog dialog(replace, pageShown, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Store must run before return, because the dialog is destroyed when Execute leaves.
    dialog.Store(state);
    return true;
}
