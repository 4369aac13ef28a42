/*
 * Keeps one memory DC and bitmap for painting across paints. Begin reuses them while the size
 * matches and saves the DC state. It then clips to the shown area. End restores that state and
 * copies the shown rectangle to the target. Free, also run by the destructor, restores the
 * original bitmap and deletes both objects.
 */
#include "canvas/PaintBuffer.h"

namespace canvas {

PaintBuffer::~PaintBuffer()
{
    Free();
}

void PaintBuffer::Free()
{
    if (!m_hMemDC)
        return;
    SelectObject(m_hMemDC, m_hOldBitmap);
    DeleteObject(m_hBitmap);
    DeleteDC(m_hMemDC);
    m_hMemDC = nullptr;
    m_hBitmap = nullptr;
    m_nWidth = m_nHeight = 0;
}

HDC PaintBuffer::Begin(HDC hTarget, int nWidth, int nHeight, const RECT &rcShown, HRGN hShown)
{
    if (!hTarget || nWidth <= 0 || nHeight <= 0)
        return nullptr;
    // A new size drops the old bitmap and its content.
    if (m_hMemDC && (nWidth != m_nWidth || nHeight != m_nHeight))
        Free();
    if (!m_hMemDC) {
        HDC hMemDC = CreateCompatibleDC(hTarget);
        HBITMAP hBitmap = hMemDC ? CreateCompatibleBitmap(hTarget, nWidth, nHeight) : nullptr;
        if (!hBitmap) {
            if (hMemDC)
                DeleteDC(hMemDC);
            return nullptr;
        }
        m_hMemDC = hMemDC;
        m_hBitmap = hBitmap;
        m_hOldBitmap = SelectObject(hMemDC, hBitmap);
        m_nWidth = nWidth;
        m_nHeight = nHeight;
    }
    // The state saved here is restored in End, undoing the clip and whatever the paint selected or
    // set.
    m_nSavedState = SaveDC(m_hMemDC);
    if (!m_nSavedState) {
        // A clip that could not be undone would narrow every later paint.
        Free();
        return nullptr;
    }
    // Only what the window shows: its own DC is clipped to that, so the rest would be lost.
    if (!hShown || ExtSelectClipRgn(m_hMemDC, hShown, RGN_AND) == ERROR)
        IntersectClipRect(m_hMemDC, rcShown.left, rcShown.top, rcShown.right, rcShown.bottom);
    return m_hMemDC;
}

void PaintBuffer::End(HDC hTarget, const RECT &rcShown)
{
    if (!m_hMemDC)
        return;
    if (m_nSavedState)
        RestoreDC(m_hMemDC, m_nSavedState);
    m_nSavedState = 0;
    // Copies only rcShown, although the bitmap covers the whole width and height.
    BitBlt(hTarget, rcShown.left, rcShown.top, rcShown.right - rcShown.left,
           rcShown.bottom - rcShown.top, m_hMemDC, rcShown.left, rcShown.top, SRCCOPY);
}

}  // namespace canvas
