// The settings file: what a run reads from "ornamo.ini" and what it leaves there.
#include <gtest/gtest.h>
#include <string.h>
#include <string>

#include "AppSettings.h"
#include "TestSupport.h"

namespace {

// Each test reads and writes only the ornamo.ini in its scratch folder, never the file beside the
// program.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { m_path = testsupport::MakeScratchFolder("settings") + "ornamo.ini"; }

    // A record full of leftovers, so a field the load forgets to set shows.
    static AppSettings Garbage()
    {
        AppSettings settings;
        // Filling every byte with 'x' leaves char arrays without a terminator, so any field the
        // load skips shows as garbage. Startup gets a real false so the tests can see the load
        // turn it on.
        memset(&settings, 'x', sizeof(settings));
        settings.Startup = false;
        return settings;
    }
    AppSettings Load()
    {
        AppSettings settings = Garbage();
        LoadSettings(settings, m_path.c_str());
        return settings;
    }
    void Write(const std::string &text) { ASSERT_TRUE(testsupport::WriteFileBytes(m_path, text)); }
    std::string Read() { return testsupport::ReadFileBytes(m_path); }

    std::string m_path;
};

}  // namespace

TEST_F(SettingsFile, MissingFileGivesTheDefaults)
{
    AppSettings settings = Load();
    // With no file, the built-in publisher id, an empty channel and Startup on are used, and
    // AsyncCode stays off.
    EXPECT_STREQ("pub-1234567890123456", settings.PubID);
    EXPECT_STREQ("", settings.ChannelID);
    EXPECT_TRUE(settings.Startup);
    EXPECT_FALSE(settings.AsyncCode);
    EXPECT_FALSE(testsupport::FileExists(m_path)) << "reading must not create the file";
}

TEST_F(SettingsFile, ReadsEachKeyWithItsDefault)
{
    const struct {
        const char *file;
        const char *pubId, *channelId;
        bool startup;
    } cases[] = {
        {"[Common]\r\nStartup=0\r\n", "pub-1234567890123456", "", false},
        {"[Common]\r\nStartup=1\r\n", "pub-1234567890123456", "", true},
        {"[Common]\r\nStartup=7\r\n", "pub-1234567890123456", "", true},
        {"[Common]\r\nStartup=2abc\r\n", "pub-1234567890123456", "", true},
        {"[Common]\r\nStartup=abc\r\n", "pub-1234567890123456", "", false},
        {"[Common]\r\nPubID=\r\nChannelID=12345678901\r\n", "", "12345678901", true},
        {"[Common]\r\nPubID=pub-0000000000000001\r\nChannelID=abc\r\n", "pub-0000000000000001",
         "abc", true},
        // Keys of another section are not ours.
        {"[Other]\r\nPubID=pub-9999999999999999\r\nStartup=0\r\n", "pub-1234567890123456", "",
         true},
    };
    for (const auto &c : cases) {
        Write(c.file);
        AppSettings settings = Load();
        EXPECT_STREQ(c.pubId, settings.PubID) << c.file;
        EXPECT_STREQ(c.channelId, settings.ChannelID) << c.file;
        EXPECT_EQ(c.startup, settings.Startup) << c.file;
    }
}

TEST_F(SettingsFile, AsyncCodeIsOffUnlessTheFileTurnsItOn)
{
    const struct {
        const char *file;
        bool asyncCode;
    } cases[] = {
        {"[Common]\r\nStartup=0\r\n", false},   {"[Common]\r\nAsyncCode=1\r\n", true},
        {"[Common]\r\nAsyncCode=0\r\n", false}, {"[Common]\r\nAsyncCode=abc\r\n", false},
        {"[Other]\r\nAsyncCode=1\r\n", false},
    };
    for (const auto &c : cases) {
        Write(c.file);
        // Only a non-zero value in [Common] turns AsyncCode on; "abc" and the same key under
        // another section leave it off.
        EXPECT_EQ(c.asyncCode, Load().AsyncCode) << c.file;
    }
}

TEST_F(SettingsFile, AsyncCodeSurvivesASaveAndLoad)
{
    for (bool bAsync : {true, false}) {
        AppSettings settings = {};
        strcpy(settings.PubID, "pub-1234567890123456");
        settings.AsyncCode = bAsync;
        ASSERT_TRUE(SaveSettings(settings, m_path.c_str()));
        // The flag is written as 0 or 1 and reads back unchanged.
        EXPECT_NE(std::string::npos, Read().find(bAsync ? "AsyncCode=1" : "AsyncCode=0"));
        EXPECT_EQ(bAsync, Load().AsyncCode);
    }
}

