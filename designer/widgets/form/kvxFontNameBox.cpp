/*
 * Loads the installed font families into this editable box only on its first popup or focus,
 * through one guarded fill that keeps the text the box showed and its modified flag.
 */
#include "designer/widgets/form/kvxFontNameBox.h"

#include <QCompleter>
#include <QFontDatabase>
#include <QLineEdit>

TkvxFontNameBox::TkvxFontNameBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

void TkvxFontNameBox::showPopup()
{
    fillFamilies();
    QComboBox::showPopup();
}

void TkvxFontNameBox::focusInEvent(QFocusEvent *event)
{
    fillFamilies();
    QComboBox::focusInEvent(event);
}

void TkvxFontNameBox::fillFamilies()
{
    if (m_filled)
        return;
    m_filled = true;
    // Filling the list must not change what the box shows.
    const QString shown = currentText();
    const bool modified = lineEdit()->isModified();
    const QSignalBlocker quiet(this);
    addItems(QFontDatabase::families());
    // findText gives -1 for a typed name that is no family, so no entry is selected, and
    // setEditText then puts the typed text back.
    setCurrentIndex(findText(shown));
    setEditText(shown);
    lineEdit()->setModified(modified);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
}
