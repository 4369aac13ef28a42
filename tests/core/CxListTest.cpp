/*
 * Tests CxList, a list of untyped pointers with one internal cursor. GetFirst and GetLast set the
 * cursor, GetNext and GetPrev step it and answer null past either end, and GetAt, Add and Remove
 * move it too. Find answers the first node holding a pointer, and that node's nIndex must stay
 * current as nodes are added, removed or replaced. The tests check that walks, indices and the
 * cursor still agree after each kind of change, including at the head, at the tail and with
 * duplicates.
 */
#include <gtest/gtest.h>

#include "misc/CxList.h"

#include <vector>

namespace {

// Only the addresses matter: they are four distinct pointers for the list to hold, and their
// values are never read.
int a = 1, b = 2, c = 3, d = 4;

// Collects every pointer from head to tail through the list's own cursor, stopping at the first
// null.
std::vector<void *> WalkForward(CxList &list)
{
    std::vector<void *> seen;
    for (void *p = list.GetFirst(); p; p = list.GetNext())
        seen.push_back(p);
    return seen;
}

// The same walk from tail to head, so each test checks both links of every node.
std::vector<void *> WalkBackward(CxList &list)
{
    std::vector<void *> seen;
    for (void *p = list.GetLast(); p; p = list.GetPrev())
        seen.push_back(p);
    return seen;
}

}  // namespace

// On an empty list every query answers null or false, and Add refuses a null pointer even when
// nothing is held yet.
TEST(CxList, EmptyListAnswersNothing)
{
    CxList list;
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetLast(), nullptr);
    EXPECT_EQ(list.GetPrev(), nullptr);
    EXPECT_EQ(list.GetAt(0), nullptr);
    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_FALSE(list.Remove(&a));
}

TEST(CxList, WalksInInsertionOrderBothWays)
{
    CxList list;
    for (int *p : {&a, &b, &c, &d})
        ASSERT_TRUE(list.Add(p));
    EXPECT_EQ(list.GetCount(), 4u);
    EXPECT_EQ(WalkForward(list), (std::vector<void *>{&a, &b, &c, &d}));
    EXPECT_EQ(WalkBackward(list), (std::vector<void *>{&d, &c, &b, &a}));
    // Random access walks from wherever the cursor stands.
    EXPECT_EQ(list.GetAt(1), &b);
    EXPECT_EQ(list.GetAt(3), &d);
    EXPECT_EQ(list.GetAt(0), &a);
    EXPECT_EQ(list.GetAt(4), nullptr);
    // GetAt(0) left the cursor on a, so GetNext must answer b; GetAt moves the cursor, it does not
    // only read.
    EXPECT_EQ(list.GetNext(), &b);
    ASSERT_NE(list.Find(&c), nullptr);
    // nIndex is the zero-based position: c was added third, so 2.
    EXPECT_EQ(list.Find(&c)->nIndex, 2u);
}

// A walk left at the head must not leave a stale index behind once Add moved the cursor.
TEST(CxList, AddMovesTheCursorToTheNewNode)
{
    CxList list;
    list.Add(&a);
    list.Add(&b);
    EXPECT_EQ(list.GetFirst(), &a);
    ASSERT_TRUE(list.Add(&c));
    EXPECT_EQ(list.Find(&c)->nIndex, 2u);
    // Add left the cursor on c, the tail, so GetNext answers null and GetPrev walks back b, a,
    // then null.
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetPrev(), &b);
    EXPECT_EQ(list.GetPrev(), &a);
    EXPECT_EQ(list.GetPrev(), nullptr);
}

TEST(CxList, RemoveRenumbersAndMovesCursorToFollower)
{
    CxList list;
    for (int *p : {&a, &b, &c, &d})
        list.Add(p);
    ASSERT_TRUE(list.Remove(&b));
    EXPECT_EQ(list.GetCount(), 3u);
    // The cursor now stands on c, which took b's index 1.
    EXPECT_EQ(list.GetNext(), &d);
    // Every index after the removed node drops by one: c goes from 2 to 1 and d from 3 to 2.
    EXPECT_EQ(list.Find(&c)->nIndex, 1u);
    EXPECT_EQ(list.Find(&d)->nIndex, 2u);
    EXPECT_EQ(list.Find(&b), nullptr);
    EXPECT_EQ(WalkForward(list), (std::vector<void *>{&a, &c, &d}));
    EXPECT_EQ(WalkBackward(list), (std::vector<void *>{&d, &c, &a}));
}

