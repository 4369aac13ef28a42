// The controls of the main window, its three pages and how they follow the window's size.
#include "main/MainPages.h"

#include <commctrl.h>

#include "AdEdit.h"
#include "AdPreview.h"
#include "dialog/ColorPanel.h"
#include "dialog/GroupBox.h"
#include "Logo.h"
#include "main/TabsPaint.h"
#include "misc/Dpi.h"
#include "resource.h"

namespace {

// The text colour of the code box and of the insert group's caption.
const COLORREF kNavy = RGB(0, 0, 128);
// The page order is the same as in the PAGE_ constants, the tabs, the layouts in LayoutPage and
// the View menu's radio items.
const int kPageTemplates[MainPages::PAGE_COUNT] = {IDD_PAGE_EDIT, IDD_PAGE_PREVIEW, IDD_PAGE_CODE};
const char *const kPageCaptions[MainPages::PAGE_COUNT] = {
    "Edit Template", "&Preview Google AdSense", "Google AdSense Code"};

// Copies the given font's description, falling back to DEFAULT_GUI_FONT when there is no font or
// it cannot be read, and creates a bold font from it. The caller owns the new font.
HFONT BoldVersionOf(HFONT hFont)
{
    LOGFONTA lf = {};
    if (!hFont || !GetObjectA(hFont, sizeof(lf), &lf))
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    lf.lfWeight = FW_BOLD;
    return CreateFontIndirectA(&lf);
}

// Controls start at zero size and are placed by the layout. The control ID travels in the HMENU
// argument.
HWND CreateChild(HWND hParent, const char *szClass, const char *szText, DWORD dwStyle, int nId)
{
    return CreateWindowExA(0, szClass, szText, WS_CHILD | WS_VISIBLE | dwStyle, 0, 0, 0, 0, hParent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(nId)),
                           GetModuleHandleA(nullptr), nullptr);
}

// Sizes the canvas to the panel's client area, then updates the scroll bars because the visible
// part of the template has changed. Nothing happens without a canvas window or a panel.
template <class TCanvas>
void FitCanvas(TCanvas *pCanvas, HWND hPanel)
{
    if (!pCanvas || !pCanvas->GetHandle() || !hPanel)
        return;
    RECT rc;
    GetClientRect(hPanel, &rc);
    MoveWindow(pCanvas->GetHandle(), 0, 0, rc.right, rc.bottom, FALSE);
    pCanvas->UpdateScrollBars();
}

// Moves without repainting: a layout moves dozens of controls, and the window is repainted
// once when all have moved.
void MoveTo(HWND hControl, const mainlayout::ControlBox &box)
{
    if (hControl)
        MoveWindow(hControl, box.x, box.y, box.cx, box.cy, FALSE);
}

}  // namespace

bool MainPages::CreatePages(HWND hFrame, HINSTANCE hInstance)
{
    m_hFrame = hFrame;
    m_hInstance = hInstance;
    // The DPI is read once here. Layout and painting use it until OnDpiChanged.
    m_nDpi = dpi::ForWindow(hFrame);
    // The panel class is registered before any page dialog is created, so controls of that class
    // in the page templates can be made.
    colorpanel::RegisterPanelClass(m_hInstance);
    for (int i = 0; i < PAGE_COUNT; ++i) {
        // Each page receives this object through WM_INITDIALOG, and PageProc keeps it for the
        // later messages.
        m_hPages[i] = CreateDialogParamA(m_hInstance, MAKEINTRESOURCEA(kPageTemplates[i]), m_hFrame,
                                         PageProc, reinterpret_cast<LPARAM>(this));
        if (!m_hPages[i])
            return false;
    }
    // The bold font is derived from the first page's dialog font. CreateFrameControls uses it as
    // well, so CreatePages must run first.
    HFONT hPageFont = reinterpret_cast<HFONT>(SendMessageA(m_hPages[0], WM_GETFONT, 0, 0));
    m_hBoldFont.Reset(BoldVersionOf(hPageFont));
    SendMessageA(Control(IDC_GROUPINSERT), WM_SETFONT, reinterpret_cast<WPARAM>(m_hBoldFont.Get()),
                 FALSE);
    groupbox::PaintInteriorItself(Control(IDC_GROUPINSERT));
    return true;
}

