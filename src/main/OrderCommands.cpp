/*
 * Looks up each order command id in one table that gives its move and its undo label; running a
 * command and greying the menu both walk that table. Run checks that the move is possible before
 * it opens the change scope, so a command that would do nothing leaves no undo step. After the
 * move it commits the step, marks the template modified, and refreshes the views and the object
 * list.
 */
#include "main/OrderCommands.h"

#include "AdTemplate/ObjectOrder.h"
#include "TemplateHost.h"
#include "resource.h"

namespace {

struct OrderItem {
    int nId;
    OrderMove nMove;
    const char *szLabel;  // the undo step's
};

// Each row ties a menu id to its move and to the label of its undo step. Run and UpdateMenu both
// read this table, so an order command exists only as a row here.
const OrderItem kOrderItems[] = {
    {IDM_ORDER_TOFRONT, ORDER_TO_FRONT, "Bring to Front"},
    {IDM_ORDER_FORWARD, ORDER_FORWARD, "Bring Forward"},
    {IDM_ORDER_BACKWARD, ORDER_BACKWARD, "Send Backward"},
    {IDM_ORDER_TOBACK, ORDER_TO_BACK, "Send to Back"},
};

const OrderItem *FindOrderItem(int nId)
{
    for (const OrderItem &item : kOrderItems)
        if (item.nId == nId)
            return &item;
    return nullptr;
}

}  // namespace

bool OrderCommands::IsOrderCommand(int nId)
{
    return FindOrderItem(nId) != nullptr;
}

bool OrderCommands::Run(int nId, bool bEditPageShown)
{
    const OrderItem *pItem = FindOrderItem(nId);
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    if (!pItem || !bEditPageShown || !CanMoveCurrent(pTemplate, pItem->nMove))
        return false;
    // A change of the list's order is not a change of one object alone.
    ChangeScope change(m_pHost);
    // A move that fails after the scope opened returns before Commit, so no step is committed
    // under the label.
    if (!MoveCurrent(pTemplate, pItem->nMove))
        return false;
    change.Commit(pItem->szLabel);
    m_pHost->SetModified(true, false);
    m_pHost->RefreshViews();
    // The object list shows objects in list order, so it is refilled once the order has changed.
    m_pHost->FillObjectList();
    return true;
}

void OrderCommands::UpdateMenu(HMENU hMenu, bool bEditPageShown)
{
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    for (const OrderItem &item : kOrderItems) {
        // GetMenuState answers -1 for an id the menu does not have; such ids are skipped, not
        // added.
        if (GetMenuState(hMenu, item.nId, MF_BYCOMMAND) == static_cast<UINT>(-1))
            continue;
        const bool bCan = bEditPageShown && CanMoveCurrent(pTemplate, item.nMove);
        EnableMenuItem(hMenu, item.nId, MF_BYCOMMAND | (bCan ? MF_ENABLED : MF_GRAYED));
    }
}
