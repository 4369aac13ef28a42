// What every property dialog shares: the refusals with their focus moves, the atol rule on
// every number, sizes that never wrap, text fields limited to the object's fields, and a
// dialog left by Cancel or its title bar after a refused OK leaving its object untouched, and
// Enter and Escape, which end none of them.
#include <windows.h>
#include <commctrl.h>
#include <limits.h>
#include <algorithm>
#include <memory>
#include <string>

#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdObjects.h"
#include "PictraUtil.h"
#include "misc/WinUtil.h"
#include "PropsFixture.h"
#include "TestSupport.h"
#include "TfmExportImage.h"
#include "dialog/ObjectDialog.h"
#include "KindDialogs.h"
#include "resource.h"

using namespace props;

namespace {

// The type is looked up in the kind table and that kind's factory is called. The caller owns the
// new object.
AdObj *NewObject(int nType)
{
    return FindKind(nType)->pfnNew();
}

// One dialog, created and filled from its object as the edit commands do it.
struct OpenDialog {
    // Members are built in declaration order, so host exists before the dialog receives its
    // address. The object, whether passed in or made here, is owned by obj. Its name is set to
    // "Object 1" before filling, so tests can check that a refused OK left the name alone.
    explicit OpenDialog(int nType, AdObj *pObj = nullptr)
        : obj(pObj ? pObj : NewObject(nType)), dialog(NewPropertyDialog(nType, &host))
    {
        obj->SetName("Object 1");
        EXPECT_TRUE(dialog->Create(nullptr));
        EXPECT_TRUE(dialog->SetObject(obj.get()));
        hDlg = dialog->GetHandle();
    }
    bool PressOK()
    {
        Click(hDlg, IDC_PROP_OK);
        return dialog->GetModalResult() == IDOK;
    }
    // Declaration order also means the dialog is destroyed first, then obj, then host, so the
    // dialog never outlives the host or the object it points to.
    FakeHost host;
    std::unique_ptr<AdObj> obj;
    std::unique_ptr<ObjectDialog> dialog;
    HWND hDlg = nullptr;
};

// These kinds have left, top, width and height fields. The atol test and the Enter and Escape test
// both use this list.
const int kPositionKinds[] = {OBJ_IMAGE, OBJ_TEXT, OBJ_SHADOW, OBJ_FRAME};

class Pattern : public PropsTest {};

}  // namespace

// Each case spoils one field and presses OK. Every refusal must give exactly one error box with
// the caption "Error" and MB_OK | MB_ICONERROR. The focus must end on nFocusId, or stay on the
// field the user was last in when nFocusId is 0. The object's name must still be "Object 1".
TEST_F(Pattern, EveryRefusalShowsItsMessageAndMovesTheFocusWhereItSays)
{
    const struct {
        int nType;
        int nFieldId;
        const char *szText;
        const char *szMessage;
        int nFocusId;  // 0: the focus stays on the field it was in
    } cases[] = {
        {OBJ_IMAGE, IDC_PROP_NAME, "", "Invalid image object name.", 0},
        {OBJ_IMAGE, IDC_PROP_FILE, "Z:\\no\\such\\picture.png", "Invalid image file name.", 0},
        {OBJ_IMAGE, IDC_PROP_FILE, "", "Invalid image file name.", 0},
        {OBJ_TEXT, IDC_PROP_NAME, "", "Invalid text object name.", IDC_PROP_NAME},
        {OBJ_TEXT, IDC_TEXT_TEXT, "", "The content of the text object can not be empty.",
         IDC_TEXT_TEXT},
        {OBJ_LINE, IDC_PROP_NAME, "", "Invalid name for the Line object.", 0},
        {OBJ_FRAME, IDC_PROP_NAME, "", "Invalid frame object name.", 0},
        {OBJ_SHADOW, IDC_PROP_NAME, "", "Invalid shadow object name!", 0},
        {OBJ_ADSENSE, IDC_AD_PUBID, "PUB-1234567890123456",
         "Invalid AdSense publisher ID, please specify a correct one. e.g. "
         "(pub-1234567890123456).",
         IDC_AD_PUBID},
        {OBJ_ADSENSE, IDC_AD_CHANNELID, "1234567890",
         "Invalid AdSense Channel ID, please enter a valid one.", IDC_AD_CHANNELID},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.szMessage);
        g_prompts.messages.clear();
        OpenDialog open(c.nType);
        SetText(open.hDlg, c.nFieldId, c.szText);
        // The user was last in another field: only some dialogs take the focus away from it.
        const int nStartId = c.nType == OBJ_LINE      ? IDC_LINE_STARTX
                             : c.nType == OBJ_ADSENSE ? IDC_PROP_LEFT
                                                      : IDC_PROP_TOP;
        // MoveFocus passes through OK and ends on nStartId. PressOK then sends its click without
        // moving the focus, so any change of focus comes from the dialog itself.
        MoveFocus(open.hDlg, IDC_PROP_OK, nStartId);
        EXPECT_FALSE(open.PressOK());
        ASSERT_EQ(1u, g_prompts.messages.size());
        EXPECT_EQ(c.szMessage, g_prompts.messages[0].text);
        EXPECT_EQ("Error", g_prompts.messages[0].caption);
        EXPECT_EQ((UINT)(MB_OK | MB_ICONERROR), g_prompts.messages[0].type);
        // When nFocusId is 0, the focus is expected to remain on nStartId.
        EXPECT_EQ(GetDlgItem(open.hDlg, c.nFocusId ? c.nFocusId : nStartId), GetFocus());
        // The name field may have been emptied, but nothing was stored because OK was refused.
        EXPECT_STREQ("Object 1", open.obj->GetName());
    }
}

