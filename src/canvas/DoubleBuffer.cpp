/*
 * Paints off-screen and copies the result to a target DC in one step. The constructor makes a
 * memory DC and a bitmap compatible with the target and selects the bitmap in. The destructor
 * selects the original object back before deleting both. Flush copies the width-by-height area to
 * the target's origin.
 */
#include "canvas/DoubleBuffer.h"

namespace canvas {

DoubleBuffer::DoubleBuffer(HDC hTarget, int nWidth, int nHeight)
    : m_hTarget(hTarget), m_nWidth(nWidth), m_nHeight(nHeight)
{
    if (!hTarget || nWidth <= 0 || nHeight <= 0)
        return;
    HDC hMemDC = CreateCompatibleDC(hTarget);
    if (!hMemDC)
        return;
    HBITMAP hBitmap = CreateCompatibleBitmap(hTarget, nWidth, nHeight);
    // The memory DC stays null here, so Get and Flush fall back to the target.
    if (!hBitmap) {
        DeleteDC(hMemDC);
        return;
    }
    m_hMemDC = hMemDC;
    m_hBitmap = hBitmap;
    m_hOldBitmap = SelectObject(hMemDC, hBitmap);
}

DoubleBuffer::~DoubleBuffer()
{
    if (!m_hMemDC)
        return;
    SelectObject(m_hMemDC, m_hOldBitmap);
    DeleteObject(m_hBitmap);
    DeleteDC(m_hMemDC);
}

void DoubleBuffer::Flush()
{
    if (m_hMemDC)
        BitBlt(m_hTarget, 0, 0, m_nWidth, m_nHeight, m_hMemDC, 0, 0, SRCCOPY);
}

}  // namespace canvas
