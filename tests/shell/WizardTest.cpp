// "Ornamo Wizard": the three choices, the enabling rules, the browse dialogs, the checks of
// the chosen file and the start-up flag.
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>

#include "AdTemplate/AdSenseTemplate.h"
#include "AppSettings.h"
#include "DialogDriver.h"
#include "ShellFakes.h"
#include "TestSupport.h"
#include "TfmWizard.h"
#include "misc/WinUtil.h"
#include "resource.h"

using namespace driver;

namespace {

// The error text, and the filter string exactly as the fake file dialog receives it.
const char kInvalid[] = "Invalid Ornamo template file!";
const char kFilter[] = "Ornamo Template (*.atp)|*.atp|All Files(*.*)|*.*";
// The two file edits and their browse buttons, which the choices enable and disable.
const int kFileControls[] = {IDC_WIZARD_SAMPLEFILE, IDC_WIZARD_BROWSESAMPLE, IDC_WIZARD_OPENFILE,
                             IDC_WIZARD_BROWSEOPEN};

// The folder path padded with ".\" steps to exactly nLength characters, still naming the file.
std::string PaddedPath(const std::string &folder, const std::string &name, size_t nLength)
{
    // For example, a folder of 5 characters, the 10-character "sample.atp" and nLength 18: one
    // ".\" is added (5 + 2 + 10 = 17), a second would make 19, so a single '\' brings the path to
    // exactly 18.
    std::string path = folder;
    while (path.size() + name.size() + 2 <= nLength)
        path += ".\\";
    if (path.size() + name.size() < nLength)
        path += '\\';  // one more character: a doubled separator
    return path + name;
}

class Wizard : public shellfakes::Installed {
protected:
    // Runs once for the whole suite. It writes a template that a new AdSenseTemplate saves, and a
    // file with the same extension but other content, so the extension alone cannot pass the
    // checks.
    static void SetUpTestSuite()
    {
        s_folder = testsupport::MakeScratchFolder("wizard");
        AdSenseTemplate templ;
        templ.New();
        ASSERT_TRUE(templ.SaveAs((s_folder + "sample.atp").c_str()));
        ASSERT_TRUE(testsupport::WriteFileBytes(s_folder + "notes.atp", "not a template"));
    }
    // Every test starts with a zeroed record whose Startup is true, and a wizard that is created
    // but not shown.
    void SetUp() override
    {
        shellfakes::Installed::SetUp();
        memset(&m_settings, 0, sizeof(m_settings));
        m_settings.Startup = true;
        ASSERT_TRUE(m_wizard.Create(nullptr));
    }
    bool Enabled(int nId) { return IsWindowEnabled(m_wizard.Item(nId)) != FALSE; }
    // Returns the ID of the only checked choice, 0 when none is checked, and -1 when more than one
    // is. With SAMPLE and OPEN both checked, SAMPLE is taken first, and OPEN then turns the result
    // into -1.
    int SelectedChoice()
    {
        int nSelected = 0;
        for (int nId : {IDC_WIZARD_SAMPLE, IDC_WIZARD_NEW, IDC_WIZARD_OPEN}) {
            if (Checked(m_wizard, nId))
                nSelected = nSelected ? -1 : nId;  // -1: more than one
        }
        return nSelected;
    }

    static std::string s_folder;
    AppSettings m_settings = {};
    TfmWizard m_wizard{&m_settings};
};
// The scratch folder is shared by every test in the suite, so tests must not remove its files.
std::string Wizard::s_folder;

}  // namespace

