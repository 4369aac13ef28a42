#pragma once
#include <windows.h>

// Pictures at a zoom, resampled by the program from the pixels it already decoded: linear
// between neighbours when enlarging, the average of the covered pixels when shrinking, so
// a picture is smooth at 800 % and does not sparkle at 25 %.

// Draws the picture in hSource (a 32-bit DIB section) stretched onto rcDest of hDC, in
// device coordinates with no transform set; only the part inside hDC's clip box is
// resampled. False when nothing could be drawn.
bool DrawScaledPicture(HDC hDC, HBITMAP hSource, const RECT &rcDest);

// The same through a few kept parts of resampled pictures: the part that shows and a
// margin round it is resampled once and blitted while it is needed, so that a drag, a
// scroll or a repaint at one zoom costs a blit; a photo at 800 % costs no more memory than
// a screenful or two. Only for sources that live on in the picture cache: a part is known
// by its source bitmap.
bool DrawScaledPictureKept(HDC hDC, HBITMAP hSource, const RECT &rcDest);
// Lets go of the parts made from hSource (null: all of them), before hSource is deleted.
void ForgetScaledPicture(HBITMAP hSource);
