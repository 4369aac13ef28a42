// The zoom's keys and Ctrl+wheel as a user presses and turns them, in the real program, and
// the zoom it keeps for the next run.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "RunningProgram.h"
#include "resource.h"

namespace {

// A part of another program's status bar: the text is written into memory of that
// program, the only place its status bar can write to.
std::string StatusPart(HWND hStatus, int nPart, DWORD dwProcessId)
{
    std::string text;
    HANDLE hProcess =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, dwProcessId);
    if (!hProcess)
        return "<no access>";
    void *pRemote = VirtualAllocEx(hProcess, nullptr, 512, MEM_COMMIT, PAGE_READWRITE);
    DWORD_PTR nResult = 0;
    char sz[512] = {};
    if (pRemote &&
        SendMessageTimeoutA(hStatus, SB_GETTEXTA, nPart, reinterpret_cast<LPARAM>(pRemote),
                            SMTO_ABORTIFHUNG, RunningProgram::kAnswerTimeoutMs, &nResult) &&
        ReadProcessMemory(hProcess, pRemote, sz, sizeof sz - 1, nullptr))
        text = sz;
    if (pRemote)
        VirtualFreeEx(hProcess, pRemote, 0, MEM_RELEASE);
    CloseHandle(hProcess);
    return text;
}

// One notch of the wheel over a client point of hWnd with Ctrl held, as a mouse sends it.
void CtrlWheelAt(HWND hWnd, POINT ptClient, int nNotches)
{
    POINT pt = ptClient;
    ClientToScreen(hWnd, &pt);
    SetCursorPos(pt.x, pt.y);
    INPUT inputs[3] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = VK_CONTROL;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_WHEEL;
    inputs[1].mi.mouseData = static_cast<DWORD>(nNotches * WHEEL_DELTA);
    inputs[2].type = INPUT_KEYBOARD;
    inputs[2].ki.wVk = VK_CONTROL;
    inputs[2].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(3, inputs, sizeof(INPUT));
}

}  // namespace

TEST(ZoomKeys, EveryKeyAndTheWheelZoomAndTheZoomIsKept)
{
    RunningProgram program;
    HWND hMain = program.StartMainWindow("zoom_keys", "Zoom=100\r\n");
    ASSERT_NE(hMain, nullptr);
    HWND hStatus = RunningProgram::FindControl(hMain, IDC_STATUSBAR);
    HWND hCanvas = RunningProgram::FindControlOfClass(hMain, "AdEdit_Class");
    ASSERT_NE(hStatus, nullptr);
    ASSERT_NE(hCanvas, nullptr);
    const DWORD pid = program.ProcessId();
    EXPECT_EQ(StatusPart(hStatus, 2, pid), "Zoom: 100 %");

    RunningProgram::KeepInFront(hMain);
    // Below the ad unit lies empty canvas: the click only gives it the focus.
    RunningProgram::ClickAt(hCanvas, 300, 250);
    ASSERT_TRUE(RunningProgram::Settle(hMain));
    const struct {
        const char *what;
        WORD vk;  // 0: Ctrl+wheel one notch towards the user
        const char *szZoom;
    } steps[] = {
        {"Ctrl+plus", VK_OEM_PLUS, "Zoom: 150 %"},
        {"Ctrl+plus of the number pad", VK_ADD, "Zoom: 200 %"},
        {"Ctrl+minus of the number pad", VK_SUBTRACT, "Zoom: 150 %"},
        {"Ctrl+wheel", 0, "Zoom: 100 %"},
        {"Ctrl+minus", VK_OEM_MINUS, "Zoom: 75 %"},
        {"Ctrl+0", '0', "Zoom: 100 %"},
        {"Ctrl+plus again", VK_OEM_PLUS, "Zoom: 150 %"},
    };
    for (const auto &s : steps) {
        RunningProgram::KeepInFront(hMain);
        if (s.vk)
            RunningProgram::PressKey(s.vk, true);
        else
            CtrlWheelAt(hCanvas, {300, 200}, -1);
        ASSERT_TRUE(RunningProgram::Settle(hMain)) << s.what;
        EXPECT_EQ(StatusPart(hStatus, 2, pid), s.szZoom) << s.what;
    }

    PostMessageA(hMain, WM_CLOSE, 0, 0);
    ASSERT_TRUE(program.WaitForExit());
    const std::string ini = program.Folder() + "ornamo.ini";
    EXPECT_EQ(GetPrivateProfileIntA("Common", "Zoom", -1, ini.c_str()), 150);
}
