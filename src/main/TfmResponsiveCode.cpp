/*
 * Runs the Responsive Code dialog, where each template row holds a file, the width its template
 * serves from and its layout-check count, all kept in m_set. Picking a file, clearing the last row
 * or typing a width changes m_set. ShowPlace then refreshes that row, and UpdateCode rebuilds the
 * page code, sets the status line and the output buttons, and writes the set back to the settings.
 * Copy, save and preview work from m_code and m_set as the last UpdateCode left them.
 */
#include "main/TfmResponsiveCode.h"

#include <stdlib.h>

#include "AdTemplate/LayoutCheck.h"
#include "AppSettings.h"
#include "dialog/DialogFields.h"
#include "dialog/DialogLayout.h"
#include "dialog/Prompts.h"
#include "main/CodeOutput.h"
#include "main/ResponsivePreview.h"
#include "misc/WinUtil.h"
#include "resource.h"

namespace {

// Each row sits kRowStep below the one before it: row 2 starts at 14 + 2 * 48 = 110 and its check
// line at 135, ending at 151, just above the status box at 160.
const int kRowTop = 14, kRowStep = 48;

// The places of one template's row.
void PlaceRow(HWND hDlg, int nPlace)
{
    const int y = kRowTop + nPlace * kRowStep;
    // A row's control IDs are the first row's IDs plus nPlace, so each ID family needs a free ID
    // for each place after the first; the families are spaced three apart.
    const layout::Place places[] = {
        {IDC_RESP_LABEL1 + nPlace, 12, y + 3, 0, 0},
        {IDC_RESP_FILE1 + nPlace, 140, y, 300, 22},
        {IDC_RESP_BROWSE1 + nPlace, 444, y, 28, 22},
        {IDC_RESP_FROM1 + nPlace, 484, y + 3, 0, 0},
        {IDC_RESP_WIDTH1 + nPlace, 624, y, 60, 22},
        {IDC_RESP_CHECK1 + nPlace, 140, y + 25, 300, 16},
    };
    layout::PlaceControls(hDlg, places);
}

// The clear button takes the last row's top, right of that row's width field (624 + 60 = 684),
// because it empties only that row.
const layout::Place kPlaces[] = {
    {IDC_RESP_CLEAR3, 694, kRowTop + 2 * kRowStep, 64, 22},
    {IDC_RESP_STATUS, 12, 160, 746, 34},
    {IDC_RESP_CODE, 12, 198, 746, 270},
    {IDC_RESP_COPY, 12, 480, 130, 28},
    {IDC_RESP_SAVE, 150, 480, 130, 28},
    {IDC_RESP_PREVIEW, 288, 480, 160, 28},
    {IDC_RESP_CLOSE, 658, 480, 100, 28},
};

const char kPickFirst[] = "Pick two or three saved templates, the narrowest first.";

}  // namespace

TfmResponsiveCode::TfmResponsiveCode(AppSettings *pSettings)
    : DialogBase(IDD_RESPONSIVE, EscapeKey::Closes), m_pSettings(pSettings)
{
}

void TfmResponsiveCode::OnInitDialog()
{
    HWND hDlg = GetHandle();
    layout::SetClientSize(hDlg, 770, 520);
    for (int i = 0; i < ResponsiveSet::kPlaces; i++)
        PlaceRow(hDlg, i);
    layout::PlaceControls(hDlg, kPlaces);
    // The narrowest serves every width below the next one's: it has no width of its own.
    EnableWindow(Item(IDC_RESP_WIDTH1), FALSE);
    // A fixed-width font keeps the columns of the generated code lined up.
    SendMessageA(Item(IDC_RESP_CODE), WM_SETFONT,
                 reinterpret_cast<WPARAM>(GetStockObject(ANSI_FIXED_FONT)), FALSE);
    // The last set, as far as its files still open.
    for (int i = 0; m_pSettings && i < ResponsiveSet::kPlaces; i++) {
        if (m_set.Open(i, m_pSettings->ResponsiveFiles[i])) {
            // A set written by hand, or a width lost, gets the proposal a pick would give.
            const int nKept = m_pSettings->ResponsiveWidths[i];
            // Place 0 always gets 0. Place 1 with a kept 728 keeps 728, and with a kept 0 it gets
            // ProposedWidth(1).
            m_set.SetWidth(i, i == 0 ? 0 : nKept > 0 ? nKept : m_set.ProposedWidth(i));
        }
        // This runs for every place whether Open succeeded or not. It does not run at all without
        // settings, since the loop condition tests m_pSettings.
        ShowPlace(i);
    }
    // Through Remember, this also rewrites the settings from what the set now holds.
    UpdateCode();
}

