/*
 * Keeps an open-addressing hash table of list positions: each name is hashed with its ASCII
 * letters lowered, and a collision moves on to the next slot. Add, Remove and Renumber find a
 * name's home slot through the owner's name callback, so the name must still sit at the position
 * they are given. Remove leaves a kGone marker that probes pass over, and Grow rebuilds the table
 * without those markers.
 */
#include "misc/FoldedNameIndex.h"

#include <string.h>

namespace {

unsigned char Folded(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

// FNV-1a over the folded bytes: names that _stricmp calls equal land in the same slot.
size_t FoldedNameIndex::Home(const char *szName) const
{
    unsigned long long nHash = 14695981039346656037ull;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(szName); *p; ++p) {
        nHash ^= Folded(*p);
        nHash *= 1099511628211ull;
    }
    // The mask works as a modulus because the slot count is always a power of two: Grow starts at
    // 16 and doubles.
    return static_cast<size_t>(nHash) & (m_slots.size() - 1);
}

void FoldedNameIndex::Add(size_t nAt)
{
    // At most half the slots taken, counting those of names that left: a probe always ends.
    if ((m_nNames + m_nGone + 1) * 2 > m_slots.size())
        Grow();
    const size_t nMask = m_slots.size() - 1;
    size_t i = Home(m_pfnName(m_pOwner, nAt));
    while (m_slots[i] != kEmpty && m_slots[i] != kGone)
        i = (i + 1) & nMask;
    // Reusing a departed name's slot takes it off the gone count, so the load test counts that
    // slot once.
    if (m_slots[i] == kGone)
        --m_nGone;
    // The position is stored plus one, so position 0 is never mistaken for kEmpty.
    m_slots[i] = static_cast<unsigned>(nAt + 1);
    ++m_nNames;
}

size_t FoldedNameIndex::Find(const char *szName) const
{
    if (!szName || m_slots.empty())
        return npos;
    const size_t nMask = m_slots.size() - 1;
    // The probe stops at the first empty slot, and Add always keeps more than half the slots
    // empty.
    for (size_t i = Home(szName); m_slots[i] != kEmpty; i = (i + 1) & nMask) {
        if (m_slots[i] != kGone && _stricmp(m_pfnName(m_pOwner, m_slots[i] - 1), szName) == 0)
            return m_slots[i] - 1;
    }
    return npos;
}

size_t FoldedNameIndex::SlotOf(size_t nAt) const
{
    if (m_slots.empty())
        return npos;
    const size_t nMask = m_slots.size() - 1;
    for (size_t i = Home(m_pfnName(m_pOwner, nAt)); m_slots[i] != kEmpty; i = (i + 1) & nMask) {
        // Matching on the stored position rather than on the name finds this entry's own slot.
        if (m_slots[i] == nAt + 1)
            return i;
    }
    return npos;
}

void FoldedNameIndex::Remove(size_t nAt)
{
    const size_t nSlot = SlotOf(nAt);
    if (nSlot == npos)
        return;
    m_slots[nSlot] = kGone;
    --m_nNames;
    ++m_nGone;
}

void FoldedNameIndex::Renumber(size_t nFrom, size_t nTo)
{
    const size_t nSlot = SlotOf(nFrom);
    if (nSlot != npos)
        m_slots[nSlot] = static_cast<unsigned>(nTo + 1);
}

void FoldedNameIndex::Clear()
{
    std::vector<unsigned>().swap(m_slots);
    m_nNames = 0;
    m_nGone = 0;
}

// Twice the room the names need (never less than 16 slots), without the names that left.
void FoldedNameIndex::Grow()
{
    size_t nSize = 16;
    // For example, 7 names need (7 + 1) * 4 = 32 slots, so the table is rebuilt with 32.
    while (nSize < (m_nNames + 1) * 4)
        nSize *= 2;
    std::vector<unsigned> old(nSize, kEmpty);
    old.swap(m_slots);
    m_nNames = 0;
    m_nGone = 0;
    for (unsigned nSlot : old)
        if (nSlot != kEmpty && nSlot != kGone)
            Add(nSlot - 1);
}
