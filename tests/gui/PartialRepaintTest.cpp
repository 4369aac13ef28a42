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