void TfmResponsiveCode::OnCommand(int nId, int nNotifyCode, HWND)
{
    // Width edits are handled apart from buttons and return early, so their notifications never
    // reach the BN_CLICKED dispatch below.
    if (nId >= IDC_RESP_WIDTH1 && nId < IDC_RESP_WIDTH1 + ResponsiveSet::kPlaces) {
        // m_bFilling is set while ShowPlace writes these fields, so only the user's typing reaches
        // SetWidth.
        if (nNotifyCode == EN_CHANGE && !m_bFilling) {
            // The place is the offset from the first width ID: IDC_RESP_WIDTH1 + 2 gives place 2.
            m_set.SetWidth(nId - IDC_RESP_WIDTH1, fields::GetInt(GetHandle(), nId));
            UpdateCode();
        }
        return;
    }
    if (nNotifyCode != BN_CLICKED)
        return;
    if (nId >= IDC_RESP_BROWSE1 && nId < IDC_RESP_BROWSE1 + ResponsiveSet::kPlaces)
        btnBrowseClick(nId - IDC_RESP_BROWSE1);
    else if (nId == IDC_RESP_CLEAR3)
        btnClearClick();
    else if (nId == IDC_RESP_COPY)
        btnCopyClick();
    else if (nId == IDC_RESP_SAVE)
        btnSaveClick();
    else if (nId == IDC_RESP_PREVIEW)
        btnPreviewClick();
    else if (nId == IDC_RESP_CLOSE)
        EndModal(IDCANCEL);
}

void TfmResponsiveCode::btnBrowseClick(int nPlace)
{
    const std::string folder = std::string(GetProgramFolder()) + "Samples";
    prompts::FileDialog dialog(GetHandle(), "Ornamo Template (*.atp)|*.atp", folder.c_str(),
                               "Pick a Template");
    dialog.SetDefaultExt("atp");
    dialog.AddFlags(OFN_FILEMUSTEXIST);
    if (!dialog.RunOpen())
        return;
    // On failure the row is not redrawn and the code is not rebuilt; the message names the path.
    if (!m_set.Open(nPlace, dialog.GetPath())) {
        prompts::MessageF(GetHandle(), "Error", MB_OK | MB_ICONERROR, "Can not open template:%s",
                          dialog.GetPath());
        return;
    }
    // A fresh pick replaces any typed width with the proposal, and place 0 stays 0.
    m_set.SetWidth(nPlace, nPlace == 0 ? 0 : m_set.ProposedWidth(nPlace));
    ShowPlace(nPlace);
    UpdateCode();
}

void TfmResponsiveCode::btnClearClick()
{
    // Only the last place can be cleared. Its width goes to 0 with it.
    const int nLast = ResponsiveSet::kPlaces - 1;
    m_set.Clear(nLast);
    m_set.SetWidth(nLast, 0);
    ShowPlace(nLast);
    UpdateCode();
}

