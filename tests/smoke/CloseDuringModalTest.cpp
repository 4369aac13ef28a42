// A close that comes while a modal window is open (from another program, an installer's
// restart manager, taskkill without /F, a log-off or shutdown) never crashes the program:
// a WM_CLOSE waits, a session end keeps the work in the recovery copy and leaves the code
// under the modal window its template. Every modal window the program shows, against each
// kind of close, in the real program started from a fresh folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "resource.h"

namespace {

// How the modal window is opened: a command of the main window or of one of its pages,
// optionally on one object of the template, optionally followed by a button of the dialog
// that opens a second modal window over the first.
struct ModalCase {
    const char *szName;
    int nObject;        // the object made current first (list position), or -1
    int nCommand;       // the command that opens the window
    bool bPageCommand;  // the command belongs to a control of a page (a button)
    int nInnerButton;   // a button of the dialog that opens a common dialog over it, or 0
    bool bWizard;       // the start-up wizard: the program starts with it
};

// The template's objects in list order: the ad unit, then one of every other kind.
enum { AD_UNIT, IMAGE, TEXT, LINE, SHADOW, FRAME };

const ModalCase kModals[] = {
    {"ad unit details", AD_UNIT, IDC_BTNDETAIL, true, 0, false},
    {"image details", IMAGE, IDC_BTNDETAIL, true, 0, false},
    {"text details", TEXT, IDC_BTNDETAIL, true, 0, false},
    {"line details", LINE, IDC_BTNDETAIL, true, 0, false},
    {"shadow details", SHADOW, IDC_BTNDETAIL, true, 0, false},
    {"frame details", FRAME, IDC_BTNDETAIL, true, 0, false},
    {"export", -1, IDM_FILE_EXPORT, false, 0, false},
    {"options", -1, IDM_TOOL_OPTION, false, 0, false},
    {"about", -1, IDM_HELP_ABOUT, false, 0, false},
    {"wizard", -1, 0, false, 0, true},
    {"colour dialog of the preview page", -1, IDC_BTNBORDERCOLOR, true, 0, false},
    {"colour dialog over the frame details", FRAME, IDC_BTNDETAIL, true, IDC_PROP_LINECOLOR, false},
    {"font dialog over the text details", TEXT, IDC_BTNDETAIL, true, IDC_TEXT_FONT, false},
    {"file dialog over the image details", IMAGE, IDC_BTNDETAIL, true, IDC_PROP_BROWSE, false},
    {"save-as file dialog", -1, IDM_FILE_SAVEAS, false, 0, false},
    {"message box (delete question)", TEXT, IDC_BTNDEL, true, 0, false},
};

enum Close { CLOSE_MESSAGE, SESSION_END };

class CloseDuringModal : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    const ModalCase &Modal() const { return kModals[std::get<0>(GetParam())]; }
    int CloseKind() const { return std::get<1>(GetParam()); }

    // A template with one object of every kind, opened from the command line.
    void StartWithTemplate()
    {
        ASSERT_TRUE(m_program.Prepare(Name().c_str(), Modal().bWizard ? 1 : 0));
        if (Modal().bWizard) {
            ASSERT_TRUE(m_program.Start());
            ASSERT_NE(nullptr, m_program.WaitForWindow("Ornamo Wizard"));
            m_hMain = m_program.MainWindow();
            ASSERT_NE(nullptr, m_hMain);
            return;
        }
        const std::string path = m_program.Folder() + "kinds.atp";
        AdSenseTemplate made;
        made.New();
        AdObj *objects[] = {new Pictra, new AdText, new AdLine, new AdShadow, new AdFrame};
        static_cast<AdText *>(objects[1])->SetText("Sale");
        for (AdObj *pObj : objects)
            ASSERT_TRUE(made.Add(pObj));
        ASSERT_TRUE(made.SaveAs(path.c_str()));
        ASSERT_TRUE(m_program.Start("\"" + path + "\""));
        m_title = "Ornamo - [" + path + "]";
        m_hMain = m_program.WaitForWindow(m_title);
        ASSERT_NE(nullptr, m_hMain);
        // A change, so that there is work to keep: the ad unit moves one pixel.
        Select(AD_UNIT);
        PostMessageA(RunningProgram::FindControlOfClass(m_hMain, "AdEdit_Class"), WM_KEYDOWN,
                     VK_RIGHT, 0);
        ASSERT_NE(nullptr, m_program.WaitForWindow(m_title + " * "));
    }

    std::string Name() const
    {
        return "close_modal_" + std::to_string(std::get<0>(GetParam())) + "_" +
               std::to_string(CloseKind());
    }

