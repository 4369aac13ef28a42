// The command table of the main window and its File, View, Tools and Help commands.
#include "main/TfmMain.h"

#include "HelpCommands.h"
#include "TfmAbout.h"
#include "TfmOption.h"
#include "main/TfmResponsiveCode.h"
#include "main/InsertCommands.h"
#include "resource.h"

namespace {

// One row of the dispatch table. A command matches a row only when both its ID and its
// notification code agree with the row's.
struct CommandEntry {
    int nId;
    // BN_CLICKED for buttons and menu items alike (both are 0), CBN_SELCHANGE for lists.
    int nNotifyCode;
    // A member of TfmMain, run on this window when the row matches.
    void (TfmMain::*pfnHandler)();
};

}  // namespace

// The special ranges are checked before the table, in a fixed order: recent files, order commands,
// clipboard commands, insert kinds and colour buttons. An ID that none of them and no table row
// claims does nothing.
void TfmMain::OnCommand(int nId, int nNotifyCode)
{
    // Menu rows carry 0 and button rows BN_CLICKED, which is also 0, so a menu item and a button
    // can share a handler, as IDM_VIEW_BROWSER and IDC_BTNBROWSER do. The list rows ask for
    // CBN_SELCHANGE, so other notifications from those lists run nothing.
    static const CommandEntry kCommands[] = {
        {IDM_FILE_NEW, 0, &TfmMain::miFileNewClick},
        {IDM_FILE_OPEN, 0, &TfmMain::miFileOpenClick},
        {IDM_FILE_SAVE, 0, &TfmMain::miFileSaveClick},
        {IDM_FILE_SAVEAS, 0, &TfmMain::miFileSaveAsClick},
        {IDM_FILE_EXPORT, 0, &TfmMain::miFileExportClick},
        {IDM_FILE_HTML, 0, &TfmMain::miFileHTMLClick},
        {IDM_FILE_EXIT, 0, &TfmMain::miFileExitClick},
        {IDM_EDIT_UNDO, 0, &TfmMain::miEditUndoClick},
        {IDM_EDIT_REDO, 0, &TfmMain::miEditRedoClick},
        {IDM_PAGE_NEXT, 0, &TfmMain::miPageNextClick},
        {IDM_PAGE_PREV, 0, &TfmMain::miPagePrevClick},
        {IDM_VIEW_EDITOR, 0, &TfmMain::miViewEditorClick},
        {IDM_VIEW_PREVIEW, 0, &TfmMain::miViewPreviewClick},
        {IDM_VIEW_CODE, 0, &TfmMain::miViewCodeClick},
        {IDM_VIEW_BROWSER, 0, &TfmMain::miViewBrowserClick},
        {IDC_BTNBROWSER, BN_CLICKED, &TfmMain::miViewBrowserClick},
        {IDM_VIEW_ZOOMIN, 0, &TfmMain::miViewZoomInClick},
        {IDM_VIEW_ZOOMOUT, 0, &TfmMain::miViewZoomOutClick},
        {IDM_VIEW_ZOOMACTUAL, 0, &TfmMain::miViewZoomActualClick},
        {IDM_VIEW_ZOOMFIT, 0, &TfmMain::miViewZoomFitClick},
        {IDM_VIEW_SNAP, 0, &TfmMain::miViewSnapClick},
        {IDM_TOOL_OPTION, 0, &TfmMain::miToolOptionClick},
        {IDM_TOOL_LAYOUTCHECK, 0, &TfmMain::miToolLayoutCheckClick},
        {IDM_TOOL_RESPONSIVE, 0, &TfmMain::miToolResponsiveClick},
        {IDC_BTNLAYOUTCHECK, BN_CLICKED, &TfmMain::miToolLayoutCheckClick},
        {IDM_HELP_CONTENT, 0, &TfmMain::miHelpContentClick},
        {IDM_HELP_WEB, 0, &TfmMain::miHelpWebClick},
        {IDM_HELP_ABOUT, 0, &TfmMain::miHelpAboutClick},
        {IDC_BTNHELP, BN_CLICKED, &TfmMain::miHelpContentClick},
        {IDC_BTNEXIT, BN_CLICKED, &TfmMain::btnExitClick},
        {IDC_LOGO, STN_CLICKED, &TfmMain::imgLogoClick},
        {IDC_CBADTYPE, CBN_SELCHANGE, &TfmMain::cbAdTypeChange},
        {IDC_CBCURROBJ, CBN_SELCHANGE, &TfmMain::cbCurrObjChange},
        {IDC_BTNDETAIL, BN_CLICKED, &TfmMain::btnDetailClick},
        {IDC_BTNDEL, BN_CLICKED, &TfmMain::btnDelClick},
        {IDM_EDIT_DELETE, 0, &TfmMain::miEditDeleteClick},
        {IDM_EDIT_DETAILS, 0, &TfmMain::miEditDetailsClick},
        {IDC_BTNCOPY, BN_CLICKED, &TfmMain::btnCopyClick},
        {IDC_BTNSAVE, BN_CLICKED, &TfmMain::btnSaveClick},
        {IDC_CHKASYNC, BN_CLICKED, &TfmMain::chkAsyncClick},
    };
    // The recent-file IDs form one block of RecentFiles::MaxFiles IDs, and the offset into it is
    // the entry's index: IDM_FILE_RECENT + 2 opens entry 2.
    if (nId >= IDM_FILE_RECENT && nId < IDM_FILE_RECENT + static_cast<int>(RecentFiles::MaxFiles)) {
        OpenRecentFile(static_cast<size_t>(nId - IDM_FILE_RECENT));
        return;
    }
    // Requiring code 0 keeps notifications other than a click or menu choice away from the order
    // commands.
    if (OrderCommands::IsOrderCommand(nId) && nNotifyCode == 0) {
        miOrderClick(nId);
        return;
    }
    if (ClipboardCommands::IsClipboardCommand(nId) && nNotifyCode == 0) {
        miClipboardClick(nId);
        return;
    }
    // Menu items and buttons alike notify 0 (BN_CLICKED).
    const int nKind = KindInsertedBy(nId);
    // A negative kind means the ID inserts nothing, and the command falls through to the next
    // checks.
    if (nKind >= 0 && nNotifyCode == BN_CLICKED) {
        btnInsertClick(nKind);
        return;
    }
    // The colour buttons have consecutive IDs, and Pick takes a position that starts at 1:
    // IDC_BTNBORDERCOLOR passes 1, and each following ID passes one more.
    if (nId >= IDC_BTNBORDERCOLOR && nId <= IDC_BTNURLCOLOR && nNotifyCode == BN_CLICKED) {
        m_previewColors.Pick(nId - IDC_BTNBORDERCOLOR + 1);
        return;
    }
    // The table is scanned in order, and the first row whose ID and code both match runs.
    for (const CommandEntry &entry : kCommands)
        if (entry.nId == nId && entry.nNotifyCode == nNotifyCode) {
            (this->*entry.pfnHandler)();
            return;
        }
}