TEST_F(SettingsFile, LongIdsKeepTheirFirst31Characters)
{
    // Each id is 40 characters long; the load keeps the first 31, which leaves room for the
    // terminator.
    const std::string pub40 = "pub-" + std::string(36, '1');
    const std::string channel40(40, '2');
    Write("[Common]\r\nPubID=" + pub40 + "\r\nChannelID=" + channel40 + "\r\n");
    AppSettings settings = Load();
    EXPECT_EQ(pub40.substr(0, 31), settings.PubID);
    EXPECT_EQ(channel40.substr(0, 31), settings.ChannelID);
}

TEST_F(SettingsFile, WritesTheThreeKeysInOrder)
{
    AppSettings settings = {};
    strcpy(settings.PubID, "pub-1234567890123456");
    settings.Startup = true;
    ASSERT_TRUE(SaveSettings(settings, m_path.c_str()));
    std::string text = Read();
    const size_t nSection = text.find("[Common]");
    const size_t nPub = text.find("PubID=pub-1234567890123456");
    // ChannelID is written even when it is empty, with nothing after the equals sign.
    const size_t nChannel = text.find("ChannelID=\r\n");
    const size_t nStartup = text.find("Startup=1");
    ASSERT_NE(std::string::npos, nSection) << text;
    ASSERT_NE(std::string::npos, nPub) << text;
    ASSERT_NE(std::string::npos, nChannel) << text;
    ASSERT_NE(std::string::npos, nStartup) << text;
    EXPECT_LT(nSection, nPub);
    EXPECT_LT(nPub, nChannel);
    EXPECT_LT(nChannel, nStartup);

    settings.Startup = false;
    strcpy(settings.ChannelID, "12345678901");
    ASSERT_TRUE(SaveSettings(settings, m_path.c_str()));
    text = Read();
    EXPECT_NE(std::string::npos, text.find("Startup=0")) << text;
    EXPECT_NE(std::string::npos, text.find("ChannelID=12345678901")) << text;
    // A second save overwrites the keys in place instead of adding a second Startup line.
    EXPECT_EQ(std::string::npos, text.find("Startup=1")) << text;
    AppSettings back = Load();
    EXPECT_STREQ(settings.PubID, back.PubID);
    EXPECT_STREQ(settings.ChannelID, back.ChannelID);
    EXPECT_FALSE(back.Startup);
}

TEST_F(SettingsFile, SavingKeepsOtherKeysAndSections)
{
    // A foreign section and an unknown key in [Common] are set up first to check that the save
    // keeps them.
    Write("[Window]\r\nLeft=10\r\n[Common]\r\nTheme=Blue\r\nStartup=0\r\n");
    AppSettings settings = {};
    strcpy(settings.PubID, "pub-0000000000000002");
    settings.Startup = true;
    ASSERT_TRUE(SaveSettings(settings, m_path.c_str()));
    const std::string text = Read();
    EXPECT_NE(std::string::npos, text.find("[Window]")) << text;
    EXPECT_NE(std::string::npos, text.find("Left=10")) << text;
    EXPECT_NE(std::string::npos, text.find("Theme=Blue")) << text;
    // Reading through the Win32 profile API shows the file still parses after the save.
    EXPECT_EQ(GetPrivateProfileIntA("Window", "Left", 0, m_path.c_str()), 10);
    EXPECT_TRUE(Load().Startup);
}

TEST_F(SettingsFile, NoPathNeverFallsBackToTheSystemFolder)
{
    AppSettings settings = Garbage();
    // An empty path gives the same defaults as a missing file, and a null or empty path makes
    // SaveSettings return false.
    LoadSettings(settings, "");
    EXPECT_STREQ("pub-1234567890123456", settings.PubID);
    EXPECT_STREQ("", settings.ChannelID);
    EXPECT_TRUE(settings.Startup);
    EXPECT_FALSE(SaveSettings(settings, nullptr));
    EXPECT_FALSE(SaveSettings(settings, ""));
}

TEST_F(SettingsFile, UnwritableFileIsReportedToTheCaller)
{
    AppSettings settings = {};
    // The folder in this path does not exist, so the write fails and SaveSettings returns false.
    const std::string missingFolder = m_path + ".missing\\ornamo.ini";
    EXPECT_FALSE(SaveSettings(settings, missingFolder.c_str()));
}

