#pragma once
#include <windows.h>

// The size a picture file names in its first bytes, for the formats whose decoders draw exactly
// that size: PNG (its IHDR chunk), JPEG (its frame header, after whatever segments come first)
// and BMP (either header, a top-down picture counted by its rows). Knowing the size before
// decoding lets the picture cache make the bitmap first and have the library draw straight
// into it, one decode and nothing else. False for GIF and TIFF (their decoders choose among
// frames and pages), for any other content, and for a header that is cut short, names no size
// or a size no decoder would take; the caller then learns the size by recording a drawing.
// The file is read from its start through the handle, whatever its current position.
bool ReadPictureHeaderSize(HANDLE hFile, int *pnWidth, int *pnHeight);
