#pragma once

#include "model/tree/kvxTypes.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>

class QAbstractButton;
class QComboBox;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;
struct TkvxCommandStates;

// The text, frame, alignment and extra-tools toolbars of the designer form.
// Every control carries the tag the formatting commands dispatch on; a
// click, a choice or a committed box text comes out as ToolClicked. While
// the form writes the selection's state into the controls nothing is sent.
class TkvxDesignerToolbars : public QObject
{
    Q_OBJECT
public:
    explicit TkvxDesignerToolbars(QMainWindow *form);

    QToolBar *TextBar() const { return m_text; }
    QToolBar *FrameBar() const { return m_frame; }
    QToolBar *AlignBar() const { return m_align; }
    QToolBar *ExtraBar() const { return m_extra; }
    // A button or box by its object name ("BoldB", "FontSizeCB", ...).
    QWidget *Control(const QString &name) const { return m_controls.value(name); }
    QToolButton *Button(const QString &name) const;
    QComboBox *Box(const QString &name) const;

    // Shows the selection's state: values, pressed toggles, enabled controls.
    // Formatting controls stay disabled when formatting is not available.
    void ApplyStates(const TkvxCommandStates &states, bool dotMatrixReport);
    // The style box's entries: "no style" and then the report's styles.
    void SetStyles(const QStringList &names);
    // The style box shows "no style" (a formatted text left its style).
    void ShowNoStyle();
    // The colour last chosen for the font, fill or frame colour button.
    void SetButtonColor(int tag, TColor color);
    TColor ButtonColor(int tag) const { return m_colors.value(tag, 0); }
    // Captions and hints from the string tables again.
    void ApplyLocalizedTexts();

Q_SIGNALS:
    // A formatting control was used; value: the box text, the toggle's new
    // state, the colour (TColor), the frame style, the chosen angle, the
    // style box's index, or a dot-matrix entry's previous tick.
    void ToolClicked(int tag, const QVariant &value);
    // An alignment palette button (by object name) or a grid toggle.
    void AlignClicked(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *addButton(QToolBar *bar, const char *name, int image, int hint, int tag, bool toggle);
    QComboBox *addBox(QToolBar *bar, const char *name, int hint, int tag, int width);
    void buttonClicked(QToolButton *button);
    void releaseGroupOthers(QToolButton *pressed);
    void boxCommitted(QComboBox *box);
    void commitTypedText(QComboBox *box);
    void fillRotationMenu();
    QToolButton *colorButton(int tag) const;
    // The drop-downs of the colour and frame-style buttons: an empty menu at
    // the start, its entries made when the button is first pressed or the
    // menu first asked to show.
    QMenu *addLazyDropDown(QToolButton *button, int tag);
    void addColorDropDown(int tag);
    void addLineStyleDropDown();
    void fillDropDown(QToolButton *button);
    void fillColorDropDown(QMenu *menu, int tag);
    void fillLineStyleDropDown(QMenu *menu);
    void fillDotMatrixMenu();

    QToolBar *m_text = nullptr;
    QToolBar *m_frame = nullptr;
    QToolBar *m_align = nullptr;
    QToolBar *m_extra = nullptr;
    QMenu *m_rotation = nullptr;
    QMenu *m_dotMatrix = nullptr;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, int> m_hints;
    QHash<int, TColor> m_colors;
    bool m_updating = false;
    // The control being used (its tag) while its change is made; -1 otherwise.
    int m_actingTag = -1;
    void emitTool(int tag, const QVariant &value);
};
