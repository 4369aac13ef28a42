// The recovery copy of a modified template, kept by the RecoveryKeeper on the window's
// timer, and bringing back the copy a run that ended abruptly left behind.
#include "main/TfmMain.h"

#include "misc/WinUtil.h"

void TfmMain::StartRecovery()
{
    m_recovery.Start(GetProgramFolder());
    SetTimer(m_hWnd, RecoveryTimerId, static_cast<UINT>(FSettings.RecoveryInterval) * 1000,
             nullptr);
}

void TfmMain::tmRecoveryTimer()
{
    m_recovery.OnTick(FTemplate, m_changes.IsDragging());
}

bool TfmMain::OfferRecovery()
{
    if (!m_recovery.Offer(m_hWnd, FTemplate))
        return false;
    GetHistory().Clear();
    FillObjectList();
    RefreshViews();
    ShowAdColors();
    return true;
}
