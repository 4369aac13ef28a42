/*
 * Tests CxFile's binary format and its failure rules. Integers are written as four little-endian
 * bytes, and texts as a four-byte length followed by the characters with no terminator. Text reads
 * must fit the caller's field, and once a read fails every later read fails too until the next
 * Open. Replacing writes leave the old file in place until Commit. Noted files are deleted on
 * request, and a null output pointer stops at an assertion.
 */
#include "misc/CxFile.h"

#include "TemplateFileSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace testsupport;

namespace {

// Each value is cut to one byte, so 0xFF gives the byte FF and -1 would too.
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

TEST(CxFile, WritesLittleEndianIntegersAndLengthPrefixedTexts)
{
    std::string path = MakeScratchFolder("cxfile_layout") + "f.bin";
    {
        CxFile f;
        ASSERT_TRUE(f.Open(path.c_str(), "wb"));
        EXPECT_TRUE(f.WriteInt(-2));
        EXPECT_TRUE(f.WriteDword(0x80402010u));
        EXPECT_TRUE(f.WriteString("Ab"));
        EXPECT_TRUE(f.WriteString(""));
        EXPECT_TRUE(f.WriteString(nullptr));
        EXPECT_TRUE(f.WriteBuf("xyz", 3));
        EXPECT_FALSE(f.IsFailed());
    }
    // Traced: -2 gives FE FF FF FF, the DWORD comes low byte first, "Ab" is length 2 then its two
    // characters, the empty text and the null text each give a zero length, and WriteBuf adds xyz
    // with no length: 25 bytes.
    EXPECT_EQ(ReadFileBytes(path),
              Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x10, 0x20, 0x40, 0x80, 2, 0,   0,   0,  'A',
                     'b',  0,    0,    0,    0,    0,    0,    0,    0, 'x', 'y', 'z'}));

    CxFile f;
    ASSERT_TRUE(f.Open(path.c_str(), "rb"));
    EXPECT_EQ(f.GetRemaining(), 25);
    int n = 0;
    DWORD dw = 0;
    char text[8] = "keep";
    int len = -1;
    EXPECT_TRUE(f.ReadInt(&n));
    EXPECT_EQ(n, -2);
    EXPECT_TRUE(f.ReadDword(&dw));
    EXPECT_EQ(dw, 0x80402010u);
    EXPECT_TRUE(f.ReadString(text, sizeof(text), &len));
    EXPECT_STREQ(text, "Ab");
    EXPECT_EQ(len, 2);
    strcpy(text, "keep");
    // The text written as empty comes back with length 0 and leaves the field untouched.
    EXPECT_TRUE(f.ReadString(text, sizeof(text), &len));
    EXPECT_STREQ(text, "keep") << "an empty text leaves the field as it was";
    EXPECT_EQ(len, 0);
    // This reads the zero-length text that WriteString(nullptr) produced, so Skip(2) then passes
    // over 'x' and 'y' and leaves one byte.
    EXPECT_TRUE(f.ReadString(text, sizeof(text)));
    EXPECT_TRUE(f.Skip(2));
    EXPECT_EQ(f.GetRemaining(), 1);
    EXPECT_TRUE(f.ReadBuf(text, 1));
    EXPECT_EQ(text[0], 'z');
    EXPECT_FALSE(f.IsFailed());
}

TEST(CxFile, RefusesToOpenWithoutPathOrMode)
{
    CxFile f;
    EXPECT_FALSE(f.Open("", "rb"));
    EXPECT_FALSE(f.Open(nullptr, "rb"));
    EXPECT_FALSE(f.Open("x.bin", ""));
    EXPECT_FALSE(f.Open((MakeScratchFolder("cxfile_open") + "missing.bin").c_str(), "rb"));
    EXPECT_FALSE(f.IsOpen());
}

// A text field of capacity 4 holds at most 3 characters and its terminator.
struct TextCase {
    const char *name;
    std::string bytes;
    // Whether ReadString must succeed; in every failing case the field must still hold "old".
    bool ok;
    const char *field;     // the field after the read
    // Cases whose bytes end early set this to false, so there is nothing after them that a read
    // could wrongly succeed on.
    bool followed = true;  // an integer follows, to show that a failure is sticky
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

class CxFileTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(CxFileTextCases, ReadsOnlyTextsThatFitTheirField)
{
    const TextCase &c = GetParam();
    std::string path = MakeScratchFolder("cxfile_text") + "t.bin";
    ASSERT_TRUE(WriteFileBytes(path, c.bytes + (c.followed ? Bytes({7, 0, 0, 0}) : "")));
    CxFile f;
    ASSERT_TRUE(f.Open(path.c_str(), "rb"));
    // The capacity passed is 4, so field[4] must never be written; the '!' there shows any
    // overrun.
    char field[6] = "old";
    field[4] = '!';  // guard byte just past the capacity of 4
    EXPECT_EQ(f.ReadString(field, 4), c.ok);
    EXPECT_STREQ(field, c.field);
    EXPECT_EQ(field[4], '!');
    // A failure is sticky: the integer after the text is not read as if in step.
    int next = 0;
    // On success this reads the 7 appended after the text; after a failed text read it must fail
    // even though those bytes are there.
    EXPECT_EQ(f.ReadInt(&next), c.ok);
    EXPECT_EQ(f.IsFailed(), !c.ok);
}

// Capacity 4 fits three characters, so a length of 4 fails. Also refused are a length near the int
// maximum with one byte present, a length of -1, a length of 3 with one byte present, and a length
// cut to two bytes.
INSTANTIATE_TEST_SUITE_P(
    CxFile, CxFileTextCases,
    ::testing::Values(TextCase{"fits", Bytes({3, 0, 0, 0, 'a', 'b', 'c'}), true, "abc"},
                      TextCase{"empty", Bytes({0, 0, 0, 0}), true, "old"},
                      TextCase{"one_too_long", Bytes({4, 0, 0, 0, 'a', 'b', 'c', 'd'}), false,
                               "old"},
                      TextCase{"huge", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 'a'}), false, "old"},
                      TextCase{"negative", Bytes({0xFF, 0xFF, 0xFF, 0xFF}), false, "old"},
                      TextCase{"bytes_missing", Bytes({3, 0, 0, 0, 'a'}), false, "old", false},
                      TextCase{"length_cut", Bytes({3, 0}), false, "old", false}),
    [](const ::testing::TestParamInfo<TextCase> &info) { return std::string(info.param.name); });

