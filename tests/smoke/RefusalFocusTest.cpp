// After a refused value the focus comes back to a control of the window the user works in,
// never to nothing: the keys go on working without a click.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "RunningProgram.h"
#include "resource.h"

namespace {

class RefusalFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hMain = m_program.StartMainWindow("refusal_focus");
        ASSERT_NE(nullptr, m_hMain);
    }

    void Press(WORD vk, bool bCtrl = false, bool bShift = false, bool bAlt = false)
    {
        RunningProgram::KeepInFront(m_hMain);
        RunningProgram::PressKey(vk, bCtrl, bShift, bAlt);
        ASSERT_TRUE(RunningProgram::Settle(m_hMain));
    }

    // The refusal's message box comes, and Enter closes it.
    void AcknowledgeRefusal(const char *szText)
    {
        HWND hBox = m_program.WaitForWindow("Error");
        ASSERT_NE(nullptr, hBox);
        char szShown[256] = {};
        GetDlgItemTextA(hBox, 0xFFFF, szShown, sizeof(szShown));
        EXPECT_STREQ(szText, szShown);
        Press(VK_RETURN);
        ASSERT_TRUE(m_program.WaitUntilGone("Error"));
        ASSERT_TRUE(RunningProgram::Settle(m_hMain));
    }

    // The focus is on a control the user sees, inside the given window.
    void ExpectFocusInside(HWND hWindow)
    {
        HWND hFocus = RunningProgram::FocusOf(m_hMain);
        EXPECT_EQ("", RunningProgram::FocusProblem(m_hMain));
        EXPECT_TRUE(hFocus && hFocus != hWindow && IsChild(hWindow, hFocus))
            << "the focus is on " << (hFocus ? RunningProgram::Describe(hFocus) : "nothing");
    }

    // A publisher ID that breaks its rule, left in the edit.
    void TypeBadPublisherId()
    {
        PostMessageA(m_hMain, WM_COMMAND, IDM_VIEW_CODE, 0);
        ASSERT_TRUE(RunningProgram::Settle(m_hMain));
        HWND hEdit = RunningProgram::FindControl(m_hMain, IDC_EDTPUBID);
        RECT rc;
        GetClientRect(hEdit, &rc);
        RunningProgram::KeepInFront(m_hMain);
        RunningProgram::ClickAt(hEdit, rc.right / 2, rc.bottom / 2);
        ASSERT_TRUE(RunningProgram::WaitForFocus(hEdit)) << "the click did not reach the edit";
        Press(VK_END);
        RunningProgram::TypeText("x");
    }

    RunningProgram m_program;
    HWND m_hMain = nullptr;
};

TEST_F(RefusalFocus, AnIdRefusedOnLeavingItsEditLeavesTheFocusOnAControl)
{
    TypeBadPublisherId();
    Press(VK_TAB);
    AcknowledgeRefusal("Invalid AdSense Publisher ID.");
    ExpectFocusInside(GetParent(RunningProgram::FindControl(m_hMain, IDC_MEMCODE)));
}

TEST_F(RefusalFocus, AnIdRefusedOnAPageSwitchLeavesTheFocusInTheShownPage)
{
    TypeBadPublisherId();
    Press(VK_TAB, true);
    AcknowledgeRefusal("Invalid AdSense Publisher ID.");
    // From the code page Ctrl+Tab goes round to the edit page.
    ExpectFocusInside(GetParent(RunningProgram::FindControl(m_hMain, IDC_CBADTYPE)));
}

// The frame dialog of an insert, its name emptied, then OK.
TEST_F(RefusalFocus, AFieldRefusedByADialogLeavesTheFocusInTheDialog)
{
    Press('E', false, false, true);
    Press('F');
    HWND hDialog = m_program.WaitForWindow("AdTemplate Frame Properties");
    ASSERT_NE(nullptr, hDialog);
    ASSERT_TRUE(RunningProgram::Settle(m_hMain));
    // The name field comes first.
    ASSERT_EQ(GetDlgItem(hDialog, IDC_PROP_NAME), RunningProgram::FocusOf(m_hMain));
    Press(VK_END);
    Press(VK_HOME, false, true);
    Press(VK_DELETE);
    Press('O', false, false, true);
    AcknowledgeRefusal("Invalid frame object name.");
    ExpectFocusInside(hDialog);
}

}  // namespace
