#include "AdTemplate/PictureScaling.h"

#include "misc/GdiScope.h"
#include "misc/GdiUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Resampled parts kept, and the most pixels one may hold: a screenful with its margins fits
// on screens up to 2560 x 1600; beyond, each paint resamples what shows.
const int KEPT_PART_COUNT = 6;
const long long KEPT_PART_BYTES = 32LL * 1024 * 1024;
const int WEIGHT_ONE = 1 << 12;

struct Tap {
    int nIndex;
    int nWeight;  // out of WEIGHT_ONE
};

// The source pixels that make destination pixels [nFrom, nTo) along one axis of nSource
// pixels stretched to nDest: offsets into taps, nFrom first, with one more at the end.
struct AxisTaps {
    std::vector<Tap> taps;
    std::vector<size_t> starts;
};

void AddTap(std::vector<Tap> &taps, int nIndex, double dWeight)
{
    const int nWeight = static_cast<int>(std::lround(dWeight * WEIGHT_ONE));
    if (nWeight > 0)
        taps.push_back(Tap{nIndex, nWeight});
}

AxisTaps MakeTaps(int nSource, int nDest, int nFrom, int nTo)
{
    AxisTaps axis;
    const double dRatio = (double)nSource / nDest;  // source pixels per destination pixel
    for (int d = nFrom; d < nTo; ++d) {
        axis.starts.push_back(axis.taps.size());
        if (dRatio <= 1.0) {
            // Enlarging: between the two source pixels whose centres surround this one's.
            const double c = (d + 0.5) * dRatio - 0.5;
            const int i = static_cast<int>(std::floor(c));
            const double f = c - i;
            AddTap(axis.taps, std::clamp(i, 0, nSource - 1), 1.0 - f);
            AddTap(axis.taps, std::clamp(i + 1, 0, nSource - 1), f);
        } else {
            // Shrinking: every source pixel the destination pixel covers, by how much.
            const double a = d * dRatio, b = (d + 1) * dRatio;
            for (int i = static_cast<int>(a); i < nSource && i < b; ++i)
                AddTap(axis.taps, i,
                       (std::min<double>(b, i + 1) - std::max<double>(a, i)) / dRatio);
        }
    }
    axis.starts.push_back(axis.taps.size());
    return axis;
}

struct Pixels {
    const BYTE *pBits = nullptr;
    int nWidth = 0, nHeight = 0;
    long nStride = 0;  // bytes from one row to the next, negative for a bottom-up bitmap

    const BYTE *Row(int y) const { return pBits + nStride * y; }
};

bool ReadPixels(HBITMAP hBitmap, Pixels *pOut)
{
    DIBSECTION ds = {};
    if (!hBitmap || GetObject(hBitmap, sizeof ds, &ds) != sizeof ds || !ds.dsBm.bmBits ||
        ds.dsBm.bmBitsPixel != 32 || ds.dsBm.bmWidth <= 0 || ds.dsBm.bmHeight <= 0)
        return false;
    pOut->nWidth = ds.dsBm.bmWidth;
    pOut->nHeight = ds.dsBm.bmHeight;
    const long nRow = ds.dsBm.bmWidthBytes;
    const BYTE *pFirst = static_cast<const BYTE *>(ds.dsBm.bmBits);
    if (ds.dsBmih.biHeight > 0) {
        pOut->pBits = pFirst + nRow * (pOut->nHeight - 1);
        pOut->nStride = -nRow;
    } else {
        pOut->pBits = pFirst;
        pOut->nStride = nRow;
    }
    return true;
}

HBITMAP MakeDib(HDC hLike, int nWidth, int nHeight, DWORD **ppBits)
{
    void *pBits = nullptr;
    HBITMAP hBitmap = CreateDib32(hLike, nWidth, nHeight, &pBits);
    *ppBits = static_cast<DWORD *>(pBits);
    return hBitmap;
}

