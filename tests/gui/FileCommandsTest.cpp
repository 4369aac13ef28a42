// The menus, the File commands with their dialogs replaced, the modified flag, the title bar
// and the close question, driven through the real main window's messages.
#include "MainWindowFixture.h"

#include <commdlg.h>
#include <functional>

#include "AdTemplate/AdObjects.h"
#include "TestSupport.h"
#include "dialog/ColorPanel.h"
#include "misc/WinUtil.h"
#include "resource.h"

namespace {

// The exact close question for a path; the new and open questions differ only in their last words.
std::string ConfirmText(const std::string &path)
{
    return "The AdSense Template File \"" + path +
           "\" was modified, do you want to save it before exit?";
}

// A template of format nFormat with a title colour, saved at path.
void WriteTemplateFile(const std::string &path, int nFormat, COLORREF crTitle)
{
    // Built outside the window; New gives the starting ad unit, so with the added text the opened
    // template lists two objects.
    AdSenseTemplate tpl;
    tpl.New();
    tpl.GetAdSense()->SetFormat(nFormat);
    tpl.GetAdSense()->GetInfo()->crTitle = crTitle;
    auto *pText = new AdText;
    pText->SetText("Saved");
    tpl.Add(pText);
    // This ASSERT returns from the helper only, not from the calling test.
    ASSERT_TRUE(tpl.SaveAs(path.c_str()));
}

}  // namespace

