/*
 * Supplies the base editor's helpers for filling the context menu and reaching the designer, and
 * the registry that maps component classes to editor classes. An editor appends entries to the
 * menu list it was given and reads the selection through the designer when that designer is a
 * host. kvxComponentEditors returns one shared registry: Register appends, FindEditor prefers an
 * exact class over an ancestor, and GetComponentEditor creates a new editor through the matched
 * class's factory.
 */
#include "designer/core/components/kvxComponentEditor.h"

#include "designer/core/components/kvxComponentEditorHost.h"
#include "model/tree/kvxComponent.h"
#include "model/report/kvxCustomDesigner.h"
#include "resources/kvxRes.h"

TkvxComponentEditor::TkvxComponentEditor(TkvxComponent *component, TkvxCustomDesigner *designer,
                                         TkvxMenuEntries *menu)
    : m_component(component), m_designer(designer), m_menu(menu)
{
}

TkvxComponentEditor::~TkvxComponentEditor() = default;

TkvxMenuEntry *TkvxComponentEditor::AddMenuItem(const QString &caption, int tag, bool checked)
{
    if (!m_menu)
        return nullptr;
    m_menu->append({caption, tag, checked, QImage(), QString()});
    // The pointer is into the list and stays good only until the list changes again; AddEntry uses
    // it at once.
    return &m_menu->last();
}

void TkvxComponentEditor::AddEntry(const char *key, int tag, bool checked)
{
    // The caption is the string table's text for the key, and the key itself becomes the entry's
    // Name.
    if (TkvxMenuEntry *entry = AddMenuItem(kvxResources().Get(QLatin1String(key)), tag, checked))
        entry->Name = QLatin1String(key);
}

void TkvxComponentEditor::AddSeparator()
{
    AddMenuItem(QStringLiteral("-"), -1, false);
}

TkvxComponentEditorHost *TkvxComponentEditor::Host() const
{
    // Only a designer that also derives from TkvxComponentEditorHost is a host; dynamic_cast gives
    // null otherwise, and for a null designer.
    return dynamic_cast<TkvxComponentEditorHost *>(m_designer);
}

QList<TkvxPersistent *> TkvxComponentEditor::Selection() const
{
    if (TkvxComponentEditorHost *host = Host())
        return host->EditorSelection();
    // Without a host the selection is just the edited component, which may be null.
    return {m_component};
}

void TkvxComponentEditorCollection::Register(const TkvxClassInfo *componentClass,
                                             const TkvxComponentEditorClass *editor)
{
    m_items.append({componentClass, editor});
}

void TkvxComponentEditorCollection::UnRegister(const TkvxComponentEditorClass *editor)
{
    // Removes every entry for that editor class, whatever component class it was registered for.
    m_items.removeIf([editor](const TkvxComponentEditorItem &item) { return item.ComponentEditor == editor; });
}

int TkvxComponentEditorCollection::FindEditor(const TkvxComponent *component) const
{
    if (!component)
        return -1;
    const TkvxClassInfo *cls = component->ClassInfo();
    int ancestor = -1;
    // An exact match returns at once; each later ancestor match overwrites the earlier one, so
    // among ancestors the last registered wins.
    for (int i = 0; i < Count(); ++i) {
        const TkvxClassInfo *entry = m_items.at(i).ComponentClass;
        if (entry == cls)
            return i;
        if (entry && cls->InheritsFrom(entry))
            ancestor = i;
    }
    return ancestor;
}

std::unique_ptr<TkvxComponentEditor> TkvxComponentEditorCollection::GetComponentEditor(
    TkvxComponent *component, TkvxCustomDesigner *designer, TkvxMenuEntries *menu) const
{
    const int at = FindEditor(component);
    // An entry without an editor class gives no editor; the search does not fall back to another
    // match.
    if (at < 0 || !m_items.at(at).ComponentEditor)
        return nullptr;
    return m_items.at(at).ComponentEditor->Create(component, designer, menu);
}

TkvxComponentEditorCollection &kvxComponentEditors()
{
    // A function-local static: built on the first call and shared by all callers after it.
    static TkvxComponentEditorCollection editors;
    return editors;
}
