// The edit page's lists, the preview page's colours and the code page's IDs, copy and save.
#include "MainWindowFixture.h"

#include <commdlg.h>

#include "AdTemplate/AdFormats.h"
#include "AdTemplate/AdObjects.h"
#include "TestSupport.h"
#include "dialog/ColorPanel.h"
#include "misc/WinUtil.h"

namespace {

// The IDs a test types: each passes its rule.
const char *const kPubID = "pub-1234123412341234";
// Eleven digits, and a "pub-" prefix followed by sixteen digits. The tests below set them against
// "12345" and an upper-case "PUB-", which are refused.
const char *const kChannelID = "99988877766";

}  // namespace

TEST_F(MainWindowTest, FormatListHoldsEveryFormatInCodeOrder)
{
    HWND hList = Ctl(IDC_CBADTYPE);
    // There are seventeen entries, and entry i shows format i + 1, because formats are numbered
    // from 1 while list entries count from 0.
    ASSERT_EQ(SendMessageA(hList, CB_GETCOUNT, 0, 0), 17);
    for (int i = 0; i < 17; ++i) {
        char sz[64] = {};
        SendMessageA(hList, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(sz));
        EXPECT_STREQ(sz, GetAdFormat(i + 1)->szCaption);
    }
    EXPECT_STREQ(GetAdFormat(1)->szCaption, "728 x 90 Leaderboard");
    EXPECT_STREQ(GetAdFormat(17)->szCaption, "970 x 250 Billboard");
    EXPECT_EQ(SendMessageA(hList, CB_GETCURSEL, 0, 0), 0);
}

TEST_F(MainWindowTest, PickingAFormatSizesTheUnitAndTheCodeFollows)
{
    // List index 4 therefore stores format 5, whose size is 160 by 600, and the code shown in the
    // memo is regenerated to match.
    PickListEntry(IDC_CBADTYPE, 4);
    EXPECT_EQ(Info()->nFormat, 5);
    EXPECT_EQ(Info()->nWidth, 160);
    EXPECT_EQ(Info()->nHeight, 600);
    EXPECT_EQ(Text(IDC_MEMCODE), std::string(Tpl()->GetCode()));
    EXPECT_NE(Text(IDC_MEMCODE).find("160x600_as"), std::string::npos);
}

TEST_F(MainWindowTest, ColourButtonsPresetTheDialogAndStoreThePick)
{
    // The member pointer lets one loop check all five colours through Info()->*pField.
    struct Kind {
        int nButton, nSwatch;
        COLORREF AdSenseInfo::*pField;
    } kinds[] = {{IDC_BTNBORDERCOLOR, IDC_PNLBORDERCOLOR, &AdSenseInfo::crBorder},
                 {IDC_BTNBGCOLOR, IDC_PNLBGCOLOR, &AdSenseInfo::crBG},
                 {IDC_BTNTITLECOLOR, IDC_PNLTITLECOLOR, &AdSenseInfo::crTitle},
                 {IDC_BTNTEXTCOLOR, IDC_PNLTEXTCOLOR, &AdSenseInfo::crText},
                 {IDC_BTNURLCOLOR, IDC_PNLURLCOLOR, &AdSenseInfo::crURL}};
    // These are in the same order as kinds, compared as COLORREF values with both the swatch and
    // the unit's field.
    const COLORREF defaults[] = {0x996633, 0xFFFFFF, 0xFF0000, 0x000000, 0x008000};
    for (int i = 0; i < 5; ++i) {
        const Kind &k = kinds[i];
        EXPECT_EQ(colorpanel::GetColor(Ctl(k.nSwatch)), defaults[i]) << i;

        // Cancel changes nothing.
        g_prompts.colorOk = false;
        g_prompts.colorDialogs.clear();
        Command(k.nButton, BN_CLICKED);
        ASSERT_EQ(g_prompts.colorDialogs.size(), 1u);
        EXPECT_EQ(g_prompts.colorDialogs[0].offered, defaults[i])
            << "preset with the unit's colour";
        EXPECT_EQ(Info()->*k.pField, defaults[i]);
        EXPECT_FALSE(Tpl()->IsModified());

        // Each kind gets a different blue byte, so a pick stored in the wrong field would not
        // match.
        const COLORREF crPicked = RGB(0x12, 0x34, 0x50 + i);
        g_prompts.colorOk = true;
        g_prompts.colorChosen = crPicked;
        Command(k.nButton, BN_CLICKED);
        EXPECT_EQ(Info()->*k.pField, crPicked) << i;
        EXPECT_EQ(colorpanel::GetColor(Ctl(k.nSwatch)), crPicked);
        EXPECT_NE(Text(IDC_MEMCODE).find(ColorToHex(crPicked)), std::string::npos) << i;
        EXPECT_TRUE(Tpl()->IsModified());
        // A new template resets every colour and the modified flag, which the next kind's first
        // checks expect.
        m_pForm->NewTemplate();
    }
    EXPECT_TRUE(g_prompts.messages.empty());
}