// Fills the nWidth x nHeight top-down pixels pOut with the part (nLeft, nTop) onwards of
// the source stretched to nDestW x nDestH: first down the columns into one row, then
// along it, so the memory needed is one row whatever the sizes.
void Resample(const Pixels &src, int nDestW, int nDestH, int nLeft, int nTop, int nWidth,
              int nHeight, DWORD *pOut)
{
    const AxisTaps cols = MakeTaps(src.nWidth, nDestW, nLeft, nLeft + nWidth);
    const AxisTaps rows = MakeTaps(src.nHeight, nDestH, nTop, nTop + nHeight);
    const int nColFirst = cols.taps.empty() ? 0 : cols.taps.front().nIndex;
    const int nColLast = cols.taps.empty() ? -1 : cols.taps.back().nIndex;
    const int nSpan = nColLast - nColFirst + 1;
    std::vector<unsigned> row(static_cast<size_t>(std::max(nSpan, 0)) * 3);
    for (int y = 0; y < nHeight; ++y) {
        std::fill(row.begin(), row.end(), 0u);
        for (size_t t = rows.starts[y]; t < rows.starts[y + 1]; ++t) {
            const BYTE *p = src.Row(rows.taps[t].nIndex) + 4 * nColFirst;
            const unsigned w = rows.taps[t].nWeight;
            for (int i = 0; i < nSpan; ++i, p += 4) {
                row[3 * i] += p[0] * w;
                row[3 * i + 1] += p[1] * w;
                row[3 * i + 2] += p[2] * w;
            }
        }
        DWORD *pDest = pOut + (size_t)y * nWidth;
        for (int x = 0; x < nWidth; ++x) {
            unsigned long long sum[3] = {0, 0, 0};
            for (size_t t = cols.starts[x]; t < cols.starts[x + 1]; ++t) {
                const unsigned *q = &row[3 * (cols.taps[t].nIndex - nColFirst)];
                const unsigned w = cols.taps[t].nWeight;
                sum[0] += (unsigned long long)q[0] * w;
                sum[1] += (unsigned long long)q[1] * w;
                sum[2] += (unsigned long long)q[2] * w;
            }
            const unsigned long long nScale = (unsigned long long)WEIGHT_ONE * WEIGHT_ONE;
            auto channel = [&](int c) {
                return (DWORD)std::min<unsigned long long>(255, (sum[c] + nScale / 2) / nScale);
            };
            pDest[x] = channel(0) | (channel(1) << 8) | (channel(2) << 16) | 0xFF000000u;
        }
    }
}

// The part of rcDest inside hDC's clip box, or false when none of it shows.
bool VisiblePart(HDC hDC, const RECT &rcDest, RECT *pOut)
{
    RECT rcClip;
    if (GetClipBox(hDC, &rcClip) == ERROR)
        rcClip = rcDest;
    return IntersectRect(pOut, &rcDest, &rcClip) != FALSE;
}

bool BlitBitmap(HDC hDC, int x, int y, int nWidth, int nHeight, HBITMAP hBitmap, int sx, int sy)
{
    gdi::MemoryDC memDC(hDC);
    if (!memDC.Get())
        return false;
    gdi::SelectScope select(memDC.Get(), hBitmap);
    return BitBlt(hDC, x, y, nWidth, nHeight, memDC.Get(), sx, sy, SRCCOPY) != FALSE;
}

// A part of one source bitmap resampled to one size: the part that showed, with a margin
// round it so that the next steps of a drag or a scroll find what they need already there.
struct KeptPart {
    HBITMAP hSource = nullptr;
    int nWidth = 0, nHeight = 0;  // the whole picture at the zoom
    RECT rcKept = {0, 0, 0, 0};   // the part kept, in the scaled picture's pixels
    unsigned nLastUse = 0;
    std::unique_ptr<gdi::GdiObject<HBITMAP>> scaled;

    bool Holds(HBITMAP hFrom, int w, int h, const RECT &rcNeeded) const
    {
        RECT rcInside;
        return scaled && hSource == hFrom && nWidth == w && nHeight == h &&
               IntersectRect(&rcInside, &rcNeeded, &rcKept) && EqualRect(&rcInside, &rcNeeded);
    }
};

// A few parts, the least recently used making way: enough for the pictures on screen and
// for a drag whose auto-scroll swings the view between two places.
class KeptParts {
public:
    KeptPart *Find(HBITMAP hSource, int w, int h, const RECT &rcNeeded)
    {
        for (KeptPart &part : m_parts)
            if (part.Holds(hSource, w, h, rcNeeded)) {
                part.nLastUse = ++m_nClock;
                return &part;
            }
        return nullptr;
    }
    KeptPart &Oldest()
    {
        KeptPart *pOldest = &m_parts[0];
        for (KeptPart &part : m_parts)
            if (part.nLastUse < pOldest->nLastUse)
                pOldest = &part;
        pOldest->nLastUse = ++m_nClock;
        return *pOldest;
    }
    void Forget(HBITMAP hSource)
    {
        for (KeptPart &part : m_parts)
            if (!hSource || part.hSource == hSource)
                part = KeptPart();
    }

private:
    KeptPart m_parts[KEPT_PART_COUNT];
    unsigned m_nClock = 0;
};

