#include <gtest/gtest.h>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/ObjectOrder.h"

#include <string>
#include <vector>

namespace {

// A template whose list reads as letters: 'U' the ad unit, 'a'.. the ornaments by name.
struct LetterTemplate {
    AdSenseTemplate t;

    explicit LetterTemplate(const std::string &letters)
    {
        // A fresh template holds the ad unit alone: the ornaments are added, then the list
        // is put into the asked order.
        std::vector<AdObj *> order;
        for (char c : letters) {
            if (c == 'U') {
                order.push_back(t.GetAdSense());
                continue;
            }
            AdObj *pObj = new AdFrame;
            pObj->SetName(std::string(1, c).c_str());
            t.Add(pObj);
            order.push_back(pObj);
        }
        EXPECT_TRUE(t.Reorder(order.data(), static_cast<unsigned>(order.size())));
    }

    AdObj *Find(char c)
    {
        for (AdObj *p = t.GetFirst(); p; p = t.GetNext())
            if (p != t.GetAdSense() && p->GetName()[0] == c)
                return p;
        return nullptr;
    }

    std::string Letters()
    {
        std::string s;
        for (AdObj *p = t.GetFirst(); p; p = t.GetNext())
            s += p == t.GetAdSense() ? 'U' : p->GetName()[0];
        return s;
    }
};

struct OrderCase {
    const char *szBefore;
    char cCurrent;  // 'U' the ad unit
    OrderMove nMove;
    const char *szAfter;  // the same as szBefore: the move does nothing and is greyed
};

}  // namespace

TEST(ObjectOrder, MovesTheCurrentObjectAmongTheOrnamentsOnly)
{
    const OrderCase kCases[] = {
        {"Uabc", 'a', ORDER_TO_FRONT, "Ubca"},
        {"Uabc", 'a', ORDER_FORWARD, "Ubac"},
        {"Uabc", 'c', ORDER_BACKWARD, "Uacb"},
        {"Uabc", 'c', ORDER_TO_BACK, "Ucab"},
        // Already at that end: nothing.
        {"Uabc", 'c', ORDER_TO_FRONT, "Uabc"},
        {"Uabc", 'c', ORDER_FORWARD, "Uabc"},
        {"Uabc", 'a', ORDER_BACKWARD, "Uabc"},
        {"Uabc", 'a', ORDER_TO_BACK, "Uabc"},
        // The ad unit keeps its list place and is not one of the steps.
        {"aUb", 'a', ORDER_FORWARD, "bUa"},
        {"aUb", 'b', ORDER_BACKWARD, "bUa"},
        {"abU", 'b', ORDER_FORWARD, "abU"},
        {"aUbc", 'c', ORDER_TO_BACK, "cUab"},
        // The ad unit is always drawn on top: it has no order to change.
        {"aUb", 'U', ORDER_TO_FRONT, "aUb"},
        {"aUb", 'U', ORDER_TO_BACK, "aUb"},
        // One ornament alone has nowhere to go.
        {"Ua", 'a', ORDER_TO_FRONT, "Ua"},
        {"aU", 'a', ORDER_TO_BACK, "aU"},
    };
    for (const OrderCase &c : kCases) {
        SCOPED_TRACE(std::string(c.szBefore) + " current " + c.cCurrent + " move " +
                     std::to_string(c.nMove));
        LetterTemplate lt(c.szBefore);
        AdObj *pCurrent = c.cCurrent == 'U' ? lt.t.GetAdSense() : lt.Find(c.cCurrent);
        ASSERT_NE(pCurrent, nullptr);
        lt.t.SetCurrent(pCurrent);
        const bool bChanges = std::string(c.szBefore) != c.szAfter;
        EXPECT_EQ(CanMoveCurrent(&lt.t, c.nMove), bChanges);
        EXPECT_EQ(lt.Letters(), c.szBefore) << "asking changes nothing";
        EXPECT_EQ(MoveCurrent(&lt.t, c.nMove), bChanges);
        EXPECT_EQ(lt.Letters(), c.szAfter);
        EXPECT_EQ(lt.t.GetCurrent(), pCurrent);
        EXPECT_TRUE(pCurrent->IsSelected());
    }
}

TEST(ObjectOrder, NoCurrentObjectMovesNothing)
{
    LetterTemplate lt("Uab");
    lt.t.SetCurrent(nullptr);
    lt.t.Clear();
    for (OrderMove nMove : {ORDER_TO_FRONT, ORDER_FORWARD, ORDER_BACKWARD, ORDER_TO_BACK}) {
        EXPECT_FALSE(CanMoveCurrent(&lt.t, nMove));
        EXPECT_FALSE(MoveCurrent(&lt.t, nMove));
    }
    EXPECT_FALSE(CanMoveCurrent(nullptr, ORDER_TO_FRONT));
}

TEST(AdSenseTemplate, ReorderRefusesAnythingButTheSameObjectsOnce)
{
    LetterTemplate lt("Uab");
    AdObj *a = lt.Find('a'), *b = lt.Find('b'), *u = lt.t.GetAdSense();
    AdFrame stranger;
    struct Case {
        const char *szWhat;
        std::vector<AdObj *> order;
    };
    const Case kRefused[] = {
        {"one missing", {u, a}},           {"one twice", {u, a, a}},
        {"a stranger", {u, a, &stranger}}, {"a null", {u, a, nullptr}},
        {"one too many", {u, a, b, b}},
    };
    for (const Case &c : kRefused) {
        SCOPED_TRACE(c.szWhat);
        EXPECT_FALSE(lt.t.Reorder(c.order.data(), static_cast<unsigned>(c.order.size())));
        EXPECT_EQ(lt.Letters(), "Uab");
    }
    EXPECT_FALSE(lt.t.Reorder(nullptr, 3));
    lt.t.SetModified(false);
    const std::vector<AdObj *> turned = {b, u, a};
    EXPECT_TRUE(lt.t.Reorder(turned.data(), 3));
    EXPECT_EQ(lt.Letters(), "bUa");
    EXPECT_EQ(lt.t.GetAdSense(), u);
    EXPECT_FALSE(lt.t.IsModified());
}