TEST(SettingsPath, IsTheIniFileBesideTheProgram)
{
    EXPECT_EQ(testsupport::ExeFolder() + "ornamo.ini", GetSettingsPath());
}

TEST_F(SettingsFile, ZoomIsReadWithinItsRangeAndFitByName)
{
    const struct {
        const char *szFile;
        int nZoom;
    } cases[] = {
        {"[Common]\r\n", 100},
        {"[Common]\r\nZoom=150\r\n", 150},
        {"[Common]\r\nZoom=137\r\n", 137},
        {"[Common]\r\nZoom=Fit\r\n", ZoomFit},
        {"[Common]\r\nZoom=5\r\n", 25},
        {"[Common]\r\nZoom=99999\r\n", 800},
        {"[Common]\r\nZoom=-40\r\n", 25},
    };
    for (const auto &c : cases) {
        Write(c.szFile);
        EXPECT_EQ(Load().Zoom, c.nZoom) << c.szFile;
    }
}

TEST_F(SettingsFile, ZoomSurvivesASaveAndLoad)
{
    // ZoomFit and both ends of the range round-trip; 800 is stored as a plain number on its own
    // CRLF line.
    for (int nZoom : {ZoomFit, 25, 100, 137, 800}) {
        AppSettings settings = Load();
        settings.Zoom = nZoom;
        ASSERT_TRUE(SaveSettings(settings, m_path.c_str()));
        EXPECT_EQ(Load().Zoom, nZoom);
    }
    EXPECT_NE(std::string::npos, Read().find("Zoom=800\r\n")) << Read();
}

// The last responsive set comes back as it was left, a set of two with its third place
// empty; a file written before the set existed reads as no set at all.
TEST_F(SettingsFile, ResponsiveSetSurvivesASaveAndLoad)
{
    const struct {
        const char *szFiles[3];
        int nWidths[3];
    } kSets[] = {
        {{"C:\\Sites\\phone.atp", "C:\\Sites\\Caf\xE9 wide.atp", ""}, {0, 795, 0}},
        {{"a.atp", "b.atp", "D:\\c.atp"}, {0, 352, 803}},
    };
    for (const auto &set : kSets) {
        AppSettings settings = {};
        // Every place is written, the empty one included, so that its empty name and zero width
        // also have to round-trip.
        for (int i = 0; i < ResponsiveSetSize; i++) {
            strcpy(settings.ResponsiveFiles[i], set.szFiles[i]);
            settings.ResponsiveWidths[i] = set.nWidths[i];
        }
        ASSERT_TRUE(SaveSettings(settings, m_path.c_str()));
        const AppSettings back = Load();
        for (int i = 0; i < ResponsiveSetSize; i++) {
            EXPECT_STREQ(set.szFiles[i], back.ResponsiveFiles[i]);
            EXPECT_EQ(set.nWidths[i], back.ResponsiveWidths[i]);
        }
    }
    // A file with no responsive keys gives empty names and zero widths in every place.
    Write("[Common]\r\nPubID=pub-1234567890123456\r\n");
    const AppSettings old = Load();
    for (int i = 0; i < ResponsiveSetSize; i++) {
        EXPECT_STREQ("", old.ResponsiveFiles[i]);
        EXPECT_EQ(0, old.ResponsiveWidths[i]);
    }
}

TEST_F(SettingsFile, SnapToObjectsIsOnUnlessTheFileSaysOtherwise)
{
    const struct {
        const char *szFile;
        bool bSnap;
    } cases[] = {
        {"[Common]\r\n", true},
        {"[Common]\r\nSnapToObjects=0\r\n", false},
        {"[Common]\r\nSnapToObjects=1\r\n", true},
        {"[Common]\r\nSnapToObjects=abc\r\n", false},
    };
    for (const auto &c : cases) {
        Write(c.szFile);
        EXPECT_EQ(Load().SnapToObjects, c.bSnap) << c.szFile;
    }
    // Each value is saved as 0 or 1 and loads back the same.
    for (bool bSnap : {false, true}) {
        AppSettings settings = Load();
        settings.SnapToObjects = bSnap;
        ASSERT_TRUE(SaveSettings(settings, m_path.c_str()));
        EXPECT_EQ(Load().SnapToObjects, bSnap);
        EXPECT_NE(std::string::npos, Read().find(bSnap ? "SnapToObjects=1" : "SnapToObjects=0"));
    }
}
