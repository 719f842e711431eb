/*
 * Implements the base node of the report object tree: ownership by a report, parent and child
 * links, names, fonts, geometry and hit testing. Each tree keeps its name index, name lookup and
 * tree observers on its root, and they are found by walking up the parent links. The name index
 * and lookup are built on first use. Moves, renames and deletions update or drop them. Owned
 * components are kept apart from children: an owner deletes what it owns when it is destroyed, and
 * each child leaves its parent's list when it is deleted.
 */
#include "model/tree/kvxComponent.h"
#include "format/kvxMessages.h"

#include "resources/kvxRes.h"
#include "model/report/kvxCustomDesigner.h"
#include "model/tree/kvxNameIndex.h"
#include "model/report/kvxPage.h"
#include "model/tree/kvxRendering.h"
#include "model/report/kvxReport.h"
#include "model/tree/kvxTreeLookup.h"
#include "model/tree/kvxTreeObserver.h"

namespace {
// Accepts a letter or underscore first, then letters, digits or underscores: "_a1" passes, "1a"
// and "a-b" fail, and an empty name fails.
bool isValidIdent(const QString &name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.at(0);
    if (!(first.isLetter() || first == QLatin1Char('_')))
        return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    return true;
}

// Runs the anchor step once per object at a time.
struct FlagGuard {
    bool &flag;
    explicit FlagGuard(bool &f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};
}

const TkvxClassInfo *TkvxComponent::StaticClassInfo()
{
    using T = TkvxComponent;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxComponent"), TkvxPersistent::StaticClassInfo(), {
        P::Prop("Name", &T::Name, &T::SetName).OfType(kvxTypeComponentName()),
        P::Prop("Tag", &T::Tag, &T::SetTag, 0),
    }, cfComponent);
    return &info;
}

TkvxComponent::TkvxComponent(TkvxComponent *owner)
{
    // The owner recorded is the report that the given owner sits in, not the given owner, and
    // there is none outside a report.
    m_owner = owner ? static_cast<TkvxComponent *>(owner->Report()) : nullptr;
    if (m_owner)
        m_owner->addOwned(this);
    m_componentStyle = {csPreviewVisible};
    m_font = std::make_unique<TkvxFont>();
    m_font->SetName(QStringLiteral("Arial"));
    m_font->SetSize(10);
    m_font->SetColor(clBlack);
    m_font->SetCharset(DEFAULT_CHARSET);
    // Every change to the font's properties runs FontChanged, which also stops this object from
    // following its parent's font.
    m_font->OnChange = [this] { FontChanged(); };
    m_visible = true;
    // With no parent yet, this only sets the flag; SetParent below then copies the parent's font.
    SetParentFont(true);
    if (owner)
        SetParent(owner);
    m_anchors = {kvaLeft, kvaTop};
}

TkvxComponent::~TkvxComponent()
{
    // Setting the flag first lets the owner's destructor skip its notification and keeps NameIndex
    // from filling a new index during teardown.
    m_state.Include(csDestroying);
    EndObservedTree();
    // Iterates a copy because an observer's Notification may change these lists.
    for (TkvxComponent *o : QList<TkvxComponent *>(m_observers)) {
        o->m_observed.removeOne(this);
        o->Notification(this);
    }
    m_observers.clear();
    for (TkvxComponent *o : std::as_const(m_observed))
        o->m_observers.removeOne(this);
    m_observed.clear();
    // An owner that is being destroyed itself is not told.
    if (m_owner && !m_owner->m_state.Contains(csDestroying))
        m_owner->Notification(this);
    if (m_sortedObjects)
        m_sortedObjects->Clear();
    // Leaving the parent first removes this object's names from the tree's index and the parent's
    // child list before the children go.
    SetParent(nullptr);
    // Qualified so that the base Clear runs here, since a virtual call from a destructor would not
    // reach an override.
    TkvxComponent::Clear();
    // Clears the callback before the owned components and members are destroyed, so a late font
    // change cannot call FontChanged.
    m_font->OnChange = nullptr;
    // Owned components outside this tree go with their owner.
    while (!m_components.isEmpty()) {
        TkvxComponent *c = m_components.takeLast();
        m_componentIndex.remove(c);
        c->m_owner = nullptr;
        // Clearing the owner link first stops the child's destructor from notifying this object or
        // editing m_components, which this loop is taking apart.
        delete c;
    }
    if (m_owner) {
        m_owner->removeOwned(this);
        if (!m_name.isEmpty() && m_owner->m_componentsByName.value(m_name.toUpper()) == this)
            m_owner->m_componentsByName.remove(m_name.toUpper());
    }
}

