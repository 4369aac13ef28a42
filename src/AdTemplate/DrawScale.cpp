/*
 * Puts a zoom into a device context through GDI's world transform and lets parts of the drawing
 * work around it. ScaledDrawing sets the scale and origin. The other scopes use ReadScale to find
 * whether a scale is in force: DeviceSpace sets it aside to draw in device pixels, StrokePen swaps
 * in a patterned geometric pen, and ScaledStroke shifts the transform half a template pixel. Each
 * scope restores what it changed when it ends, so inner scopes must end before the ScaledDrawing
 * that set the scale.
 */
#include "AdTemplate/DrawScale.h"

#include "misc/IntMath.h"

#include <cmath>

namespace {

// A scaling transform is in force (the canvases set nothing else).
bool ReadScale(HDC hDC, XFORM *pXf)
{
    if (!hDC || GetGraphicsMode(hDC) != GM_ADVANCED || !GetWorldTransform(hDC, pXf))
        return false;
    // Only these four fields are compared, because the scale and origin are the only ones
    // ScaledDrawing sets.
    return pXf->eM11 != 1.0f || pXf->eM22 != 1.0f || pXf->eDx != 0.0f || pXf->eDy != 0.0f;
}

// GDI rounds a transformed coordinate to the nearest pixel, halves upwards.
int RoundToPixel(double v)
{
    // Example: 2.5 rounds to 3 and -2.5 to -2. The result is clamped to int range.
    return ClampToInt(static_cast<long long>(std::floor(v + 0.5)));
}

}  // namespace

ScaledDrawing::ScaledDrawing(HDC hDC, int nZoom, int nOriginX, int nOriginY) : m_hDC(hDC)
{
    // A zero or negative zoom also leaves the DC untouched, with m_bScaled false.
    if (!hDC || nZoom == 100 || nZoom <= 0)
        return;
    const float fScale = nZoom / 100.0f;
    const XFORM xf = {
        fScale, 0, 0, fScale, static_cast<float>(nOriginX), static_cast<float>(nOriginY)};
    // SetWorldTransform works only in the advanced mode. If the transform still fails, the mode is
    // put back so the DC is left as it was found.
    if (!SetGraphicsMode(hDC, GM_ADVANCED))
        return;
    m_bScaled = SetWorldTransform(hDC, &xf) != FALSE;
    if (!m_bScaled)
        SetGraphicsMode(hDC, GM_COMPATIBLE);
}

ScaledDrawing::~ScaledDrawing()
{
    // Nothing was changed when no scale was set.
    if (!m_bScaled)
        return;
    // The compatible mode can only come back once the transform is the identity again.
    ModifyWorldTransform(m_hDC, nullptr, MWT_IDENTITY);
    SetGraphicsMode(m_hDC, GM_COMPATIBLE);
}

DeviceSpace::DeviceSpace(HDC hDC) : m_hDC(hDC)
{
    m_bScaled = ReadScale(hDC, &m_xf);
    if (m_bScaled)
        ModifyWorldTransform(hDC, nullptr, MWT_IDENTITY);
}

DeviceSpace::~DeviceSpace()
{
    if (m_bScaled)
        SetWorldTransform(m_hDC, &m_xf);
}

int DeviceSpace::MapX(int x) const
{
    // Example: zoom 150 with origin (20, 10) maps x = 100 to 100 * 1.5 + 20 = 170.
    return m_bScaled ? RoundToPixel((double)x * m_xf.eM11 + m_xf.eDx) : x;
}

int DeviceSpace::MapY(int y) const
{
    return m_bScaled ? RoundToPixel((double)y * m_xf.eM22 + m_xf.eDy) : y;
}

POINT DeviceSpace::Map(POINT pt) const
{
    POINT out = {MapX(pt.x), MapY(pt.y)};
    return out;
}

RECT DeviceSpace::Map(const RECT &rc) const
{
    RECT out = {MapX(rc.left), MapY(rc.top), MapX(rc.right), MapY(rc.bottom)};
    return out;
}

StrokePen::StrokePen(HDC hDC, HPEN hOwn, int nPenStyle, int nWidth, COLORREF cr) : m_hDC(hDC)
{
    // The patterns GDI gives a one-pixel pen of each style.
    static const DWORD kDash[] = {18, 6}, kDot[] = {3, 3}, kDashDot[] = {9, 6, 3, 6},
                       kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    const DWORD *pPattern = nullptr;
    DWORD nCount = 0;
    switch (nPenStyle) {
    case PS_DASH: pPattern = kDash, nCount = 2; break;
    case PS_DOT: pPattern = kDot, nCount = 2; break;
    case PS_DASHDOT: pPattern = kDashDot, nCount = 4; break;
    case PS_DASHDOTDOT: pPattern = kDashDotDot, nCount = 6; break;
    default: break;
    }
    XFORM xf;
    // A wider pen draws solid whatever its style, at 1:1 too.
    if (pPattern && nWidth <= 1 && ReadScale(hDC, &xf)) {
        const LOGBRUSH lb = {BS_SOLID, cr, 0};
        m_hScaled = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_MITER, 1,
                                 &lb, nCount, pPattern);
    }
    HGDIOBJ hPen = m_hScaled ? m_hScaled : hOwn;
    // With neither pen present nothing is selected, and the destructor then selects nothing back.
    m_hOld = hPen ? SelectObject(hDC, hPen) : nullptr;
}

StrokePen::~StrokePen()
{
    // The old pen goes back first, so the pen being deleted is no longer selected.
    if (m_hOld)
        SelectObject(m_hDC, m_hOld);
    if (m_hScaled)
        DeleteObject(m_hScaled);
}

ScaledStroke::ScaledStroke(HDC hDC) : m_hDC(hDC)
{
    m_bScaled = ReadScale(hDC, &m_xf);
    if (!m_bScaled)
        return;
    XFORM shifted = m_xf;
    // At zoom 200 eM11 is 2, so the shift is one device pixel, half a template pixel.
    shifted.eDx += m_xf.eM11 / 2;
    shifted.eDy += m_xf.eM22 / 2;
    SetWorldTransform(hDC, &shifted);
}

ScaledStroke::~ScaledStroke()
{
    if (m_bScaled)
        SetWorldTransform(m_hDC, &m_xf);
}
