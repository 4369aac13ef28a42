#pragma once
#include <windows.h>

// How a canvas's view (its zoom, scrolling and the pointer over it) reaches whoever shows
// more than one canvas at one zoom: the main window.
namespace canvas {

class CanvasViewOwner {
public:
    // Ctrl+wheel: nSteps zoom steps in (> 0) or out (< 0) around ptClient of hCanvas.
    virtual void OnCanvasZoomSteps(HWND hCanvas, int nSteps, POINT ptClient) = 0;
    // The pointer is over the template area of hCanvas at template point ptTemplate
    // (bOver), or has left it.
    virtual void OnCanvasPointer(HWND hCanvas, bool bOver, POINT ptTemplate) = 0;
    // The client area of hCanvas changed size.
    virtual void OnCanvasResized(HWND hCanvas) = 0;

protected:
    ~CanvasViewOwner() = default;
};

// Wheel turns, which touchpads deliver in small pieces, as whole notches: what is left
// over waits for the next turn the same way.
class WheelNotches {
public:
    // Adds a WM_MOUSEWHEEL delta; the whole notches (120 each) it completes.
    int Add(int nDelta);
    // The same as scroll pixels, nPixelsPerNotch a notch, with the remainder kept.
    int AddPixels(int nDelta, int nPixelsPerNotch);
    void Reset() { m_nRest = 0; }

private:
    int m_nRest = 0;
};

// The screen pixels one wheel notch scrolls: the system's lines per notch, a line being
// the height of a line of text on screen.
int WheelPixelsPerNotch(int nVisible);

}  // namespace canvas
