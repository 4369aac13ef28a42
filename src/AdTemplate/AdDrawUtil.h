#pragma once
#include <windows.h>

#include "misc/IntMath.h"

class AdObj;

// Pieces shared by the drawing of the object kinds.

// The object's rectangle moved by its drawing offset.
RECT GetDrawRect(const AdObj *pObj);
// A point of the template plane moved by the object's drawing offset.
POINT GetDrawPoint(const AdObj *pObj, POINT pt);
// A 4 x 4 black square centred on (x, y), in device pixels: the grip of a selected object.
// Larger on a denser screen while an EditingMarkScale says so.
void DrawHandle(HDC hDC, int x, int y);

// For its lifetime, the editing marks drawn are sized for a screen of nDpi (the canvas
// paints with one; the marks keep their 96 DPI size outside one).
class EditingMarkScale {
public:
    explicit EditingMarkScale(int nDpi);
    ~EditingMarkScale();
    EditingMarkScale(const EditingMarkScale &) = delete;
    EditingMarkScale &operator=(const EditingMarkScale &) = delete;

    // A length of an editing mark at 96 DPI, at the DPI in force.
    static int Scale(int n);

private:
    int m_nOuterDpi;
};