TEST_F(MainWindowTest, IdEditsAreTakenOverOnlyWhenTheirOwnRulePasses)
{
    // SetDefaults gives the reference value for the channel ID that must stay unchanged.
    AdSenseInfo defaults;
    defaults.SetDefaults();

    // TypeAndLeave sets the text and moves the focus away, which is what triggers the check.
    TypeAndLeave(IDC_EDTPUBID, kPubID);
    EXPECT_STREQ(Info()->szPubID, kPubID);
    EXPECT_NE(Text(IDC_MEMCODE).find(kPubID), std::string::npos);
    EXPECT_TRUE(g_prompts.messages.empty());

    // A rejected channel ID is reported and never stored, not even when the publisher ID
    // edit is left afterwards.
    TypeAndLeave(IDC_EDTCHANNELID, "12345");
    ASSERT_EQ(g_prompts.Texts(), std::vector<std::string>{"Invalid AdSense Channel ID."});
    EXPECT_EQ(g_prompts.messages[0].caption, "Error");
    EXPECT_STREQ(Info()->szChannelID, defaults.szChannelID);
    EXPECT_EQ(Text(IDC_EDTCHANNELID), "12345") << "the edit keeps the rejected text";
    // Leaving the publisher ID edit checks only that edit. The rejected channel text is neither
    // stored nor reported a second time, so the message count stays at one.
    TypeAndLeave(IDC_EDTPUBID, "pub-4321432143214321");
    EXPECT_STREQ(Info()->szPubID, "pub-4321432143214321");
    EXPECT_STREQ(Info()->szChannelID, defaults.szChannelID);
    EXPECT_EQ(g_prompts.messages.size(), 1u);

    // An upper-case prefix is refused, and the last valid publisher ID stays.
    TypeAndLeave(IDC_EDTPUBID, "PUB-4321432143214321");
    EXPECT_EQ(g_prompts.messages.back().text, "Invalid AdSense Publisher ID.");
    EXPECT_STREQ(Info()->szPubID, "pub-4321432143214321");

    TypeAndLeave(IDC_EDTCHANNELID, kChannelID);
    EXPECT_STREQ(Info()->szChannelID, kChannelID);
    EXPECT_NE(Text(IDC_MEMCODE).find(kChannelID), std::string::npos);
}

