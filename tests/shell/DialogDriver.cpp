#include "DialogDriver.h"

#include "TestSupport.h"

namespace driver {

namespace {

std::vector<int> s_script;
int s_nFocusId;
std::vector<UINT> s_keys;
HWND s_hFocus;

void PostKeys(DialogBase *pDialog)
{
    // As Tab moves it: the dialog manager makes a focused push button the default one.
    if (s_nFocusId)
        SendMessageA(pDialog->GetHandle(), WM_NEXTDLGCTL,
                     reinterpret_cast<WPARAM>(pDialog->Item(s_nFocusId)), TRUE);
    s_hFocus = GetFocus();
    HWND hTarget = s_hFocus ? s_hFocus : pDialog->GetHandle();
    for (UINT nKey : s_keys)
        testsupport::PostKey(hTarget, nKey);
}

void PostScript(DialogBase *pDialog)
{
    PostKeys(pDialog);
    for (int nStep : s_script) {
        if (nStep == WM_CLOSE)
            PostMessageA(pDialog->GetHandle(), WM_CLOSE, 0, 0);
        else
            PostMessageA(pDialog->GetHandle(), WM_COMMAND, MAKEWPARAM(nStep, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pDialog->Item(nStep)));
    }
    // Whatever the script leaves open, the title bar closes in the end.
    PostMessageA(pDialog->GetHandle(), WM_CLOSE, 0, 0);
}

}  // namespace

int RunScript(DialogBase &dialog, const std::vector<int> &script)
{
    return RunKeys(dialog, 0, {}, script);
}

int RunKeys(DialogBase &dialog, int nFocusId, const std::vector<UINT> &keys,
            const std::vector<int> &script, HWND *phFocus)
{
    s_nFocusId = nFocusId;
    s_keys = keys;
    s_script = script;
    DialogBase::ShownHook previous = DialogBase::SetShownHook(PostScript);
    int nResult = dialog.ShowModal();
    DialogBase::SetShownHook(previous);
    // What the script did not need stays out of the next run.
    MSG msg;
    while (dialog.GetHandle() && PeekMessageA(&msg, dialog.GetHandle(), 0, 0, PM_REMOVE)) {
    }
    if (phFocus)
        *phFocus = s_hFocus;
    return nResult;
}

}  // namespace driver
