/*
 * Connects the edit page's two lists and the editing canvas to the host's template. The format
 * list's positions stand for format codes 1 to AD_FORMAT_COUNT, and the object list follows the
 * template's objects. Canvas reports feed the ChangeRecorder, which turns a whole drag into one
 * step, and the status line, which shows the current object. Keys nudge, delete or edit the
 * current object, or step through the objects. Edits run in a ChangeScope, mark the template
 * modified and refresh the host's views.
 */
#include "main/EditPage.h"

#include <string>
#include <vector>

#include "AdTemplate/AdFormats.h"
#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "TemplateHost.h"
#include "main/ChangeRecorder.h"
#include "main/EditCommands.h"
#include "main/MainPages.h"
#include "main/StatusLine.h"
#include "resource.h"

HWND EditPage::Control(int nId) const
{
    return m_pPages->Control(nId);
}

void EditPage::FillAdFormatList()
{
    HWND hList = Control(IDC_CBADTYPE);
    SendMessageA(hList, CB_RESETCONTENT, 0, 0);
    // An entry's position plus one is its format code.
    for (int nCode = 1; nCode <= AD_FORMAT_COUNT; ++nCode)
        SendMessageA(hList, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(GetAdFormat(nCode)->szCaption));
    // Position 0, which is format code 1, starts selected.
    SendMessageA(hList, CB_SETCURSEL, 0, 0);
}

// The list shows the format of the template on screen. Selecting from the program sends
// no change notification.
void EditPage::ShowAdFormat()
{
    const int nFormat = m_pHost->GetTemplate()->GetAdSense()->GetInfo()->nFormat;
    HWND hList = Control(IDC_CBADTYPE);
    // A format outside the list's range leaves the selection as it is; format 3 selects position
    // 2, and only when another position is selected.
    if (nFormat >= 1 && nFormat <= AD_FORMAT_COUNT &&
        SendMessageA(hList, CB_GETCURSEL, 0, 0) != nFormat - 1)
        SendMessageA(hList, CB_SETCURSEL, nFormat - 1, 0);
}