// The ad unit ID edit beside the channel ID: ten digits or nothing, refused otherwise; what
// it takes goes into the asynchronous code as data-ad-slot, and Undo takes it back.
TEST_F(MainWindowTest, AdUnitIdEditFeedsTheAsynchronousCode)
{
    EXPECT_EQ(Text(IDC_LBLADUNITID), "Ad unit ID:");
    EXPECT_EQ(Text(IDC_EDTADUNITID), "");
    // Each step starts from what the previous one left. Nine or eleven digits, letters, or a
    // leading space are refused and keep "1234567890". An empty text is accepted and clears the
    // stored ID.
    const struct {
        const char *szTyped;
        const char *szStored;
        const char *szMessage;  // null: taken over without a word
    } steps[] = {
        {"1234567890", "1234567890", nullptr},
        {"123456789", "1234567890", "Invalid AdSense Ad Unit ID."},
        {"12345678901", "1234567890", "Invalid AdSense Ad Unit ID."},
        {"abcdefghij", "1234567890", "Invalid AdSense Ad Unit ID."},
        {" 1234567890", "1234567890", "Invalid AdSense Ad Unit ID."},
        {"0987654321", "0987654321", nullptr},
        {"", "", nullptr},
        {"5555555555", "5555555555", nullptr},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(std::string("\"") + step.szTyped + "\"");
        // Messages are cleared each step, so each step sees only its own message.
        g_prompts.messages.clear();
        TypeAndLeave(IDC_EDTADUNITID, step.szTyped);
        EXPECT_STREQ(Info()->szAdUnitID, step.szStored);
        if (step.szMessage) {
            EXPECT_EQ(g_prompts.Texts(), std::vector<std::string>{step.szMessage});
        } else {
            EXPECT_TRUE(g_prompts.messages.empty());
        }
    }
    // Only the asynchronous code carries the ad unit ID. The memo shows the classic code, which
    // must not contain it.
    const std::string async = Tpl()->GetCode(AD_CODE_ASYNC);
    EXPECT_NE(async.find(" data-ad-slot=\"5555555555\""), std::string::npos) << async;
    EXPECT_EQ(Text(IDC_MEMCODE).find("5555555555"), std::string::npos) << "the classic code";
    // One undo returns from "5555555555" to the empty ID stored in the step before it, in both the
    // unit and the edit.
    Command(IDM_EDIT_UNDO);
    EXPECT_STREQ(Info()->szAdUnitID, "");
    EXPECT_EQ(Text(IDC_EDTADUNITID), "");
}

TEST_F(MainWindowTest, IdCheckRunsOnlyWhenTheFocusStaysInTheWindow)
{
    // A message box or another program taking the focus is not leaving the field.
    HWND hOther = CreateWindowExA(0, "STATIC", "another window", WS_POPUP, 0, 0, 10, 10, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    // "pub-12" fails the publisher rule, yet focus going to a window outside the main window, or
    // to none, must not check it.
    SetWindowTextA(Ctl(IDC_EDTPUBID), "pub-12");
    Leave(IDC_EDTPUBID, hOther);
    Leave(IDC_EDTPUBID, nullptr);
    EXPECT_TRUE(g_prompts.messages.empty());
    DestroyWindow(hOther);

    // Focus moving to another control of the main window does count as leaving, so the refusal
    // appears.
    Leave(IDC_EDTPUBID, Ctl(IDC_CBADTYPE));
    EXPECT_EQ(g_prompts.Texts(), std::vector<std::string>{"Invalid AdSense Publisher ID."});
}

TEST_F(MainWindowTest, IdCheckNeverReentersItself)
{
    // While the refusal is shown, the person clicks about: the field loses the focus again.
    static MainWindowTest *s_pTest;
    s_pTest = this;
    // While the refusal is shown, the hook moves the focus from the channel edit again. Only one
    // message may result.
    g_prompts.duringMessage = [] { s_pTest->Leave(IDC_EDTCHANNELID, s_pTest->Ctl(IDC_BTNSAVE)); };
    TypeAndLeave(IDC_EDTCHANNELID, "abc");
    EXPECT_EQ(g_prompts.messages.size(), 1u);
}

TEST_F(MainWindowTest, IdTypedJustBeforeAFileCommandIsTakenOver)
{
    const std::string path = OutputPath("ids.atp");
    // The file is deleted first, so Open can only succeed on what this Save As wrote.
    DeleteFileA(path.c_str());
    // Typed, never left: File > Save As still saves it.
    SetWindowTextA(Ctl(IDC_EDTPUBID), kPubID);
    // The queued path answers the Save As dialog.
    g_prompts.savePaths.push_back(path);
    Command(IDM_FILE_SAVEAS);
    AdSenseTemplate saved;
    ASSERT_TRUE(saved.Open(path.c_str()));
    EXPECT_STREQ(saved.GetAdSense()->GetInfo()->szPubID, kPubID);

    // Typed into an unmodified template and closed: the close question protects it.
    SetWindowTextA(Ctl(IDC_EDTCHANNELID), kChannelID);
    // Cancelling the close question keeps the window open. That a question came at all shows the
    // typed channel ID marked the template modified.
    g_prompts.answers = {IDCANCEL};
    EXPECT_FALSE(Close());
    ASSERT_EQ(g_prompts.messages.size(), 1u);
    EXPECT_EQ(g_prompts.messages[0].caption, "Confirmation");
    EXPECT_STREQ(Info()->szChannelID, kChannelID);
}

TEST_F(MainWindowTest, CopyPutsTheCodeOnTheClipboard)
{
    Command(IDC_BTNCOPY, BN_CLICKED);
    EXPECT_EQ(ClipboardText(), std::string(Tpl()->GetCode()));
    ASSERT_EQ(g_prompts.messages.size(), 1u);
    EXPECT_EQ(g_prompts.messages[0].text, "AdSense code copied to Windows clipboard successfully!");
    EXPECT_EQ(g_prompts.messages[0].caption, "Information");
    // Both values start where EM_GETSEL must overwrite them.
    DWORD dwStart = 1, dwEnd = 0;
    SendMessageA(Ctl(IDC_MEMCODE), EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart),
                 reinterpret_cast<LPARAM>(&dwEnd));
    EXPECT_EQ(dwStart, 0u);
    EXPECT_EQ(dwEnd, static_cast<DWORD>(Text(IDC_MEMCODE).size())) << "the text stays selected";
}

