/*
 * Blends a 32-bit source image onto a 24- or 32-bit one, using each source pixel's alpha scaled by
 * an opacity percentage. BlendFrom clips the destination rectangle to the image, then blends
 * either one to one, stepping source and destination together, or scaled, through row and column
 * tables that MakeLookup builds once. Only the first three bytes of a destination pixel change.
 */
#include "FCImageDraw.h"
#include "FCObjImage.h"

#include <new>

// Each channel moves toward the source by alpha/255 of the gap: destination 100, source 200 and
// alpha 128 give 100 + 100*128/255 = 150. Alpha 0 keeps the destination and 255 copies the source.
void BlendPixel(BYTE *pDest, const BYTE *pSrc, int nAlpha)
{
    if (nAlpha == 255) {
        pDest[0] = pSrc[0];
        pDest[1] = pSrc[1];
        pDest[2] = pSrc[2];
    } else if (nAlpha != 0) {
        for (int i = 0; i < 3; i++)
            pDest[i] = static_cast<BYTE>(pDest[i] + (pSrc[i] - pDest[i]) * nAlpha / 255);
    }
}

namespace {

// Effective alpha of one source pixel: its own alpha scaled by the opacity percentage.
inline int ScaledAlpha(const BYTE *pSrc, int nPercent)
{
    // Example: 50 percent of alpha 200 gives 100.
    return nPercent == 100 ? pSrc[3] : nPercent * pSrc[3] / 100;
}

// The scaled path looks up each destination row and column once, so the inner loop
// holds no division. Extents are 64-bit: a destination rectangle may span the whole int range.
void MakeLookup(int *pTable, int nFrom, int nTo, long long nDestStart, long long nDestExtent,
                long long nSrcStart, long long nSrcExtent)
{
    // Example: a destination 200 wide from 0 and a source 100 wide from 0 map column 150 to 0 +
    // 100*150/200 = 75. Only the clipped indices are filled, each in slot i - nFrom.
    for (int i = nFrom; i < nTo; i++)
        pTable[i - nFrom] =
            static_cast<int>(nSrcStart + nSrcExtent * (i - nDestStart) / nDestExtent);
}

}  // namespace

void FCObjImage::BlendFrom(const FCObjImage &src, const RECT &rcDest, const RECT &rcSrc,
                           int nPercent)
{
    if (nPercent == 0)
        return;
    RECT rcImage = {0, 0, Width(), Height()};
    RECT rcClip;
    // An empty intersection, which includes an empty destination rectangle, draws nothing, so
    // every width used later is positive.
    if (!IntersectRect(&rcClip, &rcDest, &rcImage))
        return;
    if (!HasPixels() || ColorBits() < 24 || !src.HasPixels() || src.ColorBits() != 32)
        return;
    // An empty source rectangle would have no pixel to look up.
    if (rcSrc.left < 0 || rcSrc.top < 0 || rcSrc.right > src.Width() ||
        rcSrc.bottom > src.Height() || rcSrc.left >= rcSrc.right || rcSrc.top >= rcSrc.bottom)
        return;
    if (nPercent < 0)
        nPercent = 0;
    if (nPercent > 100)
        nPercent = 100;

    const long long nDestWidth = static_cast<long long>(rcDest.right) - rcDest.left;
    const long long nDestHeight = static_cast<long long>(rcDest.bottom) - rcDest.top;
    const long long nSrcWidth = rcSrc.right - rcSrc.left;
    const long long nSrcHeight = rcSrc.bottom - rcSrc.top;
    const int nClipWidth = rcClip.right - rcClip.left;
    const int nClipHeight = rcClip.bottom - rcClip.top;
    const int nDestStep = ColorBits() / 8;

    if (nDestWidth == nSrcWidth && nDestHeight == nSrcHeight) {
        for (int y = rcClip.top; y < rcClip.bottom; y++) {
            BYTE *pDest = PixelAt(rcClip.left, y);
            // The clip's offset into the destination becomes the same offset into the source:
            // rcDest.left of -10 clipped to 0 starts 10 columns into rcSrc.
            const BYTE *pSrc = src.PixelAt(static_cast<int>(rcSrc.left + rcClip.left - rcDest.left),
                                           static_cast<int>(rcSrc.top + y - rcDest.top));
            for (int x = 0; x < nClipWidth; x++, pDest += nDestStep, pSrc += 4)
                BlendPixel(pDest, pSrc, ScaledAlpha(pSrc, nPercent));
        }
        return;
    }

    int *pRows = new (std::nothrow) int[nClipHeight];
    int *pColumns = new (std::nothrow) int[nClipWidth];
    // When either table cannot be allocated, nothing is drawn; delete[] of a null pointer does
    // nothing.
    if (pRows && pColumns) {
        MakeLookup(pRows, rcClip.top, rcClip.bottom, rcDest.top, nDestHeight, rcSrc.top,
                   nSrcHeight);
        MakeLookup(pColumns, rcClip.left, rcClip.right, rcDest.left, nDestWidth, rcSrc.left,
                   nSrcWidth);
        for (int y = 0; y < nClipHeight; y++) {
            BYTE *pDest = PixelAt(rcClip.left, rcClip.top + y);
            BYTE *pSrcRow = src.PixelAt(0, pRows[y]);
            for (int x = 0; x < nClipWidth; x++, pDest += nDestStep) {
                const BYTE *pSrc = pSrcRow + pColumns[x] * 4;
                BlendPixel(pDest, pSrc, ScaledAlpha(pSrc, nPercent));
            }
        }
    }
    delete[] pRows;
    delete[] pColumns;
}
