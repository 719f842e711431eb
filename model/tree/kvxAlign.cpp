/*
 * Positions child views inside the component's client area by their alignment, then recurses into
 * each of them. Views aligned left, right or to width are first ordered by left edge. A forward
 * pass places left and width views against the nearest vertically overlapping neighbour on their
 * left. A backward pass places right views and stretches width views up to the neighbour on their
 * right. Centre, bottom and client alignment follow in the children's own order.
 */
#include "model/tree/kvxComponent.h"

#include "model/objects/kvxView.h"

#include <algorithm>

namespace {
QString alignKey(const TkvxView *v)
{
    const double left = v->Left();
    // Builds a sortable text key. The leading digit puts negative lefts before non-negative ones,
    // and for non-negative lefts the fixed width makes text order match number order; a left of
    // 12.5 gives "1    12.50".
    return QString::asprintf(left >= 0 ? "1%9.2f" : "0%9.2f", left >= 0 ? left : -left);
}

bool overlapsVertically(const TkvxView *n, const TkvxView *v)
{
    const double vTop = v->AbsTop();
    const double vBottom = vTop + v->Height();
    const double nTop = n->AbsTop();
    const double nBottom = nTop + n->Height();
    // The 0.0001 tolerance keeps views that only touch at an edge from counting as overlapping.
    return !(nTop >= vBottom - 0.0001 || nBottom - 0.0001 <= vTop);
}

// The first view next to sorted[i] in the walking direction that overlaps it vertically.
TkvxView *neighbour(const QList<TkvxView *> &sorted, int i, bool leftwards)
{
    TkvxView *v = sorted.at(i);
    const int step = leftwards ? -1 : 1;
    for (int j = i + step; j >= 0 && j < sorted.size(); j += step) {
        TkvxView *n = sorted.at(j);
        if (n == v || !overlapsVertically(n, v))
            continue;
        // A width view only takes neighbours that lie wholly beyond it on that side. Leftwards,
        // that means those starting no further right than it; rightwards, those ending no further
        // left than it.
        if (v->Align() == baWidth) {
            if (leftwards && n->Left() > v->Left())
                continue;
            if (!leftwards && n->Left() + n->Width() < v->Left() + v->Width())
                continue;
        }
        return n;
    }
    return nullptr;
}
}

void TkvxComponent::AlignChildren(bool ignoreInvisible)
{
    if (m_objects.isEmpty())
        return;
    QList<TkvxView *> sorted;
    for (TkvxComponent *c : m_objects) {
        auto *v = kvxCast<TkvxView>(c);
        if (v && v->Align() != baHidden && (!ignoreInvisible || v->Visible()))
            sorted.append(v);
    }
    // Kept before sorting, because the later passes and the recursion follow the children's own
    // order.
    const QList<TkvxView *> takingPart = sorted;
    const bool sideAligned = std::any_of(sorted.cbegin(), sorted.cend(), [](const TkvxView *v) {
        return v->Align() == baLeft || v->Align() == baRight || v->Align() == baWidth;
    });
    if (sideAligned) {
        // Keys formatted once per view, not once per comparison: a band of
        // many objects is aligned on every page preparation.
        QList<std::pair<QString, TkvxView *>> keyed;
        keyed.reserve(sorted.size());
        for (TkvxView *v : std::as_const(sorted))
            keyed.append({alignKey(v), v});
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
            return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
        });
        for (qsizetype i = 0; i < keyed.size(); ++i)
            sorted[i] = keyed.at(i).second;
    }
    const TkvxRect client = GetClientArea();

    for (int i = 0; sideAligned && i < sorted.size(); ++i) {
        TkvxView *v = sorted.at(i);
        if (v->Align() == baLeft || v->Align() == baWidth) {
            TkvxView *n = neighbour(sorted, i, true);
            v->SetLeft(n ? n->Left() + n->Width() : client.Left);
        }
    }
    // Runs after the forward pass, so a width view's stretch starts from the left edge that pass
    // has just set.
    for (int i = int(sorted.size()) - 1; sideAligned && i >= 0; --i) {
        TkvxView *v = sorted.at(i);
        if (v->Align() == baRight) {
            TkvxView *n = neighbour(sorted, i, false);
            v->SetLeft((n ? n->Left() : client.Right) - v->Width());
        } else if (v->Align() == baWidth) {
            TkvxView *n = neighbour(sorted, i, false);
            v->SetWidth((n ? n->Left() : client.Right) - v->Left());
        }
    }
    for (TkvxView *v : takingPart) {
        switch (v->Align()) {
        case baCenter:
            v->SetLeft((client.Right - v->Width()) / 2);
            break;
        case baBottom:
            v->SetTop(client.Bottom - v->Height());
            break;
        case baClient:
            v->SetLeft(client.Left);
            v->SetTop(client.Top);
            v->SetWidth(client.Right);
            v->SetHeight(client.Bottom);
            break;
        default:
            break;
        }
    }
    for (TkvxView *v : takingPart)
        v->AlignChildren(false);
}
