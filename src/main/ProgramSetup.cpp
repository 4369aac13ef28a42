#include "main/ProgramSetup.h"

#include <string>

#include "PictraUtil.h"
#include "dialog/Prompts.h"
#include "misc/WinUtil.h"
#include "resource.h"

bool RegisterMainWindowClass(HINSTANCE hInstance, const char *szClass, WNDPROC wndProc)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = wndProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_ORNAMO));
    wc.hIconSm = static_cast<HICON>(LoadImageA(hInstance, MAKEINTRESOURCEA(IDI_ORNAMO), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = szClass;
    return RegisterWindowClassOnce(wc);
}

void CreateProgramFolders()
{
    static const char *const kFolders[] = {"Samples", "Samples\\images", "Output", "Output\\images",
                                           "Temp"};
    // A folder that exists or cannot be made is passed over: whatever later needs it
    // reports its own failure.
    for (const char *szFolder : kFolders)
        CreateDirectoryA((std::string(GetProgramFolder()) + szFolder).c_str(), nullptr);
}

PictraUtil *BindImageLibrary(HWND hOwner)
{
    auto *pPictra = new PictraUtil;
    // Copies of a run that was killed would otherwise stay for ever; those of a run still
    // going stay, as that run holds them.
    pPictra->DeleteDeadRunsCopies();
    InstallPictureLibrary(pPictra);
    if (!pPictra->IsLoaded())
        prompts::Information(hOwner, "Ornamo image library initialization failed, Ornamo "
                                     "software may not work properly.");
    return pPictra;
}
