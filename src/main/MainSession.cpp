// The end of the Windows session (log-off, shutdown, an installer's restart manager,
// taskkill without /F): the user's work survives it, whatever is open on the screen.
#include "main/TfmMain.h"

#include "AdTemplate/AdSenseTemplate.h"
#include "dialog/ModalRun.h"

bool TfmMain::QueryEndSession()
{
    // The session may end at any moment from here on, even while the question is open:
    // the work is in the recovery copy before anything is asked.
    m_recovery.WriteNow(FTemplate);
    // Nothing can be asked while a modal window is open; the copy keeps the work and the
    // next start offers it.
    if (modalrun::IsRunning()) {
        m_bSessionCloseAgreed = false;
        return true;
    }
    m_bSessionCloseAgreed = FormCloseQuery();
    return m_bSessionCloseAgreed;
}

void TfmMain::EndSession(bool bEnding)
{
    const bool bAgreed = m_bSessionCloseAgreed;
    m_bSessionCloseAgreed = false;
    if (!bEnding)
        return;
    const bool bKeepCopy = !bAgreed && FTemplate && FTemplate->IsModified();
    if (bKeepCopy)
        m_recovery.WriteNow(FTemplate);
    // The code under a modal window still holds the template: the window stays whole, and
    // the system ends the process once this answer is given. The settings are written now.
    if (modalrun::IsRunning()) {
        SaveSettings(FSettings, GetSettingsPath());
        m_recent.Files().Save(GetSettingsPath());
        return;
    }
    m_recovery.SetKeepAtEnd(bKeepCopy);
    DestroyWindow(m_hWnd);
}
