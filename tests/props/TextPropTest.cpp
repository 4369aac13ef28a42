// The text dialog: sized to the measured extent of its text, the font summary, the font
// dialog's rules (also through the platform's own dialog, for a face it cannot show), and
// weights that are neither normal nor bold kept when bold is untouched.
#include <windows.h>
#include <dlgs.h>
#include <functional>
#include <memory>

#include "AdTemplate/AdText.h"
#include "PropsFixture.h"
#include "TfmTextProp.h"
#include "dialog/ColorPanel.h"
#include "dialog/DialogFields.h"
#include "resource.h"

using namespace props;

namespace {

// The extent the test itself measures, as the dialog should.
SIZE Measure(const LOGFONTA &lf, const char *szText)
{
    // Builds a real font from the LOGFONT and lets DrawTextA with DT_CALCRECT compute the
    // rectangle on the screen DC, so the expected size comes from the same platform metrics rather
    // than from fixed numbers; DT_SINGLELINE keeps it to one line's height.
    HFONT hFont = CreateFontIndirectA(&lf);
    HDC hDC = GetDC(nullptr);
    HGDIOBJ hOld = SelectObject(hDC, hFont);
    RECT rc = {0, 0, 0, 0};
    DrawTextA(hDC, szText, -1, &rc, DT_CALCRECT | DT_SINGLELINE);
    // The old font is selected back before the DC is released and the font deleted, since a font
    // still selected into a DC must not be deleted.
    SelectObject(hDC, hOld);
    ReleaseDC(nullptr, hDC);
    DeleteObject(hFont);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

// Each test gets a fresh AdText named "Text 1" from SetUp; Open can be called again within one
// test, and each call builds a new dialog on the same m_text, which keeps what the previous OK
// stored.
class TextProp : public PropsTest {
protected:
    void SetUp() override
    {
        PropsTest::SetUp();
        m_text.SetName("Text 1");
    }
    void Open()
    {
        // reset destroys any dialog opened earlier in the test before the new one is created, and
        // m_hDlg is taken again from the new one.
        m_dialog.reset(new TfmTextProp);
        ASSERT_TRUE(m_dialog->Create(nullptr));
        // SetObject loads m_text into the controls, so every field set on m_text must be set
        // before Open.
        ASSERT_TRUE(m_dialog->SetObject(&m_text));
        m_hDlg = m_dialog->GetHandle();
    }
    bool PressOK()
    {
        // Clicking OK does not by itself close the dialog; the modal result is IDOK only if the
        // dialog accepted its fields, so callers assert on it before checking what was stored.
        Click(m_hDlg, IDC_PROP_OK);
        return m_dialog->GetModalResult() == IDOK;
    }
    std::string Size()
    {
        // Joins the width and height edits as "WxH", the same form SizeText builds from a SIZE, so
        // the two compare as strings and a failure shows both sizes.
        return Text(m_hDlg, IDC_PROP_WIDTH) + "x" + Text(m_hDlg, IDC_PROP_HEIGHT);
    }
    static std::string SizeText(SIZE size)
    {
        return std::to_string(size.cx) + "x" + std::to_string(size.cy);
    }
    // A font as the font dialog hands it back.
    static LOGFONTA Chosen(const char *szFace, LONG nHeight, LONG nWeight, BYTE nCharSet)
    {
        // Zeroing leaves italic, underline, quality and every other field at 0, so a case sets
        // only the face, height, weight and character set it needs.
        LOGFONTA lf = {};
        lstrcpyA(lf.lfFaceName, szFace);
        lf.lfHeight = nHeight;
        lf.lfWeight = nWeight;
        lf.lfCharSet = nCharSet;
        return lf;
    }

    AdText m_text;
    std::unique_ptr<TfmTextProp> m_dialog;
    HWND m_hDlg = nullptr;
};

}  // namespace

TEST_F(TextProp, ANewTextIsSizedToItsMeasuredExtent)
{
    Open();
    EXPECT_EQ(SizeText(Measure(m_text.m_lf, "New Text")), Size());
    EXPECT_EQ("0", Text(m_hDlg, IDC_PROP_LEFT));
    EXPECT_EQ("0", Text(m_hDlg, IDC_PROP_TOP));
    EXPECT_EQ("Font Info: Verdana 12px", Text(m_hDlg, IDC_TEXT_FONTINFO));
}

TEST_F(TextProp, AStoredSizeIsKeptUntilTheTextChanges)
{
    // {5, 6, 305, 46} is 300 wide and 40 high; a stored size is shown as it is, not re-measured,
    // while the text stays the same.
    RECT rc = {5, 6, 305, 46};
    m_text.SetPos(&rc);
    Open();
    EXPECT_EQ("300x40", Size());

    SetText(m_hDlg, IDC_TEXT_TEXT, "A much longer caption");
    // Focus leaving the text field is what makes the dialog measure the new text; the size is
    // checked only after that.
    MoveFocus(m_hDlg, IDC_TEXT_TEXT, IDC_PROP_LEFT);
    EXPECT_EQ(SizeText(Measure(m_text.m_lf, "A much longer caption")), Size());
    // A width typed after the measurement wins: left 5 + 99 gives the stored right edge of 104.
    SetText(m_hDlg, IDC_PROP_WIDTH, "99");
    SetText(m_hDlg, IDC_PROP_NAME, "Text 1");
    ASSERT_TRUE(PressOK());
    EXPECT_EQ(104, m_text.GetPos()->right);
    EXPECT_STREQ("A much longer caption", m_text.m_szText);
    // g_prompts records every message shown, so an empty list means OK went through without a
    // complaint.
    EXPECT_TRUE(g_prompts.messages.empty());
}

TEST_F(TextProp, LeavingAnEmptyTextComplainsWithoutMovingTheFocus)
{
    Open();
    const std::string before = Size();
    SetText(m_hDlg, IDC_TEXT_TEXT, "");
    MoveFocus(m_hDlg, IDC_TEXT_TEXT, IDC_PROP_LEFT);
    ASSERT_EQ(1u, g_prompts.messages.size());
    EXPECT_EQ("The content of the text object can not be empty.", g_prompts.messages[0].text);
    // The focus stays where MoveFocus put it: the dialog complains but does not pull the focus
    // back into the text field, and keeps the old size.
    EXPECT_EQ(GetDlgItem(m_hDlg, IDC_PROP_LEFT), GetFocus());
    EXPECT_EQ(before, Size());
}

TEST_F(TextProp, WeightsAreKeptUnlessTheBoldStyleIsChanged)
{
    // Each row gives the stored weight, whether the font dialog is used, the weight it returns (0
    // when unused) and the weight stored after OK. A weight survives unless the returned weight
    // changes boldness: 600 returned as 400 is still not bold and keeps 600, 600 returned as 700
    // becomes 700, and 700 returned as 800 is still bold and keeps 700.
    const struct {
        LONG nWeight;
        bool bUseFontDialog;
        LONG nChosenWeight;
        LONG nStored;
    } cases[] = {
        {600, false, 0, 600},  {300, false, 0, 300},  {0, false, 0, 0},
        {600, true, 400, 600},  // confirmed, still not bold
        {600, true, 700, 700}, {700, true, 400, 400}, {700, false, 0, 700},
        {400, true, 700, 700}, {700, true, 800, 700},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.nWeight) + " -> " + std::to_string(c.nChosenWeight));
        // Reset returns m_text to its defaults each round, so one round's weight or font cannot
        // reach the next.
        m_text.Reset();
        m_text.m_lf.lfWeight = c.nWeight;
        Open();
        if (c.bUseFontDialog) {
            // With fontOk set, the faked font dialog reports OK and hands back fontChosen.
            g_prompts.fontOk = true;
            g_prompts.fontChosen = Chosen("Verdana", -12, c.nChosenWeight, 0);
            Click(m_hDlg, IDC_TEXT_FONT);
            // The font dialog is shown bold exactly when the weight is 700.
            ASSERT_FALSE(g_prompts.fontDialogs.empty());
            // offered is the LOGFONT the dialog passed in: 700 stays 700 and every other weight is
            // offered as 400, so 600 shows as not bold.
            EXPECT_EQ(c.nWeight == 700 ? 700 : 400, g_prompts.fontDialogs.back().offered.lfWeight);
        }
        ASSERT_TRUE(PressOK());
        // Rows without the font dialog keep the weight exactly, 0 and 300 included.
        EXPECT_EQ(c.nStored, m_text.m_lf.lfWeight);
    }
}

