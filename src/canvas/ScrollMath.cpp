/*
 * Arithmetic behind the canvases' scroll bars: where a scroll request leads, the range and clamped
 * position for a given content length, and the offset of the first ruler tick.
 */
#include "canvas/ScrollMath.h"

#include <windows.h>

#include <climits>

namespace canvas {

const int PAGE_STEP = 200;

int ScrollRequestPos(int nRequest, int nPos, int nMax, int nThumb, int nLineStep)
{
    switch (nRequest) {
    // Steps stop at 0: with nPos 15 and a step of 20 the result is 0, not -5.
    case SB_LINEUP: return nPos > nLineStep ? nPos - nLineStep : (nPos > 0 ? 0 : nPos);
    case SB_LINEDOWN:
        // The same near the end: nPos 95, nMax 100, step 20 gives 100.
        return nPos < nMax - nLineStep ? nPos + nLineStep : (nPos < nMax ? nMax : nPos);
    case SB_PAGEUP: return nPos > PAGE_STEP ? nPos - PAGE_STEP : 0;
    case SB_PAGEDOWN: return nPos < nMax - PAGE_STEP ? nPos + PAGE_STEP : nMax;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return nThumb;
    case SB_TOP: return 0;
    case SB_BOTTOM: return nMax;
    default: return nPos;
    }
}

ScrollFit FitScroll(int nClient, int nReserved, int nContent, int nPos)
{
    ScrollFit fit = {};
    // 64-bit on the way: a damaged template may reach the ends of the int range.
    long long nMax = (long long)nContent - nClient + nReserved;
    // Content that fits leaves bBar false, nMax 0 and nPos 0.
    if (nMax > 0) {
        fit.bBar = true;
        fit.nMax = nMax > INT_MAX ? INT_MAX : (int)nMax;
        fit.nPos = nPos > fit.nMax ? fit.nMax : nPos;
    }
    return fit;
}

int FirstTickOffset(int nScroll)
{
    // nScroll 23 leaves 3, so the next tick is 7 pixels on; 30 gives 0.
    int r = nScroll % 10;
    return r < 1 ? 0 : 10 - r;
}

}  // namespace canvas