void TkvxComponent::DesignCreate(quint16)
{
}

TkvxComponent *TkvxComponent::CreateDesigning(const TkvxClassInfo *cls, TkvxComponent *owner, quint16 flags)
{
    // Returns null when the class has no factory.
    if (!cls || !cls->Create)
        return nullptr;
    TkvxComponent *c = cls->Create(owner);
    // The design flag is set before DesignCreate, so the hook runs in design mode.
    c->SetIsDesigning(true);
    c->DesignCreate(flags);
    return c;
}

void TkvxComponent::addOwned(TkvxComponent *component)
{
    // The stored value is the slot the component is about to take.
    m_componentIndex.insert(component, m_components.size());
    m_components.append(component);
}

void TkvxComponent::removeOwned(TkvxComponent *component)
{
    const auto it = m_componentIndex.constFind(component);
    if (it == m_componentIndex.constEnd())
        return;
    const qsizetype at = *it;
    m_componentIndex.erase(it);
    // The last entry moves into the freed slot, so removal takes constant time but the order of
    // the list changes.
    TkvxComponent *last = m_components.takeLast();
    if (last != component) {
        m_components[at] = last;
        m_componentIndex[last] = at;
    }
}

TkvxComponent *TkvxComponent::FindComponent(const QString &name) const
{
    // Names are keyed in upper case, so the search ignores case.
    return m_componentsByName.value(name.toUpper(), nullptr);
}

void TkvxComponent::FreeNotification(TkvxComponent *observer)
{
    // Null, self and repeat registrations are ignored, so each pair is linked at most once and
    // both lists stay in step.
    if (!observer || observer == this || m_observers.contains(observer))
        return;
    m_observers.append(observer);
    observer->m_observed.append(this);
}

void TkvxComponent::RemoveFreeNotification(TkvxComponent *observer)
{
    if (m_observers.removeOne(observer))
        observer->m_observed.removeOne(this);
}

void TkvxComponent::SetComponentState(TkvxComponentStateKind flag, bool on)
{
    if (on)
        m_state.Include(flag);
    else
        m_state.Exclude(flag);
}

QString TkvxComponent::BaseName() const
{
    if (!m_baseName.isEmpty())
        return m_baseName;
    QString base = ClassName();
    // Removes the first "Tkvx" and then the first "View": "TkvxMemoView" gives "Memo".
    for (QLatin1String part : {QLatin1String("Tkvx"), QLatin1String("View")}) {
        const int at = base.indexOf(part);
        if (at >= 0)
            base.remove(at, part.size());
    }
    return base;
}

// ---- names ----

void TkvxComponent::SetName(const QString &name)
{
    // Names that differ only in case count as the same name, so a case-only rename does nothing.
    if (name.compare(m_name, Qt::CaseInsensitive) == 0)
        return;
    TkvxNameIndex *index = nullptr;
    // The report-wide checks run only inside a report: another holder of the name in the tree's
    // index, then objects inherited from an ancestor, which cannot be renamed.
    if (!name.isEmpty() && Report()) {
        index = NameIndex();
        bool found = false;
        const TkvxComponent *holder = index->ObjectOf(name, &found);
        if (found && holder != this)
            throw EDuplicateName(kvxResources().Get(QStringLiteral("prDupl")));
        if (IsAncestor())
            throw EKvxException(kvxFormatText(kvxResources().Get(QStringLiteral("clCantRen")), {m_name}));
    }
    if (!name.isEmpty()) {
        if (!isValidIdent(name))
            throw EKvxException(kvxMessage("xrBadName", "\"%1\" is not a valid component name", {name}));
        if (m_owner) {
            // A second check within the owner's names, also ignoring case.
            TkvxComponent *other = m_owner->FindComponent(name);
            if (other && other != this)
                throw EKvxException(kvxMessage("xrNameExists", "A component named %1 already exists", {name}));
        }
    }
    // All checks passed: only now touch the index, so a refused rename leaves it as it was.
    if (index) {
        if (!m_name.isEmpty())
            index->Delete(m_name);
        index->Add(name, this);
    }
    if (m_owner) {
        if (!m_name.isEmpty() && m_owner->m_componentsByName.value(m_name.toUpper()) == this)
            m_owner->m_componentsByName.remove(m_name.toUpper());
        if (!name.isEmpty())
            m_owner->m_componentsByName.insert(name.toUpper(), this);
    }
    m_name = name;
    // The tree's lookup holds the old name, so it is dropped and rebuilt on next use.
    LookupChanged();
}