TEST_F(TextProp, TheFontDialogTakesFaceHeightStylesAndColour)
{
    m_text.m_lf.lfCharSet = 2;
    m_text.m_lf.lfQuality = 3;  // not the dialog's: kept
    m_text.m_crText = RGB(10, 20, 30);
    Open();
    // This first opening is cancelled; it only records what the dialog was given.
    g_prompts.fontOk = false;
    Click(m_hDlg, IDC_TEXT_FONT);
    ASSERT_EQ(1u, g_prompts.fontDialogs.size());
    const testsupport::PromptFake::FontDialog &asked = g_prompts.fontDialogs[0];
    // Masking compares just these two flags, so other flags may be set as well.
    EXPECT_EQ((DWORD)(CF_SCREENFONTS | CF_EFFECTS), asked.flags & (CF_SCREENFONTS | CF_EFFECTS));
    EXPECT_STREQ("Verdana", asked.offered.lfFaceName);
    EXPECT_EQ(RGB(10, 20, 30), asked.colorOffered);
    const std::string sizeBefore = Size();

    // Same face: the character set stays; another face brings its own.
    g_prompts.fontOk = true;
    // The chosen character set is 0 while the stored one is 2; because the face is the same, 2 is
    // kept, as checked after OK.
    LOGFONTA lf = Chosen("Verdana", -20, 700, 0);
    lf.lfItalic = lf.lfUnderline = lf.lfStrikeOut = 1;
    g_prompts.fontChosen = lf;
    g_prompts.fontColorChosen = RGB(200, 0, 0);
    Click(m_hDlg, IDC_TEXT_FONT);
    EXPECT_EQ("Font Info: Verdana 20px", Text(m_hDlg, IDC_TEXT_FONTINFO));
    LOGFONTA expected = m_text.m_lf;
    expected.lfHeight = -20;
    expected.lfWeight = 700;
    expected.lfItalic = expected.lfUnderline = expected.lfStrikeOut = 1;
    // Height, weight and styles from the dialog take effect at once: the size is re-measured
    // without leaving any field. expected starts as a copy of m_text.m_lf, so its character set
    // and quality go into the measurement too.
    EXPECT_EQ(SizeText(Measure(expected, "New Text")), Size());
    EXPECT_NE(sizeBefore, Size());
    SetText(m_hDlg, IDC_PROP_NAME, "Text 1");
    ASSERT_TRUE(PressOK());
    EXPECT_EQ(2, m_text.m_lf.lfCharSet);
    EXPECT_EQ(3, m_text.m_lf.lfQuality);
    EXPECT_EQ(-20, m_text.m_lf.lfHeight);
    EXPECT_EQ(1, m_text.m_lf.lfItalic);
    EXPECT_EQ(1, m_text.m_lf.lfUnderline);
    EXPECT_EQ(1, m_text.m_lf.lfStrikeOut);
    EXPECT_EQ(RGB(200, 0, 0), m_text.m_crText);
    EXPECT_NE(nullptr, m_text.m_hFont);

    // The second opening starts from what the first OK stored; fontOk is still true, so the fake
    // returns the new face with set 0, and because the face differs its set replaces the stored 2.
    Open();
    g_prompts.fontChosen = Chosen("Arial", -12, 400, 0);
    Click(m_hDlg, IDC_TEXT_FONT);
    ASSERT_TRUE(PressOK());
    EXPECT_STREQ("Arial", m_text.m_lf.lfFaceName);
    EXPECT_EQ(0, m_text.m_lf.lfCharSet);
}

