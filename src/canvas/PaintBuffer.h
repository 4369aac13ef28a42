#pragma once
#include <windows.h>

namespace canvas {

// The off-screen bitmap a canvas paints into, kept from one paint to the next: making one of
// the client's size for every paint cost as much as drawing a drag step. Each paint starts
// from a DC in its first state (whatever the last paint selected or set is undone at End),
// clipped to what the window will show.
class PaintBuffer {
public:
    PaintBuffer() = default;
    ~PaintBuffer();
    PaintBuffer(const PaintBuffer &) = delete;
    PaintBuffer &operator=(const PaintBuffer &) = delete;

    // A memory DC of nWidth x nHeight pixels like hTarget, clipped to hShown (client
    // coordinates) or, without it, to rcShown; null when none can be made (the caller then
    // paints on hTarget).
    HDC Begin(HDC hTarget, int nWidth, int nHeight, const RECT &rcShown, HRGN hShown = nullptr);
    // Copies rcShown to the same place of hTarget.
    void End(HDC hTarget, const RECT &rcShown);
    // Lets the bitmap go until the next paint.
    void Free();

private:
    HDC m_hMemDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOldBitmap = nullptr;
    int m_nWidth = 0, m_nHeight = 0;
    int m_nSavedState = 0;
};

}  // namespace canvas
