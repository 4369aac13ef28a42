// A property dialog is made once and run again for every Details of its kind. Each run must
// start as a new dialog would: the object it was handed, nothing typed into the last run, the
// focus on its first control; and it must not hold on to an object deleted since.
#include "ObjectCommandsFixture.h"

#include <string>
#include <vector>

#include "AdTemplate/Pictra.h"
#include "PixelCanvas.h"
#include "TestSupport.h"
#include "dialog/DialogBase.h"
#include "dialog/ObjectDialog.h"

namespace {

// What each run of a dialog looked like the moment it showed.
struct DialogRun {
    HWND hDialog = nullptr;
    std::string name;
    HWND hFocus = nullptr;
    DWORD nSelection = 0;  // EM_GETSEL of the focused control
    RECT rcWindow = {};
};
std::vector<DialogRun> s_runs;

// The first run is left as a careless person leaves it: a name typed, the focus on OK, the
// dialog dragged aside, then Cancel. Later runs only look and cancel.
void LookThenCancel(DialogBase *pDialog)
{
    HWND hDlg = pDialog->GetHandle();
    DialogRun run;
    run.hDialog = hDlg;
    char szName[256] = "";
    GetDlgItemTextA(hDlg, IDC_PROP_NAME, szName, sizeof(szName));
    run.name = szName;
    run.hFocus = GetFocus();
    run.nSelection = static_cast<DWORD>(SendMessageA(run.hFocus, EM_GETSEL, 0, 0));
    GetWindowRect(hDlg, &run.rcWindow);
    if (s_runs.empty()) {
        SetDlgItemTextA(hDlg, IDC_PROP_NAME, "typed, then cancelled");
        SendMessageA(hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hDlg, IDC_PROP_OK)),
                     TRUE);
        SetWindowPos(hDlg, nullptr, run.rcWindow.left + 37, run.rcWindow.top + 23, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    s_runs.push_back(run);
    pDialog->EndModal(IDCANCEL);
}

}  // namespace

TEST_F(ObjectCommandsTest, APropertyDialogRunAgainStartsAsANewOne)
{
    AdObj *pFirst = AddFrame({10, 10, 60, 40});
    AdObj *pSecond = AddFrame({80, 10, 140, 40});
    const std::string secondName = pSecond->GetName();
    s_runs.clear();
    const DialogBase::ShownHook pfnOld = DialogBase::SetShownHook(&LookThenCancel);

    Tpl()->SetCurrent(pFirst);
    Command(IDC_BTNDETAIL, BN_CLICKED);
    // The object the first run showed goes: the kept dialog must not reach for it again.
    Tpl()->Delete(pFirst);
    m_pForm->FillObjectList();
    m_pForm->RefreshViews();
    Tpl()->SetCurrent(pSecond);
    Command(IDC_BTNDETAIL, BN_CLICKED);
    DialogBase::SetShownHook(pfnOld);

    ASSERT_EQ(2u, s_runs.size());
    const DialogRun &again = s_runs[1];
    EXPECT_EQ(s_runs[0].hDialog, again.hDialog) << "the dialog was made anew";
    EXPECT_FALSE(IsWindowVisible(again.hDialog)) << "a kept dialog hides between runs";
    EXPECT_EQ(secondName, again.name);
    EXPECT_EQ(secondName, pSecond->GetName()) << "Cancel stored nothing";
    EXPECT_EQ(GetDlgItem(again.hDialog, IDC_PROP_NAME), again.hFocus);
    EXPECT_EQ(0, LOWORD(again.nSelection));
    EXPECT_EQ(secondName.size(), HIWORD(again.nSelection)) << "the name is selected to type over";
    EXPECT_EQ(s_runs[0].rcWindow.left + 37, again.rcWindow.left) << "it stays where it was put";
    EXPECT_EQ(s_runs[0].rcWindow.top + 23, again.rcWindow.top);
}

// A kept dialog was laid out for the screen the window was on: after a move to a screen of
// another DPI the next Details makes it anew, and the old window is gone, not left hidden.
TEST_F(ObjectCommandsTest, AMoveToAnotherDpiLetsGoOfTheKeptDialogs)
{
    Tpl()->SetCurrent(AddFrame({10, 10, 60, 40}));
    s_runs.clear();
    const DialogBase::ShownHook pfnOld = DialogBase::SetShownHook(&LookThenCancel);
    Command(IDC_BTNDETAIL, BN_CLICKED);
    RECT rcWindow;
    GetWindowRect(Main(), &rcWindow);
    SendMessageA(Main(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&rcWindow));
    Command(IDC_BTNDETAIL, BN_CLICKED);
    DialogBase::SetShownHook(pfnOld);

    ASSERT_EQ(2u, s_runs.size());
    EXPECT_FALSE(IsWindow(s_runs[0].hDialog));
    EXPECT_NE(s_runs[0].hDialog, s_runs[1].hDialog);
}

