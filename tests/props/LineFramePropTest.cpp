// The line and frame dialogs: the shared style list and its codes, point and width ranges,
// the line's rectangle from its points, and the frame's round corner.
#include <memory>

#include "AdTemplate/AdFrame.h"
#include "AdTemplate/AdLine.h"
#include "PropsFixture.h"
#include "TfmFrameProp.h"
#include "TfmLineProp.h"
#include "dialog/ColorPanel.h"
#include "resource.h"

using namespace props;

namespace {

// Opened creates the dialog without an owner window and fills it from the object. The dialog
// belongs to the unique_ptr, but the object stays with the caller, which must keep it alive while
// the dialog is open. hDlg is taken after SetObject, so every helper below works on the filled
// dialog.
template <class TDialog, class TObject>
struct Opened {
    explicit Opened(TObject *pObj) : dialog(new TDialog)
    {
        EXPECT_TRUE(dialog->Create(nullptr));
        EXPECT_TRUE(dialog->SetObject(pObj));
        hDlg = dialog->GetHandle();
    }
    // The click is sent rather than posted, so the OK handler has finished before the result is
    // read. The function returns true only when OK set the result to IDOK; a refused OK leaves it
    // at any other value.
    bool PressOK()
    {
        Click(hDlg, IDC_PROP_OK);
        return dialog->GetModalResult() == IDOK;
    }
    std::unique_ptr<TDialog> dialog;
    HWND hDlg;
};

// CB_GETCURSEL returns -1 when the style list has no selection, and the style tests expect exactly
// that for stored codes outside 1..5.
int Selected(HWND hDlg)
{
    return (int)SendDlgItemMessageA(hDlg, IDC_PROP_LINETYPE, CB_GETCURSEL, 0, 0);
}
// Passing -1 to CB_SETCURSEL clears the selection, which the first test uses for its no-style
// pass.
void Select(HWND hDlg, int nPosition)
{
    SendDlgItemMessageA(hDlg, IDC_PROP_LINETYPE, CB_SETCURSEL, nPosition, 0);
}

// The fixture adds nothing of its own; PropsTest installs the prompt fake for each test.
class LineFrameProp : public PropsTest {};

}  // namespace

// Each pass opens a fresh line dialog and a fresh frame dialog, checks that both lists hold the
// same five names, selects one position and presses OK. For example, position 2 is "Dot Line" and
// is stored as 3. Position -1 leaves nothing selected and stores 0.
TEST_F(LineFrameProp, BothListsOfferTheFiveStylesAndStorePositionPlusOne)
{
    const char *const names[] = {"Solid Line", "Dash Line", "Dot Line", "Dash Dot Line",
                                 "Dash Dot Dot Line"};
    // The loop starts at -1 so that an empty selection is tried alongside the five real ones.
    for (int nPosition = -1; nPosition < 5; nPosition++) {
        AdLine line;
        line.SetName("Line 1");
        Opened<TfmLineProp, AdLine> lineDialog(&line);
        AdFrame frame;
        Opened<TfmFrameProp, AdFrame> frameDialog(&frame);
        // Both handles go through the same checks because the two dialogs share one style list.
        for (HWND hDlg : {lineDialog.hDlg, frameDialog.hDlg}) {
            ASSERT_EQ(5, SendDlgItemMessageA(hDlg, IDC_PROP_LINETYPE, CB_GETCOUNT, 0, 0));
            if (nPosition >= 0) {
                char szItem[64] = {};
                SendDlgItemMessageA(hDlg, IDC_PROP_LINETYPE, CB_GETLBTEXT, nPosition,
                                    (LPARAM)szItem);
                EXPECT_STREQ(names[nPosition], szItem);
            }
            Select(hDlg, nPosition);
        }
        ASSERT_TRUE(lineDialog.PressOK());
        ASSERT_TRUE(frameDialog.PressOK());
        EXPECT_EQ(nPosition + 1, line.m_nStyle);
        EXPECT_EQ(nPosition + 1, frame.m_nLineStyle);
    }
    // Codes outside 1..5 open with nothing selected and are stored again as 0.
    for (int nCode : {0, 6, -3}) {
        AdLine line;
        line.m_nStyle = nCode;
        Opened<TfmLineProp, AdLine> lineDialog(&line);
        // Only the opening state of the line dialog is checked here. Its OK is never pressed.
        EXPECT_EQ(-1, Selected(lineDialog.hDlg));
        AdFrame frame;
        frame.m_nLineStyle = nCode;
        Opened<TfmFrameProp, AdFrame> frameDialog(&frame);
        EXPECT_EQ(-1, Selected(frameDialog.hDlg));
        // Only the frame goes through OK for these codes, and the stored value of 0 shows that the
        // empty selection is written back.
        ASSERT_TRUE(frameDialog.PressOK());
        EXPECT_EQ(0, frame.m_nLineStyle);
    }
}

