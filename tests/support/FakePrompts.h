#pragma once
#include <windows.h>
#include <commdlg.h>

#include <deque>
#include <string>
#include <vector>

#include "dialog/Prompts.h"
#include "misc/WinUtil.h"

// The one stand-in for every message box, common dialog and shell call of the program, so
// that every command runs without a person at the screen. It records what the program asked
// and answers from a script the test sets up.
namespace testsupport {

struct PromptFake {
    struct Message {
        HWND owner;
        std::string text, caption;
        UINT type;
    };
    // What a file dialog was asked for, as the platform would have seen it. The filter is
    // the platform's double-zero list written with '|' between its parts.
    struct FileDialog {
        HWND owner;
        std::string title, filter, initialDir, defaultExt, startName;
        DWORD flags;
        DWORD maxFile;
    };
    struct ColorDialog {
        COLORREF offered;
        DWORD flags;
    };
    struct FontDialog {
        LOGFONTA offered;
        COLORREF colorOffered;
        DWORD flags;
    };
    struct ShellCall {
        HWND owner;
        std::string verb, file, parameters, directory;
        int show;
    };

    // What the program asked.
    std::vector<Message> messages;
    std::vector<FileDialog> openDialogs, saveDialogs;
    std::vector<ColorDialog> colorDialogs;
    std::vector<FontDialog> fontDialogs;
    std::vector<ShellCall> shellCalls;
    // Dialogs of the program's own a test's hook counted as shown.
    int dialogsShown = 0;

    // The answers. Message boxes take theirs from the queue, then answer defaultAnswer.
    std::deque<int> answers;
    int defaultAnswer = IDOK;
    // Runs inside a message box, as a person's action would while it is shown.
    void (*duringMessage)() = nullptr;
    // Each file dialog confirms the first path of its queue; an empty queue cancels.
    std::deque<std::string> openPaths, savePaths;
    bool colorOk = false;
    COLORREF colorChosen = 0;
    bool fontOk = false;
    LOGFONTA fontChosen = {};
    COLORREF fontColorChosen = 0;

    void Clear() { *this = PromptFake(); }
    // The texts of the messages shown so far.
    std::vector<std::string> Texts() const;
    // The files the shell was asked to open, in order.
    std::vector<std::string> ShellTargets() const;
};

// Installs the fake (with an empty record and script) for the scope's lifetime, then puts
// back what was installed before.
class FakePromptScope {
public:
    FakePromptScope();
    ~FakePromptScope();
    FakePromptScope(const FakePromptScope &) = delete;
    FakePromptScope &operator=(const FakePromptScope &) = delete;

private:
    prompts::Functions m_previousPrompts;
    ShellExecuteFn m_previousShell;
};

}  // namespace testsupport

// The record and script of the installed fake.
extern testsupport::PromptFake g_prompts;
