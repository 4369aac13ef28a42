/*
 * Tests FoldedNameIndex, which finds names in a caller's list that it reads only through a
 * callback, matching them without regard to case as _stricmp does. NameList owns the strings and
 * must tell the index of every change: Add after appending, Remove while the leaving name is still
 * in place, and Renumber when the last name moves into the gap. The tests check lookups, then a
 * long run of removals and returns, then Clear.
 */
#include "misc/FoldedNameIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A list kept as PictraUtil keeps its Temp names: added at the end, a leaving name's place
// taken by the last one.
struct NameList {
    std::vector<std::string> names;
    // The index reads names through NameAt, with this as the list pointer. names is declared
    // first, so it exists before the index.
    FoldedNameIndex index{NameAt, this};

    static const char *NameAt(const void *pList, size_t nAt)
    {
        return static_cast<const NameList *>(pList)->names[nAt].c_str();
    }
    void Add(const std::string &name)
    {
        names.push_back(name);
        index.Add(names.size() - 1);
    }
    void Remove(const std::string &name)
    {
        const size_t nAt = index.Find(name.c_str());
        ASSERT_NE(nAt, FoldedNameIndex::npos) << name;
        index.Remove(nAt);
        // Order matters: the index drops the leaving name while names[nAt] still holds it, and the
        // last position is renumbered to nAt before the string moves. Removing the last name needs
        // no renumbering.
        if (nAt != names.size() - 1) {
            index.Renumber(names.size() - 1, nAt);
            names[nAt] = names.back();
        }
        names.pop_back();
    }
    bool Has(const std::string &name) const
    {
        const size_t nAt = index.Find(name.c_str());
        // The found position is checked again with _stricmp, so a stale position in the index
        // shows up as a missing name.
        return nAt != FoldedNameIndex::npos && _stricmp(names[nAt].c_str(), name.c_str()) == 0;
    }
};

// Distinct names for n from 0 to 499: temp1000.png to temp1499.png.
std::string Name(int n)
{
    return "C:\\Ornamo\\Temp\\temp" + std::to_string(1000 + n) + ".png";
}

TEST(FoldedNameIndex, FindsNamesAsStricmpComparesThem)
{
    NameList list;
    EXPECT_FALSE(list.Has("anything"));
    EXPECT_EQ(list.index.Find(nullptr), FoldedNameIndex::npos);
    list.Add("C:\\Ornamo\\Temp\\temp001.JPG");
    const struct {
        const char *szName;
        bool bFound;
    } cases[] = {
        {"C:\\Ornamo\\Temp\\temp001.JPG", true},   {"c:\\ornamo\\temp\\TEMP001.jpg", true},
        {"C:\\Ornamo\\Temp\\temp001.JPG ", false}, {"C:\\Ornamo\\Temp\\temp001.JP", false},
        {"C:\\Ornamo\\Temp\\temp0001.JPG", false}, {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(list.Has(c.szName), c.bFound) << c.szName;
}

TEST(FoldedNameIndex, KeepsEveryNameThroughGrowthRemovalsAndReturns)
{
    NameList list;
    for (int i = 0; i < 500; ++i)
        list.Add(Name(i));
    // Every third leaves (the last name moving into each gap), then some come back.
    for (int i = 0; i < 500; i += 3)
        list.Remove(Name(i));
    for (int i = 0; i < 60; i += 3)
        list.Add(Name(i));
    // Names with i divisible by 3 left, and those below 60 came back, so only multiples of three
    // from 60 up must be missing.
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(list.Has(Name(i)), i % 3 != 0 || i < 60) << Name(i);
    for (int i = 0; i < 500; ++i)
        if (list.Has(Name(i)))
            list.Remove(Name(i));
    EXPECT_TRUE(list.names.empty());
    EXPECT_FALSE(list.Has(Name(1)));
    list.Add(Name(1));
    EXPECT_TRUE(list.Has(Name(1)));
    // Clear empties the index but not names, so Has fails even though the string is still in the
    // vector.
    list.index.Clear();
    EXPECT_FALSE(list.Has(Name(1)));
}

}  // namespace
