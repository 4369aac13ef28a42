#pragma once
#include <stddef.h>
#include <windows.h>

#include "AdTemplate/AdObj.h"

// How the editing canvas may drag an object of a kind, with the mouse or the arrow keys.
enum AdDrag {
    DRAG_NONE,  // placed through its dialog only
    DRAG_MOVE,  // moved, never resized
    DRAG_MOVE_AND_RESIZE
};

// What the model knows of one kind of template object: one row per kind, in type code order
// (AdKinds.cpp). Code that behaves differently per kind reads its row instead of testing the
// type code. The dialogs and the main window keep tables of their own, checked the same way.
struct AdKind {
    int nType;
    // The kind word of automatic names ("Image 2"); null for a kind the program never names.
    const char *szName;
    // A new object with the kind's defaults.
    AdObj *(*pfnNew)();
    // A new object holding from's own fields; CloneObject adds the ones every kind has.
    AdObj *(*pfnCloneOwnFields)(const AdObj &from);
    // Written to template files as a typed record after the ad unit's, whose record has a
    // place of its own at the start.
    bool bFileRecord;
    // Places a new object before its dialog opens, from the ad unit's rectangle; null for a
    // kind that is never inserted.
    void (*pfnPlaceOnInsert)(AdObj *pObj, const RECT &rcAdUnit);
    AdDrag nDrag;
    // The picture file an object of the kind draws; null for kinds that draw none.
    const char *(*pfnPictureFile)(const AdObj &obj);
    // Bytes of one object, for the undo history's account of its memory.
    size_t nBytes;
    // Shifts the object by dx, dy: its rectangle and whatever else places it.
    void (*pfnMoveBy)(AdObj *pObj, int dx, int dy);
    // Where drawing the object may reach beyond its rectangle (a pen wider than the edge, a
    // picture larger than its box), in template pixels; false while that cannot be told.
    // Null for a kind that draws within its rectangle.
    bool (*pfnDrawnBounds)(const AdObj &obj, RECT *prc);
};

// The row of a type code; null for a code no kind has.
const AdKind *FindKind(int nType);

// Every template pixel drawing obj (without its editing marks) may change: what a canvas
// repaints when the object moves. False when that cannot be told yet (a picture not drawn
// so far): the caller repaints everything.
bool GetDrawnBounds(const AdObj &obj, RECT *prc);

// A table of the layers above the model with one row per kind, in type code order: true when
// it has exactly the kinds of AdObjType. Rows need an int member nType.
template <class Row, size_t N>
constexpr bool KindTableIsComplete(const Row (&rows)[N])
{
    if (N != static_cast<size_t>(OBJ_KIND_COUNT))
        return false;
    for (size_t i = 0; i < N; ++i)
        if (rows[i].nType != static_cast<int>(i))
            return false;
    return true;
}
