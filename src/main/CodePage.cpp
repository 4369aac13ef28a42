#include "main/CodePage.h"

#include <commctrl.h>
#include <string.h>
#include <string>

#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/LayoutCheck.h"
#include "AppSettings.h"
#include "TemplateHost.h"
#include "dialog/DialogFields.h"
#include "dialog/Prompts.h"
#include "main/CodeOutput.h"
#include "main/MainPages.h"
#include "misc/Dpi.h"
#include "misc/WinUtil.h"
#include "resource.h"

namespace {

// The edits in AdIdField order.
const int kIdEditIds[AD_ID_FIELD_COUNT] = {IDC_EDTPUBID, IDC_EDTCHANNELID, IDC_EDTADUNITID};

// The one-line note under the check box, for the reason the code is asynchronous.
const char kAsyncColorNote[] = "The asynchronous tag takes its colours from your AdSense account.";
const char kNewFormatNote[] =
    "The classic code knows only the twelve older sizes: this format gets the asynchronous tag.";

std::string WindowText(HWND hWnd)
{
    std::string text(static_cast<size_t>(GetWindowTextLengthA(hWnd)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(hWnd, &text[0], static_cast<int>(text.size()))));
    return text;
}

}  // namespace

CodePage::CodePage(TemplateHost *pHost, const MainPages *pPages, AppSettings *pSettings)
    : m_pHost(pHost), m_pPages(pPages), m_pSettings(pSettings), m_idEdits(pHost, this)
{
}

HWND CodePage::Control(int nId) const
{
    return m_pPages->Control(nId);
}

