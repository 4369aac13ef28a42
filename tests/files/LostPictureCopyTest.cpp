// A picture's working copy under the Temp folder is not the picture: a cleanup tool or a user
// may delete or change it while the template is open. Saves go on carrying the picture the
// template was opened with, and a save that cannot find a picture's bytes fails instead of
// writing the file without them.
#include "TemplateFileSupport.h"

#include "TestSupport.h"

#include "AdTemplate/AdObjClone.h"

#include <gtest/gtest.h>
#include <memory>

using namespace testsupport;

namespace {

const std::string kPicture = "the picture's own bytes \x01\x02\x03, not the copy's";

Pictra *PictureOf(AdSenseTemplate &t)
{
    for (AdObj *p : Objects(t))
        if (p->GetType() == OBJ_IMAGE)
            return static_cast<Pictra *>(p);
    return nullptr;
}

// What may happen to a copy from outside. Deleting is what a cleanup tool tries; the run holds
// its copies, so where that is refused, emptying or rewriting the file stands for it.
void DeleteCopy(const std::string &path)
{
    if (!DeleteFileA(path.c_str()))
        WriteFileBytes(path, "");
}
void EmptyCopy(const std::string &path)
{
    WriteFileBytes(path, "");
}
void RewriteCopy(const std::string &path)
{
    WriteFileBytes(path, "something else entirely");
}

}  // namespace

TEST(LostPictureCopies, SavesKeepThePictureWhateverBecomesOfItsCopy)
{
    const std::string folder = MakeScratchFolder("lost_copies");
    const std::string original = folder + "with picture.atp";
    {
        AdSenseTemplate made;
        made.New();
        FillEveryKind(made, OwnPictureCopy(".png", kPicture));
        ASSERT_TRUE(made.SaveAs(original.c_str()));
    }
    const struct {
        const char *what;
        void (*harm)(const std::string &path);
    } cases[] = {{"deleted", DeleteCopy}, {"emptied", EmptyCopy}, {"rewritten", RewriteCopy}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder + c.what + ".atp";
        ASSERT_TRUE(CopyFileA(original.c_str(), path.c_str(), FALSE));
        AdSenseTemplate t;
        ASSERT_TRUE(t.Open(path.c_str()));
        Pictra *pPicture = PictureOf(t);
        ASSERT_NE(nullptr, pPicture);
        c.harm(pPicture->m_szFile);
        t.SetModified(true);

        ASSERT_TRUE(t.Save());
        EXPECT_NE(std::string::npos, ReadFileBytes(path).find(Int32(kPicture.size()) + kPicture));
        // And the next save too, from an undo step's copy of the object.
        std::unique_ptr<AdObj> clone(CloneObject(pPicture));
        ASSERT_TRUE(t.Delete(pPicture));
        ASSERT_NE(nullptr, t.Add(clone.release()));
        ASSERT_TRUE(t.SaveAs((folder + c.what + " again.atp").c_str()));
        EXPECT_NE(std::string::npos, ReadFileBytes(folder + c.what + " again.atp").find(kPicture));
    }
}

// A picture named without its bytes (made by a caller that wrote the copy itself) is read
// at saving; when its copy is gone by then, the save fails, says which picture, and leaves
// the old file and the modified flag as they were.
TEST(LostPictureCopies, ASaveWithoutAPicturesBytesFailsAndNamesIt)
{
    const std::string folder = MakeScratchFolder("lost_copy_refused");
    const std::string path = folder + "banner.atp";
    AdSenseTemplate t;
    t.New();
    ASSERT_TRUE(t.SaveAs(path.c_str()));
    const std::string before = ReadFileBytes(path);

    const std::string copy = OwnPictureCopy(".png", kPicture);
    FillEveryKind(t, copy);
    EXPECT_EQ(nullptr, t.FindLostPicture());
    EmptyCopy(copy);
    ASSERT_TRUE(t.IsModified());

    const Pictra *pLost = t.FindLostPicture();
    ASSERT_NE(nullptr, pLost);
    EXPECT_EQ(copy, pLost->m_szFile);
    EXPECT_FALSE(t.Save());
    EXPECT_TRUE(t.IsModified());
    EXPECT_EQ(before, ReadFileBytes(path));
    EXPECT_FALSE(t.SaveCopy((folder + "recovery.atp").c_str()));
    EXPECT_FALSE(FileExists(folder + "recovery.atp"));
}
