// The file commands without a window: when the save question is asked and with which
// words, what each answer lets go on, and what a save that fails leaves behind.
#include <gtest/gtest.h>

#include <string.h>
#include <deque>
#include <string>
#include <vector>

#include "AdTemplate/AdSenseTemplate.h"
#include "AppSettings.h"
#include "dialog/Prompts.h"
#include "main/ChangeRecorder.h"
#include "main/FileCommands.h"
#include "main/RecoveryKeeper.h"

namespace {

// Every text passed to the faked message box, in order.
std::vector<std::string> g_messages;
// Answers the faked message box gives in turn; once the queue is empty it answers IDOK.
std::deque<int> g_answers;
// The path the save dialog answers with; empty: the dialog is cancelled.
std::string g_savePath;
int g_saveDialogs = 0;

// Stands in for MessageBoxA. It records the text and pops the next queued answer, so a test sets
// g_answers before calling the command.
int WINAPI AnswerMessage(HWND, LPCSTR szText, LPCSTR, UINT)
{
    g_messages.push_back(szText);
    if (g_answers.empty())
        return IDOK;
    const int nAnswer = g_answers.front();
    g_answers.pop_front();
    return nAnswer;
}

// Stands in for GetSaveFileNameA. It answers FALSE, as a cancelled dialog does, when no path is
// set or the path would not fit nMaxFile with its terminator: a path of nMaxFile characters needs
// nMaxFile + 1 bytes. Otherwise it copies the path into the caller's buffer.
BOOL WINAPI AnswerSaveDialog(LPOPENFILENAMEA pofn)
{
    ++g_saveDialogs;
    if (g_savePath.empty() || g_savePath.size() >= pofn->nMaxFile)
        return FALSE;
    lstrcpynA(pofn->lpstrFile, g_savePath.c_str(), static_cast<int>(pofn->nMaxFile));
    return TRUE;
}

// GetTempPathA answers a folder ending in a backslash, so the name is appended directly.
std::string TempPath(const char *szName)
{
    char szFolder[MAX_PATH] = {};
    GetTempPathA(sizeof(szFolder), szFolder);
    return std::string(szFolder) + szName;
}

// A host without a window. The view and list callbacks do nothing, and the owner window and status
// bar are null, so FileCommands makes its decisions with only the prompts faked.
class Host : public FileCommandsHost {
public:
    Host() { m_template.New(); }
    AdSenseTemplate *GetTemplate() override { return &m_template; }
    HWND GetOwnerWindow() override { return nullptr; }
    void RefreshViews() override {}
    void FillObjectList() override {}
    void ShowAdColors() override {}
    // A pending ID edit is an edit of the template once it is taken over.
    void CommitPendingIds() override
    {
        if (m_bIdPending)
            m_template.SetModified(true);
        m_bIdPending = false;
    }
    // Records each path reported as recently used, so a test can check that only a successful save
    // reports one.
    void NoteRecentFile(const char *szPath) override { m_noted.push_back(szPath); }
    HWND GetStatusBar() const override { return nullptr; }

    AdSenseTemplate m_template;
    bool m_bIdPending = false;
    std::vector<std::string> m_noted;
};

class FileCommandsTest : public ::testing::Test {
protected:
    // Each test starts with empty queues and no save path. Install answers the functions in place
    // before, and TearDown puts them back.
    void SetUp() override
    {
        g_messages.clear();
        g_answers.clear();
        g_savePath.clear();
        g_saveDialogs = 0;
        prompts::Functions fake = {};
        fake.MessageBox = AnswerMessage;
        fake.GetSaveFileName = AnswerSaveDialog;
        m_previous = prompts::Install(fake);
    }
    void TearDown() override
    {
        prompts::Install(m_previous);
        // Deletes the file the "Yes, saved" case writes, so each run starts without it.
        DeleteFileA(TempPath("ornamo-filecommands.atp").c_str());
    }

