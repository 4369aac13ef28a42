// Every page and dialog of the program from the keyboard alone, as a user without a mouse
// goes through them: Tab, Shift+Tab, Ctrl+Tab, Alt+letters, Enter, Escape and F10. After
// every key the program answers at once, and the focus is on a window the user sees and can
// use (it and all its parents visible and enabled).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "RunningProgram.h"

namespace {

const WORD ALT = 1, CTRL = 2, SHIFT = 4;

class KeyboardWalk : public ::testing::Test {
protected:
    void Key(WORD vk, WORD modifiers = 0)
    {
        // Keys go to the foreground window: the program's, as the walk began.
        RunningProgram::KeepInFront(m_hMain);
        RunningProgram::PressKey(vk, (modifiers & CTRL) != 0, (modifiers & SHIFT) != 0,
                                 (modifiers & ALT) != 0);
        ++m_nKeys;
        ASSERT_TRUE(RunningProgram::Settle(m_hMain)) << "key " << m_nKeys << " hangs the program";
        ASSERT_EQ("", RunningProgram::FocusProblem(m_hMain)) << "after key " << m_nKeys;
    }

    // Round the window's controls and back again.
    void WalkControls(int nCount)
    {
        for (int i = 0; i < nCount; ++i)
            Key(VK_TAB);
        for (int i = 0; i < nCount; ++i)
            Key(VK_TAB, SHIFT);
    }

    // The window comes and has the focus.
    HWND Expect(const std::string &title)
    {
        HWND hWindow = m_program.WaitForWindow(title);
        if (!hWindow)
            return nullptr;
        RunningProgram::Settle(m_hMain);
        HWND hFocus = RunningProgram::FocusOf(m_hMain);
        EXPECT_TRUE(hFocus && GetAncestor(hFocus, GA_ROOT) == hWindow)
            << title << " has not got the focus: " << RunningProgram::Describe(hFocus);
        return hWindow;
    }

    void ExpectGone(const std::string &title)
    {
        EXPECT_TRUE(m_program.WaitUntilGone(title, 3000)) << title << " is still open";
    }

    // A dialog of the program walked round and left with the Alt+letter of its Cancel (or
    // OK) button. Enter and Escape on its first control must not close a property dialog;
    // the options, wizard and about dialogs may answer them (then they have closed).
    void WalkDialog(const std::string &title, int nControls, WORD closeLetter,
                    bool bMayCloseOnKeys = false)
    {
        SCOPED_TRACE(title);
        ASSERT_NE(nullptr, Expect(title));
        WalkControls(nControls);
        for (WORD vk : {VK_ESCAPE, VK_RETURN}) {
            Key(vk);
            if (!m_program.FindWindowTitled(title)) {
                EXPECT_TRUE(bMayCloseOnKeys) << "closed by a key";
                return;
            }
        }
        Key(closeLetter, ALT);
        ExpectGone(title);
    }

    RunningProgram m_program;
    HWND m_hMain = nullptr;
    int m_nKeys = 0;
};

TEST_F(KeyboardWalk, EveryPageAndDialogAnswersAndKeepsTheFocusVisible)
{
    // The wizard first, then the new template it makes.
    ASSERT_TRUE(m_program.Prepare("keyboard_walk", 1));
    ASSERT_TRUE(m_program.Start());
    HWND hWizard = m_program.WaitForWindow("Ornamo Wizard");
    ASSERT_NE(nullptr, hWizard);
    m_hMain = m_program.MainWindow();
    RunningProgram::BringToFront(hWizard);
    ASSERT_NO_FATAL_FAILURE(WalkDialog("Ornamo Wizard", 8, 'O', true));
    ASSERT_NE(nullptr, Expect(m_program.NewTemplateTitle()));

    // The edit page: the canvas walks the objects; Enter opens the current one's details.
    ASSERT_NO_FATAL_FAILURE(WalkControls(3));
    Key(VK_RETURN);
    ASSERT_NO_FATAL_FAILURE(WalkDialog("AdTemplate AdSense Properties", 20, 'C'));
    // Delete on the ad unit is refused with a message, which Enter closes.
    Key(VK_DELETE);
    ASSERT_NE(nullptr, Expect("Error"));
    Key(VK_RETURN);
    ExpectGone("Error");

    // The preview page: its buttons, and the colour dialog of the first one.
    Key(VK_TAB, CTRL);
    ASSERT_NO_FATAL_FAILURE(WalkControls(8));
    Key(VK_RETURN);
    ASSERT_NE(nullptr, Expect("Color"));
    ASSERT_NO_FATAL_FAILURE(WalkControls(4));
    Key(VK_ESCAPE);
    ExpectGone("Color");

    // The code page: its controls, and the copy button by its letter.
    Key(VK_TAB, CTRL);
    ASSERT_NO_FATAL_FAILURE(WalkControls(8));
    Key('C', ALT);
    ASSERT_NE(nullptr, Expect("Information"));
    Key(VK_RETURN);
    ExpectGone("Information");
    // The layout check by its letter: a window beside the main window, walked round, Enter
    // on its list, and closed by Escape.
    Key('L', ALT);
    ASSERT_NE(nullptr, Expect("Check Layout"));
    ASSERT_NO_FATAL_FAILURE(WalkControls(4));
    Key(VK_RETURN);
    ASSERT_NE(nullptr, m_program.FindWindowTitled("Check Layout")) << "Enter chooses, it stays";
    Key(VK_ESCAPE);
    ExpectGone("Check Layout");

    // The menu bar from F10 and from Alt+letters, and the dialogs behind its items.
    Key(VK_F10);
    Key(VK_ESCAPE);
    Key('F', ALT);
    Key('E');
    ASSERT_NO_FATAL_FAILURE(WalkDialog("Export Template to Image File", 8, 'C'));
    Key('T', ALT);
    Key('O');
    ASSERT_NO_FATAL_FAILURE(WalkDialog("Ornamo Options", 6, 'C', true));
    Key('T', ALT);
    Key('R');
    ASSERT_NO_FATAL_FAILURE(WalkDialog("Responsive Code", 12, 'C', true));
    Key(VK_F10);
    Key('H');
    Key('A');
    ASSERT_NO_FATAL_FAILURE(WalkDialog("About Ornamo", 2, 'O', true));
    const struct {
        WORD letter;
        const char *szTitle;
        int nControls;
    } kInserts[] = {{'I', "AdTemplate Image Properties", 10},
                    {'T', "AdTemplate Text Properties", 14},
                    {'F', "AdTemplate Frame Properties", 16}};
    for (const auto &insert : kInserts) {
        Key('E', ALT);
        Key(insert.letter);
        ASSERT_NO_FATAL_FAILURE(WalkDialog(insert.szTitle, insert.nControls, 'C'));
    }
    // The template's file dialog, closed by Escape.
    Key('S', CTRL | SHIFT);
    ASSERT_NE(nullptr, Expect("Save Ornamo Template"));
    ASSERT_NO_FATAL_FAILURE(WalkControls(4));
    Key(VK_ESCAPE);
    ExpectGone("Save Ornamo Template");

    // Back round the pages, then the program ends by its menu.
    Key(VK_TAB, CTRL | SHIFT);
    Key(VK_TAB, CTRL | SHIFT);
    Key('F', ALT);
    RunningProgram::PressKey('X');
    ASSERT_TRUE(m_program.WaitForExit());
    EXPECT_EQ(0u, m_program.ExitCode());
}

}  // namespace
