// A nudge and a property dialog's OK change one object, and the editing canvas repaints only
// where that object was and is. Whatever else the window did meanwhile (the dialog hiding
// uncovers part of the canvas), the view must then show exactly what a paint of everything
// shows.
#include "ObjectCommandsFixture.h"

#include "PixelCanvas.h"
#include "dialog/DialogBase.h"
#include "resource.h"

namespace {

// The frame's dialog as a person would end it: another pen, the frame moved, then OK. It was
// dragged aside first, so that hiding it uncovers none of the canvas and only the edit
// repaints.
int s_nLineWidth = 0, s_nLeft = 0;
void WidenAndMove(DialogBase *pDialog)
{
    HWND hDlg = pDialog->GetHandle();
    SetWindowPos(hDlg, nullptr, -4000, -4000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetDlgItemInt(hDlg, IDC_PROP_LINEWIDTH, static_cast<UINT>(s_nLineWidth), FALSE);
    SetDlgItemInt(hDlg, IDC_PROP_LEFT, static_cast<UINT>(s_nLeft), TRUE);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_PROP_OK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDC_PROP_OK)));
}

}  // namespace

class PartialRepaintTest : public ObjectCommandsTest {
public:
    // What the canvas shows now, and what it shows once everything is painted anew.
    void ExpectShownAsWhole(const char *szAfter)
    {
        const auto shown = CaptureClient(Canvas());
        m_pForm->GetAdEdit()->ForgetScene();
        m_pForm->GetAdEdit()->Refresh();
        EXPECT_TRUE(shown->SameAs(*CaptureClient(Canvas()))) << szAfter;
    }
};

TEST_F(PartialRepaintTest, NudgesAndADialogsOkLeaveNoTraceOfWhereTheObjectWas)
{
    auto *pFrame = static_cast<AdFrame *>(AddFrame({40, 150, 160, 230}));
    pFrame->m_nFrameType = 1;
    pFrame->m_nLineWidth = 31;  // half of it reaches out further than the handles
    pFrame->UpdatePen();
    Tpl()->SetCurrent(pFrame);
    m_pForm->RefreshViews();
    SetFocus(Canvas());
    for (UINT nKey : {VK_RIGHT, VK_DOWN, VK_LEFT}) {
        SendMessageA(Canvas(), WM_KEYDOWN, nKey, 0);
        ExpectShownAsWhole("a nudge");
    }
    SetModifiers(false, true);  // Shift: ten pixels at a time
    SendMessageA(Canvas(), WM_KEYDOWN, VK_RIGHT, 0);
    SetModifiers(false, false);
    ExpectShownAsWhole("a nudge by ten");

    const DialogBase::ShownHook pfnOld = DialogBase::SetShownHook(&WidenAndMove);
    for (int nWidth : {45, 3}) {
        s_nLineWidth = nWidth;
        s_nLeft = pFrame->GetPos()->left + 70;
        Command(IDC_BTNDETAIL, BN_CLICKED);
        EXPECT_EQ(nWidth, pFrame->m_nLineWidth);
        ExpectShownAsWhole(nWidth == 45 ? "a wider pen" : "a narrower pen");
    }
    DialogBase::SetShownHook(pfnOld);
}

namespace {

bool HorizontalBarShown(HWND hWnd)
{
    SCROLLBARINFO info = {};
    info.cbSize = sizeof(info);
    return GetScrollBarInfo(hWnd, OBJID_HSCROLL, &info) &&
           !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

}  // namespace

// A nudge that takes an object beyond the view makes a scroll bar appear, and one that
// brings it back takes the bar away: the view's height changes with it, and with it the
// place of the focus rectangle's lower edge, which no object's place covers.
TEST_F(PartialRepaintTest, ANudgeThatMakesAScrollBarComeOrGoRepaintsTheWholeView)
{
    AdObj *pFrame = AddFrame({40, 150, 160, 230});
    Tpl()->SetCurrent(pFrame);
    m_pForm->RefreshViews();
    SetFocus(Canvas());
    ASSERT_FALSE(HorizontalBarShown(Canvas()));
    const struct {
        const char *what;
        UINT nKey;
        bool bBarAfter;
    } moves[] = {{"the bar comes", VK_RIGHT, true}, {"the bar goes", VK_LEFT, false}};
    for (const auto &move : moves) {
        SetModifiers(false, true);
        for (int i = 0; i < 400 && HorizontalBarShown(Canvas()) != move.bBarAfter; ++i)
            SendMessageA(Canvas(), WM_KEYDOWN, move.nKey, 0);
        SetModifiers(false, false);
        ASSERT_EQ(move.bBarAfter, HorizontalBarShown(Canvas())) << move.what;
        ExpectShownAsWhole(move.what);
    }
}
