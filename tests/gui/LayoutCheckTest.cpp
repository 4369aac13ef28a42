// The layout check in the real window: the count on the code page, the check window that
// follows the template, and choosing a finding.
#include "MainWindowFixture.h"

#include "AdTemplate/AdObjects.h"

namespace {

class LayoutCheckWindowTest : public MainWindowTest {
protected:
    HWND CheckWindow() { return m_pForm->GetCheckWindow().GetHandle(); }
    LRESULT FindingCount()
    {
        return SendDlgItemMessageA(CheckWindow(), IDC_CHECK_LIST, LB_GETCOUNT, 0, 0);
    }
    std::string CheckText(int nId)
    {
        char sz[512] = {};
        GetDlgItemTextA(CheckWindow(), nId, sz, sizeof(sz));
        return sz;
    }
    // A picture below the leaderboard's second ad: quiet there, inside any taller format.
    AdObj *AddPictureBelowTheAds()
    {
        auto *pPicture = new Pictra;
        const RECT rc = {200, 110, 300, 130};
        pPicture->SetPos(&rc);
        pPicture->SetName("Badge");
        Tpl()->Add(pPicture);
        Tpl()->SetCurrent(Tpl()->GetAdSense());
        FillObjectListAndRefresh();
        return pPicture;
    }
    // Shows the code page, reads its count and goes back to the edit page.
    std::string CountOnTheCodePage()
    {
        Command(IDM_VIEW_CODE);
        const std::string count = Text(IDC_LBLLAYOUTCOUNT);
        Command(IDM_VIEW_EDITOR);
        return count;
    }
    void FillObjectListAndRefresh()
    {
        m_pForm->FillObjectList();
        m_pForm->RefreshViews();
    }
};

}  // namespace

// The count is read where the user reads it: on the code page (while it is out of sight,
// an edit does not run the check).
TEST_F(LayoutCheckWindowTest, CountOnTheCodePageFollowsEveryChange)
{
    EXPECT_EQ(CountOnTheCodePage(), "No layout warnings");
    AddPictureBelowTheAds();
    EXPECT_EQ(CountOnTheCodePage(), "No layout warnings");
    // The 336 x 280 rectangle reaches down over the picture.
    PickListEntry(IDC_CBADTYPE, 6);
    EXPECT_EQ(CountOnTheCodePage(), "1 layout warning");
    // With the code page in sight, the count follows at once.
    Command(IDM_VIEW_CODE);
    Command(IDM_EDIT_UNDO);
    EXPECT_EQ(Info()->nFormat, 1);
    EXPECT_EQ(Text(IDC_LBLLAYOUTCOUNT), "No layout warnings");
    Command(IDM_EDIT_REDO);
    EXPECT_EQ(Text(IDC_LBLLAYOUTCOUNT), "1 layout warning");
}

TEST_F(LayoutCheckWindowTest, ChoosingAFindingMakesItsObjectCurrentOnTheEditPage)
{
    AdObj *pPicture = AddPictureBelowTheAds();
    PickListEntry(IDC_CBADTYPE, 6);
    Command(IDM_VIEW_CODE);
    Command(IDC_BTNLAYOUTCHECK);
    ASSERT_TRUE(IsWindow(CheckWindow()));
    ASSERT_EQ(FindingCount(), 1);
    EXPECT_NE(CheckText(IDC_CHECK_DETAIL).find("What to change"), std::string::npos);
    EXPECT_NE(Tpl()->GetCurrent(), pPicture);

    // Enter presses the default button, "Show Object".
    SendMessageA(CheckWindow(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(Tpl()->GetCurrent(), pPicture);
    EXPECT_EQ(m_pForm->GetActivePage(), TfmMain::PAGE_EDIT);
    EXPECT_EQ(Text(IDC_CBCURROBJ), "Badge");
    EXPECT_TRUE(IsWindow(CheckWindow())) << "the window stays open";
}

TEST_F(LayoutCheckWindowTest, WindowFollowsTheTemplateAndClosesWithTheMainWindow)
{
    Command(IDM_TOOL_LAYOUTCHECK);
    ASSERT_TRUE(IsWindow(CheckWindow()));
    EXPECT_EQ(FindingCount(), 0);
    EXPECT_EQ(CheckText(IDC_CHECK_SUMMARY).find("No layout warnings"), 0u);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(CheckWindow(), IDOK)));

    AddPictureBelowTheAds();
    PickListEntry(IDC_CBADTYPE, 6);
    EXPECT_EQ(FindingCount(), 1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(CheckWindow(), IDOK)));

    // A new template: no finding of the old one stays, and choosing finds nothing to show.
    g_prompts.answers.push_back(IDNO);
    Command(IDM_FILE_NEW);
    EXPECT_EQ(Tpl()->GetCount(), 1u);
    EXPECT_EQ(FindingCount(), 0);
    EXPECT_FALSE(m_pForm->GetCheckWindow().ChooseSelected());

    // Escape (IDCANCEL) closes it; the command opens it again, and the main window's end
    // takes it along.
    SendMessageA(CheckWindow(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_EQ(CheckWindow(), nullptr);
    Command(IDC_BTNLAYOUTCHECK);
    HWND hCheck = CheckWindow();
    ASSERT_TRUE(IsWindow(hCheck));
    ASSERT_TRUE(Close());
    EXPECT_FALSE(IsWindow(hCheck));
}