TEST_F(MainWindowTest, MenusHoldTheTabledItemsAndLeaveTheHiddenOnesOut)
{
    struct Item {
        int nId;  // 0 for a separator, -1 for a submenu
        const char *szCaption;
    };
    const std::vector<std::pair<const char *, std::vector<Item>>> menus = {
        {"&File",
         {{IDM_FILE_NEW, "&New Template\tCtrl+N"},
          {IDM_FILE_OPEN, "&Open Template\tCtrl+O"},
          {IDM_FILE_SAVE, "&Save Template\tCtrl+S"},
          {IDM_FILE_SAVEAS, "Save Template &As ...\tCtrl+Shift+S"},
          {0, ""},
          {IDM_FILE_EXPORT, "&Export Template Image"},
          {IDM_FILE_HTML, "&Generate AdSense HTML"},
          {0, ""},
          {IDM_FILE_EXIT, "E&xit Ornamo"}}},
        {"&Edit",
         {{IDM_EDIT_UNDO, "&Undo\tCtrl+Z"},
          {IDM_EDIT_REDO, "&Redo\tCtrl+Y"},
          {0, ""},
          {IDM_EDIT_CUT, "&Cut\tCtrl+X"},
          {IDM_EDIT_COPY, "Cop&y\tCtrl+C"},
          {IDM_EDIT_PASTE, "&Paste\tCtrl+V"},
          {IDM_EDIT_DUPLICATE, "&Duplicate\tCtrl+D"},
          {IDM_EDIT_DELETE, "De&lete\tDel"},
          {0, ""},
          {IDM_EDIT_NEWIMAGE, "New &Image"},
          {IDM_EDIT_NEWTEXT, "New &Text"},
          {IDM_EDIT_NEWFRAME, "New &Frame"},
          {0, ""},
          {-1, "&Order"}}},
        {"&View",
         {{IDM_VIEW_EDITOR, "Template &Editor"},
          {IDM_VIEW_PREVIEW, "&Preview Google AdSense"},
          {IDM_VIEW_CODE, "&Google AdSense Code"},
          {0, ""},
          {IDM_VIEW_BROWSER, "Preview in &Browser"},
          {0, ""},
          {IDM_VIEW_ZOOMIN, "Zoom &In\tCtrl++"},
          {IDM_VIEW_ZOOMOUT, "Zoom &Out\tCtrl+-"},
          {IDM_VIEW_ZOOMACTUAL, "&Actual Size\tCtrl+0"},
          {IDM_VIEW_ZOOMFIT, "&Fit Template"},
          {0, ""},
          {IDM_VIEW_SNAP, "&Snap to Objects"}}},
        {"&Tools",
         {{IDM_TOOL_OPTION, "&Options..."},
          {IDM_TOOL_LAYOUTCHECK, "Check &Layout"},
          {IDM_TOOL_RESPONSIVE, "&Responsive Code..."}}},
        {"&Help",
         {{IDM_HELP_CONTENT, "&Content\tF1"},
          {IDM_HELP_WEB, "Ornamo &Website"},
          {0, ""},
          {IDM_HELP_ABOUT, "&About Ornamo"}}},
    };
    // The bar is walked by position: each menu's caption, then every item's type, ID and caption,
    // with & and tab-separated accelerators included.
    HMENU hBar = GetMenu(Main());
    ASSERT_EQ(GetMenuItemCount(hBar), static_cast<int>(menus.size()));
    for (size_t m = 0; m < menus.size(); ++m) {
        // Zeroed so a failed read leaves an empty caption, which then fails the compare.
        char sz[64] = {};
        GetMenuStringA(hBar, static_cast<UINT>(m), sz, sizeof(sz), MF_BYPOSITION);
        EXPECT_STREQ(sz, menus[m].first);
        HMENU hSub = GetSubMenu(hBar, static_cast<int>(m));
        const auto &items = menus[m].second;
        ASSERT_EQ(GetMenuItemCount(hSub), static_cast<int>(items.size())) << menus[m].first;
        for (size_t i = 0; i < items.size(); ++i) {
            MENUITEMINFOA info = {};
            info.cbSize = sizeof(info);
            // Only the item type and ID are fetched; captions come from GetMenuStringA.
            info.fMask = MIIM_FTYPE | MIIM_ID;
            ASSERT_TRUE(GetMenuItemInfoA(hSub, static_cast<UINT>(i), TRUE, &info));
            if (items[i].nId == 0) {
                EXPECT_TRUE(info.fType & MFT_SEPARATOR) << menus[m].first << " " << i;
                continue;
            }
            // A submenu item has no command ID of its own, so only the presence of its submenu is
            // checked.
            if (items[i].nId < 0)
                EXPECT_NE(GetSubMenu(hSub, static_cast<int>(i)), nullptr) << items[i].szCaption;
            else
                EXPECT_EQ(static_cast<int>(info.wID), items[i].nId);
            GetMenuStringA(hSub, static_cast<UINT>(i), sz, sizeof(sz), MF_BYPOSITION);
            EXPECT_STREQ(sz, items[i].szCaption);
        }
    }
    const Item order[] = {
        {IDM_ORDER_TOFRONT, "Bring to Fron&t\tCtrl+Shift+]"},
        {IDM_ORDER_FORWARD, "Bring &Forward\tCtrl+]"},
        {IDM_ORDER_BACKWARD, "Send &Backward\tCtrl+["},
        {IDM_ORDER_TOBACK, "Send to Bac&k\tCtrl+Shift+["},
    };
    HMENU hEdit = GetSubMenu(hBar, 1);
    // The Order submenu is the last item of Edit, the bar's second menu.
    HMENU hOrder = GetSubMenu(hEdit, GetMenuItemCount(hEdit) - 1);
    ASSERT_EQ(GetMenuItemCount(hOrder), 4);
    for (int i = 0; i < 4; ++i) {
        char sz[64] = {};
        EXPECT_EQ(static_cast<int>(GetMenuItemID(hOrder, i)), order[i].nId);
        GetMenuStringA(hOrder, static_cast<UINT>(i), sz, sizeof(sz), MF_BYPOSITION);
        EXPECT_STREQ(sz, order[i].szCaption);
    }
    // The hidden items are not offered, but their commands still arrive at their handlers.
    EXPECT_EQ(GetMenuState(hBar, IDM_EDIT_NEWLINE, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuState(hBar, IDM_EDIT_NEWSHADOW, MF_BYCOMMAND), static_cast<UINT>(-1));
    // The editor page is shown at start, so its View item is checked.
    EXPECT_TRUE(GetMenuState(hBar, IDM_VIEW_EDITOR, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(MainWindowTest, ViewCommandsAndTabsShowOnePageAndCheckItsItem)
{
    struct Case {
        int nCommand;
        int nPage;
    } cases[] = {{IDM_VIEW_PREVIEW, TfmMain::PAGE_PREVIEW},
                 {IDM_VIEW_CODE, TfmMain::PAGE_CODE},
                 {IDM_VIEW_EDITOR, TfmMain::PAGE_EDIT},
                 {IDM_FILE_HTML, TfmMain::PAGE_CODE}};
    auto expectPage = [&](int nPage, const char *szHow) {
        EXPECT_EQ(m_pForm->GetActivePage(), nPage) << szHow;
        // Checks the active page, the tab's selection, that only that page is visible and enabled,
        // and that only its View item is checked; IDM_VIEW_EDITOR + p relies on the View IDs
        // following the page order.
        EXPECT_EQ(SendMessageA(m_pForm->GetTabs(), TCM_GETCURSEL, 0, 0), nPage) << szHow;
        for (int p = 0; p < TfmMain::PAGE_COUNT; ++p) {
            EXPECT_EQ(IsWindowVisible(m_pForm->GetPage(p)) != FALSE, p == nPage) << szHow;
            EXPECT_EQ(IsWindowEnabled(m_pForm->GetPage(p)) != FALSE, p == nPage) << szHow;
            const UINT uState = GetMenuState(GetMenu(Main()), IDM_VIEW_EDITOR + p, MF_BYCOMMAND);
            EXPECT_EQ((uState & MF_CHECKED) != 0, p == nPage) << szHow;
        }
    };
    expectPage(TfmMain::PAGE_EDIT, "at start");
    for (const Case &c : cases) {
        Command(c.nCommand);
        expectPage(c.nPage, "command");
    }
    // A tab picked by the user checks the page's View item.
    SendMessageA(m_pForm->GetTabs(), TCM_SETCURSEL, TfmMain::PAGE_PREVIEW, 0);
    NMHDR header = {m_pForm->GetTabs(), IDC_PAGES, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(Main(), WM_NOTIFY, IDC_PAGES, reinterpret_cast<LPARAM>(&header));
    expectPage(TfmMain::PAGE_PREVIEW, "tab");
    // Changing the page is no change to the template.
    EXPECT_FALSE(Tpl()->IsModified());
}

TEST_F(MainWindowTest, HelpWebsiteAndLogoGoThroughTheShell)
{
    struct Case {
        int nId, nNotifyCode;
        std::vector<std::string> targets;
    } cases[] = {
        {IDM_HELP_CONTENT, 0, {m_folder + "ornamo.chm", "https://ornamo.example.com/tutorials/"}},
        {IDC_BTNHELP,
         BN_CLICKED,
         {m_folder + "ornamo.chm", "https://ornamo.example.com/tutorials/"}},
        {IDM_HELP_WEB, 0, {"https://ornamo.example.com/"}},
        {IDC_LOGO, STN_CLICKED, {"https://ornamo.example.com/"}},
    };
    for (const Case &c : cases) {
        g_prompts.shellCalls.clear();
        Command(c.nId, c.nNotifyCode);
        // Help goes to the help file and then to the tutorials page; the website command and the
        // logo go to one page.
        EXPECT_EQ(g_prompts.ShellTargets(), c.targets) << c.nId;
    }
}

TEST_F(MainWindowTest, DialogCommandsCancelledLeaveTheTemplateAlone)
{
    // Menu items and the edit page's buttons; the ad unit is the current object, so Delete
    // and Details work on it.
    const std::pair<int, int> commands[] = {
        {IDM_EDIT_NEWIMAGE, 0},      {IDM_EDIT_NEWTEXT, 0},      {IDM_EDIT_NEWLINE, 0},
        {IDM_EDIT_NEWSHADOW, 0},     {IDM_EDIT_NEWFRAME, 0},     {IDM_FILE_EXPORT, 0},
        {IDM_TOOL_OPTION, 0},        {IDM_HELP_ABOUT, 0},        {IDC_BTNIMAGE, BN_CLICKED},
        {IDC_BTNTEXT, BN_CLICKED},   {IDC_BTNFRAME, BN_CLICKED}, {IDC_BTNLINE, BN_CLICKED},
        {IDC_BTNSHADOW, BN_CLICKED}, {IDC_BTNDEL, BN_CLICKED},   {IDC_BTNDETAIL, BN_CLICKED}};
    // Kept to prove afterwards that no command renamed the template.
    const std::string path = Tpl()->GetFilePath();
    for (const auto &command : commands) {
        const int nId = command.first;
        // The dialogs these commands open are cancelled, so each must leave the window, the single
        // object, the flag and the path unchanged.
        Command(nId, command.second);
        EXPECT_NE(m_pForm->GetHandle(), nullptr) << nId;
        EXPECT_EQ(Tpl()->GetCount(), 1u) << nId;
        EXPECT_FALSE(Tpl()->IsModified()) << nId;
        EXPECT_EQ(Tpl()->GetFilePath(), path) << nId;
    }
}

TEST_F(MainWindowTest, ExitMenuAndExitButtonCloseTheWindow)
{
    const std::pair<int, int> commands[] = {{IDM_FILE_EXIT, 0}, {IDC_BTNEXIT, BN_CLICKED}};
    for (const auto &command : commands) {
        // The first command closed the window, so it is made again before the second.
        if (!m_pForm->GetHandle())
            CreateWindowNow();
        Command(command.first, command.second);
        EXPECT_EQ(m_pForm->GetHandle(), nullptr) << command.first;
        // An unmodified template closes without the question.
        EXPECT_TRUE(g_prompts.messages.empty());
    }
}

TEST_F(MainWindowTest, TitleBarNamesThePathAndMarksChanges)
{
    const std::string path = Tpl()->GetFilePath();
    EXPECT_EQ(path, m_folder + "output\\noname.atp");
    EXPECT_EQ(Caption(), "Ornamo - [" + path + "]");
    // The second argument decides whether the caption follows the flag: true adds the " * " mark
    // at once.
    m_pForm->SetModified(true, true);
    EXPECT_EQ(Caption(), "Ornamo - [" + path + "] * ");
    m_pForm->SetModified(false, false);
    EXPECT_EQ(Caption(), "Ornamo - [" + path + "] * ") << "caption left alone when asked";
    // The caption is rebuilt from the current flag, which was cleared above.
    m_pForm->UpdateCaption();
    EXPECT_EQ(Caption(), "Ornamo - [" + path + "]");
}

TEST_F(MainWindowTest, SaveAsksForAPathOnceThenWritesWithoutAsking)
{
    const std::string banner = OutputPath("Banner.atp");
    // Deleted first so FileExists proves this save wrote the file.
    DeleteFileA(banner.c_str());
    m_pForm->SetModified(true, true);
    g_prompts.savePaths.push_back(banner);
    Command(IDM_FILE_SAVE);
    ASSERT_EQ(g_prompts.saveDialogs.size(), 1u);
    const testsupport::PromptFake::FileDialog &dialog = g_prompts.saveDialogs[0];
    EXPECT_EQ(dialog.title, "Save Ornamo Template");
    EXPECT_EQ(dialog.filter, "AdSense Template File (*.atp)|*.atp|All Files(*.*)|*.*");
    EXPECT_EQ(dialog.initialDir, m_folder + "Output");
    EXPECT_EQ(dialog.defaultExt, "atp");
    EXPECT_TRUE(dialog.flags & OFN_OVERWRITEPROMPT);
    EXPECT_TRUE(testsupport::FileExists(banner));
    EXPECT_EQ(std::string(Tpl()->GetFilePath()), banner);
    EXPECT_FALSE(Tpl()->IsModified());
    EXPECT_EQ(Caption(), "Ornamo - [" + banner + "]");

    // Picking another format marks the template modified; deleting the file again makes the second
    // save prove it writes without a dialog.
    PickListEntry(IDC_CBADTYPE, 1);
    DeleteFileA(banner.c_str());
    Command(IDM_FILE_SAVE);
    EXPECT_EQ(g_prompts.saveDialogs.size(), 1u) << "a named template is saved without a dialog";
    EXPECT_TRUE(testsupport::FileExists(banner));
    EXPECT_FALSE(Tpl()->IsModified());
    EXPECT_TRUE(g_prompts.messages.empty());
}

TEST_F(MainWindowTest, NonameInAnyCaseAndFolderStaysUnnamed)
{
    const std::string scratch = testsupport::MakeScratchFolder("gui_noname");
    // NONAME in capitals in another folder still counts as unnamed, so the next Save shows a
    // dialog again; with no path queued, that dialog is cancelled.
    g_prompts.savePaths.push_back(scratch + "NONAME.atp");
    Command(IDM_FILE_SAVEAS);
    EXPECT_EQ(std::string(Tpl()->GetFilePath()), scratch + "NONAME.atp");
    Command(IDM_FILE_SAVE);
    EXPECT_EQ(g_prompts.saveDialogs.size(), 2u);
}

TEST_F(MainWindowTest, OpenLoadsTheChosenFileAndTheListsAndSwatchesFollow)
{
    const std::string path = OutputPath("Skyscraper.atp");
    // Format 5 with a distinct title colour, so the format list and colour panel can be checked
    // against the file.
    WriteTemplateFile(path, 5, RGB(1, 2, 3));
    g_prompts.openPaths.push_back(path);
    Command(IDM_FILE_OPEN);
    ASSERT_EQ(g_prompts.openDialogs.size(), 1u);
    const testsupport::PromptFake::FileDialog &dialog = g_prompts.openDialogs[0];
    EXPECT_EQ(dialog.title, "Open Ornamo Template");
    EXPECT_EQ(dialog.filter, "Ornamo Template (*.atp)|*.atp|All Files(*.*)|*.*");
    EXPECT_EQ(dialog.initialDir, m_folder + "Output");
    EXPECT_EQ(dialog.flags & (OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST),
              static_cast<DWORD>(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST));

    EXPECT_EQ(std::string(Tpl()->GetFilePath()), path);
    EXPECT_FALSE(Tpl()->IsModified());
    EXPECT_EQ(Info()->nFormat, 5);
    // The list is zero-based while the formats start at 1, so format 5 selects entry 4.
    EXPECT_EQ(SendMessageA(Ctl(IDC_CBADTYPE), CB_GETCURSEL, 0, 0), 4) << "format list follows";
    // The ad unit plus the saved text.
    EXPECT_EQ(SendMessageA(Ctl(IDC_CBCURROBJ), CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(colorpanel::GetColor(Ctl(IDC_PNLTITLECOLOR)), RGB(1, 2, 3));
    EXPECT_EQ(Text(IDC_MEMCODE), std::string(Tpl()->GetCode()));

    // New brings the defaults back to the lists and swatches, again without a change event.
    Command(IDM_FILE_NEW);
    EXPECT_EQ(SendMessageA(Ctl(IDC_CBADTYPE), CB_GETCURSEL, 0, 0), 0);
    // New restores the list and the title colour panel to their defaults.
    EXPECT_EQ(colorpanel::GetColor(Ctl(IDC_PNLTITLECOLOR)), 0xFF0000u);
    EXPECT_FALSE(Tpl()->IsModified());
    EXPECT_TRUE(g_prompts.messages.empty());
}

TEST_F(MainWindowTest, OpenRefusesWhatIsNoTemplateWithAMessageAndKeepsTheTemplate)
{
    const std::string textFile = OutputPath("not-a-template.atp");
    ASSERT_TRUE(testsupport::WriteFileBytes(textFile, "just some text\r\n"));
    const std::string missing = OutputPath("missing-file.atp");
    // Deleted so the second case is a file that does not exist.
    DeleteFileA(missing.c_str());
    m_pForm->SetModified(true, true);
    const std::string path = Tpl()->GetFilePath();
    for (const std::string &file : {textFile, missing}) {
        g_prompts.messages.clear();
        // The first message is the question before opening, answered No; the second is the error.
        g_prompts.answers = {IDNO};  // the question before opening: go on without saving
        g_prompts.openPaths.push_back(file);
        Command(IDM_FILE_OPEN);
        ASSERT_EQ(g_prompts.messages.size(), 2u) << file;
        EXPECT_EQ(g_prompts.messages[1].text, "Invalid Ornamo template file!");
        EXPECT_EQ(g_prompts.messages[1].caption, "Error");
        // A refused open keeps the path, the modified flag and the single object.
        EXPECT_EQ(std::string(Tpl()->GetFilePath()), path);
        EXPECT_TRUE(Tpl()->IsModified());
        EXPECT_EQ(Tpl()->GetCount(), 1u);
    }
}

TEST_F(MainWindowTest, FailedSaveIsReportedAndKeepsPathAndFlag)
{
    // The folder does not exist, so the save cannot write.
    const std::string target = m_folder + "no-such-folder\\Banner.atp";
    m_pForm->SetModified(true, true);
    const std::string path = Tpl()->GetFilePath();
    g_prompts.savePaths.push_back(target);
    Command(IDM_FILE_SAVEAS);
    ASSERT_EQ(g_prompts.messages.size(), 1u);
    EXPECT_EQ(g_prompts.messages[0].text,
              "The AdSense Template File \"" + target + "\" could not be saved.");
    EXPECT_EQ(g_prompts.messages[0].caption, "Error");
    EXPECT_TRUE(g_prompts.messages[0].type & MB_ICONERROR);
    EXPECT_EQ(std::string(Tpl()->GetFilePath()), path);
    EXPECT_TRUE(Tpl()->IsModified());
    // The caption keeps the modified mark after the failure.
    EXPECT_EQ(Caption(), "Ornamo - [" + path + "] * ");
}

TEST_F(MainWindowTest, CancelledFileDialogsChangeNothing)
{
    m_pForm->SetModified(true, true);
    const std::string path = Tpl()->GetFilePath();
    // No answers the question before opening; with no paths queued, each file dialog is cancelled.
    g_prompts.answers = {IDNO};
    Command(IDM_FILE_OPEN);
    Command(IDM_FILE_SAVEAS);
    Command(IDM_FILE_SAVE);
    EXPECT_EQ(g_prompts.openDialogs.size(), 1u);
    // The template is still unnamed, so Save shows a dialog just as Save As does.
    EXPECT_EQ(g_prompts.saveDialogs.size(), 2u);
    EXPECT_EQ(std::string(Tpl()->GetFilePath()), path);
    EXPECT_TRUE(Tpl()->IsModified());
}

TEST_F(MainWindowTest, NewTemplateTakesTheOptionsIdsThatPassTheirRules)
{
    AdSenseInfo defaults;
    defaults.SetDefaults();
    struct Case {
        const char *szPub, *szChannel, *szExpectedPub, *szExpectedChannel;
    } cases[] = {
        {"pub-1111222233334444", "55566677788", "pub-1111222233334444", "55566677788"},
        {"pub-1111222233334444", "", "pub-1111222233334444", ""},
        {"pub-111", "55566677788", defaults.szPubID, "55566677788"},
        {"PUB-1111222233334444", "5556667778", defaults.szPubID, defaults.szChannelID},
    };
    for (const Case &c : cases) {
        CopyText(m_pForm->GetSettings().PubID, c.szPub);
        CopyText(m_pForm->GetSettings().ChannelID, c.szChannel);
        Command(IDM_FILE_NEW);
        EXPECT_STREQ(Info()->szPubID, c.szExpectedPub) << c.szPub;
        EXPECT_STREQ(Info()->szChannelID, c.szExpectedChannel) << c.szChannel;
        EXPECT_EQ(Text(IDC_EDTPUBID), c.szExpectedPub);
        // Taking the settings' IDs is no change to the new template.
        EXPECT_FALSE(Tpl()->IsModified());
    }
}

TEST_F(MainWindowTest, EveryStoredChangeMarksTheTemplateAndNothingElseDoes)
{
    // The colour dialog reports OK and returns colorChosen.
    g_prompts.colorOk = true;
    struct Case {
        const char *szWhat;
        std::function<void()> action;
        bool bModified;
    };
    const std::vector<Case> cases = {
        {"another format", [&] { PickListEntry(IDC_CBADTYPE, 4); }, true},
        {"the same format", [&] { PickListEntry(IDC_CBADTYPE, 0); }, false},
        {"another colour",
         [&] {
             // A colour different from the stored one is a change; choosing the stored one again
             // is not.
             g_prompts.colorChosen = RGB(9, 9, 9);
             Command(IDC_BTNURLCOLOR, BN_CLICKED);
         },
         true},
        {"the same colour",
         [&] {
             g_prompts.colorChosen = Info()->crURL;
             Command(IDC_BTNURLCOLOR, BN_CLICKED);
         },
         false},
        {"a publisher ID", [&] { TypeAndLeave(IDC_EDTPUBID, "pub-9999888877776666"); }, true},
        {"a channel ID", [&] { TypeAndLeave(IDC_EDTCHANNELID, "12345678901"); }, true},
        {"a rejected ID", [&] { TypeAndLeave(IDC_EDTCHANNELID, "123"); }, false},
        {"an unchanged ID", [&] { TypeAndLeave(IDC_EDTPUBID, Info()->szPubID); }, false},
        {"an object picked in the list", [&] { PickListEntry(IDC_CBCURROBJ, 0); }, false},
        {"another page", [&] { Command(IDM_VIEW_CODE); }, false},
        {"a drag step",
         [&] {
             HWND hCanvas = m_pForm->GetAdEdit()->GetHandle();
             // A press, a 5,3 move and a release on the canvas count as a stored change.
             const int x = AdEdit::RulerSize + 100, y = AdEdit::RulerSize + 50;
             SendMessageA(hCanvas, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
             SendMessageA(hCanvas, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 5, y + 3));
             SendMessageA(hCanvas, WM_LBUTTONUP, 0, MAKELPARAM(x + 5, y + 3));
         },
         true},
    };
    for (const Case &c : cases) {
        // Each case starts from a fresh, unmodified template.
        m_pForm->NewTemplate();
        c.action();
        EXPECT_EQ(Tpl()->IsModified(), c.bModified) << c.szWhat;
        const std::string caption = Caption();
        // The caption ends with " * " exactly when the template is modified.
        EXPECT_EQ(caption.size() > 3 && caption.compare(caption.size() - 3, 3, " * ") == 0,
                  c.bModified)
            << c.szWhat << ": " << caption;
    }
}

TEST_F(MainWindowTest, CloseQuestionAnswers)
{
    struct Case {
        const char *szWhat;
        bool bModified;
        std::vector<int> answers;
        std::vector<std::string> savePaths;
        bool bClosed;
        bool bWritten;
        size_t nMessages;
    };
    const std::string target = OutputPath("closing.atp");
    const std::string badTarget = m_folder + "no-such-folder\\closing.atp";
    // Yes whose save fails shows two messages, the question and the save error, and the window
    // stays.
    const std::vector<Case> cases = {
        {"unmodified", false, {}, {}, true, false, 0},
        {"No", true, {IDNO}, {}, true, false, 1},
        {"Cancel", true, {IDCANCEL}, {}, false, false, 1},
        {"Yes, saved", true, {IDYES}, {target}, true, true, 1},
        {"Yes, save dialog cancelled", true, {IDYES}, {}, false, false, 1},
        {"Yes, save failed", true, {IDYES}, {badTarget}, false, false, 2},
    };
    for (const Case &c : cases) {
        // A previous case may have closed the window, so it is made again then.
        if (m_pForm->GetHandle())
            m_pForm->NewTemplate();
        else
            CreateWindowNow();
        // Deleted so FileExists tells whether this case wrote the file.
        DeleteFileA(target.c_str());
        g_prompts.Clear();
        g_prompts.answers.assign(c.answers.begin(), c.answers.end());
        g_prompts.savePaths.assign(c.savePaths.begin(), c.savePaths.end());
        // Adding an object marks the template modified, so Close asks.
        if (c.bModified)
            Tpl()->Add(new AdText);
        const std::string path = Tpl()->GetFilePath();
        EXPECT_EQ(Close(), c.bClosed) << c.szWhat;
        EXPECT_EQ(testsupport::FileExists(target), c.bWritten) << c.szWhat;
        ASSERT_EQ(g_prompts.messages.size(), c.nMessages) << c.szWhat;
        if (c.nMessages) {
            EXPECT_EQ(g_prompts.messages[0].text, ConfirmText(path)) << c.szWhat;
            EXPECT_EQ(g_prompts.messages[0].caption, "Confirmation");
            EXPECT_EQ(g_prompts.messages[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
        }
        // A window that stays keeps the added object and the modified flag.
        if (!c.bClosed) {
            EXPECT_TRUE(Tpl()->IsModified()) << c.szWhat;
            EXPECT_EQ(Tpl()->GetCount(), 2u) << c.szWhat;
        }
    }
}

TEST_F(MainWindowTest, NewAndOpenAskBeforeReplacingAModifiedTemplate)
{
    const std::string newQuestion = " before creating a new template?";
    const std::string openQuestion = " before opening another template?";
    struct Case {
        int nCommand;
        int nAnswer;
        bool bReplaced;
        size_t nOpenDialogs;
        // These references stay valid because the two strings outlive the array.
        const std::string &question;
    } cases[] = {{IDM_FILE_NEW, IDCANCEL, false, 0, newQuestion},
                 {IDM_FILE_NEW, IDNO, true, 0, newQuestion},
                 {IDM_FILE_OPEN, IDCANCEL, false, 0, openQuestion},
                 {IDM_FILE_OPEN, IDNO, true, 1, openQuestion},
                 {IDM_FILE_RECENT, IDCANCEL, false, 0, openQuestion},
                 {IDM_FILE_RECENT, IDNO, true, 0, openQuestion},
                 // Yes with the save dialog cancelled keeps the work on screen.
                 {IDM_FILE_NEW, IDYES, false, 0, newQuestion}};
    const std::string other = OutputPath("other.atp");
    WriteTemplateFile(other, 2, 0);
    for (const Case &c : cases) {
        m_pForm->NewTemplate();
        // Gives the Recent command an entry, so it opens without a file dialog.
        m_pForm->GetRecentFiles().Add(other.c_str());
        // The added line marks the template modified and lets bStillOurs recognise the work by its
        // last object's type.
        Tpl()->Add(new AdLine);
        const std::string path = Tpl()->GetFilePath();
        g_prompts.Clear();
        g_prompts.answers = {c.nAnswer};
        g_prompts.openPaths = {other};
        Command(c.nCommand);
        ASSERT_GE(g_prompts.messages.size(), 1u);
        EXPECT_EQ(g_prompts.messages[0].caption, "Confirmation");
        EXPECT_EQ(g_prompts.messages[0].text, "The AdSense Template File \"" + path +
                                                  "\" was modified, do you want to save it" +
                                                  c.question)
            << c.nCommand;
        // Only Open, and only after No, shows the open dialog.
        EXPECT_EQ(g_prompts.openDialogs.size(), c.nOpenDialogs);
        const bool bStillOurs = Tpl()->GetCount() == 2 && Tpl()->IsModified() &&
                                Tpl()->GetLast()->GetType() == OBJ_LINE;
        EXPECT_EQ(!bStillOurs, c.bReplaced) << c.nCommand << " answered " << c.nAnswer;
    }
}

TEST_F(MainWindowTest, ClosingBeforeTheStartAsksNothing)
{
    m_pForm.reset();
    // A window created with false has not started, and closing it adds no question though the
    // template was changed.
    CreateWindowNow(false);
    Tpl()->Add(new AdText);
    EXPECT_TRUE(Close());
    EXPECT_TRUE(g_prompts.messages.empty());
}

TEST_F(MainWindowTest, LogOffAsksTheCloseQuestionAndTearsDown)
{
    Tpl()->Add(new AdText);
    g_prompts.answers = {IDCANCEL};
    // Cancel refuses the session end and keeps the window.
    EXPECT_EQ(SendMessageA(Main(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), FALSE);
    EXPECT_EQ(g_prompts.messages.size(), 1u);
    EXPECT_NE(m_pForm->GetHandle(), nullptr);

    g_prompts.answers = {IDNO};
    // No lets the session end; WM_ENDSESSION with TRUE then destroys the window.
    EXPECT_EQ(SendMessageA(Main(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    SendMessageA(Main(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    testsupport::PumpMessages();
    EXPECT_EQ(m_pForm->GetHandle(), nullptr);
    // The template pointer is null once the window is gone.
    EXPECT_EQ(m_pForm->GetTemplate(), nullptr) << "the template went with the window";
}
