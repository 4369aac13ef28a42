// The binding's record of the copies the run made stays exact however many templates the
// run opens: every paint asks it about every picture.
#include "TemplateFileSupport.h"

#include "PictraUtil.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace testsupport;

namespace {

// Lists the file path of each picture object, in the template's object order. Objects of other
// kinds are skipped.
std::vector<std::string> PicturePaths(AdSenseTemplate &t)
{
    std::vector<std::string> paths;
    for (AdObj *p : Objects(t))
        if (p->GetType() == OBJ_IMAGE)
            paths.push_back(static_cast<Pictra *>(p)->m_szFile);
    return paths;
}

// The cast to unsigned char keeps toupper defined for bytes above 127.
std::string Upper(std::string s)
{
    for (char &c : s)
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return s;
}

TEST(OwnCopies, EveryOpenOfTheRunKeepsItsCopiesUntilGivenUp)
{
    PictraUtil *pUtil = PictraUtil::Get();
    ASSERT_TRUE(pUtil);
    const std::string path = MakeScratchFolder("own_copies") + "pictures.atp";
    {
        AdSenseTemplate made;
        made.New();
        // Each pass contributes one picture with its own bytes. The check of 40 paths per open
        // relies on this.
        for (int i = 0; i < 40; ++i)
            FillEveryKind(made, OwnPictureCopy(".png", "picture " + std::to_string(i)));
        ASSERT_TRUE(made.SaveAs(path.c_str()));
    }

    AdSenseTemplate t;
    std::vector<std::vector<std::string>> opens;
    // The same template opens the file four times. The copies from earlier opens must stay
    // recorded even after the template holds later ones.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(t.Open(path.c_str()));
        opens.push_back(PicturePaths(t));
        ASSERT_EQ(opens.back().size(), 40u);
    }
    for (const auto &paths : opens)
        for (const std::string &copy : paths) {
            EXPECT_TRUE(pUtil->IsOwnTempFile(copy.c_str())) << copy;
            // The record ignores letter case, so the uppercased path counts too.
            EXPECT_TRUE(pUtil->IsOwnTempFile(Upper(copy).c_str())) << copy;
            // A path one character longer is not a match, so the whole path is compared, not a
            // prefix.
            EXPECT_FALSE(pUtil->IsOwnTempFile((copy + "x").c_str())) << copy;
        }

    // The second open's copies are given up: only they stop being the run's, and go.
    for (const std::string &copy : opens[1])
        pUtil->DeleteTempFile(Upper(copy).c_str());
    // Giving up the second open's copies through uppercased paths removed exactly those copies.
    // The other three opens' copies stay both recorded and on disk.
    for (size_t i = 0; i < opens.size(); ++i)
        for (const std::string &copy : opens[i]) {
            EXPECT_EQ(pUtil->IsOwnTempFile(copy.c_str()), i != 1) << copy;
            EXPECT_EQ(FileExists(copy), i != 1) << copy;
        }
    // Gives up the copies of the three remaining opens.
    for (size_t i = 0; i < opens.size(); ++i)
        if (i != 1)
            for (const std::string &copy : opens[i])
                pUtil->DeleteTempFile(copy.c_str());
}

}  // namespace