void EditPage::TakeAdFormat()
{
    const int nPosition = static_cast<int>(SendMessageA(Control(IDC_CBADTYPE), CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL gives a negative CB_ERR when nothing is selected.
    if (nPosition < 0)
        return;
    AdSense *pAdSense = m_pHost->GetTemplate()->GetAdSense();
    const int nFormat = nPosition + 1;
    ChangeScope change(m_pHost);
    // Picking the format already set, or one SetFormat refuses, records no step and leaves the
    // modified flag alone; the views are refreshed in each case.
    if (pAdSense->GetInfo()->nFormat != nFormat && pAdSense->SetFormat(nFormat)) {
        change.Commit("Change Ad Format");
        m_pHost->SetModified(true, false);
    }
    m_pHost->RefreshViews();
}

void EditPage::FillObjectList()
{
    m_objectList.Attach(Control(IDC_CBCURROBJ));
    m_objectList.Follow(m_pHost->GetTemplate());
}

void EditPage::SelectObjectInList(AdObj *pObj)
{
    m_objectList.Select(pObj);
    ShowCurrentObject();
}

void EditPage::ShowCurrentObject()
{
    if (m_pStatus)
        m_pStatus->ShowObject(m_pHost->GetTemplate()->GetCurrent());
}

void EditPage::TakeCurrentObject()
{
    AdObj *pObj = m_objectList.GetSelected();
    // Nothing selected leaves the current object as it is.
    if (!pObj)
        return;
    m_pHost->GetTemplate()->SetCurrent(pObj);
    ShowCurrentObject();
    if (m_pEdit)
        m_pEdit->Refresh();
}

void EditPage::OnObjectSelected(AdEdit *, AdObj *pObj)
{
    SelectObjectInList(pObj);
}
void EditPage::OnObjectDoubleClick(AdEdit *, AdObj *)
{
    m_pCommands->EditCurrent();
}
void EditPage::OnObjectDragged(AdEdit *, AdObj *)
{
    // Each step of a drag is only noted; EndDrag decides whether the whole drag becomes a step.
    m_pChanges->NoteDragStep();
    m_pHost->SetModified(true, true);
    // Painted with the view's repaint of this step, in one pass.
    ShowCurrentObject();
}

// A whole drag is one step, taken only when the object moved; a cancelled one is none and
// leaves the template as modified as it was.
void EditPage::OnDragBegin(AdEdit *, AdObj *pObj)
{
    // Kept so that a cancelled drag can put the modified flag back.
    m_bModifiedBeforeDrag = m_pHost->GetTemplate()->IsModified();
    m_pChanges->BeginDrag(m_pHost->GetTemplate(), pObj);
}
void EditPage::OnDragEnd(AdEdit *, bool bCancelled)
{
    m_pChanges->EndDrag(bCancelled ? nullptr : m_pHost->GetTemplate()->GetCurrent());
    if (!bCancelled)
        return;
    // Each step of a cancelled drag set the modified flag; it returns to what it was and the views
    // are repainted.
    m_pHost->SetModified(m_bModifiedBeforeDrag, true);
    m_pHost->RefreshViews();
    ShowCurrentObject();
}

void EditPage::OnCanvasKey(AdEdit *, UINT nKey, bool bShift)
{
    // The canvas acts only while the user sees it.
    if (m_pPages->GetActivePage() != MainPages::PAGE_EDIT)
        return;
    // Shift moves ten times as far as a plain arrow.
    const int nStep = bShift ? 10 : 1;
    switch (nKey) {
    case VK_LEFT: NudgeCurrent(-nStep, 0); break;
    case VK_RIGHT: NudgeCurrent(nStep, 0); break;
    case VK_UP: NudgeCurrent(0, -nStep); break;
    case VK_DOWN: NudgeCurrent(0, nStep); break;
    case VK_DELETE: m_pCommands->DeleteCurrent(); break;
    case VK_RETURN: m_pCommands->EditCurrent(); break;
    case VK_TAB: SelectAdjacentObject(bShift ? -1 : 1); break;
    default: break;
    }
}

void EditPage::OnContextMenu(AdEdit *, POINT ptScreen)
{
    if (m_pPages->GetActivePage() != MainPages::PAGE_EDIT)
        return;
    HMENU hMenu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_CANVASMENU));
    if (!hMenu)
        return;
    // Without TPM_RETURNCMD the chosen item reaches the owner window as a WM_COMMAND, as a menu
    // command would; the menu is loaded on each use and destroyed afterwards.
    TrackPopupMenu(GetSubMenu(hMenu, 0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, 0,
                   m_pHost->GetOwnerWindow(), nullptr);
    DestroyMenu(hMenu);
}

void EditPage::NudgeCurrent(int dx, int dy)
{
    AdObj *pObj = m_pHost->GetTemplate()->GetCurrent();
    if (!pObj)
        return;
    // The objects a drag moves.
    const AdKind *pKind = FindKind(pObj->GetType());
    if (!pKind || pKind->nDrag == DRAG_NONE)
        return;
    RECT rc = *pObj->GetPos();
    // As a drag: the left and top sides stop at the template's origin.
    dx = rc.left + dx < 0 ? -rc.left : dx;
    dy = rc.top + dy < 0 ? -rc.top : dy;
    // For example, an object with left 3 nudged by -10 gets dx -3 and stops at 0; one already at 0
    // moved left gets dx 0, and with dy 0 as well no step is recorded.
    if (dx == 0 && dy == 0)
        return;
    ChangeScope change(m_pHost, pObj, pObj);
    RECT rcWasShown;
    // Taken before SetPos so the refresh can repaint the old place too.
    const bool bWasShownKnown = m_pHost->GetShownPlace(*pObj, &rcWasShown);
    OffsetRect(&rc, dx, dy);
    pObj->SetPos(&rc);
    change.Commit(ChangeRecorder::MoveLabel(*pObj), pObj);
    m_pHost->SetModified(true, false);
    m_pHost->RefreshViewsAfterEditOf(*pObj, bWasShownKnown ? &rcWasShown : nullptr);
}

void EditPage::SelectAdjacentObject(int nStep)
{
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    std::vector<AdObj *> objects;
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext())
        objects.push_back(pObj);
    if (objects.empty())
        return;
    const int nCount = static_cast<int>(objects.size());
    int nAt = -1;
    // nAt stays -1 when the current object is not among them.
    for (int i = 0; i < nCount; ++i)
        if (objects[i] == pTemplate->GetCurrent())
            nAt = i;
    // With no current object, Tab starts at the first and Shift+Tab at the last.
    const int nNext = nAt < 0 ? (nStep > 0 ? 0 : nCount - 1) : (nAt + nStep + nCount) % nCount;
    // With four objects, current at 0 and Shift+Tab gives (0 - 1 + 4) % 4 = 3, the last; current
    // at 3 and Tab gives 0.
    MakeCurrent(objects[nNext]);
}

void EditPage::MakeCurrent(AdObj *pObj)
{
    // Sets the template's current object, then the list and the status line, then repaints the
    // canvas if one is set.
    m_pHost->GetTemplate()->SetCurrent(pObj);
    SelectObjectInList(pObj);
    if (m_pEdit)
        m_pEdit->Refresh();
}
