/*
 * Moves the template's current object among the ornaments while the ad unit keeps its own list
 * index. Both entry points copy the list in template order and run MoveInOrder on the copy.
 * MoveCurrent then hands the result to Reorder; CanMoveCurrent drops it, so the answer it gives
 * matches what MoveCurrent would do.
 */
#include "AdTemplate/ObjectOrder.h"

#include <algorithm>

#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"

bool MoveInOrder(std::vector<AdObj *> &order, const AdObj *pObj, const AdObj *pFixed,
                 OrderMove nMove)
{
    if (!pObj || pObj == pFixed)
        return false;
    // The ornaments alone, moved among themselves, then put back into the places they held.
    std::vector<size_t> places;
    std::vector<AdObj *> ornaments;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != pFixed) {
            places.push_back(i);
            ornaments.push_back(order[i]);
        }
    const auto found = std::find(ornaments.begin(), ornaments.end(), pObj);
    if (found == ornaments.end())
        return false;
    const size_t nAt = static_cast<size_t>(found - ornaments.begin());
    // found lies inside ornaments here, so the list is not empty and nLast cannot wrap.
    const size_t nLast = ornaments.size() - 1;
    size_t nTo = nAt;
    switch (nMove) {
    case ORDER_TO_FRONT: nTo = nLast; break;
    case ORDER_FORWARD: nTo = nAt < nLast ? nAt + 1 : nAt; break;
    case ORDER_BACKWARD: nTo = nAt > 0 ? nAt - 1 : nAt; break;
    case ORDER_TO_BACK: nTo = 0; break;
    }
    if (nTo == nAt)
        return false;
    // With order [A, U, B, C] and U fixed, moving A forward turns the ornaments [A, B, C] into [B,
    // A, C]. Written back into indices 0, 2 and 3, that gives [B, U, A, C]: A passes B, and U
    // stays at index 1.
    AdObj *pMoved = ornaments[nAt];
    ornaments.erase(ornaments.begin() + static_cast<std::ptrdiff_t>(nAt));
    ornaments.insert(ornaments.begin() + static_cast<std::ptrdiff_t>(nTo), pMoved);
    for (size_t i = 0; i < places.size(); ++i)
        order[places[i]] = ornaments[i];
    return true;
}

namespace {

std::vector<AdObj *> ListOrder(AdSenseTemplate *pTemplate)
{
    std::vector<AdObj *> order;
    order.reserve(pTemplate->GetCount());
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext())
        order.push_back(pObj);
    return order;
}

}  // namespace

bool CanMoveCurrent(AdSenseTemplate *pTemplate, OrderMove nMove)
{
    if (!pTemplate)
        return false;
    std::vector<AdObj *> order = ListOrder(pTemplate);
    return MoveInOrder(order, pTemplate->GetCurrent(), pTemplate->GetAdSense(), nMove);
}

bool MoveCurrent(AdSenseTemplate *pTemplate, OrderMove nMove)
{
    if (!pTemplate)
        return false;
    std::vector<AdObj *> order = ListOrder(pTemplate);
    if (!MoveInOrder(order, pTemplate->GetCurrent(), pTemplate->GetAdSense(), nMove))
        return false;
    // Returns whatever Reorder reports.
    return pTemplate->Reorder(order.data(), static_cast<unsigned>(order.size()));
}
