#pragma once
#include <windows.h>

// The editing canvas's rulers: a band RULER_SIZE pixels high along the top and one as wide
// along the left (at 96 DPI; they grow with the screen's DPI), counting template pixels. At
// 100 % a tick every 10 template pixels and a labelled longer tick every 50; other zooms
// space them so that labels stay about 50 device-independent pixels or more apart.
namespace canvas {

const int RULER_SIZE = 32;

struct RulerSteps {
    int nTick;   // template pixels from one tick to the next
    int nLabel;  // template pixels from one label to the next, a multiple of nTick
};
// The steps at the user's zoom, which is the zoom on screen at 96 DPI.
RulerSteps RulerStepsAt(int nZoom);

// The rulers' font, at its size for a screen of nDpi; the caller owns it.
HFONT CreateRulerFont(int nDpi);

// nScrollX and nScrollY are screen pixels of the content at nScreenZoom, the zoom at nDpi.
void DrawRulers(HDC hDC, const RECT &rcClient, int nScrollX, int nScrollY, int nScreenZoom,
                int nDpi, HPEN hPen, HFONT hFont);

}  // namespace canvas
