// The main window and every dialog on the screen's DPI: every text fits its control and no
// two controls lie on each other. tools/test.sh runs this program at 96 DPI and, each in a
// Wine prefix of its own (run_at_dpi.sh), at 120, 144 and 192 DPI. Wine never sends
// WM_DPICHANGED: the move to another screen is sent here by hand.
#include <stdlib.h>

#include <memory>
#include <string>

#include "AppSettings.h"
#include "ControlFit.h"
#include "EveryKind.h"
#include "KindDialogs.h"
#include "DpiMainWindow.h"
#include "TestSupport.h"
#include "TfmAbout.h"
#include "TfmExportImage.h"
#include "TfmOption.h"
#include "main/TfmResponsiveCode.h"
#include "TfmWizard.h"
#include "AdTemplate/AdObjects.h"
#include "dialog/ObjectDialog.h"
#include "main/MainLayout.h"
#include "misc/Dpi.h"

namespace {

std::string Lines(const std::vector<std::string> &faults)
{
    std::string text;
    for (const std::string &fault : faults)
        text += "\n  " + fault;
    return text;
}

// A control's rectangle in its parent's client coordinates.
RECT PlaceOf(HWND hControl)
{
    RECT rc = DpiWindowFixture::WindowRect(hControl);
    MapWindowPoints(nullptr, GetParent(hControl), reinterpret_cast<POINT *>(&rc), 2);
    return rc;
}

LONG FontHeightOf(HWND hControl)
{
    LOGFONTA lf = {};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(hControl, WM_GETFONT, 0, 0)), sizeof(lf), &lf);
    return lf.lfHeight;
}

class DpiMainWindowTest : public DpiWindowFixture {
protected:
    // Every page in turn, as the View menu shows it.
    void ExpectEveryPageFits(const char *szWhen)
    {
        for (int nView : {IDM_VIEW_EDITOR, IDM_VIEW_PREVIEW, IDM_VIEW_CODE}) {
            Command(nView);
            const std::vector<std::string> faults = controlfit::Faults(Main());
            EXPECT_TRUE(faults.empty()) << szWhen << ", view " << nView << Lines(faults);
        }
    }
};

// run_at_dpi.sh names the DPI it set up: a prefix that did not take it would test nothing.
TEST(DpiScreen, IsTheDpiTheRunAskedFor)
{
    const char *szAsked = getenv("ORNAMO_TEST_DPI");
    EXPECT_EQ(dpi::ForSystem(), szAsked ? atoi(szAsked) : 96);
}

TEST_F(DpiMainWindowTest, EveryPageFitsItsTextsAtTheScreensDpi)
{
    ASSERT_EQ(m_pForm->GetPagesDpi(), Dpi());
    ExpectEveryPageFits("at the screen's DPI");
}

TEST_F(DpiMainWindowTest, MovedToAnotherScreenTheWindowTakesTheSuggestedRectangleAndScales)
{
    const int nDpi = Dpi();
    // From 100 % to 125 %, or 150 % to 187.5 %: the larger window still fits the display.
    const int nNewDpi = nDpi * 5 / 4;
    const RECT rcBefore = WindowRect(Main());
    const RECT rcLabelBefore = PlaceOf(Ctl(IDC_LBLADTYPE));
    const LONG lfLabelBefore = FontHeightOf(Ctl(IDC_LBLADTYPE));

    const RECT rcSuggested = MoveToScreenOf(nNewDpi);
    EXPECT_EQ(m_pForm->GetPagesDpi(), nNewDpi);
    const RECT rcAfter = WindowRect(Main());
    EXPECT_TRUE(EqualRect(&rcAfter, &rcSuggested))
        << rcBefore.left << "," << rcBefore.top << " " << rcBefore.right - rcBefore.left << " x "
        << rcBefore.bottom - rcBefore.top << " -> " << rcAfter.left << "," << rcAfter.top << " "
        << rcAfter.right - rcAfter.left << " x " << rcAfter.bottom - rcAfter.top;
    // The top panel, the pages' controls and the fonts grew with the DPI.
    EXPECT_EQ(PlaceOf(Ctl(IDC_PAGES)).top, dpi::Scale(mainlayout::kTopPanelHeight, nNewDpi));
    const RECT rcHelp = PlaceOf(Ctl(IDC_BTNHELP));
    EXPECT_NEAR(rcHelp.bottom - rcHelp.top, MulDiv(27, nNewDpi, 96), 1);
    const RECT rcLabel = PlaceOf(Ctl(IDC_LBLADTYPE));
    EXPECT_NEAR(rcLabel.left, MulDiv(rcLabelBefore.left, nNewDpi, nDpi), 1);
    EXPECT_NEAR(rcLabel.right - rcLabel.left,
                MulDiv(rcLabelBefore.right - rcLabelBefore.left, nNewDpi, nDpi), 1);
    // The pages' 8-point font and the code's 12 pixels at 96 DPI, as made for the new screen.
    EXPECT_EQ(FontHeightOf(Ctl(IDC_LBLADTYPE)), -MulDiv(8, nNewDpi, 72));
    EXPECT_EQ(FontHeightOf(Ctl(IDC_MEMCODE)), -MulDiv(12, nNewDpi, 96));
    ExpectEveryPageFits("after the move to a screen of 1.25 times the DPI");

    // Back on the first screen, everything is where it was.
    MoveToScreenOf(nDpi);
    const RECT rcBack = WindowRect(Main()), rcLabelBack = PlaceOf(Ctl(IDC_LBLADTYPE));
    EXPECT_TRUE(EqualRect(&rcBack, &rcBefore));
    EXPECT_TRUE(EqualRect(&rcLabelBack, &rcLabelBefore));
    EXPECT_EQ(FontHeightOf(Ctl(IDC_LBLADTYPE)), lfLabelBefore);
}

