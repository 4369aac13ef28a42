#pragma once
#include <cstddef>
#include <vector>

// Finds a name among names its owner keeps in a list, in constant time, comparing them as
// _stricmp does (ASCII letters without regard to case). The index holds only positions in
// that list, in one table that grows as a vector grows, so adding a name costs no allocation
// of its own. The owner tells it of every change to the list.
class FoldedNameIndex {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);
    // pfnName answers the name at a position of pOwner's list.
    using NameAt = const char *(*)(const void *pOwner, size_t nAt);

    FoldedNameIndex(NameAt pfnName, const void *pOwner) : m_pfnName(pfnName), m_pOwner(pOwner) {}

    // The name now at nAt joins. Names are unique: the owner never adds one twice.
    void Add(size_t nAt);
    // Where szName sits in the owner's list, or npos.
    size_t Find(const char *szName) const;
    // The name at nAt is about to leave; it must still be there when this is called.
    void Remove(size_t nAt);
    // The name at nFrom is about to move to nTo; it must still be at nFrom.
    void Renumber(size_t nFrom, size_t nTo);
    void Clear();

private:
    static constexpr unsigned kEmpty = 0;
    static constexpr unsigned kGone = ~0u;
    size_t Home(const char *szName) const;
    size_t SlotOf(size_t nAt) const;
    void Grow();

    NameAt m_pfnName;
    const void *m_pOwner;
    // Each slot: kEmpty, kGone (a name that left; probes go past it) or a position + 1.
    std::vector<unsigned> m_slots;
    size_t m_nNames = 0;
    size_t m_nGone = 0;
};