TEST_F(MainWindowTest, CopyToABusyClipboardReportsAnErrorAndNoSuccess)
{
    HWND hHolder = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    // Another window holds the clipboard open, so the copy cannot open it.
    ASSERT_TRUE(OpenClipboard(hHolder));
    Command(IDC_BTNCOPY, BN_CLICKED);
    CloseClipboard();
    DestroyWindow(hHolder);
    ASSERT_EQ(g_prompts.messages.size(), 1u);
    EXPECT_EQ(g_prompts.messages[0].caption, "Error");
}

TEST_F(MainWindowTest, SaveCodeWritesTheCodeByteForByte)
{
    const std::string path = OutputPath("code.htm");
    DeleteFileA(path.c_str());
    g_prompts.savePaths.push_back(path);
    Command(IDC_BTNSAVE, BN_CLICKED);
    ASSERT_EQ(g_prompts.saveDialogs.size(), 1u);
    const testsupport::PromptFake::FileDialog &dialog = g_prompts.saveDialogs[0];
    EXPECT_EQ(dialog.title, "Save AdSense Code");
    EXPECT_EQ(dialog.filter,
              "Text File (*.txt)|*.txt|HTML File(*.htm;*.html)|*.htm;*.html|All Files(*.*)|*.*");
    EXPECT_EQ(dialog.initialDir, m_folder + "Output");
    EXPECT_EQ(dialog.defaultExt, "txt");
    EXPECT_TRUE(dialog.flags & OFN_OVERWRITEPROMPT);

    const std::string code = Text(IDC_MEMCODE);
    // The code has CRLF line ends, and the file must equal the memo text byte for byte, so line
    // ends are not converted.
    EXPECT_NE(code.find("\r\n"), std::string::npos);
    EXPECT_EQ(testsupport::ReadFileBytes(path), code);
    ASSERT_EQ(g_prompts.messages.size(), 1u);
    EXPECT_EQ(g_prompts.messages[0].text,
              "AdSense code saved successfully to file \"" + path + "\".");
    EXPECT_EQ(g_prompts.messages[0].caption, "Information");

    // Cancel writes nothing.
    g_prompts.messages.clear();
    Command(IDC_BTNSAVE, BN_CLICKED);
    EXPECT_TRUE(g_prompts.messages.empty());
}

