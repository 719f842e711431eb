/*
 * Builds editor managers from registration items and links report components to them. Each
 * registration item gives one manager, which owns nothing itself; the editors it groups are owned
 * here in m_editorsInstances. A component's Watch records its linked manager and how many editors
 * serve it, and the watch lives while either is set. Each watched component's root tree is
 * observed and counted in m_roots. Removal from a tree makes the editors forget the component and
 * drops its watch. Managers that are not owned but serve a component attached here are remembered
 * in m_current, so they can be told to let go.
 */
#include "designer/core/inplace/kvxEditorsList.h"

#include "designer/core/inplace/kvxEditorsManager.h"
#include "designer/core/inplace/kvxInPlaceEditor.h"
#include "designer/core/inplace/kvxInPlaceEditorClasses.h"
#include "model/tree/kvxComponent.h"

TkvxComponentEditorsList::~TkvxComponentEditorsList()
{
    // A derived list's own managers are gone already: nothing may reach them.
    m_current.clear();
    // Every manager made by CreateInstanceFromItem is deleted, including ones that lost the name
    // lookup.
    for (const Entry &e : std::as_const(m_managers))
        delete e.Manager;
    m_managers.clear();
    m_byClassName.clear();
    // Each editor leaves its object as it goes, which still needs the links.
    while (!m_editorsInstances.isEmpty())
        delete m_editorsInstances.takeLast();
    // Unregisters from every root still observed.
    for (auto it = m_roots.cbegin(); it != m_roots.cend(); ++it)
        it.key()->RemoveTreeObserver(this);
}

void TkvxComponentEditorsList::CreateInstanceFromItem(const TkvxComponentEditorsRegItem *item, QObject *owner,
                                                      TkvxComponentEditorVisibilityState visibility)
{
    if (!item)
        return;
    auto *manager = new TkvxComponentEditorsManager(item->ComponentClass());
    for (int i = 0; i < item->Count(); ++i) {
        const TkvxInPlaceEditorClass *cls = item->EditorClass(i);
        // An editor is made only when its visibility set includes the requested state and its
        // class has a Create function.
        if (!item->Visibility(i).Contains(visibility) || !cls || !cls->Create)
            continue;
        TkvxInPlaceEditor *editor = cls->Create(cls, owner);
        if (!editor)
            continue;
        m_editorsInstances.append(editor);
        // Gives the editor its way back to this list for editorTook and editorLeft.
        editor->m_editors = this;
        manager->Add(editor);
    }
    // An item without a component class registers under the empty name.
    const QString name = item->ComponentClass() ? item->ComponentClass()->Name : QString();
    m_managers.append(Entry{name, manager});
    // The first manager for a class name wins the lookup; later ones are kept only so the
    // destructor deletes them.
    if (!m_byClassName.contains(name))
        m_byClassName.insert(name, manager);
}

TkvxComponentEditorsManager *TkvxComponentEditorsList::GetComponentEditors(TkvxComponent *component)
{
    if (!component)
        return nullptr;
    TkvxComponentEditorsManager *manager = m_byClassName.value(component->ClassName());
    // A manager with no editors counts as none, so the component is not linked.
    return manager && manager->Count() > 0 ? manager : nullptr;
}

TkvxComponentEditorsManager *TkvxComponentEditorsList::Attach(TkvxComponent *component, double offsetX,
                                                                double offsetY, double scale)
{
    TkvxComponentEditorsManager *manager = GetComponentEditors(component);
    // Also called with null, so a component with no editors loses any earlier link.
    SetEditorsOf(component, manager);
    if (!manager)
        return nullptr;
    manager->SetComponent(component);
    manager->SetOffset(offsetX, offsetY, scale);
    // Editors locked to another object have refused this one its link.
    TkvxComponentEditorsManager *linked = EditorsOf(component);
    if (linked && !owns(linked))
        m_current.insert(linked, component);
    return linked;
}

TkvxComponentEditorsManager *TkvxComponentEditorsList::EditorsOf(const TkvxComponent *component) const
{
    return m_watches.value(component).Manager;
}

void TkvxComponentEditorsList::SetEditorsOf(TkvxComponent *component, TkvxComponentEditorsManager *manager)
{
    if (!component)
        return;
    TkvxComponentEditorsManager *old = EditorsOf(component);
    // Relinking to the same manager changes nothing, so m_linkCount is not counted twice.
    if (old == manager)
        return;
    if (old) {
        // m_linkCount counts components linked to a manager.
        --m_linkCount;
        dropCurrent(old, component);
    }
    if (manager) {
        watch(component).Manager = manager;
        ++m_linkCount;
        return;
    }
    const auto it = m_watches.find(component);
    if (it != m_watches.end()) {
        // The watch stays while an editor still serves the component; release drops it only when
        // both are clear.
        it->Manager = nullptr;
        release(component);
    }
}

