#pragma once
#include <windows.h>

// Tells the shell of a recent document on a thread of its own: the shell's bookkeeping
// (a shortcut file, its own lists) takes tens of milliseconds that an open or a save need
// not wait for. One note at a time; the last one is waited for when the program ends.
class ShellRecentDocs {
public:
    static ShellRecentDocs &Instance();
    ~ShellRecentDocs();
    ShellRecentDocs(const ShellRecentDocs &) = delete;
    ShellRecentDocs &operator=(const ShellRecentDocs &) = delete;

    void Add(const char *szPath);
    // Waits until the shell has heard of every document added (true), or nTimeoutMs passed.
    bool WaitUntilTold(DWORD nTimeoutMs);

private:
    ShellRecentDocs() = default;
    HANDLE m_hThread = nullptr;
};
