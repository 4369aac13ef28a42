#pragma once
#include <windows.h>

// The editing canvas's rulers: a band RULER_SIZE pixels high along the top and one as wide
// along the left, counting template pixels. At 100 % a tick every 10 template pixels and a
// labelled longer tick every 50; other zooms space them so that labels stay about 50
// screen pixels or more apart.
namespace canvas {

const int RULER_SIZE = 32;

struct RulerSteps {
    int nTick;   // template pixels from one tick to the next
    int nLabel;  // template pixels from one label to the next, a multiple of nTick
};
RulerSteps RulerStepsAt(int nZoom);

// nScrollX and nScrollY are screen pixels of the content at nZoom.
void DrawRulers(HDC hDC, const RECT &rcClient, int nScrollX, int nScrollY, int nZoom, HPEN hPen,
                HFONT hFont);

}  // namespace canvas