TEST_F(TextProp, ACancelledFontDialogChangesNothing)
{
    Open();
    const std::string size = Size(), info = Text(m_hDlg, IDC_TEXT_FONTINFO);
    // A cancelled dialog's choice is ignored even though fontChosen differs in face, height and
    // weight.
    g_prompts.fontOk = false;
    g_prompts.fontChosen = Chosen("Arial", -30, 700, 0);
    Click(m_hDlg, IDC_TEXT_FONT);
    EXPECT_EQ(size, Size());
    EXPECT_EQ(info, Text(m_hDlg, IDC_TEXT_FONTINFO));
    // The text colour panel still shows 0: the colour from a cancelled dialog is not taken either.
    EXPECT_EQ(0u, colorpanel::GetColor(m_hDlg, IDC_TEXT_FONTCOLOR));
}

TEST_F(TextProp, APositiveHeightShowsNegativeAndColoursStoreWithTheirBrush)
{
    m_text.m_lf.lfHeight = 16;
    m_text.m_crBack = RGB(0, 0, 255);
    Open();
    // The summary shows minus the stored height, so -12 reads 12px and 16 reads -16px; the stored
    // 16 stays unchanged after OK.
    EXPECT_EQ("Font Info: Verdana -16px", Text(m_hDlg, IDC_TEXT_FONTINFO));
    g_prompts.colorOk = true;
    g_prompts.colorChosen = RGB(0, 255, 0);
    Click(m_hDlg, IDC_PROP_BGCOLORBTN);
    ASSERT_FALSE(g_prompts.colorDialogs.empty());
    EXPECT_EQ(RGB(0, 0, 255), g_prompts.colorDialogs.back().offered);
    // The colour dialog opens on the current background, which CC_RGBINIT makes it use.
    EXPECT_TRUE(g_prompts.colorDialogs.back().flags & CC_RGBINIT);
    SetText(m_hDlg, IDC_PROP_NAME, "Text 1");
    ASSERT_TRUE(PressOK());
    EXPECT_EQ(RGB(0, 255, 0), m_text.m_crBack);
    LOGBRUSH lb = {};
    // GetObjectA reads the LOGBRUSH of m_hBrush, showing that OK rebuilt the brush in the new
    // colour along with crBack.
    ASSERT_TRUE(GetObjectA(m_text.m_hBrush, sizeof(lb), &lb));
    EXPECT_EQ(RGB(0, 255, 0), lb.lbColor);
    EXPECT_EQ(16, m_text.m_lf.lfHeight);
}