TEST_F(Wizard, OpensWithANewTemplateSelectedAndEveryFieldEnabled)
{
    EXPECT_EQ("Ornamo Wizard", Caption(m_wizard.GetHandle()));
    EXPECT_EQ("Welcome to Ornamo !", Text(m_wizard, IDC_WIZARD_LABEL1));
    LOGFONTA lf = {};
    HGDIOBJ hFont = (HGDIOBJ)SendMessageA(m_wizard.Item(IDC_WIZARD_LABEL1), WM_GETFONT, 0, 0);
    ASSERT_TRUE(GetObjectA(hFont, sizeof(lf), &lf));
    EXPECT_STREQ("Verdana", lf.lfFaceName);
    // A negative height asks GDI for a character height of 13 pixels.
    EXPECT_EQ(-13, lf.lfHeight);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);

    EXPECT_EQ(IDC_WIZARD_NEW, SelectedChoice());
    for (int nId : kFileControls)
        EXPECT_TRUE(Enabled(nId)) << nId;
    EXPECT_TRUE(Checked(m_wizard, IDC_WIZARD_STARTUP));
    EXPECT_EQ("", Text(m_wizard, IDC_WIZARD_SAMPLEFILE));
    EXPECT_EQ("", Text(m_wizard, IDC_WIZARD_OPENFILE));
    auto readOnly = [&](int nId) {
        return (GetWindowLongPtrA(m_wizard.Item(nId), GWL_STYLE) & ES_READONLY) != 0;
    };
    EXPECT_TRUE(readOnly(IDC_WIZARD_SAMPLEFILE));
    EXPECT_FALSE(readOnly(IDC_WIZARD_OPENFILE)) << "a path may be typed";
    // The choice stays CHOICE_NONE until an OK succeeds.
    EXPECT_EQ(TfmWizard::CHOICE_NONE, m_wizard.GetChoice());
}

// Over the sample choice, a note names the two samples that make one page code together;
// where it stands and that it fits is the dialog layout test's.
TEST_F(Wizard, TheSampleChoiceNamesThePhonePair)
{
    EXPECT_EQ("Samples leaderboard + leaderboard-phone: one page code for every screen width.",
              Text(m_wizard, IDC_WIZARD_PAIRNOTE));
    EXPECT_TRUE(GetWindowLongPtrA(m_wizard.Item(IDC_WIZARD_PAIRNOTE), GWL_STYLE) & WS_VISIBLE);
    RECT rcNote, rcChoice;
    GetWindowRect(m_wizard.Item(IDC_WIZARD_PAIRNOTE), &rcNote);
    GetWindowRect(m_wizard.Item(IDC_WIZARD_SAMPLE), &rcChoice);
    // Screen coordinates: the note's bottom must be at or above the top of the sample choice.
    EXPECT_LE(rcNote.bottom, rcChoice.top) << "just over the sample choice";
}

TEST_F(Wizard, ClickingAChoiceEnablesOnlyItsFileFields)
{
    const struct {
        int choice;
        bool sample, open;
    } cases[] = {
        {IDC_WIZARD_SAMPLE, true, false},
        {IDC_WIZARD_NEW, false, false},
        {IDC_WIZARD_OPEN, false, true},
        {IDC_WIZARD_SAMPLE, true, false},
    };
    for (const auto &c : cases) {
        // Press sends BM_CLICK, so the radio button checks itself and notifies the dialog. The
        // last case goes back to SAMPLE after OPEN, so re-enabling is covered as well.
        Press(m_wizard, c.choice);
        EXPECT_EQ(c.choice, SelectedChoice());
        EXPECT_EQ(c.sample, Enabled(IDC_WIZARD_SAMPLEFILE)) << c.choice;
        EXPECT_EQ(c.sample, Enabled(IDC_WIZARD_BROWSESAMPLE)) << c.choice;
        EXPECT_EQ(c.open, Enabled(IDC_WIZARD_OPENFILE)) << c.choice;
        EXPECT_EQ(c.open, Enabled(IDC_WIZARD_BROWSEOPEN)) << c.choice;
    }
}