bool MainPages::CreateFrameControls()
{
    m_hWhiteBrush.Reset(CreateSolidBrush(RGB(255, 255, 255)));
    RegisterLogoClass(GetModuleHandleA(nullptr));
    m_hLogo = CreateChild(m_hFrame, LogoClass, "", 0, IDC_LOGO);
    m_hHelp = CreateChild(m_hFrame, "BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP, IDC_BTNHELP);
    m_hExit = CreateChild(m_hFrame, "BUTTON", "E&xit", BS_PUSHBUTTON | WS_TABSTOP, IDC_BTNEXIT);
    // WS_CLIPSIBLINGS keeps the tab control from painting over the pages that lie above it.
    m_hTabs = CreateChild(m_hFrame, WC_TABCONTROLA, "", WS_CLIPSIBLINGS | WS_TABSTOP, IDC_PAGES);
    m_hStatusBar = CreateChild(m_hFrame, STATUSCLASSNAMEA, "", SBARS_SIZEGRIP, IDC_STATUSBAR);
    if (!m_hLogo || !m_hHelp || !m_hExit || !m_hTabs || !m_hStatusBar)
        return false;
    tabspaint::PaintOnlyWhatShows(m_hTabs);
    SendMessageA(m_hHelp, WM_SETFONT, reinterpret_cast<WPARAM>(m_hBoldFont.Get()), FALSE);
    SendMessageA(m_hExit, WM_SETFONT, reinterpret_cast<WPARAM>(m_hBoldFont.Get()), FALSE);
    // The tabs take the pages' dialog font, passed on unchanged as the WPARAM.
    SendMessageA(m_hTabs, WM_SETFONT, SendMessageA(m_hPages[0], WM_GETFONT, 0, 0), FALSE);
    for (int i = 0; i < PAGE_COUNT; ++i) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char *>(kPageCaptions[i]);
        SendMessageA(m_hTabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
        // The pages lie over the tab control's display area.
        SetWindowPos(m_hPages[i], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    // Showing the edit page enables it, hides and disables the others, and sets the tab and the
    // menu radio item.
    ShowPage(PAGE_EDIT);
    return true;
}

// Messages that arrive before WM_INITDIALOG find no pointer and get the default handling.
// WM_COMMAND from any page control goes to the host's OnCommand, as an ID and a notification code.
INT_PTR CALLBACK MainPages::PageProc(HWND hPage, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        SetWindowLongPtrA(hPage, DWLP_USER, lParam);
        return FALSE;
    }
    auto *self = reinterpret_cast<MainPages *>(GetWindowLongPtrA(hPage, DWLP_USER));
    if (!self)
        return FALSE;
    switch (msg) {
    case WM_COMMAND: self->m_pHost->OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_SIZE:
        // A page finds its own index by its handle and lays out only itself.
        for (int i = 0; i < PAGE_COUNT; ++i)
            if (self->m_hPages[i] == hPage)
                self->LayoutPage(i);
        return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        // The brush handle is the dialog procedure's return value. A null brush leaves the control
        // to its default colours.
        return reinterpret_cast<INT_PTR>(
            self->OnControlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    }
    return FALSE;
}

void MainPages::SetCanvases(AdEdit *pEdit, AdPreview *pPreview)
{
    m_pEdit = pEdit;
    m_pPreview = pPreview;
}

// The control cache is emptied together with the pages because its handles die with them. The
// canvas pointers are dropped as well.
void MainPages::DestroyPages()
{
    for (HWND &hPage : m_hPages) {
        if (hPage)
            DestroyWindow(hPage);
        hPage = nullptr;
    }
    m_foundControls.clear();
    m_pEdit = nullptr;
    m_pPreview = nullptr;
}

// Returns true when the frame's message is handled, with *pResult as the answer. For
// WM_ACTIVATEAPP it returns false, so the default handling still runs.
bool MainPages::HandleFrameMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT *pResult)
{
    *pResult = 0;
    switch (msg) {
    case WM_SIZE: OnFrameSize(); return true;
    case WM_LAYOUT_DUE:
        // The flag drops a posted layout request that a later layout has already met.
        if (m_bLayoutDue)
            LayoutFrame();
        return true;
    case WM_GETMINMAXINFO: {
        auto *pInfo = reinterpret_cast<MINMAXINFO *>(lParam);
        // Until the tab control exists there is nothing to measure, and the system's minimum
        // stays.
        if (m_hTabs) {
            SIZE size = GetMinimumSize();
            pInfo->ptMinTrackSize.x = size.cx;
            pInfo->ptMinTrackSize.y = size.cy;
        }
        return true;
    }
    case WM_PAINT: PaintTopPanel(); return true;
    case WM_DPICHANGED:
        // The new DPI comes from the high word, and lParam points to the suggested window
        // rectangle.
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        HBRUSH hBrush =
            OnControlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        *pResult = reinterpret_cast<LRESULT>(hBrush);
        // Without a brush of its own the control is left to the default handling.
        return hBrush != nullptr;
    }
    case WM_NOTIFY: {
        auto *pHeader = reinterpret_cast<NMHDR *>(lParam);
        // Only a tab change does anything. Other notifications are still reported as handled.
        if (pHeader->hwndFrom == m_hTabs && pHeader->code == TCN_SELCHANGE)
            OnTabChange();
        return true;
    }
    // Activated while minimised, the window has nothing to show the focus in yet.
    case WM_ACTIVATE: OnActivate(LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)); return true;
    // The window itself takes no keys: the focus goes on to a control.
    case WM_SETFOCUS: FocusControl(m_hLastFocus); return true;
    // Back from another program, which may have changed picture files: the editing canvas
    // draws them afresh rather than from what it kept.
    case WM_ACTIVATEAPP:
        // A non-zero wParam means this program is the one being activated.
        if (wParam && m_pEdit)
            m_pEdit->ForgetScene();
        return false;
    }
    return false;
}

