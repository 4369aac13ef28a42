// The table of object kinds, and the template of every kind the clone, undo and file tests
// share: it must hold every kind, each with every stored field away from its default, or a
// field that a clone or a file forgets goes unnoticed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdObjClone.h"
#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "EveryKind.h"

TEST(AdKinds, EachRowMakesAndClonesObjectsOfItsOwnKind)
{
    for (int nType = 0; nType < OBJ_KIND_COUNT; ++nType) {
        SCOPED_TRACE(nType);
        const AdKind *pKind = FindKind(nType);
        ASSERT_NE(nullptr, pKind);
        EXPECT_EQ(nType, pKind->nType);
        std::unique_ptr<AdObj> pObj(pKind->pfnNew());
        ASSERT_NE(nullptr, pObj);
        EXPECT_EQ(nType, pObj->GetType());
        std::unique_ptr<AdObj> pClone(CloneObject(pObj.get()));
        ASSERT_NE(nullptr, pClone);
        EXPECT_EQ(nType, pClone->GetType());
    }
    EXPECT_EQ(nullptr, FindKind(-1));
    EXPECT_EQ(nullptr, FindKind(OBJ_KIND_COUNT));
}

TEST(EveryKind, FillsEveryStoredFieldOfEveryKindAwayFromItsDefault)
{
    AdSenseTemplate t;
    t.New();
    testkinds::FillEveryKind(t, "C:\\nowhere\\temp001.png");
    std::set<int> kinds;
    for (AdObj *p = t.GetFirst(); p; p = t.GetNext()) {
        SCOPED_TRACE(p->GetName());
        kinds.insert(p->GetType());
        std::unique_ptr<AdObj> pNew(FindKind(p->GetType())->pfnNew());
        std::map<std::string, std::string> defaults;
        for (const auto &field : testkinds::StoredFields(*pNew))
            defaults.insert(field);
        for (const auto &field : testkinds::StoredFields(*p)) {
            // A new ad unit has no sample ads: theirs would be empty texts.
            auto it = defaults.find(field.first);
            const std::string byDefault = it != defaults.end() ? it->second : "''";
            EXPECT_NE(byDefault, field.second) << field.first << " keeps its default";
        }
    }
    EXPECT_EQ(static_cast<size_t>(OBJ_KIND_COUNT), kinds.size()) << "a kind is missing";
}