namespace {

// The platform's own font dialog, driven as a person would: once it has opened, one change
// is made in its controls and OK is pressed. The dialog's own hook stays in front.
std::function<void(HWND)> g_change;
// Holds the dialog's own hook so DriverHook can pass every message on to it; kMakeChange is a
// private WM_APP message used to run the change after start-up.
LPCFHOOKPROC g_pfnDialogHook;
const UINT kMakeChange = WM_APP + 11;

UINT_PTR CALLBACK DriverHook(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Arriving after WM_INITDIALOG has been handled, the private message runs the case's change
    // and then posts OK as a click would; returning TRUE keeps it from the dialog's own hook.
    if (uMsg == kMakeChange) {
        g_change(hDlg);
        PostMessageA(hDlg, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(hDlg, IDOK));
        return TRUE;
    }
    // Posting instead of acting now lets the dialog and its saved hook finish their WM_INITDIALOG
    // handling first.
    if (uMsg == WM_INITDIALOG)
        PostMessageA(hDlg, kMakeChange, 0, 0);
    // All other messages, WM_INITDIALOG included, still reach the saved hook.
    return g_pfnDialogHook ? g_pfnDialogHook(hDlg, uMsg, wParam, lParam) : FALSE;
}

BOOL WINAPI DrivenChooseFont(LPCHOOSEFONTA pcf)
{
    // lpfnHook counts only when CF_ENABLEHOOK is set, so the hook is saved only then; the driver
    // hook is then forced in and the platform's real dialog is called.
    g_pfnDialogHook = (pcf->Flags & CF_ENABLEHOOK) ? pcf->lpfnHook : nullptr;
    pcf->Flags |= CF_ENABLEHOOK;
    pcf->lpfnHook = DriverHook;
    return prompts::Platform().ChooseFont(pcf);
}

// Picks entry nIndex of one of the font dialog's lists, as a click does.
void PickEntry(HWND hDlg, int nListId, LRESULT nIndex)
{
    // CB_SETCURSEL alone sends no notification, so the CBN_SELCHANGE a click would send is sent by
    // hand for the dialog to react to the new selection.
    SendDlgItemMessageA(hDlg, nListId, CB_SETCURSEL, (WPARAM)nIndex, 0);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nListId, CBN_SELCHANGE),
                 (LPARAM)GetDlgItem(hDlg, nListId));
}

std::string EntryText(HWND hDlg, int nListId, LRESULT nIndex)
{
    char sz[LF_FACESIZE * 2] = {};
    // A length that is CB_ERR or does not fit the buffer leaves sz empty, which the test's check
    // on an empty face then reports.
    const LRESULT nLength = SendDlgItemMessageA(hDlg, nListId, CB_GETLBTEXTLEN, (WPARAM)nIndex, 0);
    if (nLength >= 0 && nLength < (LRESULT)sizeof(sz))
        SendDlgItemMessageA(hDlg, nListId, CB_GETLBTEXT, (WPARAM)nIndex, (LPARAM)sz);
    return sz;
}

}  // namespace

