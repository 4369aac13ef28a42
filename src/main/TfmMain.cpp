#include "main/TfmMain.h"

#include <commctrl.h>
#include <stdio.h>
#include <string.h>

#include "AdPreview.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "PictraUtil.h"
#include "dialog/ModalRun.h"
#include "dialog/Prompts.h"
#include "main/KeyTargets.h"
#include "main/MainLayout.h"
#include "main/ProgramSetup.h"
#include "resource.h"

const char *const TfmMain::ClassName = "TfmMain";

namespace {

const char *const kDesignCaption = "Ornamo  ";

// A canvas over its panel's client area, showing the template. Once its window exists the
// canvas belongs to it; when the window fails nothing is left behind and the answer is null.
template <class TCanvas>
TCanvas *CreateCanvasIn(HWND hPanel, AdSenseTemplate *pTemplate)
{
    auto *pCanvas = new TCanvas;
    pCanvas->SetTemplate(pTemplate);
    RECT rc;
    GetClientRect(hPanel, &rc);
    if (!pCanvas->Create(hPanel, &rc)) {
        delete pCanvas;
        return nullptr;
    }
    pCanvas->UpdateScrollBars();
    return pCanvas;
}

}  // namespace

TfmMain::TfmMain()
    : m_editCommands(this), m_startup(this), m_pages(this),
      m_editPage(this, &m_pages, &m_changes, &m_editCommands),
      m_codePage(this, &m_pages, &FSettings), m_previewColors(this, &m_pages),
      m_files(this, &m_changes, &m_recovery, &FSettings), m_checkWindow(this)
{
}

TfmMain::~TfmMain()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
}

HWND TfmMain::Create(HINSTANCE hInstance)
{
    if (!RegisterMainWindowClass(hInstance, ClassName, WndProc))
        return nullptr;
    m_hInstance = hInstance;
    // The table belongs to the module: it is never destroyed.
    m_hAccelerators = LoadAcceleratorsA(hInstance, MAKEINTRESOURCEA(IDR_ACCELERATORS));
    m_hObjectKeys = LoadAcceleratorsA(hInstance, MAKEINTRESOURCEA(IDR_OBJECTKEYS));
    HMENU hMenu = LoadMenuA(hInstance, MAKEINTRESOURCEA(IDR_MAINMENU));
    HWND hWnd = CreateWindowExA(WS_EX_CONTROLPARENT, ClassName, kDesignCaption,
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                                mainlayout::kMinWindowWidth, mainlayout::kMinWindowHeight, nullptr,
                                hMenu, hInstance, this);
    if (!hWnd) {
        if (hMenu)
            DestroyMenu(hMenu);
        return nullptr;
    }
    m_pages.SizeAndCenter();
    return hWnd;
}

bool TfmMain::TranslateShortcut(MSG *pMsg)
{
    if (!m_hWnd || !m_hAccelerators)
        return false;
    // Where they do not act, the object keys go on to the control as if they were no
    // shortcut: Ctrl+C copies an edit box's text, Delete deletes in it.
    if (m_hObjectKeys && ObjectKeysAct(pMsg->hwnd) &&
        TranslateAcceleratorA(m_hWnd, m_hObjectKeys, pMsg))
        return true;
    // A text box keeps its own Ctrl+Z and Ctrl+Y for what is typed into it.
    const WPARAM nKey = pMsg->wParam;
    if (pMsg->message == WM_KEYDOWN && (nKey == 'Z' || nKey == 'Y') && IsEditBox(pMsg->hwnd))
        return false;
    return TranslateAcceleratorA(m_hWnd, m_hAccelerators, pMsg) != 0;
}

LRESULT CALLBACK TfmMain::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto *cs = reinterpret_cast<CREATESTRUCTA *>(lParam);
        auto *self = static_cast<TfmMain *>(cs->lpCreateParams);
        self->m_hWnd = hWnd;
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<TfmMain *>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcA(hWnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
        self->m_hWnd = nullptr;
        self->m_pages.OnFrameGone();
        return DefWindowProcA(hWnd, msg, wParam, lParam);
    }
    return self->HandleMessage(msg, wParam, lParam);
}

