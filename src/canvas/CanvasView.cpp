/*
 * Turns mouse wheel deltas into whole zoom notches or scroll pixels. Each WheelNotches object
 * keeps the part of a delta not yet used across calls, so small touchpad deltas add up.
 * WheelPixelsPerNotch gives the pixel count that AddPixels spreads over each notch.
 */
#include "canvas/CanvasView.h"

namespace canvas {

namespace {

const int LINE_PIXELS = 16;

}  // namespace

int WheelNotches::Add(int nDelta)
{
    m_nRest += nDelta;
    // Integer division truncates toward zero, so the rest keeps its sign. For example, -150 gives
    // -1 notch and a rest of -30.
    const int nNotches = m_nRest / WHEEL_DELTA;
    m_nRest -= nNotches * WHEEL_DELTA;
    return nNotches;
}

int WheelNotches::AddPixels(int nDelta, int nPixelsPerNotch)
{
    m_nRest += nDelta;
    // The rest is multiplied in 64 bits to avoid overflow. With 20 pixels a notch, a delta of 50
    // gives 1000/120 = 8 pixels. That spends 8*120/20 = 48 of the delta and leaves a rest of 2.
    const long long nPixels = (long long)m_nRest * nPixelsPerNotch / WHEEL_DELTA;
    m_nRest -= static_cast<int>(nPixels * WHEEL_DELTA / nPixelsPerNotch);
    return static_cast<int>(nPixels);
}

int WheelPixelsPerNotch(int nVisible)
{
    UINT nLines = 3;
    // If the query fails, the default of 3 lines stays.
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0);
    // "One screen at a time" in the mouse settings.
    if (nLines == WHEEL_PAGESCROLL)
        return nVisible > 1 ? nVisible : 1;
    // For example, the default 3 lines give 48 pixels a notch.
    return nLines ? static_cast<int>(nLines) * LINE_PIXELS : 0;
}

}  // namespace canvas