void TkvxComponentEditorsList::editorTook(TkvxComponent *component)
{
    // Served keeps the watch, and with it the tree observation, alive after the link is gone.
    ++watch(component).Served;
}

void TkvxComponentEditorsList::editorLeft(TkvxComponent *component)
{
    const auto it = m_watches.find(component);
    if (it == m_watches.end())
        return;
    // Never goes below zero, even for an unbalanced leave.
    if (it->Served > 0)
        --it->Served;
    release(component);
}

TkvxComponentEditorsList::Watch &TkvxComponentEditorsList::watch(TkvxComponent *component)
{
    auto it = m_watches.find(component);
    if (it != m_watches.end())
        return *it;
    TkvxComponent *root = component->TopParent() ? component->TopParent() : component;
    auto r = m_roots.find(root);
    if (r == m_roots.end()) {
        root->AddTreeObserver(this);
        // The first watch under a root registers this list as its observer.
        r = m_roots.insert(root, 0);
    }
    ++*r;
    return *m_watches.insert(component, Watch{nullptr, root, 0});
}

void TkvxComponentEditorsList::release(const TkvxComponent *component)
{
    const auto it = m_watches.find(component);
    // A watch that is linked or served stays.
    if (it == m_watches.end() || it->Manager || it->Served > 0)
        return;
    TkvxComponent *root = it->Root;
    m_watches.erase(it);
    auto r = m_roots.find(root);
    // The root's count falls here, but unregistration waits for releaseIdleRoots.
    if (r != m_roots.end() && *r > 0)
        --*r;
    releaseIdleRoots();
}

void TkvxComponentEditorsList::releaseIdleRoots()
{
    // Not while a tree reports to us: it walks its observer list then.
    if (m_notifying > 0)
        return;
    // Drops every root whose count has reached zero.
    for (auto r = m_roots.begin(); r != m_roots.end();) {
        if (*r > 0) {
            ++r;
            continue;
        }
        r.key()->RemoveTreeObserver(this);
        r = m_roots.erase(r);
    }
}

void TkvxComponentEditorsList::dropCurrent(TkvxComponentEditorsManager *manager, const TkvxComponent *component)
{
    const auto it = m_current.constFind(manager);
    // Only the component the manager was attached to here is cleared; a manager since moved on is
    // left alone.
    if (it == m_current.constEnd() || *it != component)
        return;
    m_current.erase(it);
    manager->SetComponent(nullptr);
}

bool TkvxComponentEditorsList::owns(const TkvxComponentEditorsManager *manager) const
{
    for (const Entry &e : m_managers)
        if (e.Manager == manager)
            return true;
    return false;
}

void TkvxComponentEditorsList::gone(TkvxComponent *component)
{
    // The editors serving it forget it first: none may touch it any more.
    const QList<TkvxInPlaceEditor *> editors = m_editorsInstances;
    for (TkvxInPlaceEditor *e : editors)
        if (e->m_component == component)
            e->forgetComponent();
    const auto it = m_watches.find(component);
    if (it == m_watches.end())
        return;
    const Watch w = *it;
    m_watches.erase(it);
    // Unlinks as SetEditorsOf would, but without release: the watch is already erased.
    if (w.Manager) {
        --m_linkCount;
        dropCurrent(w.Manager, component);
    }
    auto r = m_roots.find(w.Root);
    // The root keeps its observer until a later releaseIdleRoots, since the tree may be reporting
    // now.
    if (r != m_roots.end() && *r > 0)
        --*r;
}

void TkvxComponentEditorsList::ComponentRemoved(TkvxComponent *component)
{
    // Raised for the whole report, so releaseIdleRoots leaves the observer lists alone meanwhile.
    ++m_notifying;
    if (m_roots.remove(component)) {
        // The tree ended and has dropped us: everything watched in it goes.
        QList<TkvxComponent *> inTree;
        // Collected first, because gone erases entries from m_watches.
        for (auto it = m_watches.cbegin(); it != m_watches.cend(); ++it)
            if (it->Root == component)
                inTree.append(const_cast<TkvxComponent *>(it.key()));
        for (TkvxComponent *c : std::as_const(inTree))
            gone(c);
    } else if (m_watches.contains(component)) {
        gone(component);
    }
    --m_notifying;
}

void TkvxComponentEditorsList::DrawCustomEditor(const TkvxComponent &object, QPainter *canvas,
                                                const QRect &rect) const
{
    // Nothing is drawn for an object without a linked manager.
    if (TkvxComponentEditorsManager *manager = EditorsOf(&object))
        manager->DrawCustomEditor(canvas, rect);
}