TkvxNameIndex *TkvxComponent::NameIndex()
{
    // The index lives only on the root, so any node of a tree gets the same one.
    TkvxComponent *root = this;
    while (root->m_parent)
        root = root->m_parent;
    if (!root->m_sortedObjects) {
        root->m_sortedObjects = std::make_unique<TkvxNameIndex>();
        // The new index is filled from the whole tree at once, except while the root is being
        // destroyed.
        if (!root->m_state.Contains(csDestroying))
            root->addNamesToIndex(root->m_sortedObjects.get());
    }
    return root->m_sortedObjects.get();
}

void TkvxComponent::addNamesToIndex(TkvxNameIndex *index)
{
    if (!m_name.isEmpty())
        index->Add(m_name, this);
    // Walks the subtree in pre-order; unnamed nodes are skipped but their children are still
    // visited.
    for (TkvxComponent *c : m_objects)
        c->addNamesToIndex(index);
}

void TkvxComponent::deleteNamesFromIndex(TkvxNameIndex *index)
{
    if (!m_name.isEmpty())
        index->Delete(m_name);
    for (TkvxComponent *c : m_objects)
        c->deleteNamesFromIndex(index);
}

void TkvxComponent::CreateUniqueName(TkvxReport *report)
{
    TkvxNameIndex *own = NameIndex();
    // With a report given, free numbers are searched in that report's index and not in this
    // tree's.
    TkvxNameIndex *index = report ? report->NameIndex() : own;
    const QString base = BaseName();
    auto taken = [&](int k) { return index->Contains(base + QString::number(k)); };
    int k = 1;
    // On larger indexes, the count of entries between base+"0" and base+"A" gives a starting
    // number. It then walks down to the highest number already taken, and the loop below walks up
    // to the first free one. With Memo3 taken and Memo4 free, a start of 5 goes down to 3 and ends
    // at Memo4.
    if (index->Count() >= 4) {
        const QString low = base + QLatin1Char('0');
        const QString high = base + QLatin1Char('A');
        index->Add(low);
        index->Add(high);
        k = index->CountBetween(low, high);
        while (k > 0 && !taken(k))
            --k;
    }
    while (taken(k))
        ++k;
    const QString name = base + QString::number(k);
    SetName(name);
    // SetName updates an index only inside a report, so the name is added here too when the search
    // ran in this tree's own index.
    if (index == NameIndex())
        index->Add(name, this);
}

// ---- tree ----

void TkvxComponent::SetParent(TkvxComponent *parent)
{
    if (parent != m_parent) {
        if (m_parent) {
            // Moving to another parent of the same tree is not leaving it.
            // A copy of the list: an observer may stop watching while it is told.
            TkvxComponent *top = m_parent->root();
            if ((!parent || parent->root() != top) && top->m_treeObservers && !top->m_treeObservers->isEmpty())
                notifyRemoved(QList<TkvxTreeObserver *>(*top->m_treeObservers));
            // The old parent is still in m_parent during removal, so names leave the old tree's
            // index before the link changes.
            m_parent->removeChild(this, lnExtracted);
        } else if (parent) {
            // A root joining another tree ends the tree its observers watched.
            EndObservedTree();
        }
        if (parent)
            parent->insertChild(this);
        m_parent = parent;
    }
    // Also runs when the parent is unchanged, so a component that follows its parent's font copies
    // it again.
    if (m_parent)
        SetParentFont(m_parentFont);
}

void TkvxComponent::MoveObject(int from, int to)
{
    // Indexes out of range are ignored; nothing is notified and the lookup is kept.
    if (from < 0 || to < 0 || from >= m_objects.size() || to >= m_objects.size())
        return;
    m_objects.move(from, to);
}

void TkvxComponent::insertChild(TkvxComponent *child)
{
    // The child stops being a root, so any lookup it held is no longer used.
    child->m_lookup.reset();
    LookupChanged();
    m_objects.append(child);
    ObjectListNotify(child, lnAdded);
}

void TkvxComponent::removeChild(TkvxComponent *child, TkvxListNotification action)
{
    LookupChanged();
    if (m_objects.removeOne(child))
        ObjectListNotify(child, action);
}

