// Keys act only on the page the user sees: a page switch, by any means, takes the focus
// into the shown page, and the hidden pages receive no key. The program runs from a fresh
// folder and gets its keys as a user types them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "RunningProgram.h"
#include "resource.h"

namespace {

enum Page { EDIT = 0, PREVIEW = 1, CODE = 2 };

// Where the user left the focus before the switch.
enum Start { CANVAS, PUBLISHER_ID, CHANNEL_ID };

// The ways a page changes.
enum Switch { CTRL_TAB, CTRL_SHIFT_TAB, VIEW_MENU };

class PageFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hMain = m_program.StartMainWindow("page_focus");
        ASSERT_NE(nullptr, m_hMain);
        m_title = RunningProgram::TextOf(m_hMain);
    }

    HWND Control(int nId) const { return RunningProgram::FindControl(m_hMain, nId); }
    HWND Canvas() const { return RunningProgram::FindControlOfClass(m_hMain, "AdEdit_Class"); }
    // The page (a dialog inside the main window) that holds a control.
    HWND PageOf(int nControlId) const { return GetParent(Control(nControlId)); }
    HWND Page(int nPage) const
    {
        static const int kMarkers[] = {IDC_CBADTYPE, IDC_BTNBORDERCOLOR, IDC_MEMCODE};
        return PageOf(kMarkers[nPage]);
    }

    void ShowPageByCommand(int nPage)
    {
        PostMessageA(m_hMain, WM_COMMAND, IDM_VIEW_EDITOR + nPage, 0);
        ASSERT_TRUE(RunningProgram::Settle(m_hMain));
    }

    // The user clicks into a control: the canvas on the ad unit, or an ID edit.
    void ClickInto(int nStart)
    {
        RunningProgram::KeepInFront(m_hMain);
        if (nStart == CANVAS) {
            // The ruler takes 32 pixels; the new ad unit lies at the template's origin. Each
            // click lands elsewhere on it: two in one place would be a double-click.
            m_nClicks = (m_nClicks + 1) % 8;
            RunningProgram::ClickAt(Canvas(), 32 + 100 + 60 * m_nClicks, 32 + 40);
        } else {
            ShowPageByCommand(CODE);
            HWND hEdit = Control(nStart == PUBLISHER_ID ? IDC_EDTPUBID : IDC_EDTCHANNELID);
            RECT rc;
            GetClientRect(hEdit, &rc);
            RunningProgram::ClickAt(hEdit, rc.right / 2, rc.bottom / 2);
            ASSERT_TRUE(RunningProgram::WaitForFocus(hEdit)) << "the click did not reach the edit";
        }
        ASSERT_TRUE(RunningProgram::Settle(m_hMain));
    }

    void SwitchPage(int nSwitch, int nFrom)
    {
        switch (nSwitch) {
        case CTRL_TAB: RunningProgram::PressKey(VK_TAB, true); break;
        case CTRL_SHIFT_TAB: RunningProgram::PressKey(VK_TAB, true, true); break;
        default: PostMessageA(m_hMain, WM_COMMAND, IDM_VIEW_EDITOR + (nFrom + 1) % 3, 0); break;
        }
        ASSERT_TRUE(RunningProgram::Settle(m_hMain)) << "the page switch hangs the program";
    }

    RunningProgram m_program;
    HWND m_hMain = nullptr;
    std::string m_title;
    int m_nClicks = 0;
};

// The shown page has the focus after every switch, and Alt+F (the dialog manager's search for
// a mnemonic) opens the menu instead of running for ever.
TEST_F(PageFocus, ASwitchTakesTheFocusIntoTheShownPageAndAltLetterAnswers)
{
    struct Case {
        int nStart;
        int nSwitch;
    };
    const Case kCases[] = {
        {CANVAS, CTRL_TAB},       {CHANNEL_ID, CTRL_TAB}, {PUBLISHER_ID, CTRL_SHIFT_TAB},
        {CANVAS, CTRL_SHIFT_TAB}, {CANVAS, VIEW_MENU},    {CHANNEL_ID, VIEW_MENU},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE("start " + std::to_string(c.nStart) + ", switch " + std::to_string(c.nSwitch));
        ShowPageByCommand(EDIT);
        ClickInto(c.nStart);
        const int nFrom = c.nStart == CANVAS ? EDIT : CODE;
        SwitchPage(c.nSwitch, nFrom);
        const int nShown = c.nSwitch == CTRL_SHIFT_TAB ? (nFrom + 2) % 3 : (nFrom + 1) % 3;
        ASSERT_TRUE(IsWindowVisible(Page(nShown)));
        HWND hFocus = RunningProgram::FocusOf(m_hMain);
        EXPECT_EQ("", RunningProgram::FocusProblem(m_hMain));
        EXPECT_TRUE(hFocus && IsChild(Page(nShown), hFocus))
            << "the focus is on " << RunningProgram::Describe(hFocus);
        if (nShown == EDIT) {
            EXPECT_EQ(Canvas(), hFocus);
        }

        RunningProgram::PressKey('F', false, false, true);
        ASSERT_TRUE(RunningProgram::Settle(m_hMain)) << "Alt+F hangs the program";
        RunningProgram::PressKey(VK_ESCAPE);
        RunningProgram::PressKey(VK_ESCAPE);
        ASSERT_TRUE(RunningProgram::Settle(m_hMain));
    }
}

// What the user types after a switch never reaches the page they left: not into an ID edit,
// not to the canvas' current object (the new ad unit), whose move would mark the template
// modified and whose Delete would be refused with a message.
TEST_F(PageFocus, TypingAfterASwitchLeavesTheHiddenIdEditAsItWas)
{
    ClickInto(PUBLISHER_ID);
    const std::string typedBefore = RunningProgram::TextOf(Control(IDC_EDTPUBID));
    RunningProgram::PressKey(VK_TAB, true);
    RunningProgram::TypeText("zz");
    ASSERT_TRUE(RunningProgram::Settle(m_hMain));
    EXPECT_EQ(typedBefore, RunningProgram::TextOf(Control(IDC_EDTPUBID)));
}

TEST_F(PageFocus, ArrowsAfterASwitchLeaveTheHiddenObjectInPlace)
{
    ClickInto(CANVAS);
    RunningProgram::PressKey(VK_TAB, true);
    for (int i = 0; i < 5; ++i)
        RunningProgram::PressKey(VK_RIGHT);
    ASSERT_TRUE(RunningProgram::Settle(m_hMain));
    EXPECT_EQ(m_title, RunningProgram::TextOf(m_hMain)) << "the hidden ad unit moved";
}

TEST_F(PageFocus, DeleteAfterASwitchAsksNothingAboutTheHiddenObject)
{
    ClickInto(CANVAS);
    RunningProgram::PressKey(VK_TAB, true);
    RunningProgram::PressKey(VK_DELETE);
    ASSERT_TRUE(RunningProgram::Settle(m_hMain));
    EXPECT_EQ(nullptr, m_program.FindWindowTitled("Error"));
    EXPECT_EQ(m_title, RunningProgram::TextOf(m_hMain));
}

}  // namespace
