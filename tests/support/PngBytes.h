#pragma once
#include <windows.h>

#include <string>

namespace testsupport {

// The bytes of a PNG of one colour, written byte by byte (stored deflate blocks) so that the
// picture the program reads is independent of the library that decodes it.
std::string PngBytes(int nWidth, int nHeight, COLORREF cr);

}  // namespace testsupport
