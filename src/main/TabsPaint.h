#pragma once
#include <windows.h>

// The tab control's pages lie over its display area, so all of it the user ever sees is the
// strip of tabs and the thin border around the page. Left to itself, a themed tab control
// draws its pane over the whole display area on every paint, and the cost of that grows with
// the area it spans, not with the pixels that show: on a maximised window it is most of what
// the first paint of the window costs.
namespace tabspaint {

// From now on hTabs paints the visible part of its update region one rectangle at a time,
// each through the control's own WM_PRINTCLIENT with the DC clipped to that rectangle: the
// same pixels, without ever spanning what its pages cover. Ends with the window.
bool PaintOnlyWhatShows(HWND hTabs);

}  // namespace tabspaint
