/*
 * Tests opening and saving AdSenseTemplate files. It covers which leading bytes IsTemplateFile
 * accepts, and that a successful Open or SaveAs replaces content, path and modified flag. A failed
 * Open or SaveAs must leave the template's Snapshot, the bytes at the target and the folder's file
 * list unchanged. MakeDistinct gives each template every kind of object, a saved path, a chosen
 * current object and the modified flag, so that any disturbance from a failed call shows in the
 * snapshot. Parameterised suites list the candidate file contents and the targets that cannot be
 * written.
 */
#include "TemplateFileSupport.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// A template that differs from a new one in every field a failed operation could disturb.
void MakeDistinct(AdSenseTemplate &t, const std::string &path)
{
    t.New();
    FillEveryKind(t, "");
    // The save gives the template a file path and clears its modified flag, so the two lines after
    // it change state afterwards.
    ASSERT_TRUE(t.SaveAs(path.c_str()));
    // Makes the third object current, which requires FillEveryKind to have added at least three
    // objects.
    t.SetCurrent(Objects(t)[2]);
    t.SetModified(true);
}

// name labels the case, bytes is the whole content of the file, and isTemplate is the answer
// IsTemplateFile must give.
struct FirstBytesCase {
    const char *name;
    std::string bytes;
    bool isTemplate;
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const FirstBytesCase &c, std::ostream *os)
{
    *os << c.name;
}

class TemplateFirstBytes : public ::testing::TestWithParam<FirstBytesCase> {};

TEST_P(TemplateFirstBytes, OnlyTheTagMakesATemplateFile)
{
    const FirstBytesCase &c = GetParam();
    std::string folder = MakeScratchFolder("open_first_bytes");
    std::string path = folder + "candidate.atp";
    ASSERT_TRUE(WriteFileBytes(path, c.bytes));
    // A file holding nothing but the length-prefixed tag is already accepted.
    EXPECT_EQ(IsTemplateFile(path.c_str()), c.isTemplate);

    AdSenseTemplate t;
    MakeDistinct(t, folder + "previous.atp");
    TemplateState before = Snapshot(t);
    // Open is tried only on files that are not templates. It must fail and leave the snapshot
    // equal to the one taken before.
    if (!c.isTemplate) {
        EXPECT_FALSE(t.Open(path.c_str()));
        EXPECT_EQ(Snapshot(t), before);
    }
    // The file is closed again in every case: it can be replaced at once.
    EXPECT_TRUE(DeleteFileA(path.c_str()));
}

// tag_cut keeps 9 bytes: the length prefix and "AdTem". other_tag changes the last letter.
// longer_text and shorter_text change the length prefix as well as the letters.
INSTANTIATE_TEST_SUITE_P(
    Template, TemplateFirstBytes,
    ::testing::Values(FirstBytesCase{"tag_alone", Text("AdTemplate"), true},
                      FirstBytesCase{"plain_text", "This is a text file.\r\n", false},
                      FirstBytesCase{"empty", "", false},
                      FirstBytesCase{"tag_cut", Text("AdTemplate").substr(0, 9), false},
                      FirstBytesCase{"other_tag", Text("AdTemplatf"), false},
                      FirstBytesCase{"longer_text", Text("AdTemplate2"), false},
                      FirstBytesCase{"shorter_text", Text("AdTemplat"), false}),
    [](const ::testing::TestParamInfo<FirstBytesCase> &info) {
        // The name becomes the test name suffix, so each one must be unique and use only letters,
        // digits and underscores.
        return std::string(info.param.name);
    });

TEST(TemplateOpen, MissingFileIsNotATemplate)
{
    std::string folder = MakeScratchFolder("open_missing");
    EXPECT_FALSE(IsTemplateFile((folder + "nothing.atp").c_str()));
    // Empty and null paths are both answered false.
    EXPECT_FALSE(IsTemplateFile(""));
    EXPECT_FALSE(IsTemplateFile(nullptr));
    AdSenseTemplate t;
    MakeDistinct(t, folder + "previous.atp");
    TemplateState before = Snapshot(t);
    EXPECT_FALSE(t.Open((folder + "nothing.atp").c_str()));
    EXPECT_FALSE(t.Open(nullptr));
    // A 300-character name is longer than MAX_PATH (260), and this open must fail like one on a
    // missing file.
    EXPECT_FALSE(t.Open((folder + std::string(300, 'x') + ".atp").c_str()));
    EXPECT_EQ(Snapshot(t), before);
}

TEST(TemplateOpen, ReplacesTheWholeTemplate)
{
    std::string folder = MakeScratchFolder("open_replaces");
    AdSenseTemplate small;
    small.New();
    AdShadow *pShadow = new AdShadow;
    small.Add(pShadow);
    ASSERT_TRUE(small.SaveAs((folder + "small.atp").c_str()));

    AdSenseTemplate t;
    MakeDistinct(t, folder + "big.atp");
    // The big template's objects are replaced by those of the small file, not merged with them.
    ASSERT_TRUE(t.Open((folder + "small.atp").c_str()));
    std::vector<AdObj *> objects = Objects(t);
    ASSERT_EQ(objects.size(), 2u);
    // The placeholder comes first and is the object that GetAdSense returns.
    EXPECT_EQ(objects[0], t.GetAdSense());
    EXPECT_EQ(objects[0]->GetType(), OBJ_ADSENSE);
    EXPECT_FALSE(objects[0]->IsSelected());
    EXPECT_EQ(objects[1]->GetType(), OBJ_SHADOW);
    // After an open, the last object read is the current one.
    EXPECT_EQ(t.GetCurrent(), objects[1]);
    EXPECT_EQ(t.GetMarginLeft(), 0) << "margins come from the file";
    EXPECT_EQ(t.GetFilePath(), folder + "small.atp");
    EXPECT_FALSE(t.IsModified());
}

