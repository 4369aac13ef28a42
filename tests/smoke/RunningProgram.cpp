/*
 * Starts the built program as a child process from a scratch folder and drives it from outside.
 * Windows are found by enumerating the visible top-level windows of its process id, input is
 * injected with SendInput, and Settle pairs short sleeps with WM_NULL round trips so that later
 * checks see the program after it has taken the input. Prepare must come before Start, because
 * Start runs the copy in m_folder and uses that folder as its working directory. The
 * PROCESS_INFORMATION filled by Start is what every wait, title lookup and kill works on; Kill or
 * the destructor releases its handles. The static helpers take any window handle and share no
 * state.
 */
#include "RunningProgram.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Filled by CollectWindow for one process id: handle and title pairs, in the order EnumWindows
// visits them.
struct WindowList {
    DWORD pid = 0;
    std::vector<std::pair<HWND, std::string>> windows;
};

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam)
{
    auto *list = reinterpret_cast<WindowList *>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    // Hidden windows are skipped, so a window that exists but is not shown is never found by
    // title. MainWindow does not apply this filter.
    if (pid != list->pid || !IsWindowVisible(hWnd))
        return TRUE;
    // Titles longer than 1023 characters are cut off, and a cut title can no longer match a full
    // one.
    char szTitle[1024] = {};
    GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    list->windows.emplace_back(hWnd, szTitle);
    return TRUE;
}

WindowList ListWindows(DWORD pid)
{
    WindowList list;
    list.pid = pid;
    // EnumWindows visits top-level windows only, so child controls never appear in the list.
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&list));
    return list;
}

void SendKeyEvent(WORD vk, bool bUp)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
    // The arrows, Delete and the like are extended keys on a real keyboard.
    if (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN || vk == VK_DELETE ||
        vk == VK_HOME || vk == VK_END || vk == VK_INSERT || vk == VK_PRIOR || vk == VK_NEXT)
        input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    // One event per call. The return value is not checked, so blocked input goes unnoticed.
    SendInput(1, &input, sizeof(input));
}

}  // namespace

RunningProgram::~RunningProgram()
{
    // The handle is null when Start never succeeded, or after Kill has zeroed m_process.
    if (!m_process.hProcess)
        return;
    // A zero timeout only polls. A program still running is ended with exit code 99, the same code
    // Kill uses.
    if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_process.hProcess, 99);
        WaitForSingleObject(m_process.hProcess, kExitTimeoutMs);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

bool RunningProgram::Prepare(const char *name, int nStartup, const std::string &extraSettings)
{
    m_folder = testsupport::MakeScratchFolder(name);
    const std::string built = testsupport::ProgramFolder();
    for (const char *file : {"ornamo.exe", "Pictra.dll"})
        if (!CopyFileA((built + file).c_str(), (m_folder + file).c_str(), FALSE)) {
            ADD_FAILURE() << "cannot copy " << built << file;
            return false;
        }
    // For nStartup 1 this writes "[Common]\r\nStartup=1\r\n", then extraSettings, so any extra
    // lines also fall in the [Common] section.
    return testsupport::WriteFileBytes(m_folder + "ornamo.ini",
                                       "[Common]\r\nStartup=" + std::to_string(nStartup) + "\r\n" +
                                           extraSettings);
}

bool RunningProgram::Start(const std::string &arguments)
{
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    const std::string exe = m_folder + "ornamo.exe";
    // The path is quoted so spaces in the folder survive, and arguments follow after one space.
    // The buffer is writable because CreateProcessA may change the command line it is given.
    std::string commandLine = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
    // The working directory is the program folder, so relative paths the program uses resolve
    // there. No handles are inherited.
    if (!CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        m_folder.c_str(), &si, &m_process)) {
        ADD_FAILURE() << "cannot start " << exe << ": " << GetLastError();
        return false;
    }
    return true;
}