void TkvxComponent::ObjectListNotify(TkvxComponent *child, TkvxListNotification action)
{
    if (child->m_name.isEmpty())
        return;
    // A joining child's names go into this tree's index, and its own index is dropped because only
    // roots keep one.
    if (action == lnAdded) {
        child->addNamesToIndex(NameIndex());
        child->m_sortedObjects.reset();
        return;
    }
    // A root with no index has nothing to remove names from.
    if (!m_parent && !m_sortedObjects)
        return;
    TkvxComponent *root = this;
    while (root->m_parent)
        root = root->m_parent;
    // An index built now could not hold the child's names any more.
    if (root->m_sortedObjects && !root->m_sortedObjects->IsEmpty())
        child->deleteNamesFromIndex(root->m_sortedObjects.get());
}

void TkvxComponent::Clear()
{
    if (m_sortedObjects)
        m_sortedObjects->Clear();
    int i = 0;
    while (i < m_objects.size()) {
        TkvxComponent *c = m_objects.at(i);
        // Inherited children stay and only lose their own non-inherited children; any other child
        // is deleted.
        if (c->m_state.Contains(csAncestor)) {
            c->Clear();
            ++i;
        } else {
            // The index is not advanced because the deletion shifts the next child into slot i.
            delete c;   // leaves the list itself
        }
    }
}

void TkvxComponent::collectAll(QList<TkvxComponent *> &list) const
{
    // Pre-order: each child comes before its own children, and this object is not included.
    for (TkvxComponent *c : m_objects) {
        list.append(c);
        c->collectAll(list);
    }
}

TkvxComponent *TkvxComponent::root()
{
    TkvxComponent *c = this;
    while (c->m_parent)
        c = c->m_parent;
    return c;
}

void TkvxComponent::notifyRemoved(const QList<TkvxTreeObserver *> &observers)
{
    // Observers hear of every node in the leaving subtree, parents before children.
    for (TkvxTreeObserver *o : observers)
        o->ComponentRemoved(this);
    for (TkvxComponent *c : m_objects)
        c->notifyRemoved(observers);
}

void TkvxComponent::EndObservedTree()
{
    if (!m_treeObservers)
        return;
    // The list is moved out and the pointer reset before anyone is told, so observers that
    // register again during the calls start a new list.
    const auto observers = std::move(*m_treeObservers);
    m_treeObservers.reset();
    for (TkvxTreeObserver *o : observers)
        o->ComponentRemoved(this);
}

void TkvxComponent::AddTreeObserver(TkvxTreeObserver *observer)
{
    TkvxComponent *top = root();
    if (!top->m_treeObservers)
        top->m_treeObservers = std::make_unique<QList<TkvxTreeObserver *>>();
    if (!top->m_treeObservers->contains(observer))
        top->m_treeObservers->append(observer);
}

void TkvxComponent::RemoveTreeObserver(TkvxTreeObserver *observer)
{
    TkvxComponent *top = root();
    if (top->m_treeObservers)
        top->m_treeObservers->removeAll(observer);
}

void TkvxComponent::NotifyPropertyChanged(const QString &path)
{
    // Changes made while loading are not reported.
    if (IsLoading())
        return;
    TkvxComponent *top = root();
    if (!top->m_treeObservers)
        return;
    // Iterates a copy so that observers may remove themselves while being told.
    for (TkvxTreeObserver *o : QList<TkvxTreeObserver *>(*top->m_treeObservers))
        o->PropertyChanged(this, path);
}

const QList<TkvxComponent *> &TkvxComponent::AllObjects()
{
    // Rebuilt on each call; a reference from an earlier call sees the new contents.
    m_allObjects.clear();
    collectAll(m_allObjects);
    return m_allObjects;
}

TkvxTreeLookup &TkvxComponent::Lookup()
{
    TkvxComponent *top = root();
    if (!top->m_lookup)
        top->m_lookup = std::make_unique<TkvxTreeLookup>(top);
    return *top->m_lookup;
}

void TkvxComponent::LookupChanged()
{
    // Dropped rather than updated; the next Lookup call rebuilds it for the whole tree.
    root()->m_lookup.reset();
}

TkvxComponent *TkvxComponent::FindObject(const QString &name)
{
    bool duplicated = false;
    TkvxComponent *found = Lookup().Object(name, &duplicated);
    if (duplicated) {
        // Two objects share the name: the first one below this node wins.
        for (TkvxComponent *c : AllObjects())
            if (c->m_name.compare(name, Qt::CaseInsensitive) == 0)
                return c;
        return nullptr;
    }
    // Walking up from the found object's parent returns it only when this node is a proper
    // ancestor; this node never finds itself.
    for (const TkvxComponent *c = found ? found->m_parent : nullptr; c; c = c->m_parent)
        if (c == this)
            return found;
    return nullptr;
}

