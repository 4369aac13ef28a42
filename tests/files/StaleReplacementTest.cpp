// A save cut short (the program killed, a crash, a power cut) leaves its new file beside the
// target. The next save into that folder clears every such file, however young, except one
// that a running program still holds open because its save is under way.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "AdTemplate/AdSenseTemplate.h"
#include "TestSupport.h"
#include "main/CodeOutput.h"
#include "misc/CxFile.h"

using namespace testsupport;

namespace {

void AgeFile(const std::string &path, int nHours)
{
    HANDLE h =
        CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    FILETIME ft;
    GetSystemTimeAsFileTime(&ft);
    ULARGE_INTEGER t;
    t.LowPart = ft.dwLowDateTime;
    t.HighPart = ft.dwHighDateTime;
    t.QuadPart -= (unsigned long long)nHours * 60 * 60 * 10000000;
    ft.dwLowDateTime = t.LowPart;
    ft.dwHighDateTime = t.HighPart;
    SetFileTime(h, nullptr, nullptr, &ft);
    CloseHandle(h);
}

const struct {
    const char *name;
    int ageHours;
    bool held;  // open as a save under way holds it: for writing, shared with no one
    bool survives;
} kCases[] = {
    {"atp1A2B.tmp", 48, false, false},  // a save that died two days ago
    {"ATPFFFF.TMP", 0, false, false},   // one killed a moment ago
    {"orn00A1.tmp", 0, false, false},   // a page code file's save, killed
    {"atp0001.tmp", 0, true, true},     // another program's save under way
    {"orn0002.tmp", 48, true, true},
    {"atpnote.tmp", 48, false, true},  // not names our saves make
    {"atp12345.tmp", 48, false, true},
    {"other.tmp", 48, false, true},
    {"atp1234.atp", 48, false, true},
};

// Writes the files of the table into a new folder and holds those the table holds.
std::vector<HANDLE> PrepareFolder(const std::string &folder)
{
    std::vector<HANDLE> held;
    for (const auto &c : kCases) {
        EXPECT_TRUE(WriteFileBytes(folder + c.name, "x"));
        AgeFile(folder + c.name, c.ageHours);
        if (c.held)
            held.push_back(CreateFileA((folder + c.name).c_str(), GENERIC_WRITE, 0, nullptr,
                                       OPEN_EXISTING, 0, nullptr));
    }
    return held;
}

}  // namespace

TEST(StaleReplacements, EveryDeadOneOfOurNamingGoesAtTheNextSaveWhateverItsAge)
{
    const struct {
        const char *what;
        bool (*save)(const std::string &folder);
    } savers[] = {
        {"template",
         [](const std::string &folder) {
             AdSenseTemplate t;
             t.New();
             return t.SaveAs((folder + "banner.atp").c_str());
         }},
        {"page code",
         [](const std::string &folder) {
             return codeoutput::WriteFileReplacing((folder + "code.html").c_str(), "<p>", 3) ==
                    codeoutput::WRITE_OK;
         }},
    };
    for (const auto &saver : savers) {
        SCOPED_TRACE(saver.what);
        const std::string folder =
            MakeScratchFolder(saver.what[0] == 't' ? "stale_template" : "stale_code");
        std::vector<HANDLE> held = PrepareFolder(folder);
        for (HANDLE h : held)
            ASSERT_NE(INVALID_HANDLE_VALUE, h);
        ASSERT_TRUE(saver.save(folder));
        for (const auto &c : kCases)
            EXPECT_EQ(c.survives, FileExists(folder + c.name)) << c.name;
        for (HANDLE h : held)
            CloseHandle(h);
    }
}

// The save's own new file is held from the moment it exists: a save running in another
// program at that moment leaves it alone.
TEST(StaleReplacements, ASaveUnderWayIsNotClearedByAnother)
{
    const std::string folder = MakeScratchFolder("stale_under_way");
    CxFile writing;
    ASSERT_TRUE(writing.OpenReplacing((folder + "first.atp").c_str()));
    ASSERT_TRUE(writing.WriteString("AdTemplate"));
    const std::set<std::string> during = FilesIn(folder);
    ASSERT_EQ(1u, during.size());

    AdSenseTemplate other;
    other.New();
    ASSERT_TRUE(other.SaveAs((folder + "second.atp").c_str()));
    EXPECT_TRUE(FileExists(folder + *during.begin()))
        << "the other save took the file being written";
    ASSERT_TRUE(writing.Commit());
    EXPECT_TRUE(FileExists(folder + "first.atp"));
}
