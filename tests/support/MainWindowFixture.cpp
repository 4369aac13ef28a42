/*
 * Drives a real main window from tests. SetUp installs the fake prompt scope and a hook that
 * cancels each dialog as it is shown, then creates the window unless the fixture does that itself.
 * Each input helper sends the message a person's action would produce and then pumps the queue, so
 * the window's handlers have run before the test reads Caption, Text or the clipboard. TearDown
 * destroys the window and pumps its last messages before it removes the fake prompts and the
 * dialog hook.
 */
#include "MainWindowFixture.h"

#include "TestSupport.h"
#include "dialog/DialogBase.h"
#include "misc/WinUtil.h"

namespace {

// Every dialog a command opens ends at once as a person pressing Cancel would end it.
void CancelShownDialog(DialogBase *pDialog)
{
    ++g_prompts.dialogsShown;
    pDialog->EndModal(IDCANCEL);
}

}  // namespace

std::string ClipboardText()
{
    std::string text;
    // With no owner window the clipboard is opened for the current task; an empty string comes
    // back when no CF_TEXT data can be had.
    if (!OpenClipboard(nullptr))
        return "<clipboard closed>";
    if (HANDLE hData = GetClipboardData(CF_TEXT)) {
        if (const char *p = static_cast<const char *>(GlobalLock(hData))) {
            text = p;
            GlobalUnlock(hData);
        }
    }
    CloseClipboard();
    return text;
}

void MainWindowTest::SetUp()
{
    m_pPrompts.reset(new testsupport::FakePromptScope);
    DialogBase::SetShownHook(CancelShownDialog);
    m_folder = GetProgramFolder();
    if (!CreatesWindowItself())
        CreateWindowNow();
}

void MainWindowTest::CreateWindowNow(bool bStart)
{
    m_pForm.reset(new TfmMain);
    ASSERT_NE(m_pForm->Create(GetModuleHandleA(nullptr)), nullptr);
    ShowWindow(Main(), SW_SHOWNOACTIVATE);
    if (bStart) {
        m_pForm->GetSettings().Startup = false;
        m_pForm->PostCreate();
        // The start-up timer's two ticks, without waiting for them.
        SendMessageA(Main(), WM_TIMER, 1, 0);
        SendMessageA(Main(), WM_TIMER, 1, 0);
        testsupport::PumpMessages();
        g_prompts.messages.clear();
    }
}

void MainWindowTest::TearDown()
{
    if (m_pForm && m_pForm->GetHandle()) {
        // Nothing is left to ask about.
        if (Tpl())
            Tpl()->SetModified(false);
        DestroyWindow(Main());
    }
    m_pForm.reset();
    testsupport::PumpMessages();
    m_pPrompts.reset();
    DialogBase::SetShownHook(nullptr);
}

void MainWindowTest::Command(int nId, int nNotifyCode)
{
    SendMessageA(Main(), WM_COMMAND, MAKEWPARAM(nId, nNotifyCode), 0);
    testsupport::PumpMessages();
}

bool MainWindowTest::Shortcut(HWND hTarget, UINT nKey, bool bCtrl, bool bShift)
{
    SetModifiers(bCtrl, bShift);
    // The message is built by hand rather than posted, so no message loop is involved, and the
    // modifiers are cleared again whether or not the shortcut was taken.
    MSG msg = {hTarget, WM_KEYDOWN, nKey, 0, 0, {0, 0}};
    const bool bTaken = m_pForm->TranslateShortcut(&msg);
    SetModifiers(false, false);
    testsupport::PumpMessages();
    return bTaken;
}

void MainWindowTest::SetModifiers(bool bCtrl, bool bShift)
{
    // The whole keyboard state is read and written back so that only Ctrl and Shift change; 0x80
    // is the high bit that GetKeyState reports as down.
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_CONTROL] = bCtrl ? 0x80 : 0;
    state[VK_SHIFT] = bShift ? 0x80 : 0;
    SetKeyboardState(state);
}

void MainWindowTest::PickListEntry(int nListId, int nIndex)
{
    HWND hList = Ctl(nListId);
    SendMessageA(hList, CB_SETCURSEL, nIndex, 0);
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a click would cause is sent by
    // hand, with the list as lParam.
    SendMessageA(GetParent(hList), WM_COMMAND, MAKEWPARAM(nListId, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(hList));
    testsupport::PumpMessages();
}

void MainWindowTest::TypeAndLeave(int nEditId, const char *szText)
{
    SetWindowTextA(Ctl(nEditId), szText);
    // The copy button is only some other control of the window to name as the new focus.
    Leave(nEditId, Ctl(IDC_BTNCOPY));
}

void MainWindowTest::Leave(int nEditId, HWND hNewFocus)
{
    // Only WM_KILLFOCUS is sent; the focus itself does not move, so hNewFocus is just what the
    // handler is told.
    SendMessageA(Ctl(nEditId), WM_KILLFOCUS, reinterpret_cast<WPARAM>(hNewFocus), 0);
    testsupport::PumpMessages();
}

std::string MainWindowTest::Caption() const
{
    // A caption longer than the buffer comes back cut to fit it.
    char sz[MAX_PATH + 64] = {};
    GetWindowTextA(Main(), sz, sizeof(sz));
    return sz;
}

std::string MainWindowTest::Text(int nId) const
{
    HWND hCtl = Ctl(nId);
    // The buffer holds the reported length plus one for the terminator, and is then cut to the
    // count GetWindowTextA actually copied.
    std::string text(static_cast<size_t>(GetWindowTextLengthA(hCtl)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(hCtl, &text[0], static_cast<int>(text.size()))));
    return text;
}

std::string MainWindowTest::OutputPath(const char *szName) const
{
    return m_folder + "Output\\" + szName;
}

bool MainWindowTest::Close()
{
    SendMessageA(Main(), WM_CLOSE, 0, 0);
    testsupport::PumpMessages();
    // True when the form reports no handle after the pumped close; a close the window declines
    // leaves the handle in place and answers false.
    return m_pForm->GetHandle() == nullptr;
}
