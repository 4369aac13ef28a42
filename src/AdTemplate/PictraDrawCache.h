#pragma once
#include <windows.h>

class AdSenseTemplate;

// Pictures drawn through the image library, remembered as ready bitmaps. The library
// decodes the file on every call and keeps nothing, which makes a repaint of a few pictures
// take tens of milliseconds; so the program keeps what the library drew, one bitmap per
// picture file, and copies it on later paints. A picture is decoded once on its first paint
// (see PictureRecording). An entry is rebuilt when its file's size or write time changes and
// released when no picture of the template names its file any more. The kept pixels stay
// within a budget (512 MB unless set otherwise); what does not fit is drawn from its file
// without being kept, except while a MovingObjectPaint lives.

// Draws a picture file at its natural size with its top-left corner at (x, y), through the
// run's binding; nothing without one, or when the file cannot be drawn. A file that cannot
// be read at the moment (another program holds it) is tried again at the next call; one the
// library cannot draw is not decoded again until it changes.
bool DrawPictureFile(const char *szFile, HDC hDC, int x, int y);

// Releases the remembered pictures whose files no picture object of the template names:
// deleted pictures, pictures given another file, the pictures of a template replaced by New
// or Open. The canvases call it on every paint of the whole template.
void ReleaseUnusedPictures(AdSenseTemplate *pTemplate);

// How large the picture file was last drawn (0 x 0 when the library could not draw it);
// false when no paint has drawn it yet.
bool GetPictureDrawnSize(const char *szFile, int *pnWidth, int *pnHeight);

// Releases every remembered bitmap.
void ClearPictureCache();
// How many pictures are remembered (files the library cannot draw count too).
int GetPictureCacheCount();
// The most decoded bytes the cache keeps; a smaller budget lets go of the least recently
// drawn pictures at once.
void SetPictureCacheBudget(long long nBytes);
long long GetPictureCacheBudget();

// While one lives, the pictures drawn are those of the object being dragged or nudged over
// a scene kept elsewhere: a picture that does not fit the budget makes room by letting go
// of the least recently drawn ones, so that the next step does not decode it again. Outside
// one, a paint of the whole template keeps what it has: evicting there would throw out the
// very picture the paint needs next, in the order paints visit pictures.
class MovingObjectPaint {
public:
    MovingObjectPaint();
    ~MovingObjectPaint();
    MovingObjectPaint(const MovingObjectPaint &) = delete;
    MovingObjectPaint &operator=(const MovingObjectPaint &) = delete;
};
