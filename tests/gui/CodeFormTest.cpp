// The code page's choice between the classic and the asynchronous ad code, and the preview
// in the browser.
#include "MainWindowFixture.h"

#include "BrowserPreview.h"
#include "TestSupport.h"
#include "misc/WinUtil.h"

namespace {

// The settings file is shared by every test of the program: whatever a test turns on is
// off again for the next one, even when it fails half way.
class CodeFormTest : public MainWindowTest {
protected:
    // The form's setting is cleared before the base teardown so that anything written at exit
    // carries false; the file entry is then set to 0 directly, which also covers a test that ended
    // without a form.
    void TearDown() override
    {
        if (m_pForm)
            m_pForm->GetSettings().AsyncCode = false;
        MainWindowTest::TearDown();
        WritePrivateProfileStringA("Common", "AsyncCode", "0", IniPath().c_str());
    }
    // The settings file sits in the test's folder, m_folder.
    std::string IniPath() const { return m_folder + "ornamo.ini"; }
    bool Checked() const
    {
        return SendMessageA(Ctl(IDC_CHKASYNC), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    bool NoteShown() const
    {
        // Reads the label's own WS_VISIBLE bit, which, unlike IsWindowVisible, does not depend on
        // the parent being visible.
        return (GetWindowLongA(Ctl(IDC_LBLASYNCNOTE), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    void Toggle()
    {
        // BM_CLICK acts as a user click, so the form receives its notification; pumping lets any
        // messages posted in response be handled before the test looks.
        SendMessageA(Ctl(IDC_CHKASYNC), BM_CLICK, 0, 0);
        testsupport::PumpMessages();
    }
};

}  // namespace

TEST_F(CodeFormTest, TheCheckBoxSwitchesTheCodeAndItsNoteOnly)
{
    EXPECT_FALSE(Checked());
    EXPECT_FALSE(NoteShown());
    // Unchecked by default, the memo shows the classic show_ads code.
    EXPECT_EQ(Text(IDC_MEMCODE), std::string(Tpl()->GetCode(AD_CODE_SHOW_ADS)));

    const struct {
        bool bAsync;
        AdCodeStyle nStyle;
    } steps[] = {{true, AD_CODE_ASYNC}, {false, AD_CODE_SHOW_ADS}};
    // Two toggles, on and then off again; each switches the code and the note together.
    for (const auto &step : steps) {
        Toggle();
        EXPECT_EQ(Checked(), step.bAsync);
        EXPECT_EQ(NoteShown(), step.bAsync);
        EXPECT_EQ(m_pForm->GetSettings().AsyncCode, step.bAsync);
        EXPECT_EQ(Text(IDC_MEMCODE), std::string(Tpl()->GetCode(step.nStyle)));
        EXPECT_FALSE(Tpl()->IsModified()) << "a way of viewing, not an edit";
        EXPECT_EQ(Caption().find('*'), std::string::npos) << Caption();
    }
    EXPECT_EQ(Text(IDC_LBLASYNCNOTE),
              "The asynchronous tag takes its colours from your AdSense account.");
}

// Today's sizes exist only for the asynchronous tag: picking one turns the code
// asynchronous and the note says why, while the check box keeps the user's choice; an
// older size brings the classic code back.
TEST_F(CodeFormTest, TodaysFormatsShowTheAsynchronousCodeAndSayWhy)
{
    const char *const kWhy =
        "The classic code knows only the twelve older sizes: this format gets the asynchronous "
        "tag.";
    const struct {
        int nPosition;
        bool bAsyncSetting;
        bool bClassic;
        const char *szNote;  // null: no note shown
    } steps[] = {
        {12, false, false, kWhy},
        {16, false, false, kWhy},
        {1, false, true, nullptr},
        {14, true, false, "The asynchronous tag takes its colours from your AdSense account."},
        {14, false, false, kWhy},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE("position " + std::to_string(step.nPosition));
        // The check box is toggled only when it differs, so it holds the step's setting before the
        // format is picked.
        if (Checked() != step.bAsyncSetting)
            Toggle();
        PickListEntry(IDC_CBADTYPE, step.nPosition);
        // The format number is the list position plus 1.
        ASSERT_EQ(Info()->nFormat, step.nPosition + 1);
        EXPECT_EQ(Checked(), step.bAsyncSetting);
        const std::string code = Text(IDC_MEMCODE);
        EXPECT_EQ(code.find("show_ads.js") != std::string::npos, step.bClassic) << code;
        // For today's formats the code lacks show_ads.js yet still equals
        // GetCode(AD_CODE_SHOW_ADS), so GetCode itself gives them the asynchronous tag whichever
        // style is asked for.
        EXPECT_EQ(code, std::string(
                            Tpl()->GetCode(step.bAsyncSetting ? AD_CODE_ASYNC : AD_CODE_SHOW_ADS)));
        EXPECT_EQ(NoteShown(), step.szNote != nullptr);
        if (step.szNote) {
            EXPECT_EQ(Text(IDC_LBLASYNCNOTE), step.szNote);
        }
    }
}

TEST_F(CodeFormTest, CopyGivesTheAsynchronousCodeWhenItIsShown)
{
    Toggle();
    Command(IDC_BTNCOPY, BN_CLICKED);
    const std::string copied = ClipboardText();
    EXPECT_EQ(copied, std::string(Tpl()->GetCode(AD_CODE_ASYNC)));
    EXPECT_NE(copied.find("class=\"adsbygoogle\""), std::string::npos);
}

TEST_F(CodeFormTest, TheChoiceIsWrittenAtExitAndReadAtTheNextStart)
{
    Toggle();
    ASSERT_TRUE(Close());
    // The default of -1 makes a missing key fail the test instead of reading as 0.
    EXPECT_EQ(GetPrivateProfileIntA("Common", "AsyncCode", -1, IniPath().c_str()), 1);

    // A fresh window must read the choice back from the file.
    CreateWindowNow();
    EXPECT_TRUE(Checked());
    EXPECT_TRUE(NoteShown());
    EXPECT_EQ(Text(IDC_MEMCODE), std::string(Tpl()->GetCode(AD_CODE_ASYNC)));
}

TEST_F(CodeFormTest, PreviewInBrowserWritesThePageAndItsPicturesAndOpensIt)
{
    const std::string temp = m_folder + "Temp\\";
    // The files are deleted first, so their existence afterwards proves that this command wrote
    // them.
    for (const char *szName : {kPreviewPageName, kPreviewBackgroundName, kPreviewAdsName})
        DeleteFileA((temp + szName).c_str());
    // The menu item and the page's button both open the preview; only the button passes BN_CLICKED
    // as its notification code.
    for (int nId : {IDM_VIEW_BROWSER, IDC_BTNBROWSER}) {
        g_prompts.shellCalls.clear();
        Command(nId, nId == IDC_BTNBROWSER ? BN_CLICKED : 0);
        EXPECT_TRUE(g_prompts.messages.empty()) << g_prompts.messages.size();
        // Opening the page is recorded as a shell call, which must name the written page file.
        ASSERT_EQ(g_prompts.shellCalls.size(), 1u) << nId;
        EXPECT_EQ(g_prompts.shellCalls[0].file, temp + kPreviewPageName);
        for (const char *szName : {kPreviewPageName, kPreviewBackgroundName, kPreviewAdsName})
            EXPECT_TRUE(testsupport::FileExists(temp + szName)) << szName;
    }
    const std::string page = testsupport::ReadFileBytes(temp + kPreviewPageName);
    const RECT &rc = *Tpl()->GetAdSense()->GetPos();
    // The picture standing for the ads takes the width and height of the AdSense object's
    // rectangle.
    const std::string img = "<img src=\"preview-ads.jpg\" width=\"" +
                            std::to_string(rc.right - rc.left) + "\" height=\"" +
                            std::to_string(rc.bottom - rc.top) + "\"";
    EXPECT_NE(page.find(img), std::string::npos) << page;
    EXPECT_NE(page.find("background=\"preview-background.jpg\""), std::string::npos) << page;
    EXPECT_NE(page.find("samples"), std::string::npos) << page;
    EXPECT_EQ(page.find("<script"), std::string::npos) << "no real ad script in a preview";
    EXPECT_FALSE(Tpl()->IsModified());
}
