#include "AdTemplate/CopyPlacement.h"

#include <algorithm>

#include "misc/IntMath.h"

namespace {

// v within [lo, hi - nSize], and never below lo when the size does not fit.
int Hold(int v, int lo, int hi, int nSize)
{
    const int nMost = ClampToInt(static_cast<long long>(hi) - nSize);
    return std::max(lo, std::min(v, nMost));
}

bool IsTaken(const std::vector<POINT> &taken, POINT pt)
{
    return std::any_of(taken.begin(), taken.end(),
                       [&](const POINT &p) { return p.x == pt.x && p.y == pt.y; });
}

}  // namespace

POINT PlaceCopy(const RECT &rcSource, const RECT &rcView, const std::vector<POINT> &taken)
{
    const int cx = std::max(0, ClampToInt(static_cast<long long>(rcSource.right) - rcSource.left));
    const int cy = std::max(0, ClampToInt(static_cast<long long>(rcSource.bottom) - rcSource.top));
    POINT pt = {rcSource.left, rcSource.top};
    // Every taken place can push the copy one step on, no more.
    for (size_t i = 0; i <= taken.size(); ++i) {
        const POINT next = {Hold(AddClamped(pt.x, kCopyStep), rcView.left, rcView.right, cx),
                            Hold(AddClamped(pt.y, kCopyStep), rcView.top, rcView.bottom, cy)};
        const bool bHeld = i > 0 && next.x == pt.x && next.y == pt.y;
        pt = next;
        if (bHeld || !IsTaken(taken, pt))
            break;
    }
    return pt;
}
