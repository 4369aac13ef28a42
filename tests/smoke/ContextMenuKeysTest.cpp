// The canvas's context menu from the keyboard, as a user presses Shift+F10 or the menu key in
// the real program: the menu of the object commands opens, and Escape closes it again
// without leaving the menu bar active.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "RunningProgram.h"
#include "resource.h"

namespace {

// The program's open popup menu, or null when none shows.
HWND OpenPopup(DWORD dwProcessId)
{
    for (HWND h = FindWindowA("#32768", nullptr); h;
         h = FindWindowExA(nullptr, h, "#32768", nullptr)) {
        DWORD dwOwner = 0;
        GetWindowThreadProcessId(h, &dwOwner);
        if (dwOwner == dwProcessId && IsWindowVisible(h))
            return h;
    }
    return nullptr;
}

HWND WaitForPopup(DWORD dwProcessId, bool bOpen)
{
    for (int i = 0; i < 100; ++i) {
        HWND h = OpenPopup(dwProcessId);
        if ((h != nullptr) == bOpen)
            return h;
        Sleep(50);
    }
    return OpenPopup(dwProcessId);
}

}  // namespace

TEST(ContextMenuKeys, ShiftF10AndTheMenuKeyOpenTheObjectMenuOnTheCanvas)
{
    RunningProgram program;
    HWND hMain = program.StartMainWindow("context_menu_keys");
    ASSERT_NE(hMain, nullptr);
    HWND hCanvas = RunningProgram::FindControlOfClass(hMain, "AdEdit_Class");
    ASSERT_NE(hCanvas, nullptr);
    struct Case {
        const char *szWhat;
        WORD vk;
        bool bShift;
    };
    const Case kCases[] = {
        {"Shift+F10", VK_F10, true},
        {"the menu key", VK_APPS, false},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.szWhat);
        RunningProgram::KeepInFront(hMain);
        // On the ad unit, at the template's origin beside the 32-pixel rulers.
        RunningProgram::ClickAt(hCanvas, 32 + 100, 32 + 40);
        ASSERT_TRUE(RunningProgram::WaitForFocus(hCanvas));
        RunningProgram::PressKey(c.vk, false, c.bShift);
        ASSERT_TRUE(RunningProgram::Settle(hMain));
        HWND hPopup = WaitForPopup(program.ProcessId(), true);
        ASSERT_NE(hPopup, nullptr) << "no menu opened";
        // At the current object on the canvas: not a menu of the menu bar.
        RECT rcPopup, rcCanvas;
        GetWindowRect(hPopup, &rcPopup);
        GetWindowRect(hCanvas, &rcCanvas);
        EXPECT_TRUE(PtInRect(&rcCanvas, POINT{rcPopup.left, rcPopup.top}))
            << rcPopup.left << "," << rcPopup.top;
        RunningProgram::PressKey(VK_ESCAPE);
        ASSERT_TRUE(RunningProgram::Settle(hMain));
        EXPECT_EQ(WaitForPopup(program.ProcessId(), false), nullptr) << "the menu stays open";
        GUITHREADINFO info = {};
        info.cbSize = sizeof(info);
        GetGUIThreadInfo(GetWindowThreadProcessId(hMain, nullptr), &info);
        EXPECT_FALSE(info.flags & GUI_INMENUMODE) << "the menu bar took the keys";
    }
}
