// Help, the home page and the about box, seen through the replaced shell call.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "HelpCommands.h"
#include "Logo.h"
#include "ShellFakes.h"
#include "TestSupport.h"
#include "TfmAbout.h"
#include "dialog/LinkLabel.h"
#include "resource.h"

using namespace driver;

namespace {

// Compares the recorded shell calls with targets, in order, and requires each to be a plain "open"
// with no owner, parameters or directory, shown with SW_SHOW. An empty targets list asserts that
// nothing was opened. The size check is an ASSERT, so on a mismatch the function returns before
// the loop could index past the recorded calls.
void ExpectOpened(const std::vector<std::string> &targets)
{
    ASSERT_EQ(targets.size(), g_prompts.shellCalls.size());
    for (size_t i = 0; i < targets.size(); i++) {
        const testsupport::PromptFake::ShellCall &call = g_prompts.shellCalls[i];
        EXPECT_EQ(nullptr, call.owner);
        EXPECT_EQ("open", call.verb);
        EXPECT_EQ(targets[i], call.file);
        EXPECT_EQ("", call.parameters);
        EXPECT_EQ("", call.directory);
        EXPECT_EQ(SW_SHOW, call.show);
    }
}

// Pixels of the window whose colour is clearly the given primary.
int CountPixels(HWND hWnd, COLORREF crPrimary)
{
    // Repaints synchronously first, so GetPixel reads what the control draws now (after a hover
    // change, for instance) and not pixels left from an earlier paint.
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT rc;
    GetClientRect(hWnd, &rc);
    HDC hDC = GetDC(hWnd);
    int nCount = 0;
    for (int y = 0; y < rc.bottom; y++) {
        for (int x = 0; x < rc.right; x++) {
            COLORREF cr = GetPixel(hDC, x, y);
            const int channels[] = {GetRValue(cr), GetGValue(cr), GetBValue(cr)};
            const int wanted[] = {GetRValue(crPrimary), GetGValue(crPrimary), GetBValue(crPrimary)};
            bool bMatch = true;
            // A channel that is set in the primary must read at least 160, and any other channel
            // at most 90. For RGB(0,0,255), a pixel of (20,30,200) counts; (120,30,200) does not,
            // because its red is too high.
            for (int i = 0; i < 3; i++)
                bMatch = bMatch && (wanted[i] ? channels[i] >= 160 : channels[i] <= 90);
            nCount += bMatch;
        }
    }
    ReleaseDC(hWnd, hDC);
    return nCount;
}

// Help has no dialog of its own; this fixture only puts the fake prompts in place for the free
// help functions.
class HelpMenu : public shellfakes::Installed {};

// Creates the about box in SetUp without running it modally. If Create fails, the fatal assertion
// keeps the test body from running.
class AboutBox : public shellfakes::Installed {
protected:
    void SetUp() override
    {
        shellfakes::Installed::SetUp();
        ASSERT_TRUE(m_about.Create(nullptr));
    }
    // The link label's window, which the link tests drive directly with mouse messages.
    HWND Link() { return m_about.Item(IDC_ABOUT_URLHOME); }

    TfmAbout m_about;
};

}  // namespace

TEST_F(HelpMenu, HelpOpensTheHelpFileThenTheTutorials)
{
    // Help contents opens two targets one after the other: the help file from the program folder,
    // then the tutorials page. The list is cleared afterwards, so the home-page call is checked on
    // its own.
    OpenHelpContents();
    ExpectOpened({testsupport::ExeFolder() + "ornamo.chm", kTutorialsPageAddress});
    g_prompts.shellCalls.clear();
    OpenHomePage();
    ExpectOpened({kHomePageAddress});
    EXPECT_NE(std::string(kHomePageAddress), kTutorialsPageAddress);
    // A find result of 0 means that each address begins with the shared site prefix.
    for (const char *address : {kHomePageAddress, kTutorialsPageAddress})
        EXPECT_EQ(0u, std::string(address).find("https://ornamo.example.com/")) << address;
}

TEST_F(AboutBox, ShowsItsTextsAndOkCloses)
{
    EXPECT_EQ("About Ornamo", Caption(m_about.GetHandle()));
    EXPECT_NE("", Text(m_about, IDC_ABOUT_LABEL1));
    EXPECT_NE(std::string::npos, Text(m_about, IDC_ABOUT_URLHOME).find("ornamo.example.com"));
    // RunScript shows the box modally and clicks OK. The result must be IDOK, and nothing may have
    // gone through the shell.
    EXPECT_EQ(IDOK, RunScript(m_about, {IDC_ABOUT_OK}));
    EXPECT_TRUE(g_prompts.shellCalls.empty());
}

