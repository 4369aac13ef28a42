#pragma once
#include <windows.h>

#include <functional>

#include "canvas/SceneCache.h"

namespace canvas {

// The objects in front of the current one, as last drawn, kept so that a paint can lay them
// over the current object without drawing them again: a drag of an object deep in the order
// then costs what a drag of the front one does. They are drawn twice, once over white and
// once over black; where the two agree an object covers the pixel, where they differ the
// difference is how much of what lies below shows through (the edges of smoothed text, a
// blended picture), per colour channel. So laying the layer over any background gives the
// pixels drawing the objects there would give.
class FrontLayer {
public:
    FrontLayer() = default;
    ~FrontLayer();
    FrontLayer(const FrontLayer &) = delete;
    FrontLayer &operator=(const FrontLayer &) = delete;

    using DrawFront = std::function<void(HDC)>;

    // Lays the objects in front over the rectangle rc of hDC (client pixels, no world
    // transform on hDC), drawing and keeping them first unless they were kept for key. False
    // when no bitmap could be made; the caller then draws them itself.
    bool Cover(HDC hDC, const RECT &rc, int nWidth, int nHeight, const SceneKey &key,
               const DrawFront &drawFront);
    void Forget();

private:
    struct Layer {
        HBITMAP hBitmap = nullptr;
        unsigned char *pBits = nullptr;
    };
    bool Make(HDC hDC, int nWidth, int nHeight);
    bool Draw(HDC hDC, const DrawFront &drawFront);
    bool ShrinkToDrawn(RECT *prc) const;
    void Free();

    Layer m_onWhite, m_onBlack, m_work;
    int m_nWidth = 0, m_nHeight = 0;
    bool m_bValid = false;
    SceneKey m_key;
};

}  // namespace canvas