    void Select(int nObject)
    {
        HWND hList = RunningProgram::FindControl(m_hMain, IDC_CBCURROBJ);
        SendMessageA(hList, CB_SETCURSEL, nObject, 0);
        PostMessageA(GetParent(hList), WM_COMMAND, MAKEWPARAM(IDC_CBCURROBJ, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(hList));
        ASSERT_TRUE(RunningProgram::Settle(m_hMain));
    }

    // A button is pressed as its click notifies its page or dialog.
    static void Press(HWND hButton)
    {
        PostMessageA(GetParent(hButton), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hButton), BN_CLICKED),
                     reinterpret_cast<LPARAM>(hButton));
    }

    void OpenModal()
    {
        const ModalCase &modal = Modal();
        if (modal.bWizard) {
            m_modals.push_back(m_program.FindWindowTitled("Ornamo Wizard"));
            return;
        }
        if (modal.nObject >= 0)
            Select(modal.nObject);
        std::vector<HWND> known = m_program.Windows();
        if (modal.bPageCommand)
            Press(RunningProgram::FindControl(m_hMain, modal.nCommand));
        else
            PostMessageA(m_hMain, WM_COMMAND, modal.nCommand, 0);
        HWND hModal = m_program.WaitForNewWindow(known);
        ASSERT_NE(nullptr, hModal);
        m_modals.push_back(hModal);
        if (!modal.nInnerButton)
            return;
        known = m_program.Windows();
        Press(GetDlgItem(hModal, modal.nInnerButton));
        hModal = m_program.WaitForNewWindow(known);
        ASSERT_NE(nullptr, hModal);
        m_modals.push_back(hModal);
    }

    void ExpectNotCrashed(const char *szWhen)
    {
        const DWORD dwExit = m_program.ExitCode();
        EXPECT_TRUE(dwExit == STILL_ACTIVE || dwExit == 0)
            << szWhen << ": the program ended with code 0x" << std::hex << dwExit;
    }

    // The modal windows end as the user cancels them, the innermost first; whatever ran
    // under them goes on with the template.
    void EndModals()
    {
        for (auto it = m_modals.rbegin(); it != m_modals.rend(); ++it) {
            if (!IsWindow(*it))
                continue;
            PostMessageA(*it, WM_CLOSE, 0, 0);
            Sleep(100);
        }
        Sleep(300);
        ExpectNotCrashed("after the modal windows ended");
        if (m_program.ExitCode() == STILL_ACTIVE) {
            EXPECT_TRUE(RunningProgram::Answers(m_hMain));
        }
    }

    RunningProgram m_program;
    HWND m_hMain = nullptr;
    std::string m_title;
    std::vector<HWND> m_modals;
};

TEST_P(CloseDuringModal, NeverCrashesAndKeepsTheWork)
{
    StartWithTemplate();
    if (HasFatalFailure())
        return;
    OpenModal();
    if (HasFatalFailure())
        return;
    const std::vector<HWND> shown = m_program.Windows();

    if (CloseKind() == CLOSE_MESSAGE) {
        PostMessageA(m_hMain, WM_CLOSE, 0, 0);
        EXPECT_TRUE(RunningProgram::Settle(m_hMain));
        ExpectNotCrashed("after WM_CLOSE");
        // The close waits: the modal window is still there, and nothing else came up.
        EXPECT_EQ(shown, m_program.Windows());
    } else {
        // Log-off, shutdown, a restart manager: asked first, then told.
        DWORD_PTR dwAnswer = 0;
        ASSERT_TRUE(SendMessageTimeoutA(m_hMain, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG,
                                        RunningProgram::kAnswerTimeoutMs, &dwAnswer))
            << "WM_QUERYENDSESSION got no answer";
        EXPECT_EQ(TRUE, dwAnswer);
        const bool bWorkToKeep = !Modal().bWizard;
        if (bWorkToKeep) {
            EXPECT_TRUE(testsupport::FileExists(m_program.RecoveryCopyPath()))
                << "the work is not kept before the answer";
        }
        DWORD_PTR dwIgnored = 0;
        EXPECT_TRUE(SendMessageTimeoutA(m_hMain, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG,
                                        RunningProgram::kAnswerTimeoutMs, &dwIgnored))
            << "WM_ENDSESSION got no answer";
        Sleep(300);
        ExpectNotCrashed("after WM_ENDSESSION");
        if (bWorkToKeep) {
            EXPECT_TRUE(testsupport::FileExists(m_program.RecoveryCopyPath()));
        }
    }
    EndModals();
}

INSTANTIATE_TEST_SUITE_P(
    EveryModalWindow, CloseDuringModal,
    ::testing::Combine(::testing::Range(0, static_cast<int>(sizeof(kModals) / sizeof(kModals[0]))),
                       ::testing::Values(CLOSE_MESSAGE, SESSION_END)),
    [](const ::testing::TestParamInfo<std::tuple<int, int>> &info) {
        std::string name = kModals[std::get<0>(info.param)].szName;
        for (char &c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name + (std::get<1>(info.param) == CLOSE_MESSAGE ? "_WM_CLOSE" : "_session_end");
    });

}  // namespace