KeptParts &TheKeptParts()
{
    static KeptParts parts;
    return parts;
}

// The part of the scaled picture to keep round rcNeeded: a margin of a third of the
// screen's size or more on every side, within the picture and the budget.
bool PartToKeep(const RECT &rcNeeded, int nWidth, int nHeight, RECT *pOut)
{
    const int nMarginX = std::max(256, GetSystemMetrics(SM_CXSCREEN) / 3);
    const int nMarginY = std::max(256, GetSystemMetrics(SM_CYSCREEN) / 3);
    RECT rc = rcNeeded;
    InflateRect(&rc, nMarginX, nMarginY);
    const RECT rcPicture = {0, 0, nWidth, nHeight};
    if (!IntersectRect(pOut, &rc, &rcPicture))
        return false;
    return (long long)(pOut->right - pOut->left) * (pOut->bottom - pOut->top) * 4 <=
           KEPT_PART_BYTES;
}

}  // namespace

bool DrawScaledPicture(HDC hDC, HBITMAP hSource, const RECT &rcDest)
{
    Pixels src;
    const long long nDestW = (long long)rcDest.right - rcDest.left;
    const long long nDestH = (long long)rcDest.bottom - rcDest.top;
    RECT rcShown;
    if (!ReadPixels(hSource, &src) || nDestW <= 0 || nDestH <= 0 || nDestW > INT_MAX ||
        nDestH > INT_MAX || !VisiblePart(hDC, rcDest, &rcShown))
        return false;
    const int nWidth = rcShown.right - rcShown.left, nHeight = rcShown.bottom - rcShown.top;
    DWORD *pBits = nullptr;
    gdi::GdiObject<HBITMAP> part(MakeDib(hDC, nWidth, nHeight, &pBits));
    if (!part.Get())
        return false;
    Resample(src, (int)nDestW, (int)nDestH, rcShown.left - rcDest.left, rcShown.top - rcDest.top,
             nWidth, nHeight, pBits);
    GdiFlush();
    return BlitBitmap(hDC, rcShown.left, rcShown.top, nWidth, nHeight, part.Get(), 0, 0);
}

bool DrawScaledPictureKept(HDC hDC, HBITMAP hSource, const RECT &rcDest)
{
    const long long nDestW = (long long)rcDest.right - rcDest.left;
    const long long nDestH = (long long)rcDest.bottom - rcDest.top;
    RECT rcShown;
    if (nDestW <= 0 || nDestH <= 0 || nDestW > INT_MAX || nDestH > INT_MAX)
        return false;
    if (!VisiblePart(hDC, rcDest, &rcShown))
        return true;
    const int w = static_cast<int>(nDestW), h = static_cast<int>(nDestH);
    // What shows, in the scaled picture's own pixels.
    RECT rcNeeded = rcShown;
    OffsetRect(&rcNeeded, -rcDest.left, -rcDest.top);
    KeptPart *pPart = TheKeptParts().Find(hSource, w, h, rcNeeded);
    if (!pPart) {
        Pixels src;
        RECT rcPart;
        if (!ReadPixels(hSource, &src) || !PartToKeep(rcNeeded, w, h, &rcPart))
            return DrawScaledPicture(hDC, hSource, rcDest);
        const int nPartW = rcPart.right - rcPart.left, nPartH = rcPart.bottom - rcPart.top;
        DWORD *pBits = nullptr;
        auto scaled =
            std::make_unique<gdi::GdiObject<HBITMAP>>(MakeDib(hDC, nPartW, nPartH, &pBits));
        if (!scaled->Get())
            return DrawScaledPicture(hDC, hSource, rcDest);
        Resample(src, w, h, rcPart.left, rcPart.top, nPartW, nPartH, pBits);
        GdiFlush();
        pPart = &TheKeptParts().Oldest();
        pPart->scaled = std::move(scaled);
        pPart->hSource = hSource;
        pPart->nWidth = w;
        pPart->nHeight = h;
        pPart->rcKept = rcPart;
    }
    return BlitBitmap(hDC, rcShown.left, rcShown.top, rcShown.right - rcShown.left,
                      rcShown.bottom - rcShown.top, pPart->scaled->Get(),
                      rcNeeded.left - pPart->rcKept.left, rcNeeded.top - pPart->rcKept.top);
}

void ForgetScaledPicture(HBITMAP hSource)
{
    TheKeptParts().Forget(hSource);
}