void CodePage::Setup()
{
    HWND hCode = Control(IDC_MEMCODE);
    m_hCodeFont.Reset(CreateFontA(dpi::Scale(-12, m_pPages->GetDpi()), 0, 0, 0, FW_NORMAL, FALSE,
                                  FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN,
                                  "Fixedsys"));
    SendMessageA(hCode, WM_SETFONT, reinterpret_cast<WPARAM>(m_hCodeFont.Get()), FALSE);
    SendMessageA(hCode, EM_SETLIMITTEXT, 0, 0);
    for (int i = 0; i < AD_ID_FIELD_COUNT; ++i)
        SetWindowSubclass(Control(kIdEditIds[i]), IdEditProc, i, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK CodePage::IdEditProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR uIdSubclass, DWORD_PTR dwRefData)
{
    auto *self = reinterpret_cast<CodePage *>(dwRefData);
    switch (msg) {
    case WM_KILLFOCUS: {
        LRESULT nResult = DefSubclassProc(hWnd, msg, wParam, lParam);
        // Only a move to another control of this window is leaving the field: a message
        // box, a dialog or another program taking the focus is not.
        HWND hNewFocus = reinterpret_cast<HWND>(wParam);
        HWND hMain = self->m_pHost->GetOwnerWindow();
        if (hNewFocus && hMain && GetAncestor(hNewFocus, GA_ROOT) == hMain)
            PostMessageA(hMain, WM_IDEDIT_EXIT, uIdSubclass, 0);
        return nResult;
    }
    case WM_NCDESTROY: RemoveWindowSubclass(hWnd, IdEditProc, uIdSubclass); break;
    }
    return DefSubclassProc(hWnd, msg, wParam, lParam);
}

void CodePage::ShowCode()
{
    ShowCodeNote();
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    const char *szCode = pTemplate ? pTemplate->GetCode(GetCodeStyle()) : "";
    // Setting a long text is costly, and every edit of the template asks for the code.
    if (m_shownCode == szCode && m_bCodeShown)
        return;
    m_shownCode = szCode;
    m_bCodeShown = SetWindowTextA(Control(IDC_MEMCODE), szCode) != FALSE;
}

AdCodeStyle CodePage::GetCodeStyle() const
{
    const AdCodeStyle nWanted = m_pSettings->AsyncCode ? AD_CODE_ASYNC : AD_CODE_SHOW_ADS;
    const AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    return pTemplate ? pTemplate->GetCodeStyle(nWanted) : nWanted;
}

void CodePage::ShowCodeNote()
{
    // The check box keeps the user's choice; the note says why the code may differ from it.
    HWND hNote = Control(IDC_LBLASYNCNOTE);
    const bool bForced = !m_pSettings->AsyncCode && GetCodeStyle() == AD_CODE_ASYNC;
    const char *szNote = bForced ? kNewFormatNote : kAsyncColorNote;
    if (WindowText(hNote) != szNote)
        SetWindowTextA(hNote, szNote);
    ShowWindow(hNote, GetCodeStyle() == AD_CODE_ASYNC ? SW_SHOW : SW_HIDE);
}

void CodePage::ShowLayoutCount(size_t nFindings)
{
    // Set only when it changed: every refresh of the views comes here.
    HWND hCount = Control(IDC_LBLLAYOUTCOUNT);
    const std::string count = LayoutWarningCount(nFindings);
    if (WindowText(hCount) != count)
        SetWindowTextA(hCount, count.c_str());
}

void CodePage::ShowCodeForm()
{
    CheckDlgButton(m_pPages->GetPage(MainPages::PAGE_CODE), IDC_CHKASYNC,
                   m_pSettings->AsyncCode ? BST_CHECKED : BST_UNCHECKED);
    ShowCodeNote();
}

void CodePage::TakeCodeForm()
{
    // A way of viewing the code, kept with the settings: the template stays unmodified.
    HWND hPage = m_pPages->GetPage(MainPages::PAGE_CODE);
    m_pSettings->AsyncCode = IsDlgButtonChecked(hPage, IDC_CHKASYNC) == BST_CHECKED;
    ShowCodeForm();
    ShowCode();
}

std::string CodePage::GetIdText(AdIdField field)
{
    return WindowText(Control(kIdEditIds[field]));
}

void CodePage::SetIdText(AdIdField field, const char *szText)
{
    HWND hEdit = Control(kIdEditIds[field]);
    // Setting the same text again would move the caret of an edit being typed into.
    if (WindowText(hEdit) != szText)
        SetWindowTextA(hEdit, szText);
}

void CodePage::OnIdTakenOver()
{
    ShowCode();
}

void CodePage::CopyCode()
{
    HWND hOwner = m_pHost->GetOwnerWindow();
    HWND hCode = Control(IDC_MEMCODE);
    SendMessageA(hCode, EM_SETSEL, 0, -1);
    if (!codeoutput::CopyToClipboard(hOwner, WindowText(hCode).c_str())) {
        prompts::Error(hOwner, "The AdSense code could not be copied to the Windows clipboard.");
        return;
    }
    prompts::Information(hOwner, "AdSense code copied to Windows clipboard successfully!");
}

void CodePage::SaveCode()
{
    HWND hOwner = m_pHost->GetOwnerWindow();
    // The dialog keeps a pointer to the folder's text while it runs.
    const std::string folder = std::string(GetProgramFolder()) + "Output";
    prompts::FileDialog dialog(
        hOwner, "Text File (*.txt)|*.txt|HTML File(*.htm;*.html)|*.htm;*.html|All Files(*.*)|*.*",
        folder.c_str(), "Save AdSense Code");
    dialog.SetDefaultExt("txt");
    if (!dialog.RunSave())
        return;
    const std::string code = WindowText(Control(IDC_MEMCODE));
    switch (codeoutput::WriteFileReplacing(dialog.GetPath(), code.data(), code.size())) {
    case codeoutput::WRITE_OK:
        prompts::MessageF(hOwner, "Information", MB_OK | MB_ICONINFORMATION,
                          "AdSense code saved successfully to file \"%s\".", dialog.GetPath());
        break;
    case codeoutput::WRITE_CANNOT_OPEN:
        prompts::MessageF(hOwner, "Error", MB_OK | MB_ICONERROR, "Can not open file:%s",
                          dialog.GetPath());
        break;
    case codeoutput::WRITE_FAILED:
        prompts::MessageF(hOwner, "Error", MB_OK | MB_ICONERROR, "Can not write file:%s",
                          dialog.GetPath());
        break;
    }
}