LRESULT TfmMain::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (HandleIdEditExit(msg, wParam))
        return 0;
    if (msg == WM_DPICHANGED)
        m_editCommands.ForgetPropertyDialogs();
    LRESULT nResult = 0;
    if (m_pages.HandleFrameMessage(msg, wParam, lParam, &nResult))
        return nResult;
    switch (msg) {
    case WM_CREATE: return FormCreate() ? 0 : -1;
    case WM_COMMAND:
        // A shortcut runs its menu item's command: it comes with code 1 and no control.
        if (lParam == 0 && HIWORD(wParam) == 1)
            OnCommand(LOWORD(wParam), 0);
        else
            OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_INITMENUPOPUP: {
        HMENU hPopup = reinterpret_cast<HMENU>(wParam);
        m_changes.UpdateEditMenu(hPopup);
        m_orderCommands.UpdateMenu(hPopup, GetActivePage() == PAGE_EDIT);
        m_clipboardCommands.UpdateMenu(hPopup, GetActivePage() == PAGE_EDIT);
        if (GetMenuState(hPopup, IDM_FILE_EXIT, MF_BYCOMMAND) != static_cast<UINT>(-1))
            m_recent.Update(hPopup);
        return 0;
    }
    case WM_MENUSELECT:
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        return 0;
    case WM_EXITMENULOOP: m_status.EndMenuHint(); return 0;
    case WM_DROPFILES: OnDropFiles(reinterpret_cast<HDROP>(wParam)); return 0;
    case WM_SYSCOMMAND:
        // The release of an Alt held to drag without snapping is no call for the menu bar.
        if ((wParam & 0xFFF0) == SC_KEYMENU && FAdEdit && FAdEdit->TakeMenuKeyRefusal())
            return 0;
        break;
    case WM_TIMER:
        if (wParam == RecoveryTimerId)
            tmRecoveryTimer();
        else
            tmMainTimer();
        return 0;
    case WM_CLOSE:
        if (FormCloseQuery())
            DestroyWindow(m_hWnd);
        return 0;
    case WM_QUERYENDSESSION: return QueryEndSession() ? TRUE : FALSE;
    case WM_ENDSESSION: EndSession(wParam != 0); return 0;
    case WM_DESTROY:
        FormDestroy();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(m_hWnd, msg, wParam, lParam);
}

bool TfmMain::FormCreate()
{
    m_startup.Reset();
    // The pages come first: the frame's buttons take their font.
    if (!m_pages.CreatePages(m_hWnd, m_hInstance))
        return false;
    m_codePage.Setup();
    return m_pages.CreateFrameControls() && InitMainWindow();
}

bool TfmMain::InitMainWindow()
{
    CreateProgramFolders();
    m_pPictra = BindImageLibrary(m_hWnd);
    LoadSettings(FSettings, GetSettingsPath());
    m_codePage.ShowCodeForm();
    m_recent.Files().Load(GetSettingsPath());
    FTemplate = new AdSenseTemplate;
    m_editPage.FillAdFormatList();

    FAdEdit = CreateCanvasIn<AdEdit>(Control(IDC_PNLEDIT), FTemplate);
    FAdPreview = CreateCanvasIn<AdPreview>(Control(IDC_PNLPREVIEW), FTemplate);
    if (!FAdEdit || !FAdPreview)
        return false;
    FAdEdit->SetOwner(&m_editPage);
    m_editPage.SetCanvas(FAdEdit);
    m_pages.SetCanvases(FAdEdit, FAdPreview);
    m_status.Attach(GetStatusBar());
    m_editPage.SetStatusLine(&m_status);
    m_zoom.SetCanvases(FTemplate, FAdEdit, FAdPreview);
    m_zoom.Restore(FSettings.Zoom);
    ShowSnapping();
    // Templates and pictures dropped from the shell.
    DragAcceptFiles(m_hWnd, TRUE);
    ShowAdColors();
    StartRecovery();
    return true;
}

