#pragma once
#include <windows.h>

#include <string>

class AdObj;

// The main window's status bar: where the pointer is over a canvas, the current object's
// name, place and size, and the zoom, each in a part of its own; while a menu is open, the
// hint of the item under the mouse in their place.
class StatusLine {
public:
    enum Part { PART_POINTER, PART_OBJECT, PART_ZOOM, PART_COUNT };

    StatusLine() = default;
    StatusLine(const StatusLine &) = delete;
    StatusLine &operator=(const StatusLine &) = delete;

    // The status bar to write into (null: none); its parts are sized for its font.
    void Attach(HWND hStatusBar);
    // Sizes the parts again, after the status bar's font changed.
    void Layout();
    // The status bar is on a screen of nDpi now, and its font made for it: the parts follow.
    void SetDpi(int nDpi);

    // In template pixels; bOver false when the pointer left the canvases.
    void ShowPointer(bool bOver, POINT ptTemplate);
    void ShowObject(const AdObj *pObj);
    void ShowZoom(int nZoom, bool bFit);
    // A menu item's hint in place of the parts (null or empty: none); EndMenuHint brings
    // the parts back.
    void ShowMenuHint(const char *szHint);
    void EndMenuHint();

    // What a part shows (or the hint, while one shows), for the tests.
    std::string GetPartText(Part nPart) const;

    // The texts, also for the tests.
    static std::string PointerText(POINT ptTemplate);
    static std::string ObjectText(const AdObj &obj);
    static std::string ZoomText(int nZoom, bool bFit);

private:
    void SetPart(Part nPart, const std::string &text);

    HWND m_hStatusBar = nullptr;
    int m_nDpi = 96;
    bool m_bHint = false;
    // What each part was last given (a menu hint hides them; the control then answers the
    // hint for every part).
    std::string m_parts[PART_COUNT];
};

// The one-line hint of a menu command (a menu item's ID), or null when it has none.
const char *MenuHint(UINT nCommandId);
