#pragma once

#include <QDialog>

class QPlainTextEdit;

// A modal editor of text lines, starting from the current lines.
class TkvxLinesEditor : public QDialog
{
    Q_OBJECT
public:
    explicit TkvxLinesEditor(const QStringList &lines, QWidget *parent = nullptr);
    QStringList Lines() const;
    QPlainTextEdit *Text() const { return m_text; }

private:
    QPlainTextEdit *m_text;
};
