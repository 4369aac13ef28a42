/*
 * Runs the platform's font dialog through prompts::PickFont with a hook that records the font the
 * dialog shows when it opens and when IDOK arrives, then compares the two records to fill Edits.
 * The Watch lives on Run's stack; its address travels in lCustData and is kept as a window
 * property so later hook calls can find it, and the property goes at WM_DESTROY. On Cancel, or
 * when a record is missing, Edits keeps its all-true defaults.
 */
#include "dialog/FontDialog.h"

#include <string.h>

#include "dialog/Prompts.h"

namespace fontdialog {

namespace {

const char kWatchProp[] = "OrnamoFontDialogWatch";

// The font the dialog shows when it opens and when OK is pressed.
struct Watch {
    LOGFONTA lfStart = {};
    LOGFONTA lfAtOk = {};
    bool bStart = false;
    bool bAtOk = false;
};

bool ShownFont(HWND hDlg, LOGFONTA *plf)
{
    *plf = LOGFONTA{};
    SendMessageA(hDlg, WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(plf));
    // An empty face name means the dialog gave no font, so the record counts as missing.
    return plf->lfFaceName[0] != '\0';
}

// The hook sees the dialog's messages before the dialog does, and changes none of them.
UINT_PTR CALLBACK WatchHook(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_INITDIALOG) {
        const auto *pcf = reinterpret_cast<const CHOOSEFONTA *>(lParam);
        auto *pWatch = reinterpret_cast<Watch *>(pcf->lCustData);
        if (pWatch && SetPropA(hDlg, kWatchProp, pWatch))
            pWatch->bStart = ShownFont(hDlg, &pWatch->lfStart);
        return TRUE;  // the dialog sets the focus itself
    }
    auto *pWatch = static_cast<Watch *>(GetPropA(hDlg, kWatchProp));
    if (!pWatch)
        return FALSE;
    if (uMsg == WM_COMMAND && LOWORD(wParam) == IDOK)
        pWatch->bAtOk = ShownFont(hDlg, &pWatch->lfAtOk);
    else if (uMsg == WM_DESTROY)
        RemovePropA(hDlg, kWatchProp);
    return FALSE;
}

bool IsBold(const LOGFONTA &lf)
{
    // Only bold against not bold counts: a change from weight 600 to 700 is no edit, since both
    // are above FW_NORMAL (400).
    return lf.lfWeight > FW_NORMAL;
}

}  // namespace

bool Run(CHOOSEFONTA *pcf, Edits *pEdits)
{
    Watch watch;
    pcf->Flags |= CF_ENABLEHOOK;
    pcf->lpfnHook = WatchHook;
    pcf->lCustData = reinterpret_cast<LPARAM>(&watch);
    const bool bOk = prompts::PickFont(pcf);
    // Cleared so that *pcf keeps no pointer to the local watch once Run returns.
    pcf->lpfnHook = nullptr;
    pcf->lCustData = 0;
    *pEdits = Edits();
    // Cancel answers false; OK without both records answers true with every part marked as
    // changed.
    if (!bOk || !watch.bStart || !watch.bAtOk)
        return bOk;
    const LOGFONTA &lfStart = watch.lfStart, &lfAtOk = watch.lfAtOk;
    pEdits->bFace = strcmp(lfStart.lfFaceName, lfAtOk.lfFaceName) != 0;
    pEdits->bHeight = lfStart.lfHeight != lfAtOk.lfHeight;
    pEdits->bBold = IsBold(lfStart) != IsBold(lfAtOk);
    pEdits->bItalic = (lfStart.lfItalic != 0) != (lfAtOk.lfItalic != 0);
    return true;
}

}  // namespace fontdialog
