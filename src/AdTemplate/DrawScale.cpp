#include "AdTemplate/DrawScale.h"

#include "misc/IntMath.h"

#include <cmath>

namespace {

// A scaling transform is in force (the canvases set nothing else).
bool ReadScale(HDC hDC, XFORM *pXf)
{
    if (!hDC || GetGraphicsMode(hDC) != GM_ADVANCED || !GetWorldTransform(hDC, pXf))
        return false;
    return pXf->eM11 != 1.0f || pXf->eM22 != 1.0f || pXf->eDx != 0.0f || pXf->eDy != 0.0f;
}

// GDI rounds a transformed coordinate to the nearest pixel, halves upwards.
int RoundToPixel(double v)
{
    return ClampToInt(static_cast<long long>(std::floor(v + 0.5)));
}

}  // namespace

ScaledDrawing::ScaledDrawing(HDC hDC, int nZoom, int nOriginX, int nOriginY) : m_hDC(hDC)
{
    if (!hDC || nZoom == 100 || nZoom <= 0)
        return;
    const float fScale = nZoom / 100.0f;
    const XFORM xf = {fScale, 0, 0, fScale, static_cast<float>(nOriginX),
                      static_cast<float>(nOriginY)};
    if (!SetGraphicsMode(hDC, GM_ADVANCED))
        return;
    m_bScaled = SetWorldTransform(hDC, &xf) != FALSE;
    if (!m_bScaled)
        SetGraphicsMode(hDC, GM_COMPATIBLE);
}

ScaledDrawing::~ScaledDrawing()
{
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

ScaledStroke::ScaledStroke(HDC hDC) : m_hDC(hDC)
{
    m_bScaled = ReadScale(hDC, &m_xf);
    if (!m_bScaled)
        return;
    XFORM shifted = m_xf;
    shifted.eDx += m_xf.eM11 / 2;
    shifted.eDy += m_xf.eM22 / 2;
    SetWorldTransform(hDC, &shifted);
}

ScaledStroke::~ScaledStroke()
{
    if (m_bScaled)
        SetWorldTransform(m_hDC, &m_xf);
}