TEST_F(AboutBox, LinkAndLogoOpenTheHomePage)
{
    // The link and the logo each have to open the home page after a press and release at (3,3).
    for (int nId : {IDC_ABOUT_URLHOME, IDC_ABOUT_LOGO}) {
        g_prompts.shellCalls.clear();
        SendMessageA(m_about.Item(nId), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        SendMessageA(m_about.Item(nId), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
        ExpectOpened({kHomePageAddress});

        // Both show the hand over them.
        SendMessageA(m_about.Item(nId), WM_SETCURSOR, (WPARAM)m_about.Item(nId),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        // The cursor is read back after WM_SETCURSOR with HTCLIENT, so a control that left it
        // unset would fail here.
        EXPECT_EQ(LoadCursor(nullptr, IDC_HAND), GetCursor()) << nId;
    }
}

// Spaces and tabs around the address are trimmed before opening. An address that is blank or empty
// opens nothing; an empty expected list makes ExpectOpened assert zero shell calls.
TEST_F(AboutBox, LinkAddressIsTrimmedAndAnEmptyOneDoesNothing)
{
    const struct {
        const char *address;
        std::vector<std::string> opened;
    } cases[] = {
        {"  https://ornamo.example.com/news/ \t", {"https://ornamo.example.com/news/"}},
        {"   ", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        g_prompts.shellCalls.clear();
        linklabel::SetAddress(Link(), c.address);
        // A button-up alone, at (0,0), is enough to make the link open its address here.
        SendMessageA(Link(), WM_LBUTTONUP, 0, 0);
        ExpectOpened(c.opened);
    }
}

TEST_F(AboutBox, LinkIsBlueAndTurnsRedUnderTheMouse)
{
    // The dialog is shown so that the link actually paints for CountPixels.
    ShowWindow(m_about.GetHandle(), SW_SHOW);
    EXPECT_GT(CountPixels(Link(), RGB(0, 0, 255)), 0);
    EXPECT_EQ(0, CountPixels(Link(), RGB(255, 0, 0)));

    // A mouse move at (2,2) puts the label into its hover state, and WM_MOUSELEAVE below takes it
    // out again. The colour follows the state in both directions.
    SendMessageA(Link(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_TRUE(linklabel::IsHovered(Link()));
    EXPECT_GT(CountPixels(Link(), RGB(255, 0, 0)), 0);
    EXPECT_EQ(0, CountPixels(Link(), RGB(0, 0, 255)));

    SendMessageA(Link(), WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(linklabel::IsHovered(Link()));
    EXPECT_GT(CountPixels(Link(), RGB(0, 0, 255)), 0);

    LOGFONTA lf = {};
    HGDIOBJ hFont = (HGDIOBJ)SendMessageA(Link(), WM_GETFONT, 0, 0);
    ASSERT_TRUE(GetObjectA(hFont, sizeof(lf), &lf));
    // The font reported by WM_GETFONT has to be without underline, even though the link is drawn
    // differently.
    EXPECT_EQ(0, lf.lfUnderline) << "the dialog's own font stays as it is";
}

TEST(LogoDrawing, StaysInItsBoxAndLeavesTheDcAsItWas)
{
    // Leaves a 10-pixel margin around the logo box, so any pixel drawn outside it shows up against
    // the magenta fill. For example, the bitmap is kLogoWidth + 20 pixels wide.
    const int nMargin = 10, nWidth = kLogoWidth + 2 * nMargin, nHeight = kLogoHeight + 2 * nMargin;
    HDC hScreen = GetDC(nullptr);
    HDC hDC = CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, nWidth, nHeight);
    ReleaseDC(nullptr, hScreen);
    HGDIOBJ hOldBitmap = SelectObject(hDC, hBitmap);
    const COLORREF kBackground = RGB(255, 0, 255);
    HBRUSH hBrush = CreateSolidBrush(kBackground);
    RECT rcAll = {0, 0, nWidth, nHeight};
    FillRect(hDC, &rcAll, hBrush);
    DeleteObject(hBrush);

    HGDIOBJ hFontBefore = GetCurrentObject(hDC, OBJ_FONT);
    // An unusual text colour and OPAQUE mode are set before drawing, so any change DrawLogo leaves
    // behind is detected.
    SetTextColor(hDC, RGB(1, 2, 3));
    SetBkMode(hDC, OPAQUE);
    DrawLogo(hDC, nMargin, nMargin);
    EXPECT_EQ(hFontBefore, GetCurrentObject(hDC, OBJ_FONT));
    EXPECT_EQ(RGB(1, 2, 3), GetTextColor(hDC));
    EXPECT_EQ(OPAQUE, GetBkMode(hDC));
    HRGN hClip = CreateRectRgn(0, 0, 0, 0);
    // GetClipRgn returns 0 when the DC has no clip region selected.
    EXPECT_EQ(0, GetClipRgn(hDC, hClip)) << "no clip region left behind";
    DeleteObject(hClip);

    int nOutside = 0, nColours = 0;
    // The top-left logo pixel is the reference colour. The logo must differ from it in more than a
    // tenth of its area; with a 100×50 logo, for example, more than 500 pixels.
    COLORREF crFirst = GetPixel(hDC, nMargin, nMargin);
    for (int y = 0; y < nHeight; y++) {
        for (int x = 0; x < nWidth; x++) {
            const bool bInside = x >= nMargin && x < nMargin + kLogoWidth && y >= nMargin &&
                                 y < nMargin + kLogoHeight;
            const COLORREF cr = GetPixel(hDC, x, y);
            if (!bInside)
                nOutside += cr != kBackground;
            else
                nColours += cr != crFirst;
        }
    }
    EXPECT_EQ(0, nOutside);
    EXPECT_GT(nColours, kLogoWidth * kLogoHeight / 10) << "the logo draws something";
    // The original bitmap is selected back into the DC before the bitmap is deleted, because a
    // bitmap still selected into a DC cannot be freed.
    SelectObject(hDC, hOldBitmap);
    DeleteObject(hBitmap);
    DeleteDC(hDC);
}
