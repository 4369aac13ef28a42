// Tools > Responsive Code in the real window: two sample templates picked through the open
// dialog, the code saved with both pictures beside it, and the set remembered.
#include "MainWindowFixture.h"

#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/ResponsiveCode.h"
#include "AppSettings.h"
#include "TestSupport.h"
#include "dialog/DialogBase.h"
#include "misc/WinUtil.h"
#include "main/ResponsivePreview.h"
#include "main/ResponsiveSet.h"
#include "resource.h"

#include <string>

namespace {

std::string g_shownCode;

void Click(DialogBase *pDialog, int nId)
{
    SendMessageA(pDialog->GetHandle(), WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(pDialog->Item(nId)));
}

std::string CodeBox(DialogBase *pDialog)
{
    char sz[TEMPLATE_CODE_SIZE] = {};
    GetDlgItemTextA(pDialog->GetHandle(), IDC_RESP_CODE, sz, sizeof(sz));
    return sz;
}

// As a user would: the narrowest template, the wider one, Save, Close.
void PickTwoAndSave(DialogBase *pDialog)
{
    Click(pDialog, IDC_RESP_BROWSE1);
    Click(pDialog, IDC_RESP_BROWSE1 + 1);
    g_shownCode = CodeBox(pDialog);
    Click(pDialog, IDC_RESP_SAVE);
    Click(pDialog, IDC_RESP_CLOSE);
}

void ReadAndClose(DialogBase *pDialog)
{
    g_shownCode = CodeBox(pDialog);
    Click(pDialog, IDC_RESP_CLOSE);
}

// The samples the build makes, in the program folder beside the tests.
std::string Sample(const char *szName)
{
    return std::string(GetProgramFolder()) + "..\\..\\..\\program\\Samples\\" + szName;
}

class ResponsiveCodeWindowTest : public MainWindowTest {};

}  // namespace

TEST_F(ResponsiveCodeWindowTest, TwoSamplesGiveTheSetsCodeWithBothPicturesBesideIt)
{
    const std::string narrow = Sample("leaderboard-phone.atp"), wide = Sample("leaderboard.atp");
    ASSERT_TRUE(IsTemplateFile(narrow.c_str())) << narrow;
    g_prompts.openPaths = {narrow, wide};
    g_prompts.savePaths = {OutputPath("responsive.html")};
    DialogBase::ShownHook pfnOld = DialogBase::SetShownHook(PickTwoAndSave);
    Command(IDM_TOOL_RESPONSIVE);
    DialogBase::SetShownHook(pfnOld);

    // The code the set gives, with the wider sample serving from its picture's width.
    AdSenseTemplate a, b;
    ASSERT_TRUE(a.Open(narrow.c_str()));
    ASSERT_TRUE(b.Open(wide.c_str()));
    int nWide = 0;
    b.GetPictureSize(&nWide, nullptr);
    const ResponsiveStep steps[] = {{&a, 0}, {&b, nWide}};
    std::string expected;
    ASSERT_TRUE(MakeResponsiveCode(steps, 2, &expected, nullptr));

    EXPECT_EQ(g_shownCode, expected);
    EXPECT_EQ(testsupport::ReadFileBytes(OutputPath("responsive.html")), expected);
    for (const char *szPicture : {"images\\leaderboard-phone.jpg", "images\\leaderboard.jpg"})
        EXPECT_NE(GetFileAttributesA(OutputPath(szPicture).c_str()), INVALID_FILE_ATTRIBUTES)
            << szPicture;
    ASSERT_FALSE(g_prompts.messages.empty());
    EXPECT_EQ(g_prompts.messages.back().text,
              "AdSense code saved successfully to file \"" + OutputPath("responsive.html") + "\".");

    // The set is remembered: the dialog opens again with its code.
    const AppSettings &settings = m_pForm->GetSettings();
    EXPECT_STREQ(settings.ResponsiveFiles[0], narrow.c_str());
    EXPECT_STREQ(settings.ResponsiveFiles[1], wide.c_str());
    EXPECT_EQ(settings.ResponsiveWidths[1], nWide);
    g_shownCode.clear();
    pfnOld = DialogBase::SetShownHook(ReadAndClose);
    Command(IDM_TOOL_RESPONSIVE);
    DialogBase::SetShownHook(pfnOld);
    EXPECT_EQ(g_shownCode, expected);
}

