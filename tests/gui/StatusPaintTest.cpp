// A drag step changes the status bar's pointer and object parts besides the canvas. The status
// bar would paint itself at once for each part; the step paints it once, after both.
#include "ObjectCommandsFixture.h"

#include <commctrl.h>

#include "PixelCanvas.h"
#include "main/StatusLine.h"

namespace {

int s_nPaints = 0;

LRESULT CALLBACK CountPaints(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    const LRESULT nResult = DefSubclassProc(hWnd, msg, wParam, lParam);
    // A paint that happened leaves nothing to paint.
    if (msg == WM_PAINT && !GetUpdateRect(hWnd, nullptr, FALSE))
        ++s_nPaints;
    return nResult;
}

}  // namespace

TEST_F(ObjectCommandsTest, ADragStepPaintsTheStatusBarOnceAfterBothParts)
{
    AdObj *pFrame = AddFrame({40, 150, 160, 230});
    HWND hStatus = Ctl(IDC_STATUSBAR);
    ASSERT_NE(nullptr, hStatus);
    const POINT ptPress = m_pForm->GetAdEdit()->TemplateToClient({100, 190});
    SendMessageA(Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptPress.x, ptPress.y));
    UpdateWindow(hStatus);
    const auto before = CaptureClient(hStatus);
    ASSERT_TRUE(SetWindowSubclass(hStatus, CountPaints, 77, 0));
    s_nPaints = 0;

    SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptPress.x + 7, ptPress.y + 3));
    EXPECT_EQ(47, pFrame->GetPos()->left) << "the drag did not move the frame";
    EXPECT_EQ(1, s_nPaints) << "a paint per part, or none before the step ended";
    EXPECT_FALSE(GetUpdateRect(hStatus, nullptr, FALSE)) << "left to paint later";
    EXPECT_FALSE(CaptureClient(hStatus)->SameAs(*before)) << "the new texts are not shown";
    const StatusLine &status = m_pForm->GetStatusLine();
    EXPECT_EQ("Pointer: 107, 193", status.GetPartText(StatusLine::PART_POINTER));
    EXPECT_EQ(std::string(pFrame->GetName()) + ": 47, 153  120 x 80",
              status.GetPartText(StatusLine::PART_OBJECT));

    RemoveWindowSubclass(hStatus, CountPaints, 77);
    SendMessageA(Canvas(), WM_LBUTTONUP, 0, MAKELPARAM(ptPress.x + 7, ptPress.y + 3));
}
