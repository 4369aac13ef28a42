// The main window's commands on the current object (the clipboard's, Delete and Details) and
// the one rule of where their keys act.
#include "main/TfmMain.h"

#include <algorithm>

#include "main/KeyTargets.h"

void TfmMain::miClipboardClick(int nId)
{
    m_clipboardCommands.Run(nId, GetActivePage() == PAGE_EDIT, VisibleTemplateRect());
}

// The object commands of the menus reach no canvas that is hidden.
void TfmMain::miEditDeleteClick()
{
    if (GetActivePage() == PAGE_EDIT)
        btnDelClick();
}

void TfmMain::miEditDetailsClick()
{
    if (GetActivePage() == PAGE_EDIT)
        btnDetailClick();
}

RECT TfmMain::VisibleTemplateRect() const
{
    RECT rcClient = {};
    if (!FAdEdit || !GetClientRect(FAdEdit->GetHandle(), &rcClient))
        return rcClient;
    const int nReserved = FAdEdit->GetReserved();
    const POINT ptFirst = FAdEdit->ClientToTemplate(POINT{nReserved, nReserved});
    const POINT ptLast = FAdEdit->ClientToTemplate(POINT{rcClient.right, rcClient.bottom});
    // Nothing lies left of or above the template's origin.
    return RECT{std::max<LONG>(0, ptFirst.x), std::max<LONG>(0, ptFirst.y), ptLast.x, ptLast.y};
}

bool TfmMain::ObjectKeysAct(HWND hTarget) const
{
    return GetActivePage() == PAGE_EDIT && hTarget &&
           (hTarget == m_hWnd || IsChild(m_hWnd, hTarget)) && !IsEditBox(hTarget);
}