TEST_F(TextProp, ThePlatformFontDialogKeepsWhatTheUserLeftAlone)
{
    // The platform's dialog cannot show a face that is not installed (Verdana under Wine, the
    // made-up face anywhere): it opens on another face, size and style.
    const int nDpi = [] {
        HDC hDC = GetDC(nullptr);
        const int n = GetDeviceCaps(hDC, LOGPIXELSY);
        ReleaseDC(nullptr, hDC);
        return n;
    }();
    std::string pickedFace;
    COLORREF crPicked = 0;
    auto pickColour = [&](HWND hDlg) {
        // Entry 3 of the colour list; its colour is read from the item data the dialog keeps with
        // each entry, so no fixed colour is assumed.
        PickEntry(hDlg, cmb4, 3);
        crPicked = (COLORREF)SendDlgItemMessageA(hDlg, cmb4, CB_GETITEMDATA, 3, 0);
    };
    auto pickSize14 = [&](HWND hDlg) {
        const LRESULT n =
            SendDlgItemMessageA(hDlg, cmb3, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "14");
        ASSERT_NE(n, CB_ERR);
        PickEntry(hDlg, cmb3, n);
    };
    auto pickOtherFace = [&](HWND hDlg) {
        // Picks the entry beside the shown one so the face really changes; with no selection
        // CB_GETCURSEL returns CB_ERR and entry 0 is picked.
        const LRESULT nShown = SendDlgItemMessageA(hDlg, cmb1, CB_GETCURSEL, 0, 0);
        const LRESULT nOther = nShown == 0 ? 1 : 0;
        pickedFace = EntryText(hDlg, cmb1, nOther);
        PickEntry(hDlg, cmb1, nOther);
    };
    struct Case {
        const char *szWhat;
        const char *szFace;
        LONG nHeight, nWeight;
        BYTE nItalic;
        std::function<void(HWND)> change;
        bool bFacePicked;
        LONG nHeightAfter;  // 0: as stored
    };
    // One change per row; every row expects the rest unchanged even where the dialog opened on
    // another face: a colour change keeps face, height, weight (600 too) and italic, a size change
    // keeps the face, and a face change keeps weight 700 and italic.
    const Case cases[] = {
        {"colour of the default font", "Verdana", -12, 400, 0, pickColour, false, 0},
        {"colour of a bold italic missing face", "Ornamo No Such Face", -15, 700, 1, pickColour,
         false, 0},
        {"a semibold weight stays", "Ornamo No Such Face", -15, 600, 0, pickColour, false, 0},
        {"size", "Verdana", -12, 400, 0, pickSize14, false, -MulDiv(14, nDpi, 72)},
        {"face", "Ornamo No Such Face", -15, 700, 1, pickOtherFace, true, 0},
    };
    prompts::Functions driven = {};
    driven.ChooseFont = DrivenChooseFont;
    // Install swaps in the driven ChooseFont and returns the previous functions, which are put
    // back after the loop.
    const prompts::Functions previous = prompts::Install(driven);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.szWhat);
        m_text.m_lf.lfCharSet = 0;
        lstrcpyA(m_text.m_lf.lfFaceName, c.szFace);
        m_text.m_lf.lfHeight = c.nHeight;
        m_text.m_lf.lfWeight = c.nWeight;
        m_text.m_lf.lfItalic = c.nItalic;
        m_text.m_crText = RGB(10, 20, 30);
        // crPicked starts as the stored colour, so rows that pick no colour expect it unchanged.
        crPicked = RGB(10, 20, 30);
        pickedFace.clear();
        g_change = c.change;
        Open();
        Click(m_hDlg, IDC_TEXT_FONT);
        // nHeightAfter of 0 means the stored height is expected.
        const LONG nHeight = c.nHeightAfter ? c.nHeightAfter : c.nHeight;
        const std::string face = c.bFacePicked ? pickedFace : c.szFace;
        ASSERT_FALSE(face.empty());
        EXPECT_EQ("Font Info: " + face + " " + std::to_string(-nHeight) + "px",
                  Text(m_hDlg, IDC_TEXT_FONTINFO));
        ASSERT_TRUE(PressOK());
        EXPECT_EQ(face, m_text.m_lf.lfFaceName);
        EXPECT_EQ(nHeight, m_text.m_lf.lfHeight);
        EXPECT_EQ(c.nWeight, m_text.m_lf.lfWeight);
        EXPECT_EQ(c.nItalic, m_text.m_lf.lfItalic);
        EXPECT_EQ(crPicked, m_text.m_crText);
    }
    prompts::Install(previous);
}
