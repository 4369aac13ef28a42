#pragma once
#include <windows.h>

#include <ostream>
#include <string>

// Rectangles in failure messages as {left, top, right, bottom}. PrintTo lives beside RECT in
// the global namespace, where GoogleTest looks for it.
void PrintTo(const RECT &rc, std::ostream *os);

namespace testsupport {

std::string RectText(const RECT &rc);
// One failure naming both rectangles when any side differs.
void ExpectRect(const RECT &actual, const RECT &expected, const char *szWhat = "");
void ExpectRect(const RECT &actual, LONG l, LONG t, LONG r, LONG b);

}  // namespace testsupport