// Only names whose extension is .jpg in any letter case are accepted. ".jpeg", no extension,
// ".jpg" in a folder name, and an empty name are each refused with exactly one message.
TEST_F(Pattern, ExportRefusesEverythingButAJpgName)
{
    const struct {
        const char *szFile;
        bool bAccepted;
    } cases[] = {
        {"C:\\x\\a.jpg", true},
        {"C:\\x\\a.Jpg", true},
        {"C:\\x\\a.JPG", true},
        {"C:\\x\\a.jpeg", false},
        {"C:\\x\\a", false},
        {"C:\\x.jpg\\a", false},
        {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.szFile);
        g_prompts.messages.clear();
        AdSenseTemplate tpl;
        tpl.New();
        TfmExportImage dialog;
        ASSERT_TRUE(dialog.Create(nullptr));
        ASSERT_TRUE(dialog.SetTemplate(&tpl));
        SetText(dialog.GetHandle(), IDC_PROP_FILE, c.szFile);
        // TransferTemplate(true) returns whether the typed name was accepted, and the message
        // count must agree with that result.
        EXPECT_EQ(c.bAccepted, dialog.TransferTemplate(true));
        EXPECT_EQ(c.bAccepted ? 0u : 1u, g_prompts.messages.size());
        if (!c.bAccepted) {
            EXPECT_EQ("Invalid export image file name, please specify a JPG file name.",
                      g_prompts.messages[0].text);
            EXPECT_EQ("Error", g_prompts.messages[0].caption);
        }
    }
}

// With no picture library set, the copy cannot be made. OK is refused with the copy message, and
// the object's file name stays empty.
TEST_F(Pattern, ImageCopyFailureIsReportedWithoutTouchingTheObject)
{
    // No image library binding: no private copy can be named.
    ASSERT_EQ(nullptr, GetPictureLibrary());
    OpenDialog open(OBJ_IMAGE);
    // The named file lies in the program folder. The expected message is the copy error, so this
    // name gets past the file-name check.
    SetText(open.hDlg, IDC_PROP_FILE, std::string(GetProgramFolder()) + "Pictra.dll");
    EXPECT_FALSE(open.PressOK());
    ASSERT_EQ(1u, g_prompts.messages.size());
    EXPECT_EQ("Error occurred during the image file copy process.", g_prompts.messages[0].text);
    EXPECT_STREQ("", static_cast<Pictra *>(open.obj.get())->m_szFile);
}