// Every refresh of the views looks controls up by ID, and under some window systems each
// lookup asks a server: a control found once is kept until the pages go.
HWND MainPages::Control(int nId) const
{
    // The frame is searched first and then the pages in order, so an ID found in several places
    // resolves to the first. A handle that is no longer a window is looked up again. A control
    // that is not found is not kept, so it can still be found once it exists.
    if (!m_hFrame)
        return nullptr;
    const auto kept = m_foundControls.find(nId);
    if (kept != m_foundControls.end() && IsWindow(kept->second))
        return kept->second;
    HWND hFound = GetDlgItem(m_hFrame, nId);
    for (int i = 0; !hFound && i < PAGE_COUNT; ++i)
        hFound = m_hPages[i] ? GetDlgItem(m_hPages[i], nId) : nullptr;
    if (hFound)
        m_foundControls[nId] = hFound;
    return hFound;
}

mainlayout::Insets MainPages::GetTabInsets() const
{
    // TCM_ADJUSTRECT with FALSE turns a window rectangle into its display area. With a probe of
    // 1000 x 1000 and a display area of {2, 24, 998, 998}, the insets come out as 2, 24, 2, 2.
    const int nProbe = 1000;
    RECT rc = {0, 0, nProbe, nProbe};
    SendMessageA(m_hTabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rc));
    return mainlayout::Insets{rc.left, rc.top, nProbe - rc.right, nProbe - rc.bottom};
}

SIZE MainPages::GetMinimumSize() const
{
    RECT rcStatus = {};
    // The status bar's height comes from its window rectangle. The frame's extra size comes from
    // adjusting an empty rectangle for the frame's styles and a menu at the current DPI.
    GetWindowRect(m_hStatusBar, &rcStatus);
    RECT rcFrame = {0, 0, 0, 0};
    dpi::AdjustWindowRect(&rcFrame, static_cast<DWORD>(GetWindowLongPtrA(m_hFrame, GWL_STYLE)),
                          TRUE, static_cast<DWORD>(GetWindowLongPtrA(m_hFrame, GWL_EXSTYLE)),
                          m_nDpi);
    return mainlayout::MinimumWindowSize(rcStatus.bottom - rcStatus.top, GetTabInsets(),
                                         rcFrame.right - rcFrame.left, rcFrame.bottom - rcFrame.top,
                                         m_nDpi);
}