// Templates of other publishers cannot share one ad unit: no code, and the reason shown.
TEST_F(ResponsiveCodeWindowTest, TemplatesOfOtherPublishersAreRefusedWithTheReason)
{
    AdSenseTemplate other;
    ASSERT_TRUE(other.Open(Sample("leaderboard.atp").c_str()));
    strcpy(other.GetAdSense()->GetInfo()->szPubID, "pub-9999999999999999");
    const std::string otherPath = OutputPath("other.atp");
    ASSERT_TRUE(other.SaveAs(otherPath.c_str()));
    g_prompts.openPaths = {Sample("button.atp"), otherPath};
    static std::string status;
    DialogBase::ShownHook pfnOld = DialogBase::SetShownHook([](DialogBase *pDialog) {
        Click(pDialog, IDC_RESP_BROWSE1);
        Click(pDialog, IDC_RESP_BROWSE1 + 1);
        char sz[512] = {};
        GetDlgItemTextA(pDialog->GetHandle(), IDC_RESP_STATUS, sz, sizeof(sz));
        status = sz;
        g_shownCode = CodeBox(pDialog);
        Click(pDialog, IDC_RESP_CLOSE);
    });
    Command(IDM_TOOL_RESPONSIVE);
    DialogBase::SetShownHook(pfnOld);
    EXPECT_EQ(g_shownCode, "");
    EXPECT_NE(status.find("publisher ID"), std::string::npos) << status;
    EXPECT_NE(status.find("pub-9999999999999999"), std::string::npos) << status;
}

// The browser preview of the phone pair: three frames of a phone's, a tablet's and a
// desktop's width load one page of the set's code, with no script of AdSense's in it, and
// the sample ads of each template and every picture the code names lie beside it.
TEST_F(ResponsiveCodeWindowTest, ThePreviewShowsTheSetAtThreeWidthsWithSampleAdsAndNoScript)
{
    ResponsiveSet set;
    ASSERT_TRUE(set.Open(0, Sample("leaderboard-phone.atp").c_str()));
    ASSERT_TRUE(set.Open(1, Sample("leaderboard.atp").c_str()));
    set.SetWidth(1, set.ProposedWidth(1));
    const std::string folder = OutputPath("preview\\");
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string page = WriteResponsivePreview(set, folder.c_str());
    ASSERT_EQ(page, folder + kResponsivePreviewName);
    const std::string frames = testsupport::ReadFileBytes(page);
    for (const char *szWidth : {"width=\"360\"", "width=\"768\"", "width=\"1280\""})
        EXPECT_NE(frames.find(szWidth), std::string::npos) << szWidth;
    const std::string inner = testsupport::ReadFileBytes(folder + kResponsivePreviewPageName);
    EXPECT_EQ(inner.find("<script"), std::string::npos);
    EXPECT_EQ(inner.find("<ins"), std::string::npos);
    EXPECT_NE(inner.find("@media (min-width:" + std::to_string(set.GetWidth(1)) + "px)"),
              std::string::npos);
    for (const char *szFile : {"preview-ads-0.jpg", "preview-ads-1.jpg",
                               "images\\leaderboard-phone.jpg", "images\\leaderboard.jpg"})
        EXPECT_NE(GetFileAttributesA((folder + szFile).c_str()), INVALID_FILE_ATTRIBUTES) << szFile;
    ResponsiveSet unfinished;
    ASSERT_TRUE(unfinished.Open(0, Sample("leaderboard.atp").c_str()));
    EXPECT_EQ(WriteResponsivePreview(unfinished, folder.c_str()), "") << "one template";
}