// Every dialog of the program, made and filled as its command makes it.
struct DialogCase {
    const char *szName;
    std::unique_ptr<DialogBase> (*make)(AdSenseTemplate &tpl, AppSettings &settings);
};

std::unique_ptr<DialogBase> MakePropertyDialog(int nType, AdSenseTemplate &tpl)
{
    std::unique_ptr<ObjectDialog> pDialog(NewPropertyDialog(nType, nullptr));
    AdObj *pObj = tpl.GetFirst();
    while (pObj && pObj->m_nType != nType)
        pObj = tpl.GetNext();
    if (!pDialog || !pObj || !pDialog->Create(nullptr) || !pDialog->SetObject(pObj))
        return nullptr;
    return pDialog;
}

template <int nType>
std::unique_ptr<DialogBase> MakeKind(AdSenseTemplate &tpl, AppSettings &)
{
    return MakePropertyDialog(nType, tpl);
}

template <class Dialog>
std::unique_ptr<DialogBase> MakeShell(AdSenseTemplate &, AppSettings &settings)
{
    std::unique_ptr<Dialog> pDialog(new Dialog(&settings));
    return pDialog->Create(nullptr) ? std::move(pDialog) : nullptr;
}

std::unique_ptr<DialogBase> MakeAbout(AdSenseTemplate &, AppSettings &)
{
    std::unique_ptr<TfmAbout> pDialog(new TfmAbout);
    return pDialog->Create(nullptr) ? std::move(pDialog) : nullptr;
}

std::unique_ptr<DialogBase> MakeExport(AdSenseTemplate &tpl, AppSettings &)
{
    std::unique_ptr<TfmExportImage> pDialog(new TfmExportImage);
    if (!pDialog->Create(nullptr) || !pDialog->SetTemplate(&tpl))
        return nullptr;
    return pDialog;
}

const DialogCase kDialogs[] = {
    {"image", MakeKind<OBJ_IMAGE>},
    {"text", MakeKind<OBJ_TEXT>},
    {"line", MakeKind<OBJ_LINE>},
    {"frame", MakeKind<OBJ_FRAME>},
    {"shadow", MakeKind<OBJ_SHADOW>},
    {"ad unit", MakeKind<OBJ_ADSENSE>},
    {"export", MakeExport},
    {"options", MakeShell<TfmOption>},
    {"wizard", MakeShell<TfmWizard>},
    {"about", MakeAbout},
    {"responsive code", MakeShell<TfmResponsiveCode>},
};

TEST(DpiDialogs, EveryDialogFitsItsTextsAtTheScreensDpi)
{
    AdSenseTemplate tpl;
    tpl.New();
    testkinds::FillEveryKind(tpl, testsupport::ProgramFolder() + "missing.png");
    // The defaults, as a program without a settings file starts.
    AppSettings settings = {};
    LoadSettings(settings, "");
    for (const DialogCase &c : kDialogs) {
        std::unique_ptr<DialogBase> pDialog = c.make(tpl, settings);
        ASSERT_TRUE(pDialog) << c.szName;
        ShowWindow(pDialog->GetHandle(), SW_SHOWNOACTIVATE);
        testsupport::PumpMessages();
        const std::vector<std::string> faults = controlfit::Faults(pDialog->GetHandle());
        EXPECT_TRUE(faults.empty()) << c.szName << " at " << dpi::ForWindow(pDialog->GetHandle())
                                    << " DPI" << Lines(faults);
    }
}

}  // namespace
