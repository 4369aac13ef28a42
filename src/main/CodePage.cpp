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
#include "misc/Subclass.h"

namespace {

// The edits in AdIdField order.
const int kIdEditIds[AD_ID_FIELD_COUNT] = {IDC_EDTPUBID, IDC_EDTCHANNELID, IDC_EDTADUNITID};

// The one-line note under the check box, for the reason the code is asynchronous.
const char kAsyncColorNote[] = "The asynchronous tag takes its colours from your AdSense account.";
const char kNewFormatNote[] =
    "The classic code knows only the twelve older sizes: this format gets the asynchronous tag.";

}  // namespace

using codeoutput::WindowText;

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
    subclass::Attach(hCode, CodeBoxProc, 0, reinterpret_cast<DWORD_PTR>(this));
    for (int i = 0; i < AD_ID_FIELD_COUNT; ++i)
        subclass::Attach(Control(kIdEditIds[i]), IdEditProc, i, reinterpret_cast<DWORD_PTR>(this));
}

// Whoever reads the code box (a copy, a test, an accessibility tool) reads the latest code,
// even while the page is hidden and the box has not taken it yet.
LRESULT CALLBACK CodePage::CodeBoxProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR uIdSubclass, DWORD_PTR dwRefData)
{
    auto *self = reinterpret_cast<CodePage *>(dwRefData);
    switch (msg) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_COPY:
    case WM_SETFOCUS:
    case EM_GETLINE:
    case EM_GETLINECOUNT:
    case EM_LINELENGTH:
    case EM_LINEINDEX:
    case EM_GETHANDLE:
    case EM_SETSEL: self->BringCodeBoxUpToDate(); break;
    }
    return subclass::CallNext(hWnd, msg, wParam, lParam);
}

LRESULT CALLBACK CodePage::IdEditProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR uIdSubclass, DWORD_PTR dwRefData)
{
    auto *self = reinterpret_cast<CodePage *>(dwRefData);
    switch (msg) {
    case WM_KILLFOCUS: {
        LRESULT nResult = subclass::CallNext(hWnd, msg, wParam, lParam);
        // Only a move to another control of this window is leaving the field: a message
        // box, a dialog or another program taking the focus is not.
        HWND hNewFocus = reinterpret_cast<HWND>(wParam);
        HWND hMain = self->m_pHost->GetOwnerWindow();
        if (hNewFocus && hMain && GetAncestor(hNewFocus, GA_ROOT) == hMain)
            PostMessageA(hMain, WM_IDEDIT_EXIT, uIdSubclass, 0);
        return nResult;
    }
    // A text set from outside (another program, an accessibility tool) leaves the edit
    // holding what it was not given by SetIdText.
    case WM_SETTEXT:
        if (uIdSubclass < AD_ID_FIELD_COUNT)
            self->m_bIdKnown[uIdSubclass] = false;
        break;
    }
    return subclass::CallNext(hWnd, msg, wParam, lParam);
}

void CodePage::ShowCode()
{
    ShowCodeNote();
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    m_latestCode = pTemplate ? pTemplate->GetCode(GetCodeStyle()) : "";
    if (m_pPages->GetActivePage() == MainPages::PAGE_CODE)
        BringCodeBoxUpToDate();
}

void CodePage::BringCodeBoxUpToDate()
{
    // Setting a long text is costly, and every edit of the template asks for the code.
    if (m_bCodeShown && m_shownCode == m_latestCode)
        return;
    m_shownCode = m_latestCode;
    // Marked first: the box may read itself while it takes the text.
    m_bCodeShown = true;
    m_bCodeShown = SetWindowTextA(Control(IDC_MEMCODE), m_shownCode.c_str()) != FALSE;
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
    // Every refresh of the views comes here. What the edit holds is known without asking for
    // its text while nobody typed into it since it was last set (a set clears the flag).
    const bool bTypedInto = SendMessageA(hEdit, EM_GETMODIFY, 0, 0) != 0;
    if (!bTypedInto && m_bIdKnown[field] && m_shownIds[field] == szText)
        return;
    // Setting the same text again would move the caret of an edit being typed into.
    if (WindowText(hEdit) != szText)
        SetWindowTextA(hEdit, szText);
    else if (bTypedInto)
        SendMessageA(hEdit, EM_SETMODIFY, FALSE, 0);  // typed, and taken over as it stands
    m_shownIds[field] = szText;
    m_bIdKnown[field] = true;
}

void CodePage::OnIdTakenOver()
{
    ShowCode();
}

void CodePage::CopyCode()
{
    codeoutput::CopyCodeBox(m_pHost->GetOwnerWindow(), Control(IDC_MEMCODE));
}

void CodePage::SaveCode()
{
    HWND hOwner = m_pHost->GetOwnerWindow();
    const std::string path = codeoutput::AskCodeFile(hOwner);
    if (!path.empty() && codeoutput::WriteCodeFile(hOwner, path, WindowText(Control(IDC_MEMCODE))))
        codeoutput::TellCodeSaved(hOwner, path);
}