void TfmResponsiveCode::ShowPlace(int nPlace)
{
    HWND hDlg = GetHandle();
    AdSenseTemplate *pTemplate = m_set.Get(nPlace);
    // Keeps the EN_CHANGE that SetText raises on the width field from being taken as typing and
    // passed to SetWidth.
    m_bFilling = true;
    fields::SetText(hDlg, IDC_RESP_FILE1 + nPlace, pTemplate ? pTemplate->GetFilePath() : "");
    // Place 0's width field is never written, so it stays as the dialog left it, disabled.
    if (nPlace > 0) {
        const int nWidth = m_set.GetWidth(nPlace);
        // An empty place or a width of 0 shows an empty field rather than 0.
        fields::SetText(hDlg, IDC_RESP_WIDTH1 + nPlace,
                        pTemplate && nWidth > 0 ? std::to_string(nWidth).c_str() : "");
    }
    m_bFilling = false;
    // The asynchronous form's advice: the set's code is that form.
    const std::string count =
        pTemplate ? LayoutWarningCount(CheckLayout(pTemplate, AD_CODE_ASYNC).size()) : "";
    fields::SetText(hDlg, IDC_RESP_CHECK1 + nPlace, count.c_str());
}

void TfmResponsiveCode::UpdateCode()
{
    std::string error;
    // m_code is cleared on failure, and the output buttons are disabled below, so copy, save and
    // preview never act on an earlier set's code.
    const bool bMade = m_set.MakeCode(&m_code, &error);
    if (!bMade)
        m_code.clear();
    // Only places 0 to 2 are tested here.
    const bool bAnyPicked = m_set.Get(0) || m_set.Get(1) || m_set.Get(2);
    HWND hDlg = GetHandle();
    fields::SetText(hDlg, IDC_RESP_STATUS,
                    bMade        ? "One ad unit for every screen width: copy or save the code, and "
                                   "keep the pictures beside it in images\\."
                    : bAnyPicked ? error.c_str()
                                 : kPickFirst);
    SetWindowTextA(Item(IDC_RESP_CODE), m_code.c_str());
    for (int nId : {IDC_RESP_COPY, IDC_RESP_SAVE, IDC_RESP_PREVIEW})
        EnableWindow(Item(nId), bMade);
    // Every change to the set passes through here, so the settings follow each edit.
    Remember();
}

void TfmResponsiveCode::Remember()
{
    if (!m_pSettings)
        return;
    for (int i = 0; i < ResponsiveSet::kPlaces; i++) {
        AdSenseTemplate *pTemplate = m_set.Get(i);
        // An empty place is stored as an empty path and width 0.
        CopyText(m_pSettings->ResponsiveFiles[i], pTemplate ? pTemplate->GetFilePath() : "");
        m_pSettings->ResponsiveWidths[i] = pTemplate ? m_set.GetWidth(i) : 0;
    }
}

void TfmResponsiveCode::btnCopyClick()
{
    codeoutput::CopyCodeBox(GetHandle(), Item(IDC_RESP_CODE));
}

void TfmResponsiveCode::btnSaveClick()
{
    HWND hDlg = GetHandle();
    const std::string path = codeoutput::AskCodeFile(hDlg);
    if (path.empty() || !codeoutput::WriteCodeFile(hDlg, path, m_code))
        return;
    // The pictures go to the saved file's folder: for web\ad.html that is web\. A bare name has no
    // separator, so npos + 1 wraps to 0 and the folder is empty.
    const std::string failed = m_set.ExportPictures(path.substr(0, path.find_last_of("\\/") + 1));
    // The code file is already written when a picture fails; the message names the file that
    // failed.
    if (!failed.empty()) {
        prompts::MessageF(hDlg, "Error", MB_OK | MB_ICONERROR, "Can not write file:%s",
                          failed.c_str());
        return;
    }
    codeoutput::TellCodeSaved(hDlg, path);
}

void TfmResponsiveCode::btnPreviewClick()
{
    const std::string folder = std::string(GetProgramFolder()) + "Temp\\";
    // An empty result means the page was not written; otherwise its path goes to ShellOpen.
    const std::string page = WriteResponsivePreview(m_set, folder.c_str());
    if (page.empty()) {
        prompts::Error(GetHandle(), "The browser preview could not be written to the Temp folder.");
        return;
    }
    ShellOpen(page.c_str());
}