void TfmMain::miFileNewClick()
{
    // When the user cancels the save question, the template on screen stays as it is.
    if (m_files.QuerySaveChanges(FileCommands::SaveBefore::NewTemplate))
        NewTemplate();
}

void TfmMain::miFileSaveClick()
{
    // The pending IDs are committed first, so that what was typed into the ID edits is part of
    // what gets saved.
    CommitPendingIds();
    m_files.SaveTemplate();
}

void TfmMain::miFileSaveAsClick()
{
    CommitPendingIds();
    m_files.SaveTemplateAs();
}

void TfmMain::miFileExportClick()
{
    // Only the code page's ID edits are committed before the picture is exported.
    m_codePage.IdEdits().CommitPending();
    m_editCommands.ExportTemplateImage();
}

void TfmMain::miToolOptionClick()
{
    // The dialog lives on the stack with a pointer to the settings. It is shown modally with this
    // window as owner, and only if it was created.
    TfmOption dialog(&FSettings);
    if (dialog.Create(m_hWnd))
        dialog.ShowModal();
}

void TfmMain::miToolResponsiveClick()
{
    TfmResponsiveCode dialog(&FSettings);
    if (dialog.Create(m_hWnd))
        dialog.ShowModal();
}

void TfmMain::miHelpContentClick()
{
    OpenHelpContents();
}
void TfmMain::miHelpWebClick()
{
    OpenHomePage();
}
// A click on the logo does the same as Help > Web.
void TfmMain::imgLogoClick()
{
    OpenHomePage();
}

void TfmMain::miHelpAboutClick()
{
    TfmAbout dialog;
    if (dialog.Create(m_hWnd))
        dialog.ShowModal();
}