TkvxPage *TkvxComponent::Page() const
{
    // The search starts at this object, so a page or report finds itself.
    for (const TkvxComponent *c = this; c; c = c->m_parent)
        if (auto page = kvxCast<TkvxPage>(c))
            return const_cast<TkvxPage *>(page);
    return nullptr;
}

TkvxReport *TkvxComponent::Report() const
{
    for (const TkvxComponent *c = this; c; c = c->m_parent)
        if (auto report = kvxCast<TkvxReport>(c))
            return const_cast<TkvxReport *>(report);
    return nullptr;
}

TkvxComponent *TkvxComponent::TopParent() const
{
    // Unlike root(), this returns null for an object with no parent.
    if (!m_parent)
        return nullptr;
    TkvxComponent *c = m_parent;
    while (c->m_parent)
        c = c->m_parent;
    return c;
}

TkvxReport *TkvxComponent::GetGlobalReport() const
{
    if (TkvxReport *r = Report())
        return r;
    // Outside a report, the first report recorded on this object or one of its ancestors is used.
    for (const TkvxComponent *c = this; c; c = c->m_parent)
        if (TkvxReport *r = c->RecordedReport())
            return r;
    return nullptr;
}

TkvxTextEngine *TkvxComponent::GetDrawTextObject() const
{
    if (TkvxReport *report = Report())
        if (TkvxTextEngine *engine = report->TextEngine())
            return engine;
    TkvxRendering *r = kvxRendering();
    return r ? r->SharedTextEngine() : nullptr;
}

TkvxDataSet *TkvxComponent::FindDataSet(TkvxDataSet *dataSet, const QString &name) const
{
    TkvxReport *r = GetGlobalReport();
    return r ? r->GetDataSet(dataSet, name) : nullptr;
}

// ---- geometry ----

void TkvxComponent::SetLeft(double value)
{
    // Restrictions apply only in design mode; at run time and while loading, moves always apply.
    if (m_isDesigning && Restrictions().Contains(rfDontMove))
        return;
    m_left = value;
}

void TkvxComponent::SetTop(double value)
{
    if (m_isDesigning && Restrictions().Contains(rfDontMove))
        return;
    m_top = value;
}

void TkvxComponent::SetWidth(double value)
{
    if (m_isDesigning && Restrictions().Contains(rfDontSize))
        return;
    // The children are adjusted before the new width is stored, using the change in width. Changes
    // of 0.01 or less and childless objects skip the step.
    if (!m_objects.isEmpty() && std::abs(value - m_width) > 0.01)
        UpdateAnchors(value - m_width, 0);
    m_width = value;
}

void TkvxComponent::SetHeight(double value)
{
    if (m_isDesigning && Restrictions().Contains(rfDontSize))
        return;
    if (!m_objects.isEmpty() && std::abs(value - m_height) > 0.01)
        UpdateAnchors(0, value - m_height);
    m_height = value;
}

