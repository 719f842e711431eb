/*
 * A modal dialog that shows string lines in one unwrapped plain-text editor, joined by newlines,
 * and returns them split on newlines. OK and Cancel take their captions from resources 1 and 2 and
 * close the dialog as accepted or rejected.
 */
#include "designer/widgets/inspector/kvxLinesEditor.h"

#include "resources/kvxRes.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TkvxLinesEditor::TkvxLinesEditor(const QStringList &lines, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("kvxLinesEditor"));
    setWindowTitle(kvxResources().Get(QStringLiteral("oiLines")));
    auto *layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    // Wrapping is off, so each visible row is exactly one list entry.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setPlainText(lines.join(QLatin1Char('\n')));
    layout->addWidget(m_text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(kvxResources().Get(1));
    buttons->button(QDialogButtonBox::Cancel)->setText(kvxResources().Get(2));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(400, 300);
}

QStringList TkvxLinesEditor::Lines() const
{
    const QString text = m_text->toPlainText();
    // An empty text gives no lines rather than one empty line. Otherwise a trailing newline leaves
    // an empty last entry, so "a\n" gives "a" and "".
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