void TfmMain::FormDestroy()
{
    // Its findings point into the template.
    m_checkWindow.Close();
    FSettings.Zoom = m_zoom.GetSetting();
    SaveSettings(FSettings, GetSettingsPath());
    m_recent.Files().Save(GetSettingsPath());
    m_recovery.OnWindowDestroyed();
    // The canvases still hold the template: they go first, with their windows.
    m_pages.DestroyPages();
    m_zoom.SetCanvases(nullptr, nullptr, nullptr);
    m_editPage.SetCanvas(nullptr);
    m_editPage.SetStatusLine(nullptr);
    m_status.Attach(nullptr);
    FAdEdit = nullptr;
    FAdPreview = nullptr;
    delete FTemplate;
    FTemplate = nullptr;
    RemovePictureLibrary(m_pPictra);
    delete m_pPictra;
    m_pPictra = nullptr;
}

void TfmMain::RefreshViews()
{
    RefreshViewsEdited(nullptr, nullptr);
}

bool TfmMain::GetShownPlace(const AdObj &obj, RECT *prc)
{
    return FAdEdit && FAdEdit->GetShownExtent(obj, prc);
}

void TfmMain::RefreshViewsAfterEditOf(const AdObj &obj, const RECT *prcWasShown)
{
    RefreshViewsEdited(&obj, prcWasShown);
}

void TfmMain::RefreshViewsEdited(const AdObj *pEdited, const RECT *prcWasShown)
{
    if (!FTemplate)
        return;
    // A fitting zoom follows the template's size (a new format, an object further out).
    m_zoom.Refit();
    bool bViewMoved = true;
    if (FAdEdit) {
        RECT rcBefore, rcAfter;
        GetClientRect(FAdEdit->GetHandle(), &rcBefore);
        // A changed scroll position repaints the whole view here.
        FAdEdit->UpdateScrollBars();
        GetClientRect(FAdEdit->GetHandle(), &rcAfter);
        // A scroll bar that came or went moved the view's edges (its focus rectangle) too.
        bViewMoved = !EqualRect(&rcBefore, &rcAfter);
    }
    if (FAdPreview) {
        FAdPreview->UpdateScrollBars();
        FAdPreview->Refresh();
    }
    UpdateCaption();
    m_codePage.ShowCode();
    ShowLayoutCheck();
    m_codePage.IdEdits().Show();
    m_editPage.ShowAdFormat();
    m_editPage.ShowCurrentObject();
    // Last: an edit of one object paints the views changed above in the same pass.
    if (FAdEdit) {
        if (pEdited && !bViewMoved)
            FAdEdit->RepaintEdited(*pEdited, prcWasShown);
        else
            FAdEdit->Refresh();
    }
}

void TfmMain::UpdateCaption()
{
    if (!FTemplate || !m_hWnd)
        return;
    char szCaption[MAX_PATH + 32];
    snprintf(szCaption, sizeof(szCaption), "Ornamo - [%s]%s", FTemplate->GetFilePath(),
             FTemplate->IsModified() ? " * " : "");
    // Every drag step asks for the caption: redrawing an unchanged title bar each time
    // would cost more than the step itself.
    char szShown[sizeof(szCaption)] = {};
    GetWindowTextA(m_hWnd, szShown, sizeof(szShown));
    if (strcmp(szShown, szCaption) != 0)
        SetWindowTextA(m_hWnd, szCaption);
}

void TfmMain::SetModified(bool bModified, bool bUpdateCaption)
{
    if (!FTemplate)
        return;
    FTemplate->SetModified(bModified);
    if (bUpdateCaption)
        UpdateCaption();
}

bool TfmMain::FormCloseQuery()
{
    // No template yet (the start-up choice has not run or is still running): nothing to save.
    if (m_startup.IsStarted() && !FTemplate->GetFilePath()[0])
        return StartupAllowsClose();
    // The code that opened a modal window goes on with the template when it ends: while one
    // is open, a close (another program's, never the user's, whose window is disabled) waits.
    if (modalrun::IsRunning())
        return false;
    if (!m_startup.IsStarted())
        return true;
    return m_files.QuerySaveChanges(FileCommands::SaveBefore::Exit);
}

bool TfmMain::HandleIdEditExit(UINT msg, WPARAM wParam)
{
    if (msg != CodePage::WM_IDEDIT_EXIT)
        return false;
    if (wParam == AD_ID_PUBLISHER)
        edtPubIDExit();
    else if (wParam == AD_ID_CHANNEL)
        edtChannelIDExit();
    else if (wParam == AD_ID_AD_UNIT)
        edtAdUnitIDExit();
    return true;
}
