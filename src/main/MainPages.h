#pragma once
#include <windows.h>

#include <list>
#include <unordered_map>

#include "misc/GdiScope.h"
#include "main/MainLayout.h"

class AdEdit;
class AdPreview;

// What the pages need of the window they lie in: the commands of their controls.
class MainPagesHost {
public:
    // A control of a page sent nNotifyCode (0 for a click, as a menu item sends it).
    virtual void OnCommand(int nId, int nNotifyCode) = 0;
    // nPage is now the page shown, by whatever means.
    virtual void OnPageShown(int nPage) = 0;
    // The window moved to a screen of nDpi and the pages are laid out for it.
    virtual void OnPagesDpiChanged(int nDpi) = 0;

protected:
    ~MainPagesHost() = default;
};

// The frame of the main window: the white top panel with the logo and the Help and Exit
// buttons, the tab control with its three pages, the status bar, how they follow the
// window's size, which page is shown and where the keyboard focus goes. The pages'
// windows (and with them the canvases on their panels) belong to it.
class MainPages {
public:
    enum Page { PAGE_EDIT = 0, PAGE_PREVIEW = 1, PAGE_CODE = 2, PAGE_COUNT = 3 };

    explicit MainPages(MainPagesHost *pHost) : m_pHost(pHost) {}
    MainPages(const MainPages &) = delete;
    MainPages &operator=(const MainPages &) = delete;

    // The pages of hFrame, from their dialog templates; false when one could not be made.
    bool CreatePages(HWND hFrame, HINSTANCE hInstance);
    // The top panel's controls, the tabs and the status bar; the pages come first, the
    // buttons take their font. Shows the edit page.
    bool CreateFrameControls();
    // The canvases on the edit and preview panels: they follow their panels' sizes, and
    // the edit canvas takes the focus of its page.
    void SetCanvases(AdEdit *pEdit, AdPreview *pPreview);
    // The pages and their canvases go; the frame stays until its window does.
    void DestroyPages();
    // The frame's window is gone.
    void OnFrameGone()
    {
        m_hFrame = nullptr;
        m_foundControls.clear();
    }
    // The frame at its smallest size, centred on the desktop's work area.
    void SizeAndCenter();

    // The messages of the frame window about its size, paint, colours, tabs and focus;
    // true with *pResult when it was one of them and was handled.
    bool HandleFrameMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT *pResult);
    // True for a key on its way to a control of a hidden page: it must not go on.
    bool FilterKey(MSG *pMsg);

    void ShowPage(int nPage);
    // The page the tab control selected is shown.
    void OnTabChange();
    HWND GetPage(int nPage) const { return m_hPages[nPage]; }
    int GetActivePage() const { return m_nActivePage; }
    HWND GetTabs() const { return m_hTabs; }
    HWND GetStatusBar() const { return m_hStatusBar; }
    // A control of the frame or of any page by its ID.
    HWND Control(int nId) const;
    // The DPI the frame is laid out for: its screen's, or the one WM_DPICHANGED named last.
    int GetDpi() const { return m_nDpi; }

private:
    // Every page hands its commands, sizes and colours to the main window.
    static INT_PTR CALLBACK PageProc(HWND hPage, UINT msg, WPARAM wParam, LPARAM lParam);
    mainlayout::Insets GetTabInsets() const;
    void LayoutFrame();
    // A size that arrives while the window is hidden (creation, sizing, then showing it
    // maximised each send one) is laid out once, when it shows or the queue comes round;
    // one the frame is already laid out for (showing it may send the shown size twice) is
    // not laid out again.
    void OnFrameSize();
    static const UINT WM_LAYOUT_DUE = WM_APP + 2;
    void LayoutPage(int nPage);
    void FitCanvasToPanel(int nPage);
    SIZE GetMinimumSize() const;
    HBRUSH OnControlColor(HDC hDC, HWND hControl);
    void PaintTopPanel();
    void CenterOnDesktop();

    // MainPagesDpi.cpp
    // The window moved to a screen of nDpi: it takes the rectangle the system suggests, its
    // fonts are made anew for that screen, and it is laid out again.
    void OnDpiChanged(int nDpi, const RECT &rcSuggested);
    // Every control's font, made for nFromDpi, is replaced by one of the same face at nToDpi.
    void RescaleFonts(int nFromDpi, int nToDpi);

    // MainPagesFocus.cpp
    // A control of this window that the user sees and can use (not the window itself).
    bool IsUsableControl(HWND hControl) const;
    // Where the focus goes in a page: the canvas on the edit page, else its first control.
    HWND PageEntryControl(int nPage) const;
    // The focus to hControl, or into the active page when hControl is not usable; kept for
    // the next activation while the window is in the background.
    void FocusControl(HWND hControl);
    void OnActivate(bool bActive);

    MainPagesHost *m_pHost;
    HWND m_hFrame = nullptr;
    HINSTANCE m_hInstance = nullptr;
    AdEdit *m_pEdit = nullptr;
    AdPreview *m_pPreview = nullptr;

    int m_nActivePage = PAGE_EDIT;
    bool m_bLayoutDue = false;
    // What a layout of the frame is made for; the last one's.
    struct LayoutBasis {
        SIZE window, client;
        int nDpi;
        bool operator==(const LayoutBasis &o) const
        {
            return window.cx == o.window.cx && window.cy == o.window.cy &&
                   client.cx == o.client.cx && client.cy == o.client.cy && nDpi == o.nDpi;
        }
    };
    LayoutBasis CurrentLayoutBasis() const;
    LayoutBasis m_laidOutFor = {};
    // The control that had the focus when the window last went to the background.
    HWND m_hLastFocus = nullptr;

    HWND m_hTabs = nullptr;
    HWND m_hStatusBar = nullptr;
    HWND m_hLogo = nullptr;
    HWND m_hHelp = nullptr;
    HWND m_hExit = nullptr;
    HWND m_hPages[PAGE_COUNT] = {};
    // Controls by ID, as Control found them.
    mutable std::unordered_map<int, HWND> m_foundControls;
    gdi::GdiObject<HFONT> m_hBoldFont;
    gdi::GdiObject<HBRUSH> m_hWhiteBrush;
    int m_nDpi = 96;
    // The fonts made for the screen the window moved to; the first ones stay with the pages
    // and controls that made them.
    std::list<gdi::GdiObject<HFONT>> m_rescaledFonts;
};
