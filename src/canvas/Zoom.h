#pragma once
#include <windows.h>

// The zoom of the canvases as plain arithmetic. A zoom is a whole percentage; a template
// pixel covers zoom / 100 screen pixels. Screen lengths here are pixels of the canvas's
// content, counted from the template origin before scrolling.
namespace canvas {

const int ZOOM_MIN = 25;
const int ZOOM_MAX = 800;
const int ZOOM_ACTUAL = 100;

// nZoom held within ZOOM_MIN .. ZOOM_MAX.
int ClampZoom(int nZoom);
// The next step of 25, 50, 75, 100, 150, 200, 300, 400, 600, 800 beyond nZoom, in
// (nDirection > 0) or out; the end steps stay where they are.
int NextZoomStep(int nZoom, int nDirection);
// The largest zoom that shows nContentW x nContentH template pixels in nAvailW x nAvailH
// screen pixels, within the zoom's range; 0 when there is no room or nothing to show.
int ZoomToFit(int nContentW, int nContentH, int nAvailW, int nAvailH);

// The zoom a canvas draws at for the user's nZoom on a screen of nDpi: a template pixel is
// one device-independent pixel at 100 %, so 100 % is 150 at 144 DPI. Not held to the range.
int ZoomOnScreen(int nZoom, int nDpi);

// Where template coordinate t lands on screen: rounded as GDI rounds the scaled drawing.
int ToScreen(int t, int nZoom);
// The template pixel that screen pixel s shows.
int ToTemplate(int s, int nZoom);
RECT ToScreen(const RECT &rc, int nZoom);
// A screen distance as template pixels, rounded half away from zero.
int ToTemplateDistance(int s, int nZoom);

// A scroll-bar arrow's step in screen pixels: nBase template pixels, never fewer than
// nBase screen pixels, so that every zoom moves at a pace one can follow.
int LineStepAt(int nBase, int nZoom);
// The scroll position that puts template coordinate t at nScreenOffset screen pixels
// from the start of the content area at nZoom; never below 0.
int ScrollToShow(int t, int nZoom, int nScreenOffset);

}  // namespace canvas
