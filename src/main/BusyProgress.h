#pragma once
#include <windows.h>

#include "dialog/ModalRun.h"
#include "misc/Progress.h"

// A long operation of the main window (open, save, export) as the user meets it: after
// 0.3 s the wait cursor; after 2 s its progress as text in the status bar, and the window
// goes on answering. The cursor and an empty status bar come back when it ends.
//
// While it answers, only paint messages and messages other threads send are handled; user
// input waits in the queue until the operation is over, so nothing reaches the template
// while it is replaced. The operation counts as a modal run: a close that arrives meanwhile
// (another program's, or the session's end) is refused or deferred as under a dialog.
class BusyProgress : public Progress {
public:
    // hStatusBar may be null (no text then); szWhat names the operation ("Opening template").
    BusyProgress(HWND hStatusBar, const char *szWhat);
    ~BusyProgress();
    BusyProgress(const BusyProgress &) = delete;
    BusyProgress &operator=(const BusyProgress &) = delete;

    void Step(long long nDone, long long nTotal) override;

    // When the cursor turns and the progress shows, and how often the window answers then.
    struct Timing {
        DWORD dwCursorMs = 300;
        DWORD dwProgressMs = 2000;
        DWORD dwAnswerMs = 50;
    };
    // Installs new timings (tests shorten them); answers the ones in force before.
    static Timing SetTiming(const Timing &timing);

private:
    void ShowProgress(long long nDone, long long nTotal);
    static void AnswerWaitingMessages();

    modalrun::Scope m_modal;
    HWND m_hStatusBar;
    const char *m_szWhat;
    ULONGLONG m_nStart;
    ULONGLONG m_nNextLook;
    HCURSOR m_hOldCursor = nullptr;
    bool m_bWaitCursor = false;
    bool m_bShown = false;
    int m_nShownPercent = -1;
};
