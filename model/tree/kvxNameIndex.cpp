/*
 * Keeps a case-insensitive, sorted set of names in a list of sorted blocks. Each lookup goes
 * through lowerBound: it binary-searches the blocks by their last key, then searches inside the
 * block. A Position found this way drives Add, Delete, Contains and ObjectOf. rank turns a
 * Position into a global index, which CountBetween uses.
 */
#include "model/tree/kvxNameIndex.h"

#include <algorithm>

namespace {
// A block is split once it holds more than 512 entries.
constexpr size_t kBlockSize = 256;

QString keyOf(const QString &name)
{
    // Case folding makes "Band1" and "BAND1" the same key.
    return name.toCaseFolded();
}
}

void TkvxNameIndex::Clear()
{
    m_blocks.clear();
    m_count = 0;
}

TkvxNameIndex::Position TkvxNameIndex::lowerBound(const QString &key) const
{
    // The first block whose last entry is not below the key.
    auto block = std::lower_bound(m_blocks.begin(), m_blocks.end(), key,
                                  [](const Block &b, const QString &k) { return b.back().Key < k; });
    if (block == m_blocks.end())
        return {m_blocks.size(), 0};
    auto entry = std::lower_bound(block->begin(), block->end(), key,
                                  [](const Entry &e, const QString &k) { return e.Key < k; });
    return {size_t(block - m_blocks.begin()), size_t(entry - block->begin())};
}

bool TkvxNameIndex::matches(const Position &p, const QString &key) const
{
    // The block check rejects past-end positions. Inside a found block the index is always valid,
    // because that block's last key is not below the key.
    return p.Block < m_blocks.size() && m_blocks[p.Block][p.Index].Key == key;
}

int TkvxNameIndex::rank(const Position &p) const
{
    int r = 0;
    // Sums the sizes of the earlier blocks, so the cost grows with the number of blocks.
    for (size_t b = 0; b < p.Block && b < m_blocks.size(); ++b)
        r += int(m_blocks[b].size());
    return r + int(p.Index);
}

void TkvxNameIndex::Add(const QString &name, const TkvxComponent *object)
{
    const QString key = keyOf(name);
    Position p = lowerBound(key);
    if (matches(p, key))
        return;
    if (m_blocks.empty()) {
        m_blocks.emplace_back();
        p = {0, 0};
    } else if (p.Block == m_blocks.size()) {
        // A key above every entry is appended to the last block.
        p = {m_blocks.size() - 1, m_blocks.back().size()};
    }
    Block &block = m_blocks[p.Block];
    block.insert(block.begin() + ptrdiff_t(p.Index), Entry{key, name, object});
    ++m_count;
    // With 513 entries the first 256 stay and 257 move to a new block just after.
    if (block.size() > 2 * kBlockSize) {
        Block upper(std::make_move_iterator(block.begin() + kBlockSize), std::make_move_iterator(block.end()));
        block.erase(block.begin() + kBlockSize, block.end());
        m_blocks.insert(m_blocks.begin() + ptrdiff_t(p.Block) + 1, std::move(upper));
    }
}

void TkvxNameIndex::Delete(const QString &name)
{
    const QString key = keyOf(name);
    const Position p = lowerBound(key);
    if (!matches(p, key))
        return;
    Block &block = m_blocks[p.Block];
    block.erase(block.begin() + ptrdiff_t(p.Index));
    --m_count;
    // Empty blocks are removed, because lowerBound reads back() of every block.
    if (block.empty())
        m_blocks.erase(m_blocks.begin() + ptrdiff_t(p.Block));
}

bool TkvxNameIndex::Contains(const QString &name) const
{
    const QString key = keyOf(name);
    return matches(lowerBound(key), key);
}

const TkvxComponent *TkvxNameIndex::ObjectOf(const QString &name, bool *found) const
{
    const QString key = keyOf(name);
    const Position p = lowerBound(key);
    const bool present = matches(p, key);
    if (found)
        *found = present;
    return present ? m_blocks[p.Block][p.Index].Object : nullptr;
}

int TkvxNameIndex::CountBetween(const QString &low, const QString &high) const
{
    const QString lowKey = keyOf(low);
    const QString highKey = keyOf(high);
    const Position lo = lowerBound(lowKey);
    int first = rank(lo);
    // Skips low itself. With a, b, c, d and the range a to d: first is 1, last is 3, giving 2.
    if (matches(lo, lowKey))
        ++first;
    const int last = rank(lowerBound(highKey));
    // Zero when high does not sort after low.
    return std::max(0, last - first);
}

QStringList TkvxNameIndex::Names() const
{
    QStringList names;
    names.reserve(m_count);
    for (const Block &b : m_blocks)
        for (const Entry &e : b)
            names.append(e.Name);
    return names;
}
