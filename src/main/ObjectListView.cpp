/*
 * Mirrors a template's objects in a combo box, in template order, one item per object with its
 * name as text and its pointer as item data. m_items holds what the combo shows, so Follow refills
 * the box only when the counts differ and otherwise rewrites just the items that changed. It then
 * selects the template's selected object, and GetSelected maps the current item back to its
 * object.
 */
#include "main/ObjectListView.h"

#include "AdTemplate/AdObj.h"
#include "AdTemplate/AdSenseTemplate.h"

// Without bInsert the item at nIndex is replaced: it is deleted, then a new item is inserted at
// the same place. The item data is set only when the insert succeeded.
void ObjectListView::SetItem(int nIndex, const Item &item, bool bInsert)
{
    if (!bInsert)
        SendMessageA(m_hList, CB_DELETESTRING, nIndex, 0);
    const LRESULT lIndex =
        SendMessageA(m_hList, CB_INSERTSTRING, nIndex, reinterpret_cast<LPARAM>(item.name.c_str()));
    if (lIndex >= 0)
        SendMessageA(m_hList, CB_SETITEMDATA, lIndex, reinterpret_cast<LPARAM>(item.pObj));
}

void ObjectListView::Follow(AdSenseTemplate *pTemplate)
{
    if (!m_hList || !pTemplate)
        return;
    std::vector<Item> wanted;
    wanted.reserve(pTemplate->GetCount());
    // The last selected object wins; with none selected, item 0 is selected.
    int nSelected = 0;
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext()) {
        if (pObj->IsSelected())
            nSelected = static_cast<int>(wanted.size());
        wanted.push_back(Item{pObj, pObj->GetName()});
    }
    // While this is set, GetSelected returns nullptr, so anything that asks for the selection
    // during the refill sees no object.
    m_bChanging = true;
    const LRESULT lShown = SendMessageA(m_hList, CB_GETCOUNT, 0, 0);
    if (lShown != static_cast<LRESULT>(m_items.size()) || wanted.size() != m_items.size()) {
        // Objects came or went (or the list refused an item once): fill it anew, with room
        // for every item made at once and without a redraw per item.
        SendMessageA(m_hList, WM_SETREDRAW, FALSE, 0);
        SendMessageA(m_hList, CB_RESETCONTENT, 0, 0);
        SendMessageA(m_hList, CB_INITSTORAGE, wanted.size(), wanted.size() * AD_NAME_SIZE);
        for (size_t i = 0; i < wanted.size(); ++i)
            SetItem(static_cast<int>(i), wanted[i], true);
        SendMessageA(m_hList, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(m_hList, nullptr, TRUE);
    } else {
        for (size_t i = 0; i < wanted.size(); ++i)
            if (!(wanted[i] == m_items[i]))
                SetItem(static_cast<int>(i), wanted[i], false);
    }
    m_items = std::move(wanted);
    SelectIndex(nSelected);
    m_bChanging = false;
}

void ObjectListView::SelectIndex(int nIndex)
{
    if (SendMessageA(m_hList, CB_GETCURSEL, 0, 0) != nIndex)
        SendMessageA(m_hList, CB_SETCURSEL, nIndex, 0);
}

void ObjectListView::Select(const AdObj *pObj)
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].pObj == pObj) {
            SelectIndex(static_cast<int>(i));
            return;
        }
}

AdObj *ObjectListView::GetSelected() const
{
    const LRESULT lIndex = SendMessageA(m_hList, CB_GETCURSEL, 0, 0);
    if (lIndex < 0 || m_bChanging)
        return nullptr;
    const LRESULT lData = SendMessageA(m_hList, CB_GETITEMDATA, lIndex, 0);
    return lData == CB_ERR ? nullptr : reinterpret_cast<AdObj *>(lData);
}