HWND RunningProgram::StartMainWindow(const char *name, const std::string &extraSettings,
                                     const std::string &arguments, const std::string &title)
{
    // Always starts without the wizard (Startup=0).
    if (!Prepare(name, 0, extraSettings) || !Start(arguments))
        return nullptr;
    HWND hMain = WaitForWindow(title.empty() ? NewTemplateTitle() : title);
    if (!hMain)
        return nullptr;
    // A modifier an earlier program never saw released would turn the keys into shortcuts.
    for (WORD vk : {VK_CONTROL, VK_SHIFT, VK_LCONTROL, VK_RCONTROL, VK_LSHIFT, VK_RSHIFT})
        if (GetAsyncKeyState(vk) < 0)
            SendKeyEvent(vk, true);
    BringToFront(hMain);
    // The result of Settle is ignored here; a hang shows up at the caller's next Settle.
    Settle(hMain);
    return hMain;
}

std::string RunningProgram::NewTemplateTitle() const
{
    return "Ornamo - [" + m_folder + "output\\noname.atp]";
}

std::string RunningProgram::RecoveryCopyPath() const
{
    // Built from dwProcessId, so it must be called before Kill zeroes m_process; afterwards the
    // name would carry 0.
    return m_folder + "ornamo-recovery-" + std::to_string(m_process.dwProcessId) + ".atp";
}

HWND RunningProgram::FindWindowTitled(const std::string &title) const
{
    // Compares whole titles case-insensitively and returns the first match in enumeration order.
    for (const auto &window : ListWindows(m_process.dwProcessId).windows)
        if (!lstrcmpiA(window.second.c_str(), title.c_str()))
            return window.first;
    return nullptr;
}

