#pragma once

#include <QFrame>

#include <functional>

class QListWidget;
class TkvxPropertyEditor;

// The drop-down list of a row's values: a borderless window that closes
// when it loses the focus or an entry is chosen, and remembers when it
// closed so that the press that closed it does not open it again.
class TkvxInspectorPopup : public QFrame
{
    Q_OBJECT
public:
    TkvxInspectorPopup(TkvxPropertyEditor *editor, int itemHeight, QWidget *parent);
    QListWidget *List() const { return m_list; }
    std::function<void(const QString &)> OnChosen;
    // Milliseconds since the last list window closed; large when none did.
    static qint64 SinceLastClose();

protected:
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget *m_list;
};