void TkvxComponent::SetBounds(double left, double top, double width, double height)
{
    // Width and height are applied one after the other, so anchored children may be adjusted
    // twice.
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

void TkvxComponent::UpdateAnchors(double dx, double dy)
{
    if (m_anchorsUpdating)
        return;
    FlagGuard guard(m_anchorsUpdating);
    // Iterates a copy because a child's setters may change the child list. With dx = 10, a child
    // anchored left and right grows by 10, a child anchored only right moves 10 right, and a child
    // anchored only left stays. A child anchored on neither side moves by a rounded fraction of
    // dx.
    for (TkvxComponent *c : QList<TkvxComponent *>(m_objects)) {
        const TkvxAnchors a = c->Anchors();
        if (dx != 0) {
            if (a.Contains(kvaRight) && a.Contains(kvaLeft))
                c->SetWidth(c->Width() + dx);
            else if (a.Contains(kvaRight))
                c->SetLeft(c->Left() + dx);
            else if (!a.Contains(kvaLeft))
                c->SetLeft(c->Left() + kvxRound(dx / 1.18));
        }
        if (dy != 0) {
            if (a.Contains(kvaBottom) && a.Contains(kvaTop))
                c->SetHeight(c->Height() + dy);
            else if (a.Contains(kvaBottom))
                c->SetTop(c->Top() + dy);
            else if (!a.Contains(kvaTop))
                c->SetTop(c->Top() + kvxRound(dy / 1.18));
        }
    }
}

double TkvxComponent::AbsLeft() const
{
    // Sums the relative offsets up to the root: a child at 5 inside a parent at 20 on a root at 0
    // gives 25.
    return m_parent ? m_parent->AbsLeft() + m_left : m_left;
}

double TkvxComponent::AbsTop() const
{
    return m_parent ? m_parent->AbsTop() + m_top : m_top;
}

// ---- fonts ----

void TkvxComponent::SetFont(const TkvxFont *font)
{
    // A null font, or the object's own font, leaves the font unchanged but still ends following
    // the parent.
    if (font && font != m_font.get())
        m_font->Assign(*font);
    m_parentFont = false;
}

void TkvxComponent::SetParentFont(bool value)
{
    // SetFont and the font callback both clear the flag, so the flag is stored after the copy.
    if (value && m_parent)
        SetFont(m_parent->Font());
    m_parentFont = value;
}

void TkvxComponent::FontChanged()
{
    // A change to this object's own font ends its following; children that still follow get a
    // fresh copy.
    m_parentFont = false;
    for (TkvxComponent *c : m_objects)
        if (c->m_parentFont)
            c->SetParentFont(true);
}

// ---- hit testing ----

bool TkvxComponent::IsContain(double x, double y)
{
    // A zero width, like a vertical line, gets 4 units of slack left and right. A zero height with
    // a nonzero width gets 4 units above and below. So a horizontal line at AbsTop 100 is hit for
    // y from 96 to 104.
    const double a = m_width == 0 ? 4 : 0;
    const double b = m_width != 0 && m_height == 0 ? 4 : 0;
    const double l = AbsLeft();
    const double t = AbsTop();
    return l - a <= x && x <= l + m_width + a && t - b <= y && y <= t + m_height + b;
}

bool TkvxComponent::IsInRect(const TkvxRect &r) const
{
    double l = AbsLeft();
    double t = AbsTop();
    double rr = l + m_width;
    double b = t + m_height;
    // Negative sizes are reversed before the overlap test, so objects drawn backwards still match;
    // touching edges count.
    if (rr < l)
        std::swap(l, rr);
    if (b < t)
        std::swap(t, b);
    return l <= r.Right && rr >= r.Left && t <= r.Bottom && b >= r.Top;
}

TkvxRect TkvxComponent::GetClientArea() const
{
    return TkvxRect{0, 0, m_width, m_height};
}

TkvxComponent *TkvxComponent::GetContainedComponent(double x, double y, TkvxComponent *candidate)
{
    TkvxComponent *result = nullptr;
    const bool inside = IsContain(x, y);
    // A node with no children counts only when the point is inside it; a node with children also
    // counts only when inside.
    if (inside || !m_objects.isEmpty()) {
        if (m_objects.isEmpty() || inside)
            result = this;
    }
    // Children are tried from the last one, the top of the z-order, and the engine's temporary
    // bands are passed over.
    for (int i = int(m_objects.size()) - 1; i >= 0; --i) {
        TkvxComponent *found = m_objects.at(i)->GetContainedComponent(x, y, candidate);
        if (found && !found->IsNullBand()) {
            result = found;
            break;
        }
    }
    // With a candidate to drop, this node itself is refused when it is the candidate or would not
    // accept it as a child.
    if (result == this && (this == candidate || !IsAcceptControl(candidate)))
        result = nullptr;
    return result;
}

void TkvxComponent::GetContainedComponents(const TkvxRect &rect, const TkvxClassInfo *cls,
                                           QList<TkvxComponent *> *list, bool selectContainers)
{
    if (!list)
        return;
    const bool touches = IsInRect(rect);
    if (!touches && m_objects.isEmpty())
        return;
    // Only the caller's value applies to this node; the children get false and decide from their
    // own style, so containers of objects are left out unless asked for.
    if (!selectContainers)
        selectContainers = !m_componentStyle.Contains(csObjectsContainer);
    if (!list->contains(this) && selectContainers && (m_objects.isEmpty() || touches) && InheritsFrom(cls))
        list->append(this);
    for (TkvxComponent *c : QList<TkvxComponent *>(m_objects))
        c->GetContainedComponents(rect, cls, list, false);
}

bool TkvxComponent::IsAcceptControl(TkvxComponent *candidate) const
{
    // With no candidate, any node qualifies.
    if (!candidate)
        return true;
    return IsAcceptControls() && candidate != this && candidate->IsAcceptAsChild(this)
           && !candidate->kvComponentStyle().Contains(csContained);
}
