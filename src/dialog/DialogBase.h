#pragma once
#include <windows.h>

// What every dialog of the program shares: a resource template, one window procedure that
// hands messages to the object, and a modal run of our own.
//
// The order is always: construct, Create(owner), fill the controls (SetObject and the
// like), ShowModal, read the results, destroy the object (which destroys the window). A
// dialog may be kept and run again (fill, ShowModal): each run starts with the focus on its
// first control, as the first one did, and where the user last left it on the owner's
// screen. Because the window exists before it is shown, tests drive a dialog through its
// messages without any hook.
//
// A close by the title bar counts as Cancel. What Enter and Escape do is the dialog's choice:
// Enter presses the template's DEFPUSHBUTTON, when it declares one (otherwise the dialog
// manager's IDOK finds no handler), and Escape closes as the title bar does only where the
// dialog asks for it. The property dialogs take neither key, so a key pressed by mistake
// never ends an edit.
class DialogBase {
public:
    enum class EscapeKey { Ignored, Closes };

    explicit DialogBase(int nTemplateId, EscapeKey escape = EscapeKey::Ignored);
    virtual ~DialogBase();
    DialogBase(const DialogBase &) = delete;
    DialogBase &operator=(const DialogBase &) = delete;

    // Creates the (hidden) dialog window from its template; false when that fails.
    bool Create(HWND hOwner);
    // Shows the dialog with its owner disabled and runs messages until EndModal; answers
    // the result (IDOK or IDCANCEL). The window stays, hidden, until the object goes.
    int ShowModal();
    // Ends the modal run with a result; outside a run it only records the result.
    void EndModal(int nResult);

    HWND GetHandle() const { return m_hWnd; }
    HWND Item(int nId) const { return GetDlgItem(m_hWnd, nId); }
    int GetModalResult() const { return m_nResult; }
    bool IsRunning() const { return m_bRunning; }
    // While a run shows the dialog and puts the focus on its first control: a control that
    // loses the focus then was not left by the user.
    bool IsStarting() const { return m_bStarting; }

    // Called with every dialog as soon as its modal run has shown it, before the first
    // message: where tests press buttons without a person. Answers the previous hook.
    typedef void (*ShownHook)(DialogBase *pDialog);
    static ShownHook SetShownHook(ShownHook pfnHook);

protected:
    // Once the controls exist, before anything fills them.
    virtual void OnInitDialog() {}
    // WM_COMMAND from a control or a menu; IDOK and IDCANCEL never arrive here.
    virtual void OnCommand(int nId, int nNotifyCode, HWND hControl) {}
    // Any other message; set *pbHandled to answer it with the returned value.
    virtual INT_PTR OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool *pbHandled)
    {
        return 0;
    }
    // The title bar's close button or Alt+F4.
    virtual void OnClose() { EndModal(IDCANCEL); }

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    void PrepareRunAgain(HWND hOwner);
    void FocusFirstControl();
    INT_PTR HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);

    int m_nTemplateId;
    EscapeKey m_escape;
    HWND m_hWnd = nullptr;
    int m_nResult = IDCANCEL;
    bool m_bRunning = false;
    bool m_bEnded = false;
    bool m_bShownBefore = false;
    bool m_bStarting = false;
};
