/*
 * These helpers drive the dialogs in the tests entirely through window messages. Texts go through
 * the dialog field functions. Clicks are sent as BN_CLICKED commands, which are handled at once,
 * or posted so that the modal run handles them. Pastes use the shared clipboard and retry until
 * the field holds the start of the wanted text. ShownScript swaps the dialog shown hook for the
 * life of one scope and then restores the previous hook.
 */
#include "PropsFixture.h"

#include <string.h>

#include "TestSupport.h"
#include "dialog/DialogFields.h"
#include "misc/WinUtil.h"

namespace props {

// TempFolder is called only to make sure the folder exists before each test; its returned path is
// not needed here.
void PropsTest::SetUp()
{
    TempFolder();
}

// The hook that SetShownHook returns is kept, and the destructor reinstalls it. Nested scripts
// therefore unwind in reverse order.
ShownScript::ShownScript(Action pfn) : m_previous(DialogBase::SetShownHook(pfn))
{
}
ShownScript::~ShownScript()
{
    DialogBase::SetShownHook(m_previous);
}

std::string Text(HWND hDlg, int nId)
{
    return fields::GetText(hDlg, nId);
}

void SetText(HWND hDlg, int nId, const std::string &text)
{
    fields::SetText(hDlg, nId, text.c_str());
}

void Click(HWND hDlg, int nId)
{
    // The click is sent, so the handler has finished by the time Click returns. lParam carries the
    // control's handle, as a real button click would.
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nId));
}

void PostClick(HWND hDlg, int nId)
{
    // The posted click waits in the queue until a message loop, such as ShowModal's run,
    // dispatches it.
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nId));
}

void Type(HWND hDlg, int nId, const char *szKeys)
{
    // The cast to unsigned char stops characters above 127 from being sign-extended into WPARAM.
    // lParam is a repeat count of 1.
    for (const char *p = szKeys; *p; ++p)
        SendDlgItemMessageA(hDlg, nId, WM_CHAR, (WPARAM)(unsigned char)*p, 1);
}

// The clipboard is shared with the other suites running beside this one: a paste that
// met someone else's text, or a clipboard held open by them, is tried again.
void Paste(HWND hDlg, int nId, const char *szText)
{
    const std::string wanted = szText;
    // If the clipboard cannot be opened, each attempt waits 10 ms, up to 100 attempts in all.
    // After that the function returns without pasting.
    for (int nAttempt = 0; nAttempt < 100; nAttempt++) {
        if (!OpenClipboard(hDlg)) {
            Sleep(10);
            continue;
        }
        EmptyClipboard();
        size_t n = wanted.size() + 1;
        HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, n);
        memcpy(GlobalLock(hMem), szText, n);
        GlobalUnlock(hMem);
        // On success the clipboard owns hMem, so it is not freed here.
        SetClipboardData(CF_TEXT, hMem);
        CloseClipboard();
        // Selecting everything first makes the paste replace the field's whole text.
        SendDlgItemMessageA(hDlg, nId, EM_SETSEL, 0, -1);
        SendDlgItemMessageA(hDlg, nId, WM_PASTE, 0, 0);
        // The field keeps what fits: a start of the text pasted means ours arrived.
        const std::string got = Text(hDlg, nId);
        // A non-empty result that is a prefix of the wanted text counts as our own paste cut to
        // the field's limit. For example, 31 'n's out of 400 matches. Any other text means someone
        // else's clipboard content arrived, so the paste is tried again.
        if (wanted.compare(0, got.size(), got) == 0 && (!got.empty() || wanted.empty()))
            return;
    }
}

void MoveFocus(HWND hDlg, int nFromId, int nToId)
{
    // A hidden dialog is shown first. The focus is then set on the source control and moved to the
    // target, so the source gets its leaving handling as it would from Tab.
    if (!IsWindowVisible(hDlg))
        ShowWindow(hDlg, SW_SHOW);
    SetFocus(GetDlgItem(hDlg, nFromId));
    SetFocus(GetDlgItem(hDlg, nToId));
}

std::string TempFolder()
{
    std::string folder = std::string(GetProgramFolder()) + "Temp";
    CreateDirectoryA(folder.c_str(), nullptr);
    // CreateDirectoryA simply fails when the folder already exists. The returned path ends in a
    // backslash, so file names can be appended directly.
    return folder + "\\";
}

std::vector<std::string> TempFiles()
{
    // FilesIn returns a set, so the list comes back sorted and without duplicates.
    const std::set<std::string> names = testsupport::FilesIn(TempFolder());
    return std::vector<std::string>(names.begin(), names.end());
}

bool WriteBmp(const std::string &path, int nWidth, int nHeight, COLORREF cr)
{
    return testsupport::WriteFileBytes(path, testsupport::BitmapFile(nWidth, nHeight, cr));
}

}  // namespace props
