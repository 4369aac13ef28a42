#include "main/StatusLine.h"

#include <commctrl.h>
#include <stdio.h>

#include "AdTemplate/AdObj.h"
#include "misc/Dpi.h"
#include "misc/GdiScope.h"
#include "misc/Subclass.h"

namespace {

// Texts as wide as each part's widest, measured in the status bar's own font, so the parts
// suit every font and screen.
const char *const kWidestPointer = "Pointer: -00000, -00000";
const char *const kWidestObject = "WWWWWWWWWWWW: -00000, -00000  00000 x 00000";
const int PART_PADDING = 16;  // at 96 DPI

// The status bar paints a part at once whenever its text changes. A drag step changes two
// parts (the pointer's and the object's) besides the canvas: while SetPart sets a text, that
// paint is left for the window's next paint, which then draws both parts in one go.
bool s_bSettingText = false;

LRESULT CALLBACK PaintLaterProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                UINT_PTR uIdSubclass, DWORD_PTR)
{
    if (msg == WM_PAINT && !wParam && s_bSettingText)
        return 0;  // still invalid: painted with the next paint of the window
    return subclass::CallNext(hWnd, msg, wParam, lParam);
}

int TextWidth(HWND hWnd, const char *szText)
{
    gdi::WindowDC dc(hWnd);
    if (!dc.Get())
        return 0;
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageA(hWnd, WM_GETFONT, 0, 0));
    gdi::SelectScope font(dc.Get(), hFont ? hFont : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc.Get(), szText, static_cast<int>(strlen(szText)), &size);
    return size.cx;
}

}  // namespace

void StatusLine::Attach(HWND hStatusBar)
{
    m_hStatusBar = hStatusBar;
    m_nDpi = hStatusBar ? dpi::ForWindow(hStatusBar) : dpi::kDesignDpi;
    m_bHint = false;
    for (std::string &part : m_parts)
        part.clear();
    if (hStatusBar)
        subclass::Attach(hStatusBar, PaintLaterProc, 0, 0);
    Layout();
}

void StatusLine::SetDpi(int nDpi)
{
    if (nDpi <= 0)
        return;
    m_nDpi = nDpi;
    Layout();
}

void StatusLine::Layout()
{
    if (!m_hStatusBar)
        return;
    const int nPadding = dpi::Scale(PART_PADDING, m_nDpi);
    const int nPointer = TextWidth(m_hStatusBar, kWidestPointer) + nPadding;
    const int nObject = TextWidth(m_hStatusBar, kWidestObject) + nPadding;
    // Right edges; the zoom takes the rest.
    int edges[PART_COUNT] = {nPointer, nPointer + nObject, -1};
    SendMessageA(m_hStatusBar, SB_SETPARTS, PART_COUNT, reinterpret_cast<LPARAM>(edges));
}

std::string StatusLine::PointerText(POINT pt)
{
    char sz[64];
    snprintf(sz, sizeof sz, "Pointer: %ld, %ld", pt.x, pt.y);
    return sz;
}

std::string StatusLine::ObjectText(const AdObj &obj)
{
    const RECT &rc = *obj.GetPos();
    char sz[128];
    snprintf(sz, sizeof sz, "%s: %ld, %ld  %lld x %lld", obj.GetName(), rc.left, rc.top,
             (long long)rc.right - rc.left, (long long)rc.bottom - rc.top);
    return sz;
}

std::string StatusLine::ZoomText(int nZoom, bool bFit)
{
    char sz[32];
    snprintf(sz, sizeof sz, bFit ? "Zoom: %d %% (Fit)" : "Zoom: %d %%", nZoom);
    return sz;
}

void StatusLine::ShowPointer(bool bOver, POINT ptTemplate)
{
    SetPart(PART_POINTER, bOver ? PointerText(ptTemplate) : std::string());
}

void StatusLine::ShowObject(const AdObj *pObj)
{
    SetPart(PART_OBJECT, pObj ? ObjectText(*pObj) : std::string());
}

void StatusLine::ShowZoom(int nZoom, bool bFit)
{
    SetPart(PART_ZOOM, ZoomText(nZoom, bFit));
}

void StatusLine::ShowMenuHint(const char *szHint)
{
    if (!m_hStatusBar)
        return;
    if (!m_bHint) {
        SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
        m_bHint = true;
    }
    SendMessageA(m_hStatusBar, SB_SETTEXTA, SB_SIMPLEID | SBT_NOBORDERS,
                 reinterpret_cast<LPARAM>(szHint ? szHint : ""));
}

void StatusLine::EndMenuHint()
{
    if (!m_hStatusBar || !m_bHint)
        return;
    m_bHint = false;
    SendMessageA(m_hStatusBar, SB_SIMPLE, FALSE, 0);
}

std::string StatusLine::GetPartText(Part nPart) const
{
    if (!m_hStatusBar)
        return std::string();
    const LRESULT nLength = LOWORD(SendMessageA(m_hStatusBar, SB_GETTEXTLENGTHA, nPart, 0));
    std::string text(static_cast<size_t>(nLength) + 1, '\0');
    SendMessageA(m_hStatusBar, SB_GETTEXTA, nPart, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(strlen(text.c_str()));
    return text;
}

void StatusLine::SetPart(Part nPart, const std::string &text)
{
    if (!m_hStatusBar)
        return;
    // A drag updates the object's part at every step: an unchanged part is not redrawn.
    if (m_parts[nPart] == text)
        return;
    m_parts[nPart] = text;
    s_bSettingText = true;
    SendMessageA(m_hStatusBar, SB_SETTEXTA, nPart, reinterpret_cast<LPARAM>(text.c_str()));
    s_bSettingText = false;
}
