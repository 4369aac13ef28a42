#pragma once
#include <windows.h>
#include <vector>

// Where the controls of the main window sit, as pure functions of the size of their
// container, so that every figure can be checked without a window.
namespace mainlayout {

// The pages' design size, which the window never goes below.
const int kPageWidth = 988;
const int kPageHeight = 484;
// Smallest outer size of the window, whatever its frame.
const int kMinWindowWidth = 1000;
const int kMinWindowHeight = 680;
// The white panel above the pages and its logo.
const int kTopPanelHeight = 91;
const int kLogoWidth = 327;
const int kLogoHeight = 60;

struct ControlBox {
    int nId;
    int x, y, cx, cy;
};

// Every control of a page at its place for a page of nWidth x nHeight pixels.
std::vector<ControlBox> EditPage(int nWidth, int nHeight);
std::vector<ControlBox> PreviewPage(int nWidth, int nHeight);
std::vector<ControlBox> CodePage(int nWidth, int nHeight);
// The logo and the two buttons of the top panel; the buttons spread over the window's
// outer width nFrameWidth, not the panel's.
std::vector<ControlBox> TopPanel(int nFrameWidth);

// The same layouts on a screen of nDpi: the container's size is taken back to 96 DPI, the
// layout made there and every box scaled to nDpi, so the pages look the same at every DPI,
// only larger. At 96 DPI they are the layouts above.
using PageLayout = std::vector<ControlBox> (*)(int nWidth, int nHeight);
std::vector<ControlBox> PageAtDpi(PageLayout layout, int nWidth, int nHeight, int nDpi);
std::vector<ControlBox> TopPanelAtDpi(int nFrameWidth, int nDpi);
// A box of a 96 DPI layout at nDpi. Its right and bottom edges are scaled, not its size, so
// boxes that touch at 96 DPI still touch and never overlap.
ControlBox ScaleBox(const ControlBox &box, int nDpi);

// The box of control nId in a layout; a zero box when it is not there.
ControlBox Find(const std::vector<ControlBox> &boxes, int nId);

// How much a tab control takes around its pages (border and tabs), as the control reports it.
struct Insets {
    int left, top, right, bottom;
};

// The parts of the client area: the top panel, the tab control below it down to the status
// bar, and the pages inside the tab control.
struct FrameAreas {
    RECT rcTopPanel;
    RECT rcTabs;
    RECT rcPage;
};
// The top panel's height grows with nDpi; the other figures are already pixels at nDpi.
FrameAreas Areas(int nClientWidth, int nClientHeight, int nStatusHeight, const Insets &tabInsets,
                 int nDpi = 96);

// The smallest outer size at which the pages keep their design size: the client size they
// need plus what the frame adds (nFrameWidth, nFrameHeight), never below 1000 x 680; at
// nDpi the design sizes and the floor are scaled, the measured figures are taken as they are.
SIZE MinimumWindowSize(int nStatusHeight, const Insets &tabInsets, int nFrameWidth,
                       int nFrameHeight, int nDpi = 96);

}  // namespace mainlayout
