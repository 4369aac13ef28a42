#include "ControlFit.h"

#include <commctrl.h>
#include <stdio.h>

namespace controlfit {

namespace {

// What a push button's border and focus rectangle take from each side of its face.
const int kButtonMargin = 3;
// A check box's or radio button's mark and the gap Windows leaves before the text.
const int kMarkGap = 3;

std::string ClassOf(HWND h)
{
    char sz[64] = {};
    GetClassNameA(h, sz, sizeof(sz));
    return sz;
}

std::string TextOf(HWND h)
{
    char sz[512] = {};
    GetWindowTextA(h, sz, sizeof(sz));
    return sz;
}

LONG_PTR StyleOf(HWND h)
{
    return GetWindowLongPtrA(h, GWL_STYLE);
}

std::string Describe(HWND h)
{
    char sz[700];
    snprintf(sz, sizeof(sz), "%s %d \"%s\"", ClassOf(h).c_str(), GetDlgCtrlID(h),
             TextOf(h).c_str());
    return sz;
}

bool IsButtonOfType(HWND h, LONG_PTR type)
{
    return ClassOf(h) == "Button" && (StyleOf(h) & BS_TYPEMASK) == type;
}

bool IsCheckOrRadio(HWND h)
{
    switch (StyleOf(h) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return ClassOf(h) == "Button";
    }
    return false;
}

bool IsPushButton(HWND h)
{
    return IsButtonOfType(h, BS_PUSHBUTTON) || IsButtonOfType(h, BS_DEFPUSHBUTTON);
}

bool IsTextStatic(HWND h)
{
    if (ClassOf(h) != "Static")
        return false;
    switch (StyleOf(h) & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_LEFTNOWORDWRAP:
    case SS_SIMPLE: return true;
    }
    return false;
}

// Containers drawn behind the controls they hold.
bool IsContainer(HWND h)
{
    const std::string cls = ClassOf(h);
    if (IsButtonOfType(h, BS_GROUPBOX) || cls == "SysTabControl32")
        return true;
    return cls == "Static" && TextOf(h).empty();
}

// The box the text takes in the control's font; wrapped within nWrapWidth when it is > 0.
SIZE Measure(HWND h, int nWrapWidth, UINT uExtra)
{
    const std::string text = TextOf(h);
    HDC hDC = GetDC(h);
    HGDIOBJ hOld = SelectObject(hDC, reinterpret_cast<HGDIOBJ>(SendMessageA(h, WM_GETFONT, 0, 0)));
    RECT rc = {0, 0, nWrapWidth > 0 ? nWrapWidth : 0, 0};
    const UINT uFormat =
        DT_CALCRECT | DT_EXPANDTABS | uExtra | (nWrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextA(hDC, text.c_str(), -1, &rc, uFormat);
    SelectObject(hDC, hOld);
    ReleaseDC(h, hDC);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

// Why the control's text does not fit it; empty when it does or when it shows no text.
std::string TextFault(HWND h)
{
    if (TextOf(h).empty())
        return "";
    RECT rc;
    GetClientRect(h, &rc);
    SIZE room = {rc.right, rc.bottom};
    SIZE need = {0, 0};
    const LONG_PTR style = StyleOf(h);
    if (IsTextStatic(h) || ClassOf(h) == "OrnamoLinkLabel") {
        const bool bWraps = ClassOf(h) == "Static" && (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP &&
                            (style & SS_TYPEMASK) != SS_SIMPLE;
        const UINT uPrefix = (ClassOf(h) != "Static" || (style & SS_NOPREFIX)) ? DT_NOPREFIX : 0;
        need = Measure(h, bWraps ? room.cx : 0, uPrefix);
        // A label that ends in an ellipsis when too long chooses to be cut: only its height.
        if (style & (SS_ENDELLIPSIS | SS_PATHELLIPSIS | SS_WORDELLIPSIS))
            need.cx = 0;
    } else if (IsPushButton(h)) {
        need = Measure(h, (style & BS_MULTILINE) ? room.cx - 2 * kButtonMargin : 0, 0);
        need.cx += 2 * kButtonMargin;
        need.cy += 2 * kButtonMargin;
    } else if (IsCheckOrRadio(h)) {
        const int nMark = GetSystemMetrics(SM_CXMENUCHECK) + kMarkGap;
        need = Measure(h, (style & BS_MULTILINE) ? room.cx - nMark : 0, 0);
        need.cx += nMark;
    } else if (IsButtonOfType(h, BS_GROUPBOX)) {
        // The title sits between the corners of the frame.
        need = Measure(h, 0, 0);
        need.cx += 2 * GetSystemMetrics(SM_CXEDGE) + 2 * kMarkGap;
    } else {
        return "";
    }
    if (need.cx <= room.cx && need.cy <= room.cy)
        return "";
    char sz[200];
    snprintf(sz, sizeof(sz), ": its text needs %ld x %ld, it has %ld x %ld", need.cx, need.cy,
             room.cx, room.cy);
    return Describe(h) + sz;
}

// An up-down control lies on the edit it steps: the two are one field.
bool AreOneField(HWND a, HWND b)
{
    auto buddyOf = [](HWND h) {
        return ClassOf(h) == UPDOWN_CLASSA
                   ? reinterpret_cast<HWND>(SendMessageA(h, UDM_GETBUDDY, 0, 0))
                   : nullptr;
    };
    return buddyOf(a) == b || buddyOf(b) == a;
}

RECT ScreenRect(HWND h)
{
    RECT rc;
    GetWindowRect(h, &rc);
    return rc;
}

void Collect(HWND hParent, std::vector<std::string> &faults)
{
    std::vector<HWND> children;
    for (HWND h = GetWindow(hParent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (IsWindowVisible(h))
            children.push_back(h);
    for (size_t i = 0; i < children.size(); ++i) {
        const std::string fault = TextFault(children[i]);
        if (!fault.empty())
            faults.push_back(fault);
        if (IsContainer(children[i]))
            continue;
        for (size_t j = i + 1; j < children.size(); ++j) {
            if (IsContainer(children[j]) || AreOneField(children[i], children[j]))
                continue;
            RECT rcA = ScreenRect(children[i]), rcB = ScreenRect(children[j]), rcBoth;
            if (IntersectRect(&rcBoth, &rcA, &rcB))
                faults.push_back(Describe(children[i]) + " lies on " + Describe(children[j]));
        }
        Collect(children[i], faults);
    }
}

}  // namespace

std::vector<std::string> Faults(HWND hWindow)
{
    std::vector<std::string> faults;
    Collect(hWindow, faults);
    return faults;
}

}  // namespace controlfit
