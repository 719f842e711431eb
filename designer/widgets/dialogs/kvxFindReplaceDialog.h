#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
struct TkvxSearchState;

// The search dialog of Find and Replace: the text to find, the replacement
// (Replace only) and the options. It shows the text searched for last in
// this run of the program.
class TkvxFindReplaceDialog : public QDialog
{
    Q_OBJECT
public:
    TkvxFindReplaceDialog(bool replace, bool pageShown, QWidget *parent = nullptr);

    QLineEdit *TextEdit() const { return m_text; }
    QLineEdit *ReplaceEdit() const { return m_replace; }
    QCheckBox *FromTopBox() const { return m_fromTop; }
    QCheckBox *CaseBox() const { return m_case; }
    // The dialog's values into the search state (the position is the caller's).
    void Store(TkvxSearchState &state) const;

    // Runs the dialog; on OK the state holds its values.
    static bool Execute(QWidget *parent, bool replace, bool pageShown, TkvxSearchState &state);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void accept() override;

private:
    bool m_isReplace;
    QLineEdit *m_text = nullptr;
    QLineEdit *m_replace = nullptr;
    QCheckBox *m_fromTop = nullptr;
    QCheckBox *m_case = nullptr;
};