// For every position kind, left and top are typed with the same text and read as atol would read
// them: "-5" gives -5, "abc" and "" give 0, "7px" gives 7, and " 42" gives 42. Width 10 and height
// 0 then make the rectangle. For example, "7px" gives {7, 7, 17, 7}.
TEST_F(Pattern, NumbersAreReadByTheAtolRule)
{
    const struct {
        const char *szTyped;
        int nRead;
    } cases[] = {{"-5", -5}, {"abc", 0}, {"7px", 7}, {"", 0}, {" 42", 42}};
    for (int nType : kPositionKinds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::to_string(nType) + " " + c.szTyped);
            OpenDialog open(nType);
            // The file field is set for every kind, but only the image dialog's OK depends on it.
            SetText(open.hDlg, IDC_PROP_FILE, std::string(GetProgramFolder()) + "Pictra.dll");
            SetText(open.hDlg, IDC_PROP_LEFT, c.szTyped);
            SetText(open.hDlg, IDC_PROP_TOP, c.szTyped);
            SetText(open.hDlg, IDC_PROP_WIDTH, "10");
            SetText(open.hDlg, IDC_PROP_HEIGHT, "0");
            // The picture's copy needs the binding; the rectangle is what is looked at.
            std::unique_ptr<PictraUtil> binding(nType == OBJ_IMAGE ? new PictraUtil : nullptr);
            PictureLibraryScope pictures(binding.get());
            EXPECT_TRUE(open.PressOK());
            const RECT rc = *open.obj->GetPos();
            EXPECT_EQ(c.nRead, rc.left);
            EXPECT_EQ(c.nRead, rc.top);
            EXPECT_EQ(c.nRead + 10, rc.right);
            EXPECT_EQ(c.nRead, rc.bottom);
        }
    }
}

// The shadow's width field rejects a typed "x", but a paste gets "12ab" through. OK reads it as
// 12, and a height of -10 puts the bottom 10 above the top. No message is shown.
TEST_F(Pattern, PastedTextIsNotFilteredAndReadsByTheAtolRule)
{
    OpenDialog open(OBJ_SHADOW);
    Type(open.hDlg, IDC_PROP_WIDTH, "x");  // typed: beeps and changes nothing
    EXPECT_EQ("0", Text(open.hDlg, IDC_PROP_WIDTH));
    Paste(open.hDlg, IDC_PROP_WIDTH, "12ab");
    EXPECT_EQ("12ab", Text(open.hDlg, IDC_PROP_WIDTH));
    SetText(open.hDlg, IDC_PROP_HEIGHT, "-10");
    EXPECT_TRUE(open.PressOK());
    // This checks that right minus left is 12.
    EXPECT_EQ(0, open.obj->GetPos()->left + 12 - open.obj->GetPos()->right);
    EXPECT_EQ(open.obj->GetPos()->top - 10, open.obj->GetPos()->bottom);
    EXPECT_TRUE(g_prompts.messages.empty());
}

// Left plus width is saturated to the int range instead of wrapping. For example, 10 + INT_MAX
// gives INT_MAX, -10 + INT_MAX fits as INT_MAX - 10, and INT_MIN + -5 stays INT_MIN. A typed
// "99999999999" is read as INT_MAX.
TEST_F(Pattern, HugeSizesAndMovesNeverWrap)
{
    const struct {
        const char *szLeft, *szWidth;
        int nLeft, nRight;
    } cases[] = {
        {"10", "2147483647", 10, INT_MAX},
        {"-10", "2147483647", -10, INT_MAX - 10},
        {"2147483647", "2147483647", INT_MAX, INT_MAX},
        {"-2147483648", "-5", INT_MIN, INT_MIN},
        {"99999999999", "1", INT_MAX, INT_MAX},
    };
    for (int nType : {OBJ_TEXT, OBJ_SHADOW, OBJ_FRAME}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.szLeft) + " + " + c.szWidth);
            OpenDialog open(nType);
            SetText(open.hDlg, IDC_PROP_LEFT, c.szLeft);
            SetText(open.hDlg, IDC_PROP_WIDTH, c.szWidth);
            // Top and height get the same texts, so the bottom is checked with the same numbers as
            // the right.
            SetText(open.hDlg, IDC_PROP_TOP, c.szLeft);
            SetText(open.hDlg, IDC_PROP_HEIGHT, c.szWidth);
            EXPECT_TRUE(open.PressOK());
            const RECT rc = *open.obj->GetPos();
            EXPECT_EQ(c.nLeft, rc.left);
            EXPECT_EQ(c.nRight, rc.right);
            EXPECT_EQ(c.nLeft, rc.top);
            EXPECT_EQ(c.nRight, rc.bottom);
        }
    }
    // The ad unit moves keeping its width as far as the int range lets it.
    for (const char *szLeft : {"2147483647", "2147483000"}) {
        // The ad unit starts 728 wide (738 - 10). Moving it to 2147483000 would put the right at
        // 2147483728, past INT_MAX, so the right stops at INT_MAX and stays no smaller than the
        // left.
        OpenDialog open(OBJ_ADSENSE);
        RECT rc = {10, 10, 738, 100};
        open.obj->SetPos(&rc);
        // TransferObject(false) is called after SetPos, so the fields that OK reads start from the
        // new rectangle.
        open.dialog->TransferObject(false);
        SetText(open.hDlg, IDC_PROP_LEFT, szLeft);
        EXPECT_TRUE(open.PressOK());
        rc = *open.obj->GetPos();
        EXPECT_GE(rc.right, rc.left) << szLeft;
        EXPECT_EQ(INT_MAX, rc.right);
    }
}