// A new line opens with start x 50, end y 200, width 1 and the first style selected. The typed
// points have start x 300 and end x 100, and they are stored as typed, not swapped. GetPos then
// returns {300, 50, 100, 50}, whose left is larger than its right. Position 2 is stored as 3, and
// the pen is rebuilt as PS_DOT in the chosen green.
TEST_F(LineFrameProp, TheLineKeepsItsPointsInOrderAndRebuildsItsPen)
{
    AdLine line;
    line.SetName("Line 1");
    Opened<TfmLineProp, AdLine> open(&line);
    EXPECT_EQ("50", Text(open.hDlg, IDC_LINE_STARTX));
    EXPECT_EQ("200", Text(open.hDlg, IDC_LINE_ENDY));
    EXPECT_EQ("1", Text(open.hDlg, IDC_PROP_LINEWIDTH));
    EXPECT_EQ(0, Selected(open.hDlg));
    SetText(open.hDlg, IDC_LINE_STARTX, "300");
    SetText(open.hDlg, IDC_LINE_STARTY, "50");
    SetText(open.hDlg, IDC_LINE_ENDX, "100");
    SetText(open.hDlg, IDC_LINE_ENDY, "50");
    SetText(open.hDlg, IDC_PROP_LINEWIDTH, "3");
    Select(open.hDlg, 2);
    // The colour prompt fake answers OK with green. The button click after it is what makes the
    // dialog take that colour.
    g_prompts.colorOk = true;
    g_prompts.colorChosen = RGB(0, 128, 0);
    Click(open.hDlg, IDC_PROP_LINECOLOR);
    ASSERT_TRUE(open.PressOK());
    EXPECT_EQ(300, line.m_ptStart.x);
    EXPECT_EQ(100, line.m_ptEnd.x);
    const RECT expected = {300, 50, 100, 50};
    // memcmp compares the four RECT fields byte for byte against the expected rectangle.
    EXPECT_EQ(0, memcmp(&expected, line.GetPos(), sizeof(RECT)));
    EXPECT_EQ(3, line.m_nWidth);
    EXPECT_EQ(3, line.m_nStyle);
    ASSERT_NE(nullptr, line.m_hPen);
    LOGPEN lp = {};
    // GetObjectA reads the pen back as a LOGPEN, which shows that OK made a new pen from the
    // chosen style and colour.
    ASSERT_TRUE(GetObjectA(line.m_hPen, sizeof(lp), &lp));
    EXPECT_EQ((UINT)PS_DOT, lp.lopnStyle);
    EXPECT_EQ(RGB(0, 128, 0), lp.lopnColor);
}

