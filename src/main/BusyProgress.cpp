#include "main/BusyProgress.h"

#include <stdio.h>

namespace {

BusyProgress::Timing s_timing;

// A window whose paint handler never validates would keep WM_PAINT coming for ever.
const int kMaxPaintsPerAnswer = 64;

}  // namespace

BusyProgress::Timing BusyProgress::SetTiming(const Timing &timing)
{
    const Timing previous = s_timing;
    s_timing = timing;
    return previous;
}

BusyProgress::BusyProgress(HWND hStatusBar, const char *szWhat)
    : m_hStatusBar(hStatusBar), m_szWhat(szWhat ? szWhat : ""), m_nStart(GetTickCount64()),
      m_nNextLook(m_nStart)
{
}

BusyProgress::~BusyProgress()
{
    if (m_bShown && m_hStatusBar) {
        SetWindowTextA(m_hStatusBar, "");
        UpdateWindow(m_hStatusBar);
    }
    if (m_bWaitCursor)
        SetCursor(m_hOldCursor);
}

void BusyProgress::Step(long long nDone, long long nTotal)
{
    // Called for every object of a big template: most calls only read the clock.
    const ULONGLONG nNow = GetTickCount64();
    if (nNow < m_nNextLook)
        return;
    m_nNextLook = nNow + s_timing.dwAnswerMs;
    const ULONGLONG nElapsed = nNow - m_nStart;
    if (!m_bWaitCursor && nElapsed >= s_timing.dwCursorMs) {
        m_hOldCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
        m_bWaitCursor = true;
    }
    if (nElapsed >= s_timing.dwProgressMs) {
        ShowProgress(nDone, nTotal);
        AnswerWaitingMessages();
        // Paints of a large window can take longer than the pause between answers: the
        // operation keeps at least two thirds of the time.
        const ULONGLONG nAnswered = GetTickCount64() - nNow;
        if (nAnswered * 2 > s_timing.dwAnswerMs)
            m_nNextLook = nNow + nAnswered * 3;
    }
}

void BusyProgress::ShowProgress(long long nDone, long long nTotal)
{
    if (!m_hStatusBar)
        return;
    int nPercent = 0;
    if (nTotal > 0 && nDone > 0)
        nPercent = nDone >= nTotal ? 100 : static_cast<int>(nDone * 100 / nTotal);
    if (m_bShown && nPercent == m_nShownPercent)
        return;
    char szText[160];
    snprintf(szText, sizeof(szText), "%s... %d%%", m_szWhat, nPercent);
    SetWindowTextA(m_hStatusBar, szText);
    m_bShown = true;
    m_nShownPercent = nPercent;
}

// PeekMessage itself delivers what other threads send (the system's "are you there?" among
// them); the paints bring the status bar and whatever was uncovered up to date.
void BusyProgress::AnswerWaitingMessages()
{
    MSG msg;
    for (int i = 0;
         i < kMaxPaintsPerAnswer && PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE); ++i)
        DispatchMessageA(&msg);
}