// A 400-character paste is cut to each field's limit: 31 for names and ad IDs, 255 for the text,
// and 259 for file names. After OK, the text object holds exactly the cut strings. The export file
// field keeps 259 as well.
TEST_F(Pattern, TextsStayWithinTheirFields)
{
    const std::string longText(400, 'n');
    const struct {
        int nType, nId;
        size_t nLimit;
    } cases[] = {
        {OBJ_IMAGE, IDC_PROP_NAME, 31},      {OBJ_IMAGE, IDC_PROP_FILE, 259},
        {OBJ_TEXT, IDC_PROP_NAME, 31},       {OBJ_TEXT, IDC_TEXT_TEXT, 255},
        {OBJ_LINE, IDC_PROP_NAME, 31},       {OBJ_FRAME, IDC_PROP_NAME, 31},
        {OBJ_SHADOW, IDC_PROP_NAME, 31},     {OBJ_ADSENSE, IDC_AD_PUBID, 31},
        {OBJ_ADSENSE, IDC_AD_CHANNELID, 31},
    };
    for (const auto &c : cases) {
        OpenDialog open(c.nType);
        Paste(open.hDlg, c.nId, longText.c_str());
        EXPECT_EQ(c.nLimit, Text(open.hDlg, c.nId).size()) << c.nType << " " << c.nId;
    }
    OpenDialog open(OBJ_TEXT);
    Paste(open.hDlg, IDC_PROP_NAME, longText.c_str());
    Paste(open.hDlg, IDC_TEXT_TEXT, longText.c_str());
    EXPECT_TRUE(open.PressOK());
    auto *pText = static_cast<AdText *>(open.obj.get());
    EXPECT_EQ(std::string(31, 'n'), pText->GetName());
    EXPECT_EQ(std::string(255, 'n'), pText->m_szText);

    AdSenseTemplate tpl;
    tpl.New();
    TfmExportImage dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.SetTemplate(&tpl);
    Paste(dialog.GetHandle(), IDC_PROP_FILE, longText.c_str());
    EXPECT_EQ(259u, Text(dialog.GetHandle(), IDC_PROP_FILE).size());
}

// A single space counts as a valid name and is stored without being trimmed.
TEST_F(Pattern, ABlankNameIsANameAndStaysAsTyped)
{
    for (int nType : {OBJ_TEXT, OBJ_LINE, OBJ_SHADOW, OBJ_FRAME}) {
        OpenDialog open(nType);
        SetText(open.hDlg, IDC_PROP_NAME, " ");
        EXPECT_TRUE(open.PressOK());
        EXPECT_STREQ(" ", open.obj->GetName());
    }
}

