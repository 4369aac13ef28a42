#pragma once
#include <windows.h>

namespace groupbox {

// A group box paints only its frame and caption and leaves its inside to its parent; a
// parent with WS_CLIPCHILDREN never paints there, so whatever was on the screen before (a
// page shown earlier, a control moved away) stays inside the box. Once this is called, the
// box fills its inside itself, with the brush its parent gives its caption, around the
// controls that lie on it. Null is ignored.
void PaintInteriorItself(HWND hGroupBox);

}  // namespace groupbox
