/*
 * Tracks which component each editors manager is attached to and watches each component's top
 * parent, so links are dropped when components go away. m_links maps a component to its manager
 * and root. m_watched counts the links per root, so each root gets one observer registration.
 * m_current maps each manager to the component it now serves.
 */
#include "designer/core/kvxInteractive.h"

#include "model/kvxComponent.h"

TkvxComponentEditorsList::~TkvxComponentEditorsList()
{
    // The managers are the derived list's and are gone already; only the
    // trees still know about this list.
    for (auto it = m_watched.cbegin(); it != m_watched.cend(); ++it)
        it.key()->RemoveTreeObserver(this);
}

TkvxComponentEditorsManager *TkvxComponentEditorsList::Attach(TkvxComponent *component, double offsetX,
                                                                double offsetY, double scale)
{
    TkvxComponentEditorsManager *manager = GetComponentEditors(component);
    const auto old = m_links.constFind(component);
    // The manager for a component can change between calls; the old link is dropped first so that
    // the root count stays right.
    if (old != m_links.constEnd() && old->Manager != manager)
        unlink(component);
    if (!manager)
        return nullptr;
    if (!m_links.contains(component)) {
        TkvxComponent *root = component->TopParent() ? component->TopParent() : component;
        m_links.insert(component, Link{manager, root});
        // The first link into a root registers the observer; later links only raise the count.
        if (m_watched[root]++ == 0)
            root->AddTreeObserver(this);
    }
    // One manager can serve several components; the latest Attach moves it to this component.
    m_current.insert(manager, component);
    manager->SetComponent(component);
    manager->SetOffset(offsetX, offsetY, scale);
    return manager;
}

TkvxComponentEditorsManager *TkvxComponentEditorsList::EditorsOf(const TkvxComponent *component) const
{
    return m_links.value(component).Manager;
}

void TkvxComponentEditorsList::unlink(const TkvxComponent *component)
{
    const auto it = m_links.constFind(component);
    if (it == m_links.constEnd())
        return;
    const Link link = *it;
    m_links.erase(it);
    // The manager is cleared only if it was still serving this component; if it has moved on, it
    // is left alone.
    if (m_current.value(link.Manager) == component) {
        m_current.remove(link.Manager);
        link.Manager->SetComponent(nullptr);
    }
    auto watched = m_watched.find(link.Root);
    // The observer is removed when the last link into that root goes.
    if (watched != m_watched.end() && --watched.value() == 0) {
        link.Root->RemoveTreeObserver(this);
        m_watched.erase(watched);
    }
}

void TkvxComponentEditorsList::ComponentRemoved(TkvxComponent *component)
{
    // The removed component is itself a watched root, so its count entry is gone and each of its
    // links is dropped without touching a count.
    if (m_watched.remove(component)) {
        // The tree ended and has dropped us: every link into it goes.
        for (auto it = m_links.begin(); it != m_links.end();) {
            if (it->Root != component) {
                ++it;
                continue;
            }
            if (m_current.value(it->Manager) == it.key()) {
                m_current.remove(it->Manager);
                it->Manager->SetComponent(nullptr);
            }
            it = m_links.erase(it);
        }
        return;
    }
    // Any other component is unlinked normally; components with no link are ignored by unlink.
    unlink(component);
}

void TkvxComponentEditorsList::DrawCustomEditor(const TkvxComponent &object, QPainter *canvas,
                                                const QRect &rect) const
{
    // Only an attached object is drawn; others get nothing.
    if (TkvxComponentEditorsManager *manager = EditorsOf(&object))
        manager->DrawCustomEditor(canvas, rect);
}