namespace {

// Spoils every field a dialog has, picks a new colour where there is a button, then
// presses OK with an empty name (or a bad ID), then leaves by the way the test chose.
UINT g_nLeaveBy;
// This runs as the shown hook on each dialog. Posting OK before the leaving message keeps them in
// that order in the queue, so the modal run refuses OK first and then ends by Cancel or by
// WM_CLOSE.
void SpoilRefuseAndLeave(DialogBase *pDialog)
{
    HWND hDlg = pDialog->GetHandle();
    for (int nId : {IDC_PROP_LEFT, IDC_PROP_TOP, IDC_PROP_WIDTH, IDC_PROP_HEIGHT, IDC_LINE_STARTX,
                    IDC_LINE_ENDY, IDC_PROP_LINEWIDTH, IDC_TEXT_TEXT, IDC_AD_CHANNELID})
        SetText(hDlg, nId, "77");
    g_prompts.colorOk = true;
    g_prompts.colorChosen = RGB(1, 2, 3);
    for (int nId :
         {IDC_PROP_LINECOLOR, IDC_PROP_BGCOLORBTN, IDC_AD_BORDERCOLORBTN, IDC_AD_URLCOLORBTN})
        Click(hDlg, nId);
    SetText(hDlg, IDC_PROP_NAME, "");
    SetText(hDlg, IDC_AD_PUBID, "pub-1");
    // The click is posted, not sent, so it waits for the modal run just as the leaving message
    // does.
    PostClick(hDlg, IDC_PROP_OK);
    if (g_nLeaveBy == WM_CLOSE)
        PostMessageA(hDlg, WM_CLOSE, 0, 0);
    else
        PostClick(hDlg, IDC_PROP_CANCEL);
}

}  // namespace

// For both ways of leaving and every kind, ShowModal must return IDCANCEL after exactly one
// refusal message. The name, the rectangle and each kind's spoiled fields must still match a fresh
// object. The ad unit must also never have pushed a colour to the host.
TEST_F(Pattern, CancelAndTitleBarCloseAfterARefusedOKLeaveTheObjectUntouched)
{
    // The hook stays installed for the whole loop, and the script's destructor puts the previous
    // hook back.
    ShownScript script(SpoilRefuseAndLeave);
    for (UINT nLeaveBy : {(UINT)IDC_PROP_CANCEL, (UINT)WM_CLOSE}) {
        g_nLeaveBy = nLeaveBy;
        for (int nType : {OBJ_ADSENSE, OBJ_IMAGE, OBJ_TEXT, OBJ_LINE, OBJ_SHADOW, OBJ_FRAME}) {
            SCOPED_TRACE(nType);
            g_prompts.messages.clear();
            OpenDialog open(nType);
            // The saved bytes are the object's whole state.
            std::unique_ptr<AdObj> before(NewObject(nType));
            before->SetName("Object 1");
            EXPECT_EQ(IDCANCEL, open.dialog->ShowModal());
            EXPECT_EQ(1u, g_prompts.messages.size());
            EXPECT_STREQ("Object 1", open.obj->GetName());
            EXPECT_EQ(0, memcmp(before->GetPos(), open.obj->GetPos(), sizeof(RECT)));
            switch (nType) {
            case OBJ_ADSENSE: {
                auto *pAd = static_cast<AdSense *>(open.obj.get());
                auto *pFresh = static_cast<AdSense *>(before.get());
                // The whole AdSenseInfo is compared byte for byte.
                EXPECT_EQ(0, memcmp(pFresh->GetInfo(), pAd->GetInfo(), sizeof(AdSenseInfo)));
                EXPECT_TRUE(open.host.adColors.empty());
                break;
            }
            case OBJ_LINE: {
                auto *pLine = static_cast<AdLine *>(open.obj.get());
                // End y was spoiled to 77, but the new line's 200 is still there.
                EXPECT_EQ(200, pLine->m_ptEnd.y);
                EXPECT_EQ(1, pLine->m_nWidth);
                EXPECT_EQ(0u, pLine->m_crLine);
                break;
            }
            case OBJ_FRAME: {
                auto *pFrame = static_cast<AdFrame *>(open.obj.get());
                EXPECT_EQ(0u, pFrame->m_crLine);
                EXPECT_EQ(0xFFFFFFu, pFrame->m_crBack);
                break;
            }
            case OBJ_TEXT:
                EXPECT_STREQ("New Text", static_cast<AdText *>(open.obj.get())->m_szText);
                EXPECT_EQ(0xFFFFFFu, static_cast<AdText *>(open.obj.get())->m_crBack);
                break;
            }
        }
    }
}

