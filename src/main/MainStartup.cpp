// Start-up: the program's folders, the image library binding, and the steps the start-up
// sequence takes through the window (its timer, the wizard, the close it asks for).
#include "main/TfmMain.h"

#include <string>

#include "PictraUtil.h"
#include "TfmWizard.h"
#include "dialog/Prompts.h"
#include "misc/WinUtil.h"

namespace {

const UINT_PTR kStartupTimer = 1;
const UINT kStartupInterval = 200;

}  // namespace

void TfmMain::CreateFolders()
{
    static const char *const kFolders[] = {"Samples", "Samples\\images", "Output", "Output\\images",
                                           "Temp"};
    // A folder that exists or cannot be made is passed over: whatever later needs it
    // reports its own failure.
    for (const char *szFolder : kFolders)
        CreateDirectoryA((std::string(GetProgramFolder()) + szFolder).c_str(), nullptr);
}

void TfmMain::CreateImageLibraryBinding()
{
    m_pPictra = new PictraUtil;
    // Copies of a run that was killed would otherwise stay for ever; those of a run still
    // going stay, as that run holds them.
    m_pPictra->DeleteDeadRunsCopies();
    InstallPictureLibrary(m_pPictra);
    if (!m_pPictra->IsLoaded())
        prompts::Information(m_hWnd, "Ornamo image library initialization failed, Ornamo "
                                     "software may not work properly.");
}

void TfmMain::PostCreate(const std::string &startupTemplate)
{
    m_startup.Start(startupTemplate);
}

// The window is on screen for one tick before the wizard or the first template appears.
void TfmMain::tmMainTimer()
{
    m_startup.OnTick();
}
void TfmMain::RunStartupChoice()
{
    m_startup.RunChoice();
}
bool TfmMain::StartupAllowsClose()
{
    return m_startup.AllowsClose();
}

void TfmMain::StartTimer()
{
    SetTimer(m_hWnd, kStartupTimer, kStartupInterval, nullptr);
}
void TfmMain::StopTimer()
{
    KillTimer(m_hWnd, kStartupTimer);
}
void TfmMain::PostClose()
{
    PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
}
bool TfmMain::WantsWizard()
{
    return FSettings.Startup;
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