// Targets that cannot take the file. The previous file at the path, if any, must survive.
struct FailedSaveCase {
    const char *name;
    void (*prepare)(const std::string &folder);
    // The target is a path relative to the scratch folder of the case.
    const char *target;  // below the scratch folder
};

void PrintTo(const FailedSaveCase &c, std::ostream *os)
{
    *os << c.name;
}

class TemplateFailedSave : public ::testing::TestWithParam<FailedSaveCase> {};

TEST_P(TemplateFailedSave, LeavesOldFileAndTemplateAsTheyWere)
{
    const FailedSaveCase &c = GetParam();
    std::string folder = MakeScratchFolder(c.name);
    c.prepare(folder);
    std::string target = folder + c.target;
    // The target's bytes before the attempt, compared again after it.
    const std::string oldBytes = ReadFileBytes(target);

    AdSenseTemplate t;
    MakeDistinct(t, folder + "current.atp");
    // Taken after MakeDistinct's own save, so any file the failed save leaves behind shows as a
    // difference.
    const std::set<std::string> filesBefore = FilesIn(folder);
    TemplateState before = Snapshot(t);
    EXPECT_FALSE(t.SaveAs(target.c_str()));
    EXPECT_EQ(Snapshot(t), before);
    EXPECT_EQ(ReadFileBytes(target), oldBytes);
    EXPECT_EQ(FilesIn(folder), filesBefore) << "no half-written file is left";
    // Clears the read-only attribute that the save_read_only case set on its target.
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The three ways to fail are a read-only file, a folder that does not exist, and a folder standing
// at the target name.
INSTANTIATE_TEST_SUITE_P(
    Template, TemplateFailedSave,
    ::testing::Values(FailedSaveCase{"save_read_only",
                                     [](const std::string &folder) {
                                         WriteFileBytes(folder + "locked.atp",
                                                        "previous good file");
                                         SetFileAttributesA((folder + "locked.atp").c_str(),
                                                            FILE_ATTRIBUTE_READONLY);
                                     },
                                     "locked.atp"},
                      FailedSaveCase{"save_missing_folder", [](const std::string &) {},
                                     "nowhere\\t.atp"},
                      FailedSaveCase{"save_onto_folder",
                                     [](const std::string &folder) {
                                         CreateDirectoryA((folder + "taken.atp").c_str(), nullptr);
                                     },
                                     "taken.atp"}),
    [](const ::testing::TestParamInfo<FailedSaveCase> &info) {
        return std::string(info.param.name);
    });

TEST(TemplateSave, ReplacesThePreviousFileAndLeavesNothingBeside)
{
    std::string folder = MakeScratchFolder("save_replace");
    std::string path = folder + "t.atp";
    // The older file is longer than the new one and must be replaced by a template file.
    ASSERT_TRUE(WriteFileBytes(path, "an older, longer file that must be replaced entirely"));
    AdSenseTemplate t;
    t.New();
    t.SetModified(true);
    ASSERT_TRUE(t.SaveAs(path.c_str()));
    EXPECT_FALSE(t.IsModified());
    EXPECT_EQ(t.GetFilePath(), path);
    EXPECT_TRUE(IsTemplateFile(path.c_str()));
    // Nothing that the save writes beside the target remains afterwards.
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"t.atp"});
    // A save to an empty path fails and keeps the previous file path.
    EXPECT_FALSE(t.SaveAs(""));
    EXPECT_EQ(t.GetFilePath(), path);
}

}  // namespace

namespace {

TEST(TemplateSave, TargetHeldOpenByAnotherProgramStaysIntact)
{
    // Everything is written before the replacing step finds the target locked: the late
    // failure must clean up like an early one.
    std::string folder = MakeScratchFolder("save_held_open");
    std::string target = folder + "in use.atp";
    ASSERT_TRUE(WriteFileBytes(target, "previous good file"));
    AdSenseTemplate t;
    MakeDistinct(t, folder + "current.atp");
    const std::set<std::string> filesBefore = FilesIn(folder);
    TemplateState before = Snapshot(t);

    // Shares read access only, so no one else can write or delete the file while this handle is
    // open.
    HANDLE hOther = CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hOther, INVALID_HANDLE_VALUE);
    bool bSaved = t.SaveAs(target.c_str());
    // The handle is closed before the checks, so the reads that follow are not blocked.
    CloseHandle(hOther);

    EXPECT_FALSE(bSaved);
    EXPECT_EQ(Snapshot(t), before);
    EXPECT_EQ(ReadFileBytes(target), "previous good file");
    EXPECT_EQ(FilesIn(folder), filesBefore);
}

}  // namespace
