#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// The built ornamo.exe as a user runs it: started from a fresh program folder holding only
// ornamo.exe, Pictra.dll and a settings file, and driven from outside with real key presses
// (SendInput holds Ctrl, Shift and Alt as a keyboard does; posted key messages do not).
class RunningProgram {
public:
    // Long enough for a cold Wine start on a busy machine, short enough to notice a hang.
    static const DWORD kWindowTimeoutMs = 20000;
    static const DWORD kExitTimeoutMs = 10000;
    // A window that has not answered a sent message in this time is hung.
    static const DWORD kAnswerTimeoutMs = 2000;
    // The exit code of a process ended by a page fault when no debugger is set.
    static const DWORD kCrashExitCode = 0xC0000005;

    RunningProgram() = default;
    // A program still running is ended.
    ~RunningProgram();
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    // A fresh program folder named name with the built program, its library and the
    // settings "Startup=<nStartup>" plus extraSettings (lines ending in CR LF).
    bool Prepare(const char *name, int nStartup, const std::string &extraSettings = "");
    // Runs from a program folder another RunningProgram prepared: two programs side by side.
    void UseFolder(const std::string &folder) { m_folder = folder; }
    // arguments: what follows the program on its command line.
    bool Start(const std::string &arguments = "");
    // Prepare, Start and wait for the main window; null (and a failure) when it does not come.
    // extraSettings: as for Prepare; arguments: as for Start; title: the main window's,
    // the new template's when empty.
    HWND StartMainWindow(const char *name, const std::string &extraSettings = "",
                         const std::string &arguments = "", const std::string &title = "");
    const std::string &Folder() const { return m_folder; }
    DWORD ProcessId() const { return m_process.dwProcessId; }
    // The title of a new, unmodified template: "Ornamo - [<folder>output\noname.atp]".
    std::string NewTemplateTitle() const;
    // The recovery copy this run writes.
    std::string RecoveryCopyPath() const;

    // A visible top-level window of the program with this title (compared without regard to
    // case, as paths are). Waiting fails the test with the titles the program shows instead.
    HWND FindWindowTitled(const std::string &title) const;
    HWND WaitForWindow(const std::string &title, DWORD dwTimeoutMs = kWindowTimeoutMs);
    // Waits until no visible window has this title; false when one still has.
    bool WaitUntilGone(const std::string &title, DWORD dwTimeoutMs = kWindowTimeoutMs);
    // The program's main window (class TfmMain), shown or not; null when it has none.
    HWND MainWindow() const;
    // The program's visible top-level windows.
    std::vector<HWND> Windows() const;
    // Waits for a visible top-level window that is not among known; null (and a failure)
    // when none comes.
    HWND WaitForNewWindow(const std::vector<HWND> &known, DWORD dwTimeoutMs = kWindowTimeoutMs);
    // The titles of the program's visible top-level windows.
    std::vector<std::string> Titles() const;

    // STILL_ACTIVE while the program runs.
    DWORD ExitCode() const;
    bool WaitForExit(DWORD dwTimeoutMs = kExitTimeoutMs);
    // Ends the program as a crash would, leaving whatever it wrote behind.
    void Kill();

    // The window's thread takes a sent message within kAnswerTimeoutMs: it is not hung.
    static bool Answers(HWND hWnd);
    // The program's keyboard focus (GetGUIThreadInfo of hAny's thread); null when none.
    static HWND FocusOf(HWND hAny);
    // Empty when the focus window and all its parents are visible and enabled; otherwise
    // what is wrong, for a failure message.
    static std::string FocusProblem(HWND hAny);
    // The first control below hTop (at any depth) with this ID; null when none.
    static HWND FindControl(HWND hTop, int nId);
    // The first control below hTop (at any depth) of this window class.
    static HWND FindControlOfClass(HWND hTop, const char *szClass);
    static std::string TextOf(HWND hWnd);
    // hWnd's class and title, for failure messages.
    static std::string Describe(HWND hWnd);

    // Brings the program's window to the front, so that keys go to it.
    static void BringToFront(HWND hWnd);
    // When another program has taken the foreground, gives it back to the window that was
    // active in hAny's program.
    static void KeepInFront(HWND hAny);
    // One key pressed and released while the given modifiers are held.
    static void PressKey(WORD vk, bool bCtrl = false, bool bShift = false, bool bAlt = false);
    // Letters and digits, as typed.
    static void TypeText(const char *szText);
    // A left click at a point of hWnd's client area.
    static void ClickAt(HWND hWnd, int x, int y);
    // Waits until the control has the keyboard focus of its thread; false after the time.
    static bool WaitForFocus(HWND hControl, DWORD dwTimeoutMs = 5000);
    // Waits until the program has taken the input sent so far, then until its window
    // answers; false when it does not answer in time (it hangs).
    static bool Settle(HWND hWnd);

private:
    // Asks find until it answers a window, the time runs out or the program ends; a miss
    // fails the test with missing and the titles the program shows instead.
    HWND PollForWindow(const std::function<HWND()> &find, const std::string &missing,
                       DWORD dwTimeoutMs);
    std::string m_folder;
    PROCESS_INFORMATION m_process = {};
};