TEST(CxList, RemovingTailOrHeadKeepsTheListWalkable)
{
    CxList list;
    for (int *p : {&a, &b, &c})
        list.Add(p);
    // No follower after the tail: the next steps must still find their way.
    ASSERT_TRUE(list.Remove(&c));
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetPrev(), &b);
    EXPECT_EQ(list.GetPrev(), &a);
    // GetLast must answer b: the tail moved back when c left.
    EXPECT_EQ(list.GetLast(), &b);

    ASSERT_TRUE(list.Remove(&a));
    EXPECT_EQ(list.GetFirst(), &b);
    EXPECT_EQ(list.GetLast(), &b);
    EXPECT_EQ(list.Find(&b)->nIndex, 0u);

    ASSERT_TRUE(list.Remove(&b));
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetFirst(), nullptr);
    // After the last node leaves, both walks answer null at once, and the next Add starts a fresh
    // list holding only d.
    EXPECT_EQ(list.GetPrev(), nullptr);
    ASSERT_TRUE(list.Add(&d));
    EXPECT_EQ(WalkForward(list), (std::vector<void *>{&d}));
}

TEST(CxList, RemoveTakesFirstOfDuplicatesAndRemoveAllEmpties)
{
    CxList list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&a);
    // Remove takes the first a, at index 0; the later a stays at the end.
    ASSERT_TRUE(list.Remove(&a));
    EXPECT_EQ(WalkForward(list), (std::vector<void *>{&b, &a}));
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetAt(0), nullptr);
}

TEST(CxList, FindAnswersTheFirstHolderAsNodesComeAndGo)
{
    CxList list;
    EXPECT_EQ(list.Find(&a), nullptr);
    list.Add(&a);
    list.Add(&b);
    list.Add(&a);
    list.Add(&c);
    ASSERT_NE(list.Find(&a), nullptr);
    EXPECT_EQ(list.Find(&a)->nIndex, 0u);
    EXPECT_EQ(list.Find(&c)->nIndex, 3u);
    // The later duplicate takes over when the first goes, and nothing is found once both went.
    ASSERT_TRUE(list.Remove(&a));
    ASSERT_NE(list.Find(&a), nullptr);
    // Once the first a has gone, Find answers the second one, which moved from index 2 to 1.
    EXPECT_EQ(list.Find(&a)->nIndex, 1u);
    EXPECT_EQ(list.Find(&a)->pData, &a);
    ASSERT_TRUE(list.Remove(&a));
    EXPECT_EQ(list.Find(&a), nullptr);
    EXPECT_FALSE(list.Remove(&a));
    EXPECT_EQ(list.Find(&b)->nIndex, 0u);
    // RemoveAll must also clear what Find knows, so nothing is found and a later Add starts again
    // at index 0.
    list.RemoveAll();
    EXPECT_EQ(list.Find(&b), nullptr);
    EXPECT_EQ(list.Find(&c), nullptr);
    list.Add(&c);
    EXPECT_EQ(list.Find(&c)->nIndex, 0u);
}

TEST(CxList, ReplacePutsTheNewReferenceInTheOldOnesPlace)
{
    CxList list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    // Replace(old, new) answers false and leaves the list unchanged when old is not held or new is
    // null.
    EXPECT_FALSE(list.Replace(&d, &a)) << "not held";
    EXPECT_FALSE(list.Replace(&b, nullptr));
    ASSERT_TRUE(list.Replace(&b, &d));
    EXPECT_EQ(WalkForward(list), (std::vector<void *>{&a, &d, &c}));
    EXPECT_EQ(list.Find(&b), nullptr);
    ASSERT_NE(list.Find(&d), nullptr);
    EXPECT_EQ(list.Find(&d)->nIndex, 1u);
    // Replaced by one held further on: found at its first place now.
    ASSERT_TRUE(list.Replace(&c, &a));
    EXPECT_EQ(list.Find(&a)->nIndex, 0u);
    ASSERT_TRUE(list.Remove(&a));
    EXPECT_EQ(list.Find(&a)->nIndex, 1u);
}