void MainPages::SizeAndCenter()
{
    // The smallest size depends on the frame and the controls, known only now.
    SIZE size = GetMinimumSize();
    // Only the size changes here; the position is set by CenterOnDesktop.
    SetWindowPos(m_hFrame, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    CenterOnDesktop();
}

void MainPages::CenterOnDesktop()
{
    RECT rcWork, rcWindow;
    // The work area leaves out the taskbar. The origin is clamped so that a window larger than the
    // work area keeps its top left inside it: work 1366 wide and window 1400 gives x = -17, which
    // becomes 0.
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    GetWindowRect(m_hFrame, &rcWindow);
    const int x =
        rcWork.left + ((rcWork.right - rcWork.left) - (rcWindow.right - rcWindow.left)) / 2;
    const int y =
        rcWork.top + ((rcWork.bottom - rcWork.top) - (rcWindow.bottom - rcWindow.top)) / 2;
    SetWindowPos(m_hFrame, nullptr, x > rcWork.left ? x : rcWork.left,
                 y > rcWork.top ? y : rcWork.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// While the frame is visible the layout is done at once, unless it is still due or the sizes and
// DPI have not changed. While hidden, repeated WM_SIZE messages post only one WM_LAYOUT_DUE.
void MainPages::OnFrameSize()
{
    if (IsWindowVisible(m_hFrame)) {
        if (m_bLayoutDue || !(CurrentLayoutBasis() == m_laidOutFor))
            LayoutFrame();
        return;
    }
    if (!m_bLayoutDue)
        PostMessageA(m_hFrame, WM_LAYOUT_DUE, 0, 0);
    m_bLayoutDue = true;
}

// The top panel depends on the outer width, the areas on the client size, and everything on the
// DPI, so all three decide whether a new layout is needed.
MainPages::LayoutBasis MainPages::CurrentLayoutBasis() const
{
    RECT rcWindow, rcClient;
    GetWindowRect(m_hFrame, &rcWindow);
    GetClientRect(m_hFrame, &rcClient);
    return LayoutBasis{{rcWindow.right - rcWindow.left, rcWindow.bottom - rcWindow.top},
                       {rcClient.right, rcClient.bottom},
                       m_nDpi};
}

void MainPages::LayoutFrame()
{
    // The flag is cleared first, so a WM_LAYOUT_DUE still in the queue finds nothing to do.
    m_bLayoutDue = false;
    if (!m_hTabs || !m_hStatusBar)
        return;
    // The status bar places itself on WM_SIZE. It has to do that before its height is read.
    SendMessageA(m_hStatusBar, WM_SIZE, 0, 0);
    RECT rcClient, rcStatus, rcWindow;
    GetClientRect(m_hFrame, &rcClient);
    GetWindowRect(m_hStatusBar, &rcStatus);
    GetWindowRect(m_hFrame, &rcWindow);
    m_laidOutFor = CurrentLayoutBasis();

    for (const mainlayout::ControlBox &box :
         mainlayout::TopPanelAtDpi(rcWindow.right - rcWindow.left, m_nDpi))
        MoveTo(GetDlgItem(m_hFrame, box.nId), box);
    const mainlayout::FrameAreas areas = mainlayout::Areas(
        rcClient.right, rcClient.bottom, rcStatus.bottom - rcStatus.top, GetTabInsets(), m_nDpi);
    MoveWindow(m_hTabs, areas.rcTabs.left, areas.rcTabs.top, areas.rcTabs.right - areas.rcTabs.left,
               areas.rcTabs.bottom - areas.rcTabs.top, FALSE);
    // Moving a page sends it WM_SIZE, which lays out its own controls through LayoutPage.
    for (HWND hPage : m_hPages)
        MoveWindow(hPage, areas.rcPage.left, areas.rcPage.top,
                   areas.rcPage.right - areas.rcPage.left, areas.rcPage.bottom - areas.rcPage.top,
                   FALSE);
    // Every move above was made without repainting, and this repaints the frame once for all of
    // them.
    RedrawWindow(m_hFrame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainPages::LayoutPage(int nPage)
{
    HWND hPage = m_hPages[nPage];
    RECT rc;
    GetClientRect(hPage, &rc);
    const mainlayout::PageLayout layouts[PAGE_COUNT] = {
        mainlayout::EditPage, mainlayout::PreviewPage, mainlayout::CodePage};
    // The page's size in pixels goes through PageAtDpi, which lays the page out at 96 DPI and
    // scales each box.
    for (const mainlayout::ControlBox &box :
         mainlayout::PageAtDpi(layouts[nPage], rc.right, rc.bottom, m_nDpi))
        MoveTo(GetDlgItem(hPage, box.nId), box);
    // The panels have just been resized, so the canvases follow them now.
    FitCanvasToPanel(nPage);
    RedrawWindow(hPage, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// A page's canvas fills its panel at every size, and its scroll ranges follow.
void MainPages::FitCanvasToPanel(int nPage)
{
    if (nPage == PAGE_EDIT)
        FitCanvas(m_pEdit, Control(IDC_PNLEDIT));
    else if (nPage == PAGE_PREVIEW)
        FitCanvas(m_pPreview, Control(IDC_PNLPREVIEW));
}

void MainPages::ShowPage(int nPage)
{
    // An out-of-range index, such as -1 from TCM_GETCURSEL when no tab is selected, changes
    // nothing.
    if (nPage < 0 || nPage >= PAGE_COUNT)
        return;
    m_nActivePage = nPage;
    SendMessageA(m_hTabs, TCM_SETCURSEL, nPage, 0);
    // Only the active page takes input. The focus moves into it before the others go, so
    // that no key ever reaches a control the user cannot see.
    EnableWindow(m_hPages[nPage], TRUE);
    ShowWindow(m_hPages[nPage], SW_SHOW);
    FocusControl(PageEntryControl(nPage));
    for (int i = 0; i < PAGE_COUNT; ++i) {
        if (i == nPage)
            continue;
        EnableWindow(m_hPages[i], FALSE);
        ShowWindow(m_hPages[i], SW_HIDE);
    }
    // The View items are taken as consecutive IDs in page order, so IDM_VIEW_EDITOR + nPage marks
    // the page's item.
    CheckMenuRadioItem(GetMenu(m_hFrame), IDM_VIEW_EDITOR, IDM_VIEW_CODE, IDM_VIEW_EDITOR + nPage,
                       MF_BYCOMMAND);
    // The host hears of the page last, when it is already visible and has the focus.
    m_pHost->OnPageShown(nPage);
}

void MainPages::OnTabChange()
{
    ShowPage(static_cast<int>(SendMessageA(m_hTabs, TCM_GETCURSEL, 0, 0)));
}

// Serves both the pages and the frame. A returned brush paints the control's background, and null
// lets the platform draw it.
HBRUSH MainPages::OnControlColor(HDC hDC, HWND hControl)
{
    const int nId = GetDlgCtrlID(hControl);
    if (nId == IDC_MEMCODE) {
        SetTextColor(hDC, kNavy);
        SetBkColor(hDC, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }
    if (nId == IDC_GROUPINSERT) {
        SetTextColor(hDC, kNavy);
        SetBkColor(hDC, GetSysColor(COLOR_BTNFACE));
        return GetSysColorBrush(COLOR_BTNFACE);
    }
    // Help and Exit get the white background only as children of the frame, where they sit on the
    // white top panel.
    if (GetParent(hControl) == m_hFrame && (nId == IDC_BTNHELP || nId == IDC_BTNEXIT)) {
        SetBkColor(hDC, RGB(255, 255, 255));
        return m_hWhiteBrush.Get();
    }
    // Everything else as the platform draws it.
    return nullptr;
}

void MainPages::PaintTopPanel()
{
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(m_hFrame, &ps);
    if (hDC) {
        RECT rc;
        GetClientRect(m_hFrame, &rc);
        // Only the band of the top panel is filled white, at the height scaled for the current
        // DPI.
        rc.bottom = dpi::Scale(mainlayout::kTopPanelHeight, m_nDpi);
        FillRect(hDC, &rc, m_hWhiteBrush.Get());
    }
    EndPaint(m_hFrame, &ps);
}
