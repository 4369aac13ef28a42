#pragma once
#include <vector>

class AdObj;
class AdSenseTemplate;

// The four ways an object changes its place among the ornaments, which draw in list order:
// the last one drawn is in front.
enum OrderMove { ORDER_TO_FRONT, ORDER_FORWARD, ORDER_BACKWARD, ORDER_TO_BACK };

// Moves pObj within order by one of the moves. The ad unit (pFixed) is drawn above
// everything whatever its place, so it keeps its own list place and is never stepped over
// as if it were one of the ornaments: Bring Forward always passes one ornament. False, and
// order unchanged, when pObj is not in order, is pFixed, or is already at that end.
bool MoveInOrder(std::vector<AdObj *> &order, const AdObj *pObj, const AdObj *pFixed,
                 OrderMove nMove);

// Whether the move would change anything for the template's current object.
bool CanMoveCurrent(AdSenseTemplate *pTemplate, OrderMove nMove);
// Moves the template's current object; false when nothing changed.
bool MoveCurrent(AdSenseTemplate *pTemplate, OrderMove nMove);