// Each typed value is clamped only when the focus leaves its field. End x goes from 1500 to 1000,
// start y from -4 to 0, and the width from 0 to 1 and from 9 to 5. Text that is not a whole number
// is left as typed. The arrow keys then step the width without leaving the 1..5 range.
TEST_F(LineFrameProp, RangesClampOnLeavingAndArrowsStepWithinThem)
{
    AdLine line;
    Opened<TfmLineProp, AdLine> open(&line);
    const struct {
        int nId;
        const char *szTyped, *szAfterLeaving;
    } cases[] = {
        {IDC_LINE_ENDX, "1500", "1000"}, {IDC_LINE_STARTY, "-4", "0"},
        {IDC_PROP_LINEWIDTH, "0", "1"},  {IDC_PROP_LINEWIDTH, "9", "5"},
        {IDC_LINE_STARTX, "12x", "12x"},  // not a whole number: left as typed
    };
    for (const auto &c : cases) {
        SetText(open.hDlg, c.nId, c.szTyped);
        // The focus moves to the name field, so the field under test gets its leaving handling.
        MoveFocus(open.hDlg, c.nId, IDC_PROP_NAME);
        EXPECT_EQ(c.szAfterLeaving, Text(open.hDlg, c.nId)) << c.szTyped;
    }
    SetText(open.hDlg, IDC_PROP_LINEWIDTH, "5");
    // The key goes straight to the edit control with a repeat count of 1. At the upper bound of 5,
    // Up changes nothing.
    SendDlgItemMessageA(open.hDlg, IDC_PROP_LINEWIDTH, WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ("5", Text(open.hDlg, IDC_PROP_LINEWIDTH));
    SendDlgItemMessageA(open.hDlg, IDC_PROP_LINEWIDTH, WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ("4", Text(open.hDlg, IDC_PROP_LINEWIDTH));

    AdFrame frame;
    Opened<TfmFrameProp, AdFrame> frameOpen(&frame);
    // CheckDlgButton sends no notification, so the Click that follows is what lets the dialog
    // react and enable the corner field.
    CheckDlgButton(frameOpen.hDlg, IDC_FRAME_ROUNDCHECK, BST_CHECKED);
    Click(frameOpen.hDlg, IDC_FRAME_ROUNDCHECK);
    SetText(frameOpen.hDlg, IDC_FRAME_ROUNDCORNER, "30");
    MoveFocus(frameOpen.hDlg, IDC_FRAME_ROUNDCORNER, IDC_PROP_NAME);
    // A corner of 30 is clamped to 20 when the focus leaves.
    EXPECT_EQ("20", Text(frameOpen.hDlg, IDC_FRAME_ROUNDCORNER));
    // The frame's line width has no range.
    SetText(frameOpen.hDlg, IDC_PROP_LINEWIDTH, "-3");
    MoveFocus(frameOpen.hDlg, IDC_PROP_LINEWIDTH, IDC_PROP_NAME);
    // The frame dialog keeps -3 after leaving, while the line dialog would have raised its width
    // to 1.
    EXPECT_EQ("-3", Text(frameOpen.hDlg, IDC_PROP_LINEWIDTH));
}

// The box is checked and the corner field enabled only when the stored corner is above 0. A
// negative corner is shown as 0. On OK, the frame stores the field's value while the box is
// checked and 0 otherwise. For example, {0, false, click, "6"} checks the box, types 6 and stores
// 6. {0, false, click, nullptr} checks the box but leaves the field at 0, so the frame stays
// square.
TEST_F(LineFrameProp, TheRoundCornerCountsOnlyWhileItsBoxIsChecked)
{
    const struct {
        int nStored;
        bool bChecked;
        const char *szShown;
        bool bClick;
        const char *szTyped;
        int nResult;
    } cases[] = {
        {8, true, "8", true, nullptr, 0},  // unchecked before OK: 0 whatever the field holds
        {8, true, "8", false, "12", 12},
        {0, false, "0", true, nullptr, 0},  // checked at 0: still square
        {-5, false, "0", false, nullptr, 0},
        {0, false, "0", true, "6", 6},
    };
    for (const auto &c : cases) {
        // Failures are labelled with the stored corner, which tells the cases apart.
        SCOPED_TRACE(c.nStored);
        AdFrame frame;
        frame.m_nRoundCorner = c.nStored;
        Opened<TfmFrameProp, AdFrame> open(&frame);
        EXPECT_EQ(c.bChecked, IsDlgButtonChecked(open.hDlg, IDC_FRAME_ROUNDCHECK) == BST_CHECKED);
        EXPECT_EQ(c.szShown, Text(open.hDlg, IDC_FRAME_ROUNDCORNER));
        EXPECT_EQ(c.bChecked, IsWindowEnabled(GetDlgItem(open.hDlg, IDC_FRAME_ROUNDCORNER)) != 0);
        if (c.bClick) {
            // The box is flipped from the state it opened in, and Click sends the notification
            // that enables or disables the field.
            CheckDlgButton(open.hDlg, IDC_FRAME_ROUNDCHECK,
                           c.bChecked ? BST_UNCHECKED : BST_CHECKED);
            Click(open.hDlg, IDC_FRAME_ROUNDCHECK);
            EXPECT_EQ(!c.bChecked,
                      IsWindowEnabled(GetDlgItem(open.hDlg, IDC_FRAME_ROUNDCORNER)) != 0);
        }
        if (c.szTyped)
            SetText(open.hDlg, IDC_FRAME_ROUNDCORNER, c.szTyped);
        ASSERT_TRUE(open.PressOK());
        EXPECT_EQ(c.nResult, frame.m_nRoundCorner);
    }
}

// A colour picked before Cancel reaches the dialog's panel but never the frame. After a later OK,
// both colours are stored, a width of 0 is kept without any range, and the frame is left with no
// pen and no brush.
TEST_F(LineFrameProp, FrameColoursStoreOnlyOnOKAndThePenIsLeftToTheCaller)
{
    AdFrame frame;
    {
        Opened<TfmFrameProp, AdFrame> open(&frame);
        g_prompts.colorOk = true;
        g_prompts.colorChosen = RGB(9, 9, 9);
        Click(open.hDlg, IDC_PROP_LINECOLOR);
        // The panel shows the picked colour at once, before OK, while the frame itself is still
        // unchanged.
        EXPECT_EQ(RGB(9, 9, 9), colorpanel::GetColor(open.hDlg, IDC_PROP_COLOR));
        Click(open.hDlg, IDC_PROP_CANCEL);
        EXPECT_EQ(IDCANCEL, open.dialog->GetModalResult());
    }
    // The first dialog was destroyed at the end of its scope, and the frame's line colour is still
    // 0.
    EXPECT_EQ(0u, frame.m_crLine);
    Opened<TfmFrameProp, AdFrame> open(&frame);
    // colorOk is still true from the first dialog, so each button below takes the chosen colour.
    g_prompts.colorChosen = RGB(1, 1, 1);
    Click(open.hDlg, IDC_PROP_LINECOLOR);
    g_prompts.colorChosen = RGB(2, 2, 2);
    Click(open.hDlg, IDC_PROP_BGCOLORBTN);
    // colorDialogs records every prompt in this test: one from the cancelled dialog and two from
    // this one. Index 2 is the background button, which offered the frame's white background.
    ASSERT_EQ(3u, g_prompts.colorDialogs.size());
    EXPECT_EQ(0xFFFFFFu, g_prompts.colorDialogs[2].offered);
    SetText(open.hDlg, IDC_PROP_LINEWIDTH, "0");
    ASSERT_TRUE(open.PressOK());
    EXPECT_EQ(RGB(1, 1, 1), frame.m_crLine);
    EXPECT_EQ(RGB(2, 2, 2), frame.m_crBack);
    EXPECT_EQ(0, frame.m_nLineWidth);
    EXPECT_EQ(nullptr, frame.m_hPen);
    EXPECT_EQ(nullptr, frame.m_hBrush);
}
