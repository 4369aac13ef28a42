#pragma once
#include <windows.h>

// Pictures at a zoom, resampled by the program from the pixels it already decoded: linear
// between neighbours when enlarging, the average of the covered pixels when shrinking, so
// a picture is smooth at 800 % and does not sparkle at 25 %.

// Draws the picture in hSource (a 32-bit DIB section) stretched onto rcDest of hDC, in
// device coordinates with no transform set; only the part inside hDC's clip box is
// resampled. False when nothing could be drawn.
bool DrawScaledPicture(HDC hDC, HBITMAP hSource, const RECT &rcDest);

// The picture of the object being dragged or nudged, resampled once for the zoom and
// blitted at every step after that. One copy is kept, for one source bitmap and one size;
// another source or size replaces it. Copies too large to keep are resampled each time.
bool DrawScaledPictureKept(HDC hDC, HBITMAP hSource, const RECT &rcDest);
// Lets go of the kept copy when it was made from hSource (null: whatever it was made from).
void ForgetScaledPicture(HBITMAP hSource);
