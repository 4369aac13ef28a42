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
    void FillObjectListAndRefresh()
    {
        m_pForm->FillObjectList();
        m_pForm->RefreshViews();
    }
};

}  // namespace

TEST_F(LayoutCheckWindowTest, CountOnTheCodePageFollowsEveryChange)
{
    EXPECT_EQ(Text(IDC_LBLLAYOUTCOUNT), "No layout warnings");
    AddPictureBelowTheAds();
    EXPECT_EQ(Text(IDC_LBLLAYOUTCOUNT), "No layout warnings");
    // The 336 x 280 rectangle reaches down over the picture.
    PickListEntry(IDC_CBADTYPE, 6);
    EXPECT_EQ(Text(IDC_LBLLAYOUTCOUNT), "1 layout warning");
    Command(IDM_EDIT_UNDO);
    EXPECT_EQ(Info()->nFormat, 1);
    EXPECT_EQ(Text(IDC_LBLLAYOUTCOUNT), "No layout warnings");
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