namespace {

// Ends a run as a person closing with the title bar would, the focus left in the field of
// nFocusId; a later run notes the size the dialog shows and cancels.
int s_nFocusId = 0, s_nWidthShown = -1, s_nHeightShown = -1, s_nRuns = 0;
void LeaveFocusInFieldThenClose(DialogBase *pDialog)
{
    HWND hDlg = pDialog->GetHandle();
    if (s_nRuns++ == 0) {
        SetFocus(GetDlgItem(hDlg, s_nFocusId));
        SendMessageA(hDlg, WM_CLOSE, 0, 0);
        return;
    }
    BOOL bRead = FALSE;
    s_nWidthShown = static_cast<int>(GetDlgItemInt(hDlg, IDC_PROP_WIDTH, &bRead, TRUE));
    s_nHeightShown = static_cast<int>(GetDlgItemInt(hDlg, IDC_PROP_HEIGHT, &bRead, TRUE));
    pDialog->EndModal(IDCANCEL);
}

HWND s_hOwner = nullptr;
bool s_bAliveAfterDpiChange = false;
void ChangeDpiWhileShown(DialogBase *pDialog)
{
    RECT rcWindow;
    GetWindowRect(s_hOwner, &rcWindow);
    SendMessageA(s_hOwner, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&rcWindow));
    s_bAliveAfterDpiChange = IsWindow(pDialog->GetHandle()) != FALSE;
    DialogRun run;
    run.hDialog = pDialog->GetHandle();
    s_runs.push_back(run);
    pDialog->EndModal(IDCANCEL);
}

}  // namespace

// The text's and the picture's dialogs fit the size fields to the text or the picture when
// the user leaves the text or file field. Showing a kept dialog gives the focus back to the
// field the last run ended in, and moving it on to the first control is no such leaving:
// the size shown stays the object's.
TEST_F(ObjectCommandsTest, ARunAgainShowsTheObjectsOwnSizeWhereverTheLastRunLeftTheFocus)
{
    const std::string picture = testsupport::MakeScratchFolder("kept_dialog") + "grey.bmp";
    ASSERT_TRUE(WriteBmp(picture, 30, 20, [](int, int) { return RGB(128, 128, 128); }));
    auto *pText = new AdText;
    pText->SetName("Wide text");
    auto *pPicture = new Pictra;
    pPicture->SetName("Large box");
    pPicture->SetFile(picture.c_str());
    const struct {
        AdObj *pObj;
        int nFocusId;
    } cases[] = {{pText, IDC_TEXT_TEXT}, {pPicture, IDC_PROP_FILE}};
    const RECT rc = {20, 20, 220, 70};  // larger than the text or the picture needs
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pObj->GetName());
        c.pObj->SetPos(&rc);
        ASSERT_TRUE(Tpl()->Add(c.pObj));
        m_pForm->FillObjectList();
        Tpl()->SetCurrent(c.pObj);
        s_nFocusId = c.nFocusId;
        s_nRuns = 0;
        const DialogBase::ShownHook pfnOld = DialogBase::SetShownHook(&LeaveFocusInFieldThenClose);
        Command(IDC_BTNDETAIL, BN_CLICKED);
        Command(IDC_BTNDETAIL, BN_CLICKED);
        DialogBase::SetShownHook(pfnOld);
        EXPECT_EQ(2, s_nRuns);
        EXPECT_EQ(200, s_nWidthShown);
        EXPECT_EQ(50, s_nHeightShown);
    }
}

// A screen of another DPI while a dialog runs: the dialog must live until its run ends, and
// only the next Details makes it anew.
TEST_F(ObjectCommandsTest, ADpiChangeDuringARunLetsGoOfTheDialogOnlyAfterIt)
{
    Tpl()->SetCurrent(AddFrame({10, 10, 60, 40}));
    s_runs.clear();
    s_hOwner = Main();
    DialogBase::ShownHook pfnOld = DialogBase::SetShownHook(&ChangeDpiWhileShown);
    Command(IDC_BTNDETAIL, BN_CLICKED);
    EXPECT_TRUE(s_bAliveAfterDpiChange);
    DialogBase::SetShownHook(&LookThenCancel);
    Command(IDC_BTNDETAIL, BN_CLICKED);
    DialogBase::SetShownHook(pfnOld);
    ASSERT_EQ(2u, s_runs.size());
    EXPECT_FALSE(IsWindow(s_runs[0].hDialog));
    EXPECT_NE(s_runs[0].hDialog, s_runs[1].hDialog);
}