TEST_F(Wizard, BrowseDialogsFillTheirEditAndLeaveTheChoice)
{
    const struct {
        int button, edit;
        const char *folder, *title;
    } cases[] = {
        {IDC_WIZARD_BROWSESAMPLE, IDC_WIZARD_SAMPLEFILE, "Samples", "Open Sample Template"},
        {IDC_WIZARD_BROWSEOPEN, IDC_WIZARD_OPENFILE, "Output", "Open Ornamo Template"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        g_prompts.openDialogs.clear();
        // The fake answers the browse dialog with this path, as though a person had picked it.
        g_prompts.openPaths = {s_folder + "sample.atp"};
        Click(m_wizard, c.button);
        ASSERT_EQ(1u, g_prompts.openDialogs.size());
        const testsupport::PromptFake::FileDialog &request = g_prompts.openDialogs[0];
        EXPECT_EQ(m_wizard.GetHandle(), request.owner);
        EXPECT_EQ(c.title, request.title);
        EXPECT_EQ(testsupport::ExeFolder() + c.folder, request.initialDir);
        EXPECT_EQ(kFilter, request.filter);
        EXPECT_EQ("", request.startName);
        // Only the two existence flags are required; any other flags may be set.
        EXPECT_EQ((DWORD)MAX_PATH, request.maxFile);
        EXPECT_EQ((DWORD)(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST),
                  request.flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST));
        EXPECT_EQ(s_folder + "sample.atp", Text(m_wizard, c.edit));

        // A cancelled dialog keeps the edit's text.
        g_prompts.openPaths.clear();
        Click(m_wizard, c.button);
        EXPECT_EQ(s_folder + "sample.atp", Text(m_wizard, c.edit));
        // Browsing leaves the radio selection as it was at the start.
        EXPECT_EQ(IDC_WIZARD_NEW, SelectedChoice());
    }
}

