/*
 * Computes a visual character order for one paragraph with a simplified bidirectional algorithm.
 * Each character gets a kind from its Unicode direction, then a resolved direction, then an
 * embedding level of 0, 1 or 2. The order array is reversed run by run, from the highest level
 * down to 1. For example, a left-to-right paragraph "ab CD" whose C and D read right to left gets
 * levels 0 0 0 1 1, and the order becomes 0 1 2 4 3.
 */
#include "drawing/text/kvxTextBidi.h"

#include <algorithm>
#include <vector>

namespace {

enum Kind : char { Neutral, Left, Right, Number };

Kind kindOf(QChar c)
{
    switch (c.direction()) {
    case QChar::DirL:
    case QChar::DirLRE:
    case QChar::DirLRO:
        return Left;
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
        return Right;
    case QChar::DirEN:
    case QChar::DirAN:
        return Number;
    default:
        return Neutral;
    }
}

}

void kvxVisualOrder(const QChar *s, int n, bool rightToLeft, int *order)
{
    for (int i = 0; i < n; ++i)
        order[i] = i;
    // qMax keeps a negative n from sizing the vector; with n <= 0 every loop is skipped and order
    // is left untouched.
    std::vector<Kind> kind(size_t(qMax(n, 0)));
    bool anyRight = false;
    for (int i = 0; i < n; ++i) {
        kind[size_t(i)] = kindOf(s[i]);
        anyRight = anyRight || kind[size_t(i)] == Right;
    }
    // A left-to-right paragraph with no right-to-left letter keeps the identity order, even when
    // it holds numbers.
    if (!rightToLeft && !anyRight)
        return;

    const Kind paragraph = rightToLeft ? Right : Left;
    // The direction each character reads in: numbers take the direction of
    // the letters before them, neutrals that of equal neighbours.
    std::vector<Kind> direction(kind);
    Kind lastStrong = paragraph;
    for (int i = 0; i < n; ++i) {
        if (kind[size_t(i)] == Left || kind[size_t(i)] == Right)
            lastStrong = kind[size_t(i)];
        else if (kind[size_t(i)] == Number)
            direction[size_t(i)] = lastStrong;
    }
    for (int i = 0; i < n;) {
        if (kind[size_t(i)] != Neutral) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && kind[size_t(j)] == Neutral)
            ++j;
        // A neutral run at either end of the paragraph borders on the paragraph direction itself.
        const Kind before = i > 0 ? direction[size_t(i - 1)] : paragraph;
        const Kind after = j < n ? direction[size_t(j)] : paragraph;
        for (int k = i; k < j; ++k)
            direction[size_t(k)] = before == after ? before : paragraph;
        i = j;
    }

    std::vector<int> level(size_t(qMax(n, 0)));
    int maxLevel = 0;
    for (int i = 0; i < n; ++i) {
        int l;
        // Numbers in a right-to-left context sit one level above their letters, so they are
        // reversed twice and keep reading left to right.
        if (kind[size_t(i)] == Number && direction[size_t(i)] == Right)
            l = 2;
        else if (direction[size_t(i)] == Right)
            l = 1;
        else
            l = rightToLeft ? 2 : 0;
        level[size_t(i)] = l;
        maxLevel = std::max(maxLevel, l);
    }
    for (int l = maxLevel; l >= 1; --l) {
        for (int i = 0; i < n;) {
            if (level[size_t(i)] < l) {
                ++i;
                continue;
            }
            int j = i;
            while (j < n && level[size_t(j)] >= l)
                ++j;
            std::reverse(order + i, order + j);
            i = j;
        }
    }
}