TEST(CxFile, ReadingPastTheEndFails)
{
    std::string path = MakeScratchFolder("cxfile_end") + "short.bin";
    ASSERT_TRUE(WriteFileBytes(path, "abcdef"));
    CxFile f;
    ASSERT_TRUE(f.Open(path.c_str(), "rb"));
    int n;
    EXPECT_TRUE(f.ReadInt(&n));
    // After the four-byte integer, 2 of the 6 bytes remain, so skipping 3 fails.
    EXPECT_FALSE(f.Skip(3)) << "only 2 bytes remain";
    EXPECT_TRUE(f.IsFailed());

    ASSERT_TRUE(f.Open(path.c_str(), "rb"));
    EXPECT_FALSE(f.IsFailed()) << "a new open starts clean";
    char buf[8];
    EXPECT_FALSE(f.ReadBuf(buf, 7));
    // Four bytes would still be there, but the failed ReadBuf makes this read fail as well.
    EXPECT_FALSE(f.ReadInt(&n));
}

TEST(CxFile, ReplacingWriteKeepsTheOldFileUntilCommitted)
{
    std::string folder = MakeScratchFolder("cxfile_replace");
    std::string path = folder + "doc.atp";
    ASSERT_TRUE(WriteFileBytes(path, "old contents"));

    {
        CxFile f;
        ASSERT_TRUE(f.OpenReplacing(path.c_str()));
        EXPECT_TRUE(f.WriteString("new"));
        // OpenReplacing writes somewhere other than the target, so the target still holds its old
        // bytes.
        EXPECT_EQ(ReadFileBytes(path), "old contents") << "untouched while writing";
        // Destroyed without Commit: the half-written file goes, the old one stays.
    }
    EXPECT_EQ(ReadFileBytes(path), "old contents");
    // The folder listing shows that the destructor removed the unfinished file.
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"doc.atp"});

    CxFile f;
    ASSERT_TRUE(f.OpenReplacing(path.c_str()));
    EXPECT_TRUE(f.WriteString("new"));
    EXPECT_TRUE(f.Commit());
    // Commit also closes the file.
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(ReadFileBytes(path), Bytes({3, 0, 0, 0, 'n', 'e', 'w'}));
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"doc.atp"});

    // A brand-new target works the same way.
    ASSERT_TRUE(f.OpenReplacing((folder + "fresh.atp").c_str()));
    EXPECT_TRUE(f.WriteInt(1));
    EXPECT_TRUE(f.Commit());
    EXPECT_EQ(ReadFileBytes(folder + "fresh.atp"), Bytes({1, 0, 0, 0}));
}

TEST(CxFile, ReplacingWriteRefusesTargetsItCannotReplace)
{
    std::string folder = MakeScratchFolder("cxfile_refuse");
    std::string readOnly = folder + "locked.atp";
    ASSERT_TRUE(WriteFileBytes(readOnly, "locked"));
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(CreateDirectoryA((folder + "a_folder.atp").c_str(), nullptr));

    // A read-only file, a folder, a path inside a folder that does not exist, and an empty path
    // are each refused without creating a file.
    const std::string targets[] = {readOnly, folder + "a_folder.atp",
                                   folder + "no_such_folder\\x.atp", ""};
    for (const std::string &target : targets) {
        CxFile f;
        EXPECT_FALSE(f.OpenReplacing(target.c_str())) << target;
        EXPECT_FALSE(f.IsOpen());
    }
    EXPECT_EQ(ReadFileBytes(readOnly), "locked");
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"locked.atp"});
    // Clears the read-only attribute again so the file does not stay locked after the test.
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(CxFile, DeletesTheFilesItWasToldAboutWhenAReadIsAbandoned)
{
    std::string folder = MakeScratchFolder("cxfile_created");
    ASSERT_TRUE(WriteFileBytes(folder + "a.tmp", "a"));
    ASSERT_TRUE(WriteFileBytes(folder + "b.tmp", "b"));
    CxFile f;
    f.NoteCreatedFile((folder + "a.tmp").c_str());
    // Forgetting drops a.tmp from the list, so only b.tmp is deleted; the second
    // DeleteCreatedFiles call changes nothing.
    f.ForgetCreatedFiles();
    f.NoteCreatedFile((folder + "b.tmp").c_str());
    f.DeleteCreatedFiles();
    f.DeleteCreatedFiles();
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"a.tmp"});
}

}  // namespace

// Assertions run in the tested build, and a failed one says where on standard error and ends
// the process instead of waiting in a message box.
TEST(CxFileDeathTest, AReadIntoNothingStopsAtItsAssertion)
{
    const std::string path = MakeScratchFolder("cxfile_assert") + "any.bin";
    ASSERT_TRUE(WriteFileBytes(path, "abcd"));
    // The death message must name the pdwVal argument, CxFile.cpp and a line in it.
    EXPECT_DEATH(
        {
            CxFile f;
            if (f.Open(path.c_str(), "rb"))
                f.ReadDword(nullptr);
        },
        "pdwVal.*CxFile\\.cpp.*line \\d");
}
