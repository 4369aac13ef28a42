// How a template file carries the ad unit ID: a tagged block after the last record, written
// only when there is an ID, so that files without one stay what they were and readers that
// stop after the last record never see it.
#include "TemplateFileSupport.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <string.h>

using namespace testsupport;

namespace {

const char kAdUnit[] = "1234567890";

// The template of every kind (no picture: reading one renames its copy), saved with the
// given ad unit ID; answers the file's bytes.
std::string SavedBytes(const std::string &path, const char *szAdUnit)
{
    AdSenseTemplate t;
    t.New();
    FillEveryKind(t, "");
    EXPECT_TRUE(t.Delete(Objects(t)[1]));
    strcpy(t.GetAdSense()->GetInfo()->szAdUnitID, szAdUnit);
    EXPECT_TRUE(t.SaveAs(path.c_str()));
    return ReadFileBytes(path);
}

std::string AdUnitBlock(const std::string &id)
{
    return Text("AdUnitID") + Text(id);
}

}  // namespace

TEST(AdUnitIdFile, TheIdIsABlockAfterTheLastRecordAndOnlyWhenSet)
{
    const std::string folder = MakeScratchFolder("adunit_file");
    const std::string without = SavedBytes(folder + "without.atp", "");
    const std::string with = SavedBytes(folder + "with.atp", kAdUnit);
    EXPECT_EQ(with, without + AdUnitBlock(kAdUnit));

    const struct {
        const char *szWhat;
        std::string bytes;
        const char *szAdUnitRead;  // null: the file is refused as damaged
    } cases[] = {
        {"a file without the block, as every file before it", without, ""},
        {"the block", with, kAdUnit},
        {"bytes after the block", with + "more", kAdUnit},
        {"trailing bytes that are no block", without + "trailing bytes", ""},
        {"another tag", without + Text("AdUnitId") + Text(kAdUnit), ""},
        {"one byte of another tag", without + "\x07", ""},
        {"cut inside the tag's length", without + Int32(8).substr(0, 2), nullptr},
        {"cut inside the tag", with.substr(0, without.size() + 7), nullptr},
        {"the tag alone", without + Text("AdUnitID"), nullptr},
        {"the ID cut short", with.substr(0, with.size() - 3), nullptr},
        {"an ID longer than its field", without + AdUnitBlock(std::string(40, '1')), nullptr},
        {"a negative ID length", without + Text("AdUnitID") + Int32(-4), nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.szWhat);
        const std::string path = folder + "case.atp";
        ASSERT_TRUE(WriteFileBytes(path, c.bytes));
        AdSenseTemplate t;
        t.New();
        strcpy(t.GetAdSense()->GetInfo()->szAdUnitID, "9999999999");
        ASSERT_EQ(t.Open(path.c_str()), c.szAdUnitRead != nullptr);
        // A refused file leaves the template as it was.
        EXPECT_STREQ(t.GetAdSense()->GetInfo()->szAdUnitID,
                     c.szAdUnitRead ? c.szAdUnitRead : "9999999999");
    }
}

// A file written before the ID existed opens and saves again byte for byte; one with an ID
// keeps it through opening and saving.
TEST(AdUnitIdFile, FilesKeepTheirBytesThroughOpenAndSave)
{
    const std::string folder = MakeScratchFolder("adunit_resave");
    for (const char *szAdUnit : {"", kAdUnit}) {
        SCOPED_TRACE(szAdUnit);
        const std::string bytes = SavedBytes(folder + "a.atp", szAdUnit);
        AdSenseTemplate t;
        ASSERT_TRUE(t.Open((folder + "a.atp").c_str()));
        EXPECT_STREQ(t.GetAdSense()->GetInfo()->szAdUnitID, szAdUnit);
        ASSERT_TRUE(t.SaveAs((folder + "b.atp").c_str()));
        EXPECT_EQ(ReadFileBytes(folder + "b.atp"), bytes);
    }
}
