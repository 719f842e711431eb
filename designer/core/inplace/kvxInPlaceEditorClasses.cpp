/*
 * Keeps the registry of in-place editor classes for each report object class. Each entry holds a
 * list of editor class pointers and a parallel list of visibilities, and every change edits both
 * at the same index. Register and UnRegister add and drop entries by class name, and
 * UnRegisterEditor removes one editor class from every entry. CreateEditorsInstances gives each
 * entry to a new editors list. SaveToIni and LoadFromIni move the visibilities through QSettings;
 * loading only reaches editors already registered, so registration has to come before it.
 */
#include "designer/core/inplace/kvxInPlaceEditorClasses.h"

#include "designer/core/inplace/kvxEditorsList.h"
#include "model/tree/kvxPersistent.h"

#include <QSettings>

TkvxComponentEditorsClasses::~TkvxComponentEditorsClasses()
{
    // The registry owns its entries, which Register makes with new; the class infos and editor
    // classes they point to are not freed here.
    qDeleteAll(m_items);
}

TkvxComponentEditorsRegItem *TkvxComponentEditorsClasses::Find(const QString &componentClassName) const
{
    // Entries are matched by class name, not by pointer, so two class info objects with the same
    // Name share one entry; an entry with no class never matches.
    for (TkvxComponentEditorsRegItem *item : m_items)
        if (item->m_componentClass && item->m_componentClass->Name == componentClassName)
            return item;
    return nullptr;
}

void TkvxComponentEditorsClasses::Register(const TkvxClassInfo *componentClass,
                                           const QList<const TkvxInPlaceEditorClass *> &editors,
                                           const QList<TkvxComponentEditorVisibility> &visibilities)
{
    if (!componentClass)
        return;
    // Registering a class a second time extends its existing entry; an editor class that is
    // already listed is appended again, not merged.
    TkvxComponentEditorsRegItem *item = Find(componentClass->Name);
    if (!item) {
        item = new TkvxComponentEditorsRegItem(componentClass);
        m_items.append(item);
    }
    for (int i = 0; i < editors.size(); ++i) {
        item->m_editorsGlasses.append(editors.at(i));
        // A missing visibility means both places: editors {A, B} with visibilities {designer} give
        // A the designer only and B both. Visibilities beyond the number of editors are ignored.
        item->m_editorsVisibility.append(i < visibilities.size() ? visibilities.at(i) : kvxEditorVisibleEverywhere);
    }
}

void TkvxComponentEditorsClasses::UnRegister(const TkvxClassInfo *componentClass)
{
    if (!componentClass)
        return;
    if (TkvxComponentEditorsRegItem *item = Find(componentClass->Name)) {
        m_items.removeOne(item);
        delete item;
    }
}

void TkvxComponentEditorsClasses::UnRegisterEditor(const TkvxInPlaceEditorClass *editorClass)
{
    for (TkvxComponentEditorsRegItem *item : std::as_const(m_items)) {
        // Walking backwards keeps the indexes still to be visited valid after removeAt; an editor
        // class listed twice in one entry is removed both times.
        for (int i = item->Count() - 1; i >= 0; --i) {
            if (item->m_editorsGlasses.at(i) != editorClass)
                continue;
            // The visibility goes with its editor, or every later editor
            // would take its neighbour's.
            item->m_editorsGlasses.removeAt(i);
            item->m_editorsVisibility.removeAt(i);
        }
    }
}

std::unique_ptr<TkvxComponentEditorsList>
TkvxComponentEditorsClasses::CreateEditorsInstances(TkvxComponentEditorVisibilityState visibility, QObject *owner) const
{
    // The list belongs to the caller. Every entry is passed, empty ones too, and
    // CreateInstanceFromItem decides which editors fit the visibility.
    auto list = std::make_unique<TkvxComponentEditorsList>();
    for (const TkvxComponentEditorsRegItem *item : m_items)
        list->CreateInstanceFromItem(item, owner, visibility);
    return list;
}

void TkvxComponentEditorsClasses::SaveToIni(QSettings &settings) const
{
    for (const TkvxComponentEditorsRegItem *item : m_items) {
        if (!item->m_componentClass)
            continue;
        settings.beginGroup(item->m_componentClass->Name);
        // The key is the editor class name, so two editors in one entry with the same name write
        // one key and the later value wins.
        for (int i = 0; i < item->Count(); ++i)
            if (const TkvxInPlaceEditorClass *cls = item->EditorClass(i))
                settings.setValue(cls->Name, int(item->Visibility(i).Bits()));
        settings.endGroup();
    }
}

void TkvxComponentEditorsClasses::LoadFromIni(QSettings &settings)
{
    // Only entries that exist now take stored values; keys for other classes or editors stay in
    // the settings and are not touched.
    for (TkvxComponentEditorsRegItem *item : std::as_const(m_items)) {
        if (!item->m_componentClass)
            continue;
        settings.beginGroup(item->m_componentClass->Name);
        for (int i = 0; i < item->Count(); ++i) {
            const TkvxInPlaceEditorClass *cls = item->EditorClass(i);
            if (!cls || !settings.contains(cls->Name))
                continue;
            bool ok = false;
            // A stored 2 becomes the designer alone under the header's bit scheme; a 5, a -1 or a
            // non-number keeps the current visibility.
            const int value = settings.value(cls->Name).toInt(&ok);
            // A value no set of the two places can have is not taken.
            if (ok && value >= 0 && value <= kvxEditorVisibilityMax)
                item->SetVisibility(i, TkvxComponentEditorVisibility::FromBits(quint32(value)));
        }
        settings.endGroup();
    }
}

TkvxComponentEditorsClasses &kvxInPlaceEditorClasses()
{
    // A function-local static is built on the first call, and its destructor frees the entries
    // when the program exits.
    static TkvxComponentEditorsClasses classes;
    return classes;
}
