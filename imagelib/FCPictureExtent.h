#pragma once
#include "FCByteSource.h"

// What a picture's own header says it will cost to decode, read before any decoder sees
// the file. GDI+ builds the whole bitmap as soon as it opens a file, so a picture over the
// library's pixel limit must be turned away on its header's word alone.
struct FCPictureExtent {
    long long nWidth = 0;
    long long nHeight = 0;
    // Bits per pixel the decoder may hold: the widest bitmap a platform decoder is known to
    // build for such a file, plus the coefficients a progressive JPEG keeps.
    int nDecodeBits = 0;
};

// The most costly picture the content describes, found by its bytes (GDI+ goes by the
// content too, not by the name): PNG, JPEG, GIF (the screen and every frame), TIFF (the
// first page, the only one decoded) and BMP. False for any other content, and for a header
// that is cut short or names no size.
bool ReadPictureExtent(FCByteSource &source, FCPictureExtent *pExtent);

// The content is a picture of ours whose decoding stays within the library's pixel limit.
bool IsDecodableWithinLimit(FCByteSource &source);
