#pragma once

#include "designer/core/inplace/kvxInteractive.h"
#include "designer/core/commands/kvxObjectTools.h"

#include <QList>
#include <QToolBar>

class QAction;
class QActionGroup;
class QMenu;
class QToolButton;
class TkvxObjectCollection;
class TkvxPage;

// The vertical objects toolbar: the select, hand, zoom, text and format
// tools, the band button with its popup, and a button per insertable object
// or category of the registry. It tells the designer what the user chose;
// the designer sets the surface's tool, arms insertions and inserts bands.
class TkvxObjectsToolbar : public QToolBar
{
    Q_OBJECT
public:
    // Built from the registry as it is now; kvxObjects() when none is given.
    explicit TkvxObjectsToolbar(QWidget *parent = nullptr, TkvxObjectCollection *objects = nullptr);

    // Shows the buttons that apply to the page (none: the code tab) and
    // presses the select tool.
    void RefreshObjectButtons(TkvxPage *page);
    // Lets go of the page before the designer frees the report's tree.
    void Lock() { m_page = nullptr; }
    TkvxPage *Page() const { return m_page; }
    // The registry the buttons were made from.
    const TkvxObjectCollection &Objects() const { return *m_objects; }
    // Presses the select tool, releasing every other button, and reports it.
    void PressSelectTool();
    // The tool the pressed button stands for; dtSelect while an object
    // button is pressed.
    TkvxDesignTool CurrentTool() const;
    // Hints and popup captions from the string tables again.
    void ApplyLocalizedTexts();

    // The buttons' actions, for enabling and for tests.
    QAction *ToolAction(TkvxDesignTool tool) const;
    QAction *BandAction() const { return m_bandAction; }
    // The action of an object or category button; null when the entry has none.
    QAction *EntryAction(int registryIndex) const;
    QToolButton *ButtonOf(QAction *action) const;
    QMenu *BandPopup() const { return m_bandPopup; }
    QMenu *ObjectsPopup() const { return m_objectsPopup; }

Q_SIGNALS:
    // A tool button was pressed; also dtSelect before every object choice,
    // which drops any pending insertion.
    void ToolChosen(TkvxDesignTool tool);
    // An object to insert, by registry index; kvxObjectInsertion tells its
    // class, flags and size.
    void ObjectChosen(int registryIndex);
    // A band popup entry, by tag (kvxInsertBand).
    void BandChosen(int tag);

private:
    struct Button {
        TkvxObjectButton Def;
        QAction *Action;
    };
    void buildButtons();
    void buildBandPopup();
    void buttonTriggered(const Button &button);
    void openPopup(QMenu *menu, QAction *at);
    void fillObjectsPopup(int categoryIndex);
    void updateBandPopup();

    TkvxObjectCollection *m_objects;
    TkvxPage *m_page = nullptr;
    QActionGroup *m_group;
    QList<Button> m_buttons;
    QAction *m_bandAction = nullptr;
    QMenu *m_bandPopup;
    QMenu *m_objectsPopup;
    QMenu *m_verticalPopup = nullptr;
};
