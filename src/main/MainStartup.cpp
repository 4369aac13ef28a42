// Start-up: the steps the start-up sequence takes through the window (its timer, the wizard,
// the close it asks for).
#include "main/TfmMain.h"

#include <string>

#include "TfmWizard.h"

namespace {

const UINT_PTR kStartupTimer = 1;
const UINT kStartupInterval = 200;

}  // namespace

void TfmMain::StartTimer()
{
    SetTimer(m_hWnd, kStartupTimer, kStartupInterval, nullptr);
}
void TfmMain::StopTimer()
{
    KillTimer(m_hWnd, kStartupTimer);
}

bool TfmMain::RunWizard(std::string *pPath)
{
    // The wizard has ended and gone before its file is opened.
    TfmWizard wizard(&FSettings);
    if (!wizard.Create(m_hWnd) || wizard.ShowModal() != IDOK ||
        wizard.GetChoice() != TfmWizard::CHOICE_OPEN)
        return false;
    *pPath = wizard.GetFileName();
    return true;
}