HWND RunningProgram::MainWindow() const
{
    struct Search {
        DWORD pid;
        HWND found;
    } search = {m_process.dwProcessId, nullptr};
    EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            auto *p = reinterpret_cast<Search *>(lParam);
            DWORD pid = 0;
            char szClass[32] = {};
            GetWindowThreadProcessId(hWnd, &pid);
            GetClassNameA(hWnd, szClass, sizeof(szClass));
            // Stops at the first window of this process whose class is TfmMain, visible or not.
            if (pid != p->pid || lstrcmpA(szClass, "TfmMain") != 0)
                return TRUE;
            p->found = hWnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> RunningProgram::Windows() const
{
    std::vector<HWND> windows;
    for (const auto &window : ListWindows(m_process.dwProcessId).windows)
        windows.push_back(window.first);
    return windows;
}

HWND RunningProgram::WaitForNewWindow(const std::vector<HWND> &known, DWORD dwTimeoutMs)
{
    return PollForWindow(
        [&] {
            // Returns the first visible window not in known. known is normally a Windows()
            // snapshot taken before the action that opens the window.
            for (HWND hWnd : Windows())
                if (std::find(known.begin(), known.end(), hWnd) == known.end())
                    return hWnd;
            return HWND(nullptr);
        },
        "no new window", dwTimeoutMs);
}

std::vector<std::string> RunningProgram::Titles() const
{
    std::vector<std::string> titles;
    for (const auto &window : ListWindows(m_process.dwProcessId).windows)
        titles.push_back(window.second);
    return titles;
}

HWND RunningProgram::WaitForWindow(const std::string &title, DWORD dwTimeoutMs)
{
    return PollForWindow([&] { return FindWindowTitled(title); },
                         "no window titled \"" + title + "\"", dwTimeoutMs);
}

HWND RunningProgram::PollForWindow(const std::function<HWND()> &find, const std::string &missing,
                                   DWORD dwTimeoutMs)
{
    // GetTickCount differences are unsigned, so the timeout still works across a counter
    // wraparound.
    const DWORD dwStart = GetTickCount();
    while (GetTickCount() - dwStart < dwTimeoutMs) {
        if (HWND hWnd = find())
            return hWnd;
        // Waiting 20 ms on the process handle both paces the loop and ends it early once the
        // program has exited, so a crash fails fast instead of after the full timeout.
        if (WaitForSingleObject(m_process.hProcess, 20) == WAIT_OBJECT_0)
            break;
    }
    std::string seen;
    for (const std::string &s : Titles())
        seen += "\n  \"" + s + "\"";
    // The failure message lists the titles the program shows and, if it has ended, its exit code.
    const DWORD dwExit = ExitCode();
    ADD_FAILURE() << missing << "; the program shows:" << seen
                  << (dwExit == STILL_ACTIVE
                          ? ""
                          : "\nit has ended with code " + std::to_string(dwExit));
    return nullptr;
}

bool RunningProgram::WaitUntilGone(const std::string &title, DWORD dwTimeoutMs)
{
    const DWORD dwStart = GetTickCount();
    // Returns true at once when no such window is shown at the start.
    while (FindWindowTitled(title)) {
        if (GetTickCount() - dwStart >= dwTimeoutMs)
            return false;
        Sleep(20);
    }
    return true;
}

DWORD RunningProgram::ExitCode() const
{
    // Stays STILL_ACTIVE when there is no handle, so after Kill the program reads as still
    // running.
    DWORD dwExit = STILL_ACTIVE;
    if (m_process.hProcess)
        GetExitCodeProcess(m_process.hProcess, &dwExit);
    return dwExit;
}

bool RunningProgram::WaitForExit(DWORD dwTimeoutMs)
{
    return WaitForSingleObject(m_process.hProcess, dwTimeoutMs) == WAIT_OBJECT_0;
}

void RunningProgram::Kill()
{
    TerminateProcess(m_process.hProcess, 99);
    WaitForSingleObject(m_process.hProcess, kExitTimeoutMs);
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
    // Zeroing m_process keeps the destructor from terminating or closing the handles a second
    // time.
    m_process = {};
}

bool RunningProgram::Answers(HWND hWnd)
{
    DWORD_PTR dwResult = 0;
    // WM_NULL does nothing, so success only shows the thread is pumping messages. SMTO_ABORTIFHUNG
    // gives up at once on a thread the system already considers hung.
    return SendMessageTimeoutA(hWnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                               &dwResult) != 0;
}

HWND RunningProgram::FocusOf(HWND hAny)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    // Focus belongs to a thread, so this answers for the window's own GUI thread even when it is
    // not in the foreground.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(hAny, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

std::string RunningProgram::Describe(HWND hWnd)
{
    char szClass[64] = {};
    char szTitle[128] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    // For example, "Edit 1001 \"abc\"": class, control ID and text.
    return std::string(szClass) + " " + std::to_string(GetDlgCtrlID(hWnd)) + " \"" + szTitle + "\"";
}

std::string RunningProgram::FocusProblem(HWND hAny)
{
    HWND hFocus = FocusOf(hAny);
    if (!hFocus) {
        HWND hForeground = GetForegroundWindow();
        return "no window has the focus; the foreground window is " +
               (hForeground ? Describe(hForeground) : std::string("none"));
    }
    // Walks from the focus window up through its parents, stopping below the desktop. The first
    // hidden or disabled window on that path, including the focus window itself, is reported.
    for (HWND h = hFocus; h; h = GetAncestor(h, GA_PARENT)) {
        if (h == GetDesktopWindow())
            break;
        if (!IsWindowVisible(h) || !IsWindowEnabled(h))
            return "the focus is on " + Describe(hFocus) + ", inside the " +
                   (IsWindowVisible(h) ? "disabled " : "hidden ") + Describe(h);
    }
    return "";
}

void RunningProgram::BringToFront(HWND hWnd)
{
    SetForegroundWindow(hWnd);
}

void RunningProgram::KeepInFront(HWND hAny)
{
    const DWORD dwThread = GetWindowThreadProcessId(hAny, nullptr);
    HWND hForeground = GetForegroundWindow();
    // Returns early when the program's thread already owns the foreground, so a window that is
    // already in front is left alone.
    if (hForeground && GetWindowThreadProcessId(hForeground, nullptr) == dwThread)
        return;
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(dwThread, &info);
    // The thread's active window is preferred (for example, an open message box), so a dialog
    // stays in front rather than its owner.
    SetForegroundWindow(info.hwndActive ? info.hwndActive : hAny);
    Settle(hAny);
}

void RunningProgram::PressKey(WORD vk, bool bCtrl, bool bShift, bool bAlt)
{
    // Modifiers go down in the order Ctrl, Shift, Alt and come up in reverse, so the key is seen
    // with all of them held.
    if (bCtrl)
        SendKeyEvent(VK_CONTROL, false);
    if (bShift)
        SendKeyEvent(VK_SHIFT, false);
    if (bAlt)
        SendKeyEvent(VK_MENU, false);
    SendKeyEvent(vk, false);
    SendKeyEvent(vk, true);
    if (bAlt)
        SendKeyEvent(VK_MENU, true);
    if (bShift)
        SendKeyEvent(VK_SHIFT, true);
    if (bCtrl)
        SendKeyEvent(VK_CONTROL, true);
}

void RunningProgram::TypeText(const char *szText)
{
    for (const char *p = szText; *p; ++p) {
        // The low byte of VkKeyScanA's result is the virtual key, and bit 0 of the high byte means
        // Shift. For example, 'A' sets it. The Ctrl and Alt bits are not used.
        const SHORT nScan = VkKeyScanA(*p);
        PressKey(LOBYTE(nScan), false, (HIBYTE(nScan) & 1) != 0);
    }
}

void RunningProgram::ClickAt(HWND hWnd, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(hWnd, &pt);
    // The move travels in the same input as the click: a cursor placed beforehand may not
    // have reached the display server when a busy machine delivers the button.
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    INPUT inputs[3] = {};
    inputs[0].type = inputs[1].type = inputs[2].type = INPUT_MOUSE;
    // Absolute coordinates span 0 to 65535 across the primary screen; adding half the width rounds
    // to the nearest value. For example, x 960 on a 1920-wide screen gives 32768. 65536LL keeps
    // the product from overflowing an int.
    inputs[0].mi.dx = static_cast<LONG>((pt.x * 65536LL + cx / 2) / cx);
    inputs[0].mi.dy = static_cast<LONG>((pt.y * 65536LL + cy / 2) / cy);
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(3, inputs, sizeof(INPUT));
}

bool RunningProgram::WaitForFocus(HWND hControl, DWORD dwTimeoutMs)
{
    const DWORD dwStart = GetTickCount();
    // The do-while checks once even when the timeout is zero.
    do {
        if (FocusOf(hControl) == hControl)
            return true;
        Sleep(20);
    } while (GetTickCount() - dwStart < dwTimeoutMs);
    return false;
}

bool RunningProgram::Settle(HWND hWnd)
{
    // Input reaches the program through the display server: a moment before it is queued.
    Sleep(60);
    // Returns false when the window does not answer in time, that is, when the program hangs.
    if (!Answers(hWnd))
        return false;
    // A sent message overtakes queued input: the second one comes after the keys.
    Sleep(20);
    return Answers(hWnd);
}

namespace {

// Matches either by window class or by control ID; the class is used whenever it is set.
struct ControlSearch {
    int nId = 0;
    const char *szClass = nullptr;
    HWND found = nullptr;
};

BOOL CALLBACK CheckControl(HWND hWnd, LPARAM lParam)
{
    auto *search = reinterpret_cast<ControlSearch *>(lParam);
    char szClass[64] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    // Class names are compared case-insensitively.
    const bool bMatch =
        search->szClass ? !lstrcmpiA(szClass, search->szClass) : GetDlgCtrlID(hWnd) == search->nId;
    if (!bMatch)
        return TRUE;
    search->found = hWnd;
    return FALSE;
}

}  // namespace

HWND RunningProgram::FindControl(HWND hTop, int nId)
{
    ControlSearch search;
    search.nId = nId;
    // EnumChildWindows visits every descendant, so controls on nested pages are found too. With
    // duplicate IDs, the first one enumerated wins.
    EnumChildWindows(hTop, CheckControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND RunningProgram::FindControlOfClass(HWND hTop, const char *szClass)
{
    ControlSearch search;
    search.szClass = szClass;
    EnumChildWindows(hTop, CheckControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string RunningProgram::TextOf(HWND hWnd)
{
    // Asked of the window itself: GetWindowText of another process' window answers its
    // caption as first set, not what was typed into it.
    char szText[1024] = {};
    DWORD_PTR dwResult = 0;
    // The size is counted in characters. The result is not checked; on a timeout the buffer stays
    // empty, so the function returns "".
    SendMessageTimeoutA(hWnd, WM_GETTEXT, sizeof(szText), reinterpret_cast<LPARAM>(szText),
                        SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &dwResult);
    return szText;
}