    Host m_host;
    ChangeRecorder m_changes;
    RecoveryKeeper m_recovery;
    AppSettings m_settings = {};
    // m_files is declared after the objects it points at, and members are built in declaration
    // order, so all four exist when it is built.
    FileCommands m_files{&m_host, &m_changes, &m_recovery, &m_settings};
    prompts::Functions m_previous = {};
};

TEST_F(FileCommandsTest, QuestionNamesWhatWouldReplaceTheTemplate)
{
    const struct {
        FileCommands::SaveBefore before;
        const char *szEnding;
    } cases[] = {
        {FileCommands::SaveBefore::Exit, "before exit?"},
        {FileCommands::SaveBefore::NewTemplate, "before creating a new template?"},
        {FileCommands::SaveBefore::OpenTemplate, "before opening another template?"},
    };
    for (const auto &c : cases) {
        g_messages.clear();
        m_host.m_template.SetModified(true);
        g_answers = {IDNO};
        // IDNO lets the command go on without saving. Only the wording is checked here: the
        // message must contain the template's path and end with the phrase for the command.
        EXPECT_TRUE(m_files.QuerySaveChanges(c.before));
        ASSERT_EQ(g_messages.size(), 1u);
        const std::string &text = g_messages[0];
        EXPECT_NE(text.find(m_host.m_template.GetFilePath()), std::string::npos) << text;
        EXPECT_EQ(text.substr(text.size() - strlen(c.szEnding)), c.szEnding);
    }
}

TEST_F(FileCommandsTest, UnmodifiedTemplateIsNotAskedAbout)
{
    EXPECT_TRUE(m_files.QuerySaveChanges(FileCommands::SaveBefore::Exit));
    EXPECT_TRUE(g_messages.empty());
}

// An ID typed but not yet checked is an edit too: the question must not miss it.
TEST_F(FileCommandsTest, PendingIdEditIsAskedAbout)
{
    m_host.m_bIdPending = true;
    g_answers = {IDCANCEL};
    // CommitPendingIds turns the pending ID into a modification, so the question is asked;
    // IDCANCEL makes QuerySaveChanges answer false.
    EXPECT_FALSE(m_files.QuerySaveChanges(FileCommands::SaveBefore::Exit));
    EXPECT_EQ(g_messages.size(), 1u);
}

TEST_F(FileCommandsTest, EachAnswerLetsTheCommandGoOnOnlyWhenNothingIsLost)
{
    const std::string path = TempPath("ornamo-filecommands.atp");
    const struct {
        const char *szName;
        int nAnswer;
        const char *szSavePath;
        bool bGoesOn, bStillModified;
    } cases[] = {
        {"No", IDNO, "", true, true},
        {"Cancel", IDCANCEL, "", false, true},
        {"Yes, save dialog cancelled", IDYES, "", false, true},
        {"Yes, saved", IDYES, path.c_str(), true, false},
    };
    // Each case starts from a new, modified template. Only the last case saves, so after the loop
    // the file exists and exactly one recent-file note names the template's new path.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.szName);
        m_host.m_template.New();
        m_host.m_template.SetModified(true);
        g_answers = {c.nAnswer};
        g_savePath = c.szSavePath;
        EXPECT_EQ(m_files.QuerySaveChanges(FileCommands::SaveBefore::Exit), c.bGoesOn);
        EXPECT_EQ(m_host.m_template.IsModified(), c.bStillModified);
    }
    EXPECT_EQ(GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES, true);
    ASSERT_EQ(m_host.m_noted.size(), 1u);
    EXPECT_STREQ(m_host.m_noted[0].c_str(), m_host.m_template.GetFilePath());
}

TEST_F(FileCommandsTest, FailedSaveAsKeepsThePathAndSaysWhereItFailed)
{
    m_host.m_template.SetModified(true);
    const std::string before = m_host.m_template.GetFilePath();
    const std::string target = TempPath("no-such-folder\\ornamo.atp");
    // The folder does not exist, so the write fails. The path and the modified flag must stay, no
    // recent file is noted, and one message quotes the target path.
    EXPECT_FALSE(m_files.WriteTemplate(target.c_str()));
    EXPECT_EQ(before, m_host.m_template.GetFilePath());
    EXPECT_TRUE(m_host.m_template.IsModified());
    EXPECT_TRUE(m_host.m_noted.empty());
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "The AdSense Template File \"" + target + "\" could not be saved.");
}

}  // namespace
