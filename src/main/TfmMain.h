#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "AdEdit.h"
#include "AppSettings.h"
#include "TemplateHost.h"
#include "main/ChangeRecorder.h"
#include "main/ClipboardCommands.h"
#include "main/CodePage.h"
#include "main/EditCommands.h"
#include "main/EditPage.h"
#include "main/FileCommands.h"
#include "main/LayoutCheckWindow.h"
#include "main/MainPages.h"
#include "main/OrderCommands.h"
#include "main/PreviewColors.h"
#include "main/RecentMenu.h"
#include "main/RecoveryKeeper.h"
#include "main/StartupSequence.h"
#include "main/StatusLine.h"
#include "main/ViewZoom.h"

class AdObj;
class AdPreview;
class AdSenseTemplate;
class PictraUtil;

// The main window: the one template of the run on the editing canvas, its preview with
// sample ads and its page code, with the File, Edit, View, Tools and Help commands. It owns
// the template, the settings record and the image library binding; the canvases belong to
// their windows.
//
// The window wires together the pieces that work without it: the change recorder (undo
// steps), the file commands, the start-up sequence and the recovery copy; and the pieces
// of its face: the frame with its pages (MainPages), the edit page, the code page with the
// ID edits, and the recent templates of the File menu. Its handlers forward to them.
// Its own member functions are in TfmMain.cpp and in the Main*.cpp files of this folder
// that include this header, one concern a file, each saying at its top which.
class TfmMain : public TemplateHost,
                public StartupSteps,
                public MainPagesHost,
                public FileCommandsHost,
                public LayoutCheckHost {
public:
    static const char *const ClassName;
    // The timer that writes the recovery copy of a modified template.
    static const UINT_PTR RecoveryTimerId = 2;
    using Page = MainPages::Page;
    static constexpr Page PAGE_EDIT = MainPages::PAGE_EDIT, PAGE_PREVIEW = MainPages::PAGE_PREVIEW,
                          PAGE_CODE = MainPages::PAGE_CODE, PAGE_COUNT = MainPages::PAGE_COUNT;

    TfmMain();
    virtual ~TfmMain();
    TfmMain(const TfmMain &) = delete;
    TfmMain &operator=(const TfmMain &) = delete;

    // Registers the class once and creates the (hidden) window at its smallest size,
    // centred; its creation builds everything the window holds. Null on failure.
    HWND Create(HINSTANCE hInstance);
    // Switches the start-up timer on, once. A template path (from the command line) is opened
    // at start-up in place of the start-up choice.
    void PostCreate(const std::string &startupTemplate = std::string())
    {
        m_startup.Start(startupTemplate);
    }
    HWND GetHandle() const { return m_hWnd; }
    // The window's keyboard shortcuts; true when msg was one of them and ran its command.
    bool TranslateShortcut(MSG *pMsg);
    // True for a key on its way to a control of a hidden page: it must not go on.
    bool FilterKey(MSG *pMsg) { return m_pages.FilterKey(pMsg); }
    // True when msg was the layout check window's Tab, Enter or Escape and went to it.
    bool IsCheckWindowMessage(MSG *pMsg) { return m_checkWindow.HandleDialogMessage(pMsg); }
    LayoutCheckWindow &GetCheckWindow() { return m_checkWindow; }
    // A wheel turn goes to the canvas under the pointer, wherever the focus is: the list or
    // button that has it would otherwise take it (a format list would change the format).
    void RouteWheel(MSG *pMsg) const;

    // TemplateHost
    AdSenseTemplate *GetTemplate() override { return FTemplate; }
    HWND GetOwnerWindow() override { return m_hWnd; }
    void RefreshViews() override;
    bool GetShownPlace(const AdObj &obj, RECT *prc) override;
    void RefreshViewsAfterEditOf(const AdObj &obj, const RECT *prcWasShown) override;
    void FillObjectList() override { m_editPage.FillObjectList(); }
    void SetModified(bool bModified, bool bUpdateCaption) override;
    void UpdateAdColor(int nKind, COLORREF cr, bool bStore) override;
    void BeginChange(const AdObj *pOnly, const void *pMergeKey) override
    {
        m_changes.Begin(FTemplate, pOnly, pMergeKey);
    }
    void CommitChange(const char *szLabel, const void *pMergeKey) override
    {
        m_changes.Commit(szLabel, pMergeKey);
    }
    void CancelChange() override { m_changes.Cancel(); }

    void UpdateCaption();
    void SelectObjectInList(AdObj *pObj) { m_editPage.SelectObjectInList(pObj); }

    // Template commands (FileCommands). New and Open replace the content of the one template.
    void NewTemplate() override { m_files.NewTemplate(); }
    bool OpenTemplate(const char *szPath) override { return m_files.OpenTemplate(szPath); }
    bool WriteTemplate(const char *szPath) { return m_files.WriteTemplate(szPath); }

    // What the second tick of the start-up timer runs: the wizard when the settings ask for
    // it, then a new template or the chosen file.
    void RunStartupChoice() { m_startup.RunChoice(); }
    // A close that comes before the first template: granted before the start-up choice runs;
    // while the choice (the wizard) runs, it is kept and made once the choice has ended.
    bool StartupAllowsClose() { return m_startup.AllowsClose(); }
    // The close question; true when the window may close.
    bool FormCloseQuery();
    // Log-off, shutdown or an installer's restart: true when the session may end.
    bool QueryEndSession();
    void EndSession(bool bEnding);

    bool IsStarted() const { return m_startup.IsStarted(); }
    AdEdit *GetAdEdit() const { return FAdEdit; }
    AdPreview *GetAdPreview() const { return FAdPreview; }
    AppSettings &GetSettings() { return FSettings; }
    TemplateHistory &GetHistory() { return m_changes.GetHistory(); }
    RecentFiles &GetRecentFiles() { return m_recent.Files(); }
    HWND GetPage(int nPage) const { return m_pages.GetPage(nPage); }
    int GetActivePage() const { return m_pages.GetActivePage(); }
    HWND GetTabs() const { return m_pages.GetTabs(); }
    HWND GetStatusBar() const { return m_pages.GetStatusBar(); }
    // The DPI the window is laid out for.
    int GetPagesDpi() const { return m_pages.GetDpi(); }
    const StatusLine &GetStatusLine() const { return m_status; }
    ViewZoom &GetViewZoom() { return m_zoom; }
    // A control of the frame or of any page by its ID.
    HWND Control(int nId) const { return m_hWnd ? m_pages.Control(nId) : nullptr; }

private:
    // RefreshViews; after an edit of pEdited alone, the editing canvas repaints only it.
    void RefreshViewsEdited(const AdObj *pEdited, const RECT *prcWasShown);
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    // TfmMain.cpp: the order of creation and tear-down
    bool FormCreate();
    bool InitMainWindow();
    void FormDestroy();

    void ShowPage(int nPage) { m_pages.ShowPage(nPage); }
    void spMainChange() { m_pages.OnTabChange(); }

    // MainCommands.cpp: the command table and the File, View, Tools and Help commands
    void OnCommand(int nId, int nNotifyCode) override;
    void OnPageShown(int nPage) override;
    // MainZoom.cpp
    void OnPagesDpiChanged(int nDpi) override;
    void miFileNewClick();
    void miFileOpenClick() { m_files.OpenChosen(); }
    void miFileSaveClick();
    void miFileSaveAsClick();
    void miFileExportClick();
    // The code is always current: the command only shows it.
    void miFileHTMLClick() { miViewCodeClick(); }
    // The close question runs on WM_CLOSE, as for every other way of closing.
    void miFileExitClick() { PostMessageA(m_hWnd, WM_CLOSE, 0, 0); }
    void miEditUndoClick();
    void miEditRedoClick();
    void miPageNextClick() { ShowPage((GetActivePage() + 1) % PAGE_COUNT); }
    void miPagePrevClick() { ShowPage((GetActivePage() + PAGE_COUNT - 1) % PAGE_COUNT); }
    void OpenRecentFile(size_t nIndex);
    void miViewEditorClick() { ShowPage(PAGE_EDIT); }
    void miViewPreviewClick() { ShowPage(PAGE_PREVIEW); }
    void miViewCodeClick() { ShowPage(PAGE_CODE); }
    void miToolOptionClick();
    void miToolLayoutCheckClick();
    void miToolResponsiveClick();
    void miHelpContentClick();
    void miHelpWebClick();
    void miHelpAboutClick();
    void btnExitClick() { miFileExitClick(); }
    void imgLogoClick();

    // The edit page's handlers (the page is EditPage).
    void cbAdTypeChange() { m_editPage.TakeAdFormat(); }
    void cbCurrObjChange() { m_editPage.TakeCurrentObject(); }
    // The insert buttons and Edit menu items (main/InsertCommands.cpp), for an AdObjType code.
    void btnInsertClick(int nType) { m_editCommands.InsertObject(nType); }
    void btnDelClick() { m_editCommands.DeleteCurrent(); }
    void btnDetailClick() { m_editCommands.EditCurrent(); }
    void miOrderClick(int nId) { m_orderCommands.Run(nId, GetActivePage() == PAGE_EDIT); }

    // MainClipboard.cpp: Cut, Copy, Paste, Duplicate, Delete and Details from the menus and
    // their keys, and where the keys of the current object act.
    void miClipboardClick(int nId);
    void miEditDeleteClick();
    void miEditDetailsClick();
    // The part of the template the editing canvas shows.
    RECT VisibleTemplateRect() const;
    // Whether a key on its way to hTarget may run a command on the current object: only
    // while the editing canvas is shown and the key goes to no edit box of the window.
    bool ObjectKeysAct(HWND hTarget) const;

    // MainHistory.cpp
    // Where the template was taken back or forward to, every view follows.
    void ShowRestoredState();
    // FileCommandsHost
    void ShowAdColors() override;
    void CommitPendingIds() override { m_codePage.IdEdits().CommitPending(); }
    void NoteRecentFile(const char *szPath) override { m_recent.Note(szPath); }

    // MainPreviewPage.cpp
    // Writes the preview page into the Temp folder and hands it to the shell.
    void miViewBrowserClick();

    // MainZoom.cpp: the View menu's zoom and the status bar's menu hints.
    void miViewZoomInClick() { m_zoom.ZoomIn(); }
    void miViewZoomOutClick() { m_zoom.ZoomOut(); }
    void miViewZoomActualClick() { m_zoom.ZoomActual(); }
    void miViewZoomFitClick() { m_zoom.ZoomFit(); }
    // MainDrop.cpp: files dropped on the window from the shell.
    void OnDropFiles(HDROP hDrop);
    // MainSnap.cpp: the View menu's Snap to Objects, kept in the settings.
    void miViewSnapClick();
    // The editing canvas and the menu item show the setting.
    void ShowSnapping();
    void OnMenuSelect(UINT nItem, UINT nFlags, HMENU hMenu);

    // The code page's handlers (the page is CodePage).
    // The posted check of an ID edit the focus left; false for any other message.
    bool HandleIdEditExit(UINT msg, WPARAM wParam);
    void chkAsyncClick()
    {
        m_codePage.TakeCodeForm();
        ShowLayoutCheck();
    }
    void edtPubIDExit() { m_codePage.IdEdits().OnExit(AD_ID_PUBLISHER); }
    void edtChannelIDExit() { m_codePage.IdEdits().OnExit(AD_ID_CHANNEL); }
    void edtAdUnitIDExit() { m_codePage.IdEdits().OnExit(AD_ID_AD_UNIT); }
    void btnCopyClick() { m_codePage.CopyCode(); }
    void btnSaveClick() { m_codePage.SaveCode(); }

    // MainLayoutCheck.cpp
    // The check of the template as it is now: the count on the code page, and the check
    // window's findings while it is open.
    void ShowLayoutCheck();
    // LayoutCheckHost
    void ShowCheckedObject(AdObj *pObj) override;

    // MainStartup.cpp
    // The window is on screen for one tick before the wizard or the first template appears.
    void tmMainTimer() { m_startup.OnTick(); }
    // StartupSteps
    void StartTimer() override;
    void StopTimer() override;
    bool WantsWizard() override { return FSettings.Startup; }
    bool RunWizard(std::string *pPath) override;
    void PostClose() override { PostMessageA(m_hWnd, WM_CLOSE, 0, 0); }

    // MainRecovery.cpp
    void StartRecovery();
    void tmRecoveryTimer();
    // Offers the copy an ended run left; true when it was restored into the template.
    bool OfferRecovery() override;

    HWND m_hWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;

    AdSenseTemplate *FTemplate = nullptr;
    AdEdit *FAdEdit = nullptr;
    AdPreview *FAdPreview = nullptr;
    AppSettings FSettings = {};
    PictraUtil *m_pPictra = nullptr;
    EditCommands m_editCommands;
    OrderCommands m_orderCommands{this};
    ClipboardCommands m_clipboardCommands{this};
    ChangeRecorder m_changes;
    StartupSequence m_startup;
    MainPages m_pages;
    EditPage m_editPage;
    CodePage m_codePage;
    RecentMenu m_recent;
    PreviewColors m_previewColors;
    StatusLine m_status;
    ViewZoom m_zoom{&m_status};
    FileCommands m_files;
    HACCEL m_hAccelerators = nullptr;
    // The keys of the commands on the current object (ObjectKeysAct).
    HACCEL m_hObjectKeys = nullptr;
    RecoveryKeeper m_recovery;
    LayoutCheckWindow m_checkWindow;
    // The session's end was agreed to by the close question (the user chose what to keep).
    bool m_bSessionCloseAgreed = false;
};