TEST_F(MainWindowTest, SaveCodeThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    const std::string scratch = testsupport::MakeScratchFolder("gui_code");
    struct Case {
        std::string path;
        bool bHold;
    } cases[] = {{m_folder + "no-such-folder\\code.txt", false},
                 // An earlier file held open by another program is neither replaced nor cut.
                 {scratch + "held.txt", true}};
    for (const Case &c : cases) {
        g_prompts.Clear();
        HANDLE hHeld = INVALID_HANDLE_VALUE;
        if (c.bHold) {
            // The file is held open with read sharing only, so the save cannot open it for
            // writing.
            ASSERT_TRUE(testsupport::WriteFileBytes(c.path, "earlier content"));
            hHeld = CreateFileA(c.path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
        }
        g_prompts.savePaths.push_back(c.path);
        Command(IDC_BTNSAVE, BN_CLICKED);
        if (hHeld != INVALID_HANDLE_VALUE)
            CloseHandle(hHeld);
        ASSERT_EQ(g_prompts.messages.size(), 1u) << c.path;
        EXPECT_EQ(g_prompts.messages[0].text, "Can not open file:" + c.path);
        EXPECT_EQ(g_prompts.messages[0].caption, "Error");
        if (c.bHold) {
            EXPECT_EQ(testsupport::ReadFileBytes(c.path), "earlier content");
        }
    }
    // Nothing half-written is left beside the target.
    WIN32_FIND_DATAA data;
    HANDLE hFind = FindFirstFileA((scratch + "*").c_str(), &data);
    std::vector<std::string> names;
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            if (data.cFileName[0] != '.')
                names.push_back(data.cFileName);
        } while (FindNextFileA(hFind, &data));
        FindClose(hFind);
    }
    EXPECT_EQ(names, std::vector<std::string>{"held.txt"});
}

TEST_F(MainWindowTest, ObjectListFollowsTheTemplateAndPicksWithoutMarking)
{
    HWND hList = Ctl(IDC_CBCURROBJ);
    // A new template lists only the ad unit.
    ASSERT_EQ(SendMessageA(hList, CB_GETCOUNT, 0, 0), 1);
    char sz[64] = {};
    SendMessageA(hList, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(sz));
    EXPECT_STREQ(sz, "AdSense Content");
    EXPECT_EQ(SendMessageA(hList, CB_GETCURSEL, 0, 0), 0);

    auto *pText = new AdText;
    pText->SetName("Text 1");
    const RECT rcText = {20, 150, 200, 180};
    pText->SetPos(&rcText);
    Tpl()->Add(pText);
    Tpl()->SetModified(false);
    m_pForm->FillObjectList();
    ASSERT_EQ(SendMessageA(hList, CB_GETCOUNT, 0, 0), 2);
    // The added text is selected in the list, while picking the ad unit from the list changes the
    // current object without marking the template modified.
    EXPECT_EQ(SendMessageA(hList, CB_GETCURSEL, 0, 0), 1) << "the selected object's entry";

    PickListEntry(IDC_CBCURROBJ, 0);
    EXPECT_EQ(Tpl()->GetCurrent(), Tpl()->GetAdSense());
    EXPECT_FALSE(Tpl()->IsModified());

    // A click on the text in the canvas shows it in the list.
    m_pForm->RefreshViews();
    HWND hCanvas = m_pForm->GetAdEdit()->GetHandle();
    // RulerSize is added to both coordinates to reach the template point (50, 160), which lies
    // inside rcText.
    const LPARAM at = MAKELPARAM(AdEdit::RulerSize + 50, AdEdit::RulerSize + 160);
    SendMessageA(hCanvas, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(hCanvas, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(Tpl()->GetCurrent(), pText);
    EXPECT_EQ(SendMessageA(hList, CB_GETCURSEL, 0, 0), 1);
    EXPECT_FALSE(Tpl()->IsModified());
}