TEST_F(Wizard, CommitChecksTheChosenFile)
{
    // A sample that is accepted is reported as CHOICE_OPEN with its path, just like a typed file.
    // NEW keeps no file name.
    const std::string sample = s_folder + "sample.atp";
    const struct {
        const char *name;
        int choice;
        std::string sampleText, openText;
        int expectedChoice;  // CHOICE_NONE: refused
        std::string fileName;
    } cases[] = {
        {"new ignores a browsed sample", IDC_WIZARD_NEW, sample, "", TfmWizard::CHOICE_NEW, ""},
        {"empty sample", IDC_WIZARD_SAMPLE, "", sample, TfmWizard::CHOICE_NONE, ""},
        {"sample", IDC_WIZARD_SAMPLE, sample, "", TfmWizard::CHOICE_OPEN, sample},
        {"typed path", IDC_WIZARD_OPEN, "", sample, TfmWizard::CHOICE_OPEN, sample},
        {"not a template", IDC_WIZARD_OPEN, sample, s_folder + "notes.atp", TfmWizard::CHOICE_NONE,
         ""},
        {"missing file", IDC_WIZARD_OPEN, "", s_folder + "gone.atp", TfmWizard::CHOICE_NONE, ""},
        {"folder", IDC_WIZARD_OPEN, "", s_folder, TfmWizard::CHOICE_NONE, ""},
        {"empty path", IDC_WIZARD_OPEN, "", "", TfmWizard::CHOICE_NONE, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g_prompts.messages.clear();
        m_settings.Startup = true;
        TfmWizard wizard(&m_settings);
        ASSERT_TRUE(wizard.Create(nullptr));
        Press(wizard, c.choice);
        Type(wizard, IDC_WIZARD_SAMPLEFILE, c.sampleText);
        Type(wizard, IDC_WIZARD_OPENFILE, c.openText);
        // The check box starts checked, so this unchecks it. A successful commit stores false; a
        // refusal leaves the true set above.
        Press(wizard, IDC_WIZARD_STARTUP);  // cleared: only a successful OK stores it

        const bool bRefused = c.expectedChoice == TfmWizard::CHOICE_NONE;
        // CommitChoice returns true only when it accepts the choice; a refusal also shows one
        // error box.
        EXPECT_EQ(!bRefused, wizard.CommitChoice());
        EXPECT_EQ(c.expectedChoice, wizard.GetChoice());
        EXPECT_EQ(c.fileName, wizard.GetFileName());
        EXPECT_EQ(bRefused, m_settings.Startup);
        if (bRefused) {
            ASSERT_EQ(1u, g_prompts.messages.size());
            EXPECT_EQ(kInvalid, g_prompts.messages[0].text);
            EXPECT_EQ("Error", g_prompts.messages[0].caption);
            EXPECT_EQ((UINT)(MB_OK | MB_ICONERROR), g_prompts.messages[0].type);
        } else {
            EXPECT_TRUE(g_prompts.messages.empty());
        }
    }
}

TEST_F(Wizard, PathsLongerThanTheFieldAreRefusedNeverCut)
{
    // Both name the sample through ".\" steps; only the length differs.
    const std::string fits = PaddedPath(s_folder, "sample.atp", 259);
    // For example, 259 characters are accepted and 260 refused, although both name the same file.
    const std::string tooLong = PaddedPath(s_folder, "sample.atp", 260);
    ASSERT_EQ(259u, fits.size());
    ASSERT_EQ(260u, tooLong.size());
    ASSERT_TRUE(IsTemplateFile(fits.c_str()));
    // Cut to the field, this one would name the sample itself.
    const std::string cutToSample = s_folder + "sample.atp" + std::string(300, 'x');

    Press(m_wizard, IDC_WIZARD_OPEN);
    for (const std::string &path : {tooLong, cutToSample}) {
        g_prompts.messages.clear();
        Type(m_wizard, IDC_WIZARD_OPENFILE, path);
        // The edit holds the whole text, so the refusal comes from CommitChoice and not from the
        // field cutting the text.
        ASSERT_EQ(path, Text(m_wizard, IDC_WIZARD_OPENFILE));
        EXPECT_FALSE(m_wizard.CommitChoice()) << path.size();
        // A refused commit leaves no file name behind.
        EXPECT_EQ("", std::string(m_wizard.GetFileName()));
        ASSERT_EQ(1u, g_prompts.messages.size());
        EXPECT_EQ(kInvalid, g_prompts.messages[0].text);
    }
    Type(m_wizard, IDC_WIZARD_OPENFILE, fits);
    EXPECT_TRUE(m_wizard.CommitChoice());
    EXPECT_EQ(fits, m_wizard.GetFileName());
}

TEST_F(Wizard, OnlyOkStoresTheStartupFlag)
{
    // Unchecks the box. Closing from the title bar then gives IDCANCEL and leaves the record's
    // true.
    Press(m_wizard, IDC_WIZARD_STARTUP);
    EXPECT_EQ(IDCANCEL, RunScript(m_wizard, {(int)WM_CLOSE}));
    EXPECT_TRUE(m_settings.Startup);
    EXPECT_EQ(TfmWizard::CHOICE_NONE, m_wizard.GetChoice());

    // OK on the same wizard stores the unchecked box and takes the default choice, NEW.
    EXPECT_EQ(IDOK, RunScript(m_wizard, {IDC_WIZARD_OK}));
    EXPECT_FALSE(m_settings.Startup);
    EXPECT_EQ(TfmWizard::CHOICE_NEW, m_wizard.GetChoice());

    TfmWizard again(&m_settings);
    ASSERT_TRUE(again.Create(nullptr));
    EXPECT_EQ(IDOK, RunScript(again, {IDC_WIZARD_OK}));
    // A fresh wizard shows the box checked even though the record now holds false, so OK stores
    // true.
    EXPECT_TRUE(m_settings.Startup) << "the box starts checked";
}

TEST_F(Wizard, RefusedOkKeepsTheWizardOpen)
{
    // OK on an empty sample is refused and the wizard waits: only the title bar ends it.
    Press(m_wizard, IDC_WIZARD_SAMPLE);
    // OK on an empty sample raises one error and the wizard stays open. Only the following
    // WM_CLOSE ends it, with IDCANCEL.
    EXPECT_EQ(IDCANCEL, RunScript(m_wizard, {IDC_WIZARD_OK, (int)WM_CLOSE}));
    EXPECT_EQ(1u, g_prompts.messages.size());
    EXPECT_EQ(TfmWizard::CHOICE_NONE, m_wizard.GetChoice());
}