namespace {

// kProbe is a private message number in the WM_APP range, so it cannot clash with system messages.
const UINT kProbe = WM_APP + 7;
int g_nKeyFocusId;
UINT g_nKey;
bool g_bOpenAfterKey;

// Every other message passes through. The probe is handled only while the dialog is still running,
// and in that case it records that the dialog stayed open and closes it the way a title-bar close
// would.
LRESULT CALLBACK ProbeProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (uMsg != kProbe)
        return DefSubclassProc(hWnd, uMsg, wParam, lParam);
    g_bOpenAfterKey = true;
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    return 0;
}

// The key reaches the focused control through the modal run, where the dialog manager sees
// it; the probe queued behind it runs only when the key left the dialog open.
void PressKeyThenProbe(DialogBase *pDialog)
{
    HWND hDlg = pDialog->GetHandle();
    // With lParam TRUE, WM_NEXTDLGCTL treats wParam as the control to focus. An id of 0 keeps the
    // focus the dialog chose itself.
    if (g_nKeyFocusId)
        SendMessageA(hDlg, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(hDlg, g_nKeyFocusId), TRUE);
    HWND hFocus = GetFocus();
    EXPECT_TRUE(hFocus && IsChild(hDlg, hFocus));
    // The key is posted before the probe, so it is handled first. If the key ends the modal run,
    // the probe never arrives and the flag stays false.
    testsupport::PostKey(hFocus, g_nKey);
    // Subclass id 1 must match the one used to remove the subclass after the run.
    SetWindowSubclass(hDlg, ProbeProc, 1, 0);
    PostMessageA(hDlg, kProbe, 0, 0);
}

// Whether the dialog was still open after the key; it is closed by its title bar then.
bool StaysOpenAfterKey(DialogBase &dialog, int nFocusId, UINT nKey)
{
    // The hook receives only the dialog, so the focus, the key and the result travel through these
    // globals.
    g_nKeyFocusId = nFocusId;
    g_nKey = nKey;
    g_bOpenAfterKey = false;
    ShownScript script(PressKeyThenProbe);
    const int nResult = dialog.ShowModal();
    // After the subclass is removed, messages still queued for the dialog are drained, including
    // an unhandled probe, so none of them reach a later dialog.
    RemoveWindowSubclass(dialog.GetHandle(), ProbeProc, 1);
    MSG msg;
    while (PeekMessageA(&msg, dialog.GetHandle(), 0, 0, PM_REMOVE)) {
    }
    EXPECT_EQ(nResult, IDCANCEL);
    return g_bOpenAfterKey;
}

}  // namespace

// Enter and Escape are each pressed in the default focus, the name field and the left field. The
// dialog must stay open, show no message and keep the name. The export dialog is checked the same
// way in its default focus.
TEST_F(Pattern, EnterAndEscapeEndNoPropertyDialog)
{
    for (UINT nKey : {(UINT)VK_RETURN, (UINT)VK_ESCAPE}) {
        for (int nType : {OBJ_ADSENSE, OBJ_IMAGE, OBJ_TEXT, OBJ_LINE, OBJ_SHADOW, OBJ_FRAME}) {
            // Where the dialog puts the focus, the name, a number.
            std::vector<int> focusIds = {0};
            // The ad unit is not tried in the name field.
            if (nType != OBJ_ADSENSE)
                focusIds.push_back(IDC_PROP_NAME);
            if (std::find(std::begin(kPositionKinds), std::end(kPositionKinds), nType) !=
                std::end(kPositionKinds))
                focusIds.push_back(IDC_PROP_LEFT);
            for (int nFocusId : focusIds) {
                SCOPED_TRACE(std::to_string(nType) + " key " + std::to_string(nKey) + " in " +
                             std::to_string(nFocusId));
                g_prompts.messages.clear();
                OpenDialog open(nType);
                EXPECT_TRUE(StaysOpenAfterKey(*open.dialog, nFocusId, nKey));
                EXPECT_TRUE(g_prompts.messages.empty()) << "no OK ran";
                EXPECT_STREQ("Object 1", open.obj->GetName());
            }
        }
        AdSenseTemplate tpl;
        tpl.New();
        TfmExportImage dialog;
        ASSERT_TRUE(dialog.Create(nullptr));
        ASSERT_TRUE(dialog.SetTemplate(&tpl));
        EXPECT_TRUE(StaysOpenAfterKey(dialog, 0, nKey)) << "export, key " << nKey;
    }
}
