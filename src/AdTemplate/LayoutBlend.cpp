// Whether the ad unit stands out from what surrounds it: its colours, and the background
// picture right around it.
#include <stdlib.h>

#include "AdTemplate/AdSense.h"
#include "AdTemplate/LayoutCheck.h"
#include "AdTemplate/LayoutGeometry.h"
#include "AdTemplate/TemplateDraw.h"
#include "misc/GdiScope.h"
#include "misc/GdiUtil.h"

namespace {

// How wide a ring around the unit counts as right around it.
const int kRingWidth = 2;
// A unit this large is no real format: its surroundings are not drawn.
const long long kMaxRingPixels = 4096LL * 4096LL;

bool ChannelsAlike(COLORREF a, COLORREF b)
{
    return abs(GetRValue(a) - GetRValue(b)) <= kLayoutColorSlack &&
           abs(GetGValue(a) - GetGValue(b)) <= kLayoutColorSlack &&
           abs(GetBValue(a) - GetBValue(b)) <= kLayoutColorSlack;
}

// True when every pixel of the picture in the ring around rcUnit looks like crBorder; false
// when the ring lies wholly outside the picture (the page around it is unknown).
bool RingLooksLike(AdSenseTemplate *pTemplate, const RECT &rcUnit, COLORREF crBorder)
{
    RECT rcPicture;
    pTemplate->GetPictureRect(&rcPicture);
    RECT rcRing = rcUnit;
    InflateRect(&rcRing, kRingWidth, kRingWidth);
    RECT rcArea;
    if (!IntersectRect(&rcArea, &rcRing, &rcPicture))
        return false;
    const long long nWide = (long long)rcArea.right - rcArea.left;
    const long long nHigh = (long long)rcArea.bottom - rcArea.top;
    if (nWide * nHigh > kMaxRingPixels)
        return false;
    const int nWidth = static_cast<int>(nWide), nHeight = static_cast<int>(nHigh);

    void *pBits = nullptr;
    gdi::GdiObject<HBITMAP> bitmap(CreateDib32(nullptr, nWidth, nHeight, &pBits));
    gdi::MemoryDC dc(nullptr);
    if (!bitmap.Get() || !pBits || !dc.Get())
        return false;
    gdi::SelectScope select(dc.Get(), bitmap.Get());
    // As the exported picture: white, then the ornaments in file order.
    RECT rcFill = {0, 0, nWidth, nHeight};
    FillRect(dc.Get(), &rcFill, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawTemplateOrnaments(pTemplate, dc.Get(), -rcArea.left, -rcArea.top, true, DRAW_LIST_ORDER);
    GdiFlush();

    const DWORD *pPixels = static_cast<const DWORD *>(pBits);
    int nSeen = 0;
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x) {
            const POINT pt = {rcArea.left + x, rcArea.top + y};
            if (PtInRect(&rcUnit, pt))
                continue;
            const DWORD dwPixel = pPixels[(size_t)y * nWidth + x];  // 0x00RRGGBB
            const COLORREF cr = RGB((dwPixel >> 16) & 0xFF, (dwPixel >> 8) & 0xFF, dwPixel & 0xFF);
            if (!ChannelsAlike(cr, crBorder))
                return false;
            ++nSeen;
        }
    return nSeen > 0;
}

}  // namespace

bool AdUnitBlendsIn(AdSenseTemplate *pTemplate)
{
    AdSense *pAdUnit = pTemplate ? pTemplate->GetAdSense() : nullptr;
    if (!pAdUnit)
        return false;
    const AdSenseInfo &info = *pAdUnit->GetInfo();
    if (!ChannelsAlike(info.crBorder, info.crBG))
        return false;
    return RingLooksLike(pTemplate, layoutgeo::Normalized(*pAdUnit->GetPos()), info.crBorder);
}
