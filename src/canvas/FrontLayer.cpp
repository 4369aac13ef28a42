/*
 * Blends the kept front objects over part of a DC. Cover first calls Make to hold three 32-bit
 * DIBs of the requested size. When the scene key differs or the layers are stale, Draw paints the
 * objects over white and over black. Cover then narrows the rectangle to the pixels those objects
 * touched and copies that area of hDC into the work bitmap. It blends each colour channel there
 * and blits the area back. m_bValid and m_key are the shared state that decides whether to redraw;
 * Forget only clears m_bValid.
 */
#include "canvas/FrontLayer.h"

#include <stdint.h>

#include "misc/GdiScope.h"
#include "misc/GdiUtil.h"

namespace canvas {

namespace {

// What shows through a channel is (white - black) / 255 of the background; what the objects
// add is the value drawn over black.
inline unsigned char Lay(unsigned char nBelow, unsigned char nOnWhite, unsigned char nOnBlack)
{
    // Over-white no brighter than over-black means nothing shows through, so the drawn colour
    // stands as it is.
    if (nOnWhite <= nOnBlack)
        return nOnBlack;
    // Rounded share of the background: onWhite 200, onBlack 50 and below 100 give 50 + (100 * 150
    // + 127) / 255 = 109.
    return static_cast<unsigned char>(nOnBlack + (nBelow * (nOnWhite - nOnBlack) + 127) / 255);
}

}  // namespace

FrontLayer::~FrontLayer()
{
    Free();
}

void FrontLayer::Free()
{
    for (Layer *p : {&m_onWhite, &m_onBlack, &m_work}) {
        if (p->hBitmap)
            DeleteObject(p->hBitmap);
        *p = Layer();
    }
    m_nWidth = m_nHeight = 0;
    m_bValid = false;
}

bool FrontLayer::Make(HDC hDC, int nWidth, int nHeight)
{
    // At the same size the bitmaps and their drawn content are reused; m_bValid is left as it is.
    if (m_onWhite.hBitmap && m_nWidth == nWidth && m_nHeight == nHeight)
        return true;
    // Free clears m_bValid, so a new size always makes Cover redraw both layers.
    Free();
    for (Layer *p : {&m_onWhite, &m_onBlack, &m_work}) {
        void *pBits = nullptr;
        p->hBitmap = CreateDib32(hDC, nWidth, nHeight, &pBits);
        p->pBits = static_cast<unsigned char *>(pBits);
        if (!p->hBitmap) {
            // A later failure also releases the bitmaps already made, so no half-set layers
            // remain.
            Free();
            return false;
        }
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    return true;
}

bool FrontLayer::Draw(HDC hDC, const DrawFront &drawFront)
{
    gdi::MemoryDC memDC(hDC);
    if (!memDC.Get())
        return false;
    const RECT rcAll = {0, 0, m_nWidth, m_nHeight};
    const int brushes[] = {WHITE_BRUSH, BLACK_BRUSH};
    const Layer *layers[] = {&m_onWhite, &m_onBlack};
    // Each pass fills one layer with its background and then runs the same drawFront over it.
    for (int i = 0; i < 2; ++i) {
        gdi::SelectScope select(memDC.Get(), layers[i]->hBitmap);
        FillRect(memDC.Get(), &rcAll, static_cast<HBRUSH>(GetStockObject(brushes[i])));
        drawFront(memDC.Get());
    }
    // Waits for GDI to finish writing the DIB bits before ShrinkToDrawn and Cover read them
    // directly.
    GdiFlush();
    return true;
}

bool FrontLayer::Cover(HDC hDC, const RECT &rc, int nWidth, int nHeight, const SceneKey &key,
                       const DrawFront &drawFront)
{
    if (nWidth <= 0 || nHeight <= 0)
        return true;
    if (!Make(hDC, nWidth, nHeight))
        return false;
    if (!m_bValid || !(m_key == key)) {
        // Cleared before drawing, so a failed Draw leaves the layers marked stale for the next
        // call.
        m_bValid = false;
        if (!Draw(hDC, drawFront))
            return false;
        m_key = key;
        m_bValid = true;
    }
    RECT r;
    const RECT rcAll = {0, 0, m_nWidth, m_nHeight};
    // Returns true with nothing blended when rc misses the layer or no front pixel lies inside it.
    if (!IntersectRect(&r, &rc, &rcAll) || !ShrinkToDrawn(&r))
        return true;
    gdi::MemoryDC memDC(hDC);
    if (!memDC.Get())
        return false;
    gdi::SelectScope select(memDC.Get(), m_work.hBitmap);
    const int w = r.right - r.left, h = r.bottom - r.top;
    // Copies what lies below into m_work at the same coordinates, so the blend reads each
    // background pixel in place.
    if (!BitBlt(memDC.Get(), r.left, r.top, w, h, hDC, r.left, r.top, SRCCOPY))
        return false;
    GdiFlush();
    // Four bytes per pixel; only bytes 0 to 2 are blended, and the fourth keeps the copied value.
    const size_t nStride = static_cast<size_t>(m_nWidth) * 4;
    for (int y = r.top; y < r.bottom; ++y) {
        const size_t nRow = y * nStride + static_cast<size_t>(r.left) * 4;
        unsigned char *pBelow = m_work.pBits + nRow;
        const unsigned char *pWhite = m_onWhite.pBits + nRow, *pBlack = m_onBlack.pBits + nRow;
        for (int i = 0; i < w * 4; i += 4)
            for (int c = 0; c < 3; ++c)
                pBelow[i + c] = Lay(pBelow[i + c], pWhite[i + c], pBlack[i + c]);
    }
    // Only the narrowed rectangle goes back to hDC.
    return BitBlt(hDC, r.left, r.top, w, h, memDC.Get(), r.left, r.top, SRCCOPY) != FALSE;
}

// Narrows *prc to where an object in front drew: elsewhere the layer is white over white and
// black over black, and what lies below shows unchanged. A drag up to a neighbour then
// blends the strip where the two meet, not the dragged object's whole area (sixteen times
// larger at 400 %). False when nothing in front drew inside *prc.
bool FrontLayer::ShrinkToDrawn(RECT *prc) const
{
    const auto *pWhite = reinterpret_cast<const uint32_t *>(m_onWhite.pBits);
    const auto *pBlack = reinterpret_cast<const uint32_t *>(m_onBlack.pBits);
    // Starts inverted, for example {100, 50, 0, 0} for {0, 0, 100, 50}, so the first drawn pixel
    // sets every side and none leaves left >= right.
    RECT rcDrawn = {prc->right, prc->bottom, prc->left, prc->top};
    for (int y = prc->top; y < prc->bottom; ++y) {
        const size_t nRow = static_cast<size_t>(y) * static_cast<size_t>(m_nWidth);
        for (int x = prc->left; x < prc->right; ++x) {
            // Untouched pixels are white in one layer and black in the other; the top byte is
            // ignored.
            if ((pWhite[nRow + x] & 0xFFFFFF) == 0xFFFFFF && (pBlack[nRow + x] & 0xFFFFFF) == 0)
                continue;
            rcDrawn.left = x < rcDrawn.left ? x : rcDrawn.left;
            rcDrawn.right = x + 1 > rcDrawn.right ? x + 1 : rcDrawn.right;
            rcDrawn.top = y < rcDrawn.top ? y : rcDrawn.top;
            // Rows are scanned downward, so the last drawn row met is always the lowest.
            rcDrawn.bottom = y + 1;
        }
    }
    if (rcDrawn.left >= rcDrawn.right)
        return false;
    *prc = rcDrawn;
    return true;
}

void FrontLayer::Forget()
{
    // Keeps the bitmaps; the next Cover only redraws the layers into them.
    m_bValid = false;
}

}  // namespace canvas
