// Bring to Front, Bring Forward, Send Backward and Send to Back through the real main window:
// their keys and menu items, what the exported picture shows and undo.
#include "MainWindowFixture.h"

#include <functional>
#include <string>

#include "AdTemplate/AdObjects.h"
#include "PictraUtil.h"
#include "PixelCanvas.h"
#include "TestSupport.h"
#include "misc/GdiScope.h"

namespace {

const COLORREF kRed = RGB(220, 0, 0), kGreen = RGB(0, 200, 0), kBlue = RGB(0, 0, 220);

// JPEG may shift a colour by a few steps.
bool Near(COLORREF a, COLORREF b)
{
    return abs(GetRValue(a) - GetRValue(b)) < 40 && abs(GetGValue(a) - GetGValue(b)) < 40 &&
           abs(GetBValue(a) - GetBValue(b)) < 40;
}

std::string ColorName(COLORREF cr)
{
    if (Near(cr, kRed))
        return "red";
    if (Near(cr, kGreen))
        return "green";
    if (Near(cr, kBlue))
        return "blue";
    char sz[16];
    snprintf(sz, sizeof(sz), "%06lx", static_cast<unsigned long>(cr));
    return sz;
}

class OrderTest : public MainWindowTest {
public:
    HWND Canvas() const { return m_pForm->GetAdEdit()->GetHandle(); }
    // Three filled frames on top of each other, red first (at the back), then green, then
    // blue; each sticks out of the one above it on the left, so every one shows somewhere.
    void AddStack()
    {
        // The three frames share y 200 to 240 but start at x 0, 20 and 40 and all end at 60, so
        // the sample points x 50, 30 and 10 cover three, two and one of them.
        m_pRed = AddFrame(RECT{0, 200, 60, 240}, kRed);
        m_pGreen = AddFrame(RECT{20, 200, 60, 240}, kGreen);
        m_pBlue = AddFrame(RECT{40, 200, 60, 240}, kBlue);
        // The frames are added straight to the template, so the object list and the views are
        // refilled here before any test looks at them.
        m_pForm->FillObjectList();
        m_pForm->RefreshViews();
    }
    // Sets both the back and the line colour to cr, so border and fill read as one colour. The
    // frame is added to the current template, and the test fails through EXPECT_TRUE if the
    // template refuses it.
    AdObj *AddFrame(const RECT &rc, COLORREF cr)
    {
        auto *pFrame = new AdFrame;
        pFrame->SetName(Tpl()->MakeName(OBJ_FRAME));
        pFrame->m_nFrameType = 1;
        pFrame->m_crBack = cr;
        pFrame->m_crLine = cr;
        pFrame->SetPos(&rc);
        EXPECT_TRUE(Tpl()->Add(pFrame));
        return pFrame;
    }
    // The colour the exported picture has at (x, 220) of the template plane, for x 50, 30
    // and 10: what lies in front where all three overlap, where two do, and the back one.
    std::string ExportedColors()
    {
        // Each call exports afresh to the same file. A failed export yields a marker string, so
        // the comparison fails with a readable value.
        const std::string path = m_folder + "Output\\order.jpg";
        if (!m_pForm->GetAdEdit()->ExportImage(path.c_str(), 100))
            return "<no export>";
        RECT rcPicture;
        // The picture rectangle gives the bitmap's size and the offset from template coordinates
        // to picture pixels. If it started at (0, 180), the point (50, 220) would be read at pixel
        // (50, 40).
        Tpl()->GetPictureRect(&rcPicture);
        const int cx = rcPicture.right - rcPicture.left, cy = rcPicture.bottom - rcPicture.top;
        gdi::MemoryDC dc(nullptr);
        // The bitmap is made compatible with the screen DC rather than the memory DC, so it has
        // the screen's colour format and not the memory DC's one-bit default.
        gdi::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(GetDC(nullptr), cx, cy));
        gdi::SelectScope select(dc.Get(), bitmap.Get());
        // Without the PictraUtil helper the JPEG cannot be drawn, and a marker string is returned
        // instead of reading an empty bitmap.
        if (!PictraUtil::Get() || !PictraUtil::Get()->DrawImageOnDC(path.c_str(), dc.Get(), 0, 0))
            return "<not drawn>";
        std::string s;
        // Reading from x 50 down to x 10 gives front, middle and back, so the untouched stack
        // reads "blue green red".
        for (int x : {50, 30, 10})
            s += (s.empty() ? "" : " ") +
                 ColorName(GetPixel(dc.Get(), x - rcPicture.left, 220 - rcPicture.top));
        return s;
    }
    // The colours the editing canvas shows at the same three points.
    std::string CanvasColors()
    {
        AdEdit *pEdit = m_pForm->GetAdEdit();
        // The canvas is repainted before the capture, so the screenshot shows the template as it
        // is now.
        pEdit->Refresh();
        const auto pShot = CaptureClient(Canvas());
        std::string s;
        for (int x : {50, 30, 10}) {
            // TemplateToClient maps the same template points that ExportedColors reads to the
            // canvas's client coordinates.
            const POINT p = pEdit->TemplateToClient({x, 220});
            s += (s.empty() ? "" : " ") + ColorName(pShot->At(p.x, p.y));
        }
        return s;
    }
    bool Enabled(int nId)
    {
        // Looks for the submenu of the second top-level menu that holds nId, rather than relying
        // on its position. GetMenuState returns -1 for an id that the submenu lacks. If several
        // submenus match, the last one wins.
        HMENU hEdit = GetSubMenu(GetMenu(Main()), 1);
        HMENU hOrder = nullptr;
        for (int i = 0; i < GetMenuItemCount(hEdit); ++i)
            if (GetSubMenu(hEdit, i) &&
                GetMenuState(GetSubMenu(hEdit, i), nId, MF_BYCOMMAND) != static_cast<UINT>(-1))
                hOrder = GetSubMenu(hEdit, i);
        EXPECT_NE(hOrder, nullptr) << "no Order submenu in the Edit menu";
        if (!hOrder)
            return false;
        // WM_INITMENUPOPUP lets the window set the items' state the way it would when the menu
        // opens, before that state is read.
        SendMessageA(Main(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hOrder), 3);
        return !(GetMenuState(hOrder, nId, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
    }

    // These point at the stack's frames in the template, and the undo test repoints them after
    // each undo.
    AdObj *m_pRed = nullptr, *m_pGreen = nullptr, *m_pBlue = nullptr;
};

// Each row names the object made current before the key, and the exported colours expected after
// it.
struct KeyCase {
    const char *szWhat;
    char cCurrent;  // r, g or b
    UINT nKey;
    bool bShift;
    const char *szColors;  // front, middle, back as ExportedColors reads them
};

}  // namespace

TEST_F(OrderTest, EachKeyChangesTheExportedPictureAndIsOneUndoStep)
{
    AddStack();
    const std::string before = ExportedColors();
    ASSERT_EQ(before, "blue green red");
    // Every case is undone, so each starts from red, green, blue. Bring Forward on red gives
    // green, red, blue, which reads "blue red red". Send to Back on blue gives blue, red, green,
    // which reads "green green red", the same as Send Backward on blue.
    const KeyCase kCases[] = {
        {"Bring to Front", 'r', VK_OEM_6, true, "red red red"},
        {"Bring Forward", 'r', VK_OEM_6, false, "blue red red"},
        {"Send Backward", 'b', VK_OEM_4, false, "green green red"},
        {"Send to Back", 'b', VK_OEM_4, true, "green green red"},
        {"Send to Back of the middle", 'g', VK_OEM_4, true, "blue red red"},
    };
    for (const KeyCase &c : kCases) {
        SCOPED_TRACE(c.szWhat);
        AdObj *pCurrent = c.cCurrent == 'r' ? m_pRed : c.cCurrent == 'g' ? m_pGreen : m_pBlue;
        Tpl()->SetCurrent(pCurrent);
        // The comma operator writes the template first and then reads the file, so saved holds the
        // bytes before the key. They are compared with the file written after undo.
        const std::string saved = testsupport::ReadFileBytes(
            (m_pForm->WriteTemplate(OutputPath("order-before.atp").c_str()),
             OutputPath("order-before.atp")));
        // The modified flag is cleared, so IsModified afterwards can only come from the key.
        Tpl()->SetModified(false);
        EXPECT_TRUE(Shortcut(Canvas(), c.nKey, true, c.bShift));
        EXPECT_EQ(ExportedColors(), c.szColors);
        EXPECT_EQ(Tpl()->GetCurrent(), pCurrent) << "the moved object stays current";
        EXPECT_TRUE(Tpl()->IsModified());
        Command(IDM_EDIT_UNDO);
        EXPECT_EQ(ExportedColors(), before);
        ASSERT_TRUE(m_pForm->WriteTemplate(OutputPath("order-undone.atp").c_str()));
        EXPECT_EQ(testsupport::ReadFileBytes(OutputPath("order-undone.atp")), saved);
        // Undo brings copies back: the stack's objects are found again by colour.
        for (AdObj *p = Tpl()->GetFirst(); p; p = Tpl()->GetNext()) {
            if (p->GetType() != OBJ_FRAME)
                continue;
            const COLORREF cr = static_cast<AdFrame *>(p)->m_crBack;
            (cr == kRed ? m_pRed : cr == kGreen ? m_pGreen : m_pBlue) = p;
        }
    }
}

TEST_F(OrderTest, ItemsAreGreyedWhereTheyWouldDoNothing)
{
    AddStack();
    struct Case {
        const char *szWhat;
        std::function<void()> setUp;
        bool bFront, bForward, bBackward, bBack;
    };
    // The back object cannot go further back, and the front one cannot go further forward. The ad
    // unit and the preview page allow none of the four items.
    const Case kCases[] = {
        {"the back object", [&] { Tpl()->SetCurrent(m_pRed); }, true, true, false, false},
        {"the middle object", [&] { Tpl()->SetCurrent(m_pGreen); }, true, true, true, true},
        {"the front object", [&] { Tpl()->SetCurrent(m_pBlue); }, false, false, true, true},
        {"the ad unit", [&] { Tpl()->SetCurrent(Tpl()->GetAdSense()); }, false, false, false,
         false},
        {"the preview page shown",
         [&] {
             Tpl()->SetCurrent(m_pGreen);
             Command(IDM_VIEW_PREVIEW);
         },
         false, false, false, false},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.szWhat);
        // Each case starts on the editor page, so no case is measured with the page that an
        // earlier case switched to.
        Command(IDM_VIEW_EDITOR);
        c.setUp();
        EXPECT_EQ(Enabled(IDM_ORDER_TOFRONT), c.bFront);
        EXPECT_EQ(Enabled(IDM_ORDER_FORWARD), c.bForward);
        EXPECT_EQ(Enabled(IDM_ORDER_BACKWARD), c.bBackward);
        EXPECT_EQ(Enabled(IDM_ORDER_TOBACK), c.bBack);
    }
}

TEST_F(OrderTest, TheKeysDoNothingInAnEditBoxOrOnAnotherPage)
{
    AddStack();
    Tpl()->SetCurrent(m_pRed);
    // The Publisher ID edit of the code page, where the keys belong to the text.
    Tpl()->SetModified(false);
    Command(IDM_VIEW_CODE);
    // On the code page the key goes to the edit's text, so Shortcut reports that it was not taken.
    EXPECT_FALSE(Shortcut(Ctl(IDC_EDTPUBID), VK_OEM_6, true, true));
    // Neither the key sent to the canvas nor the menu command may reorder anything while the code
    // page is shown. The checks below show the stack unchanged and the template unmodified.
    Shortcut(Canvas(), VK_OEM_6, true, true);
    Command(IDM_ORDER_TOFRONT);
    EXPECT_EQ(ExportedColors(), "blue green red");
    EXPECT_FALSE(Tpl()->IsModified());
    Command(IDM_VIEW_EDITOR);
    // Back on the editor page, the same command does bring red to the front.
    Command(IDM_ORDER_TOFRONT);
    EXPECT_EQ(ExportedColors(), "red red red");
}

TEST_F(OrderTest, TheCanvasShowsASentBackObjectBehindWhileItIsCurrent)
{
    AddStack();
    Command(IDM_VIEW_EDITOR);
    const std::string exported = ExportedColors();
    // Whichever object is current, including the ad unit, the canvas shows the same stacking as
    // the export. Making an object current does not draw it on top.
    for (AdObj *pCurrent : {m_pRed, m_pGreen, m_pBlue, static_cast<AdObj *>(Tpl()->GetAdSense())}) {
        Tpl()->SetCurrent(pCurrent);
        EXPECT_EQ(CanvasColors(), "blue green red") << pCurrent->GetName();
        EXPECT_EQ(ExportedColors(), exported) << pCurrent->GetName();
    }
    Tpl()->SetCurrent(m_pBlue);
    // Send to Back on blue gives blue, red, green. The canvas must show it behind even though it
    // stays current.
    EXPECT_TRUE(Shortcut(Canvas(), VK_OEM_4, true, true));
    ASSERT_EQ(Tpl()->GetCurrent(), m_pBlue);
    EXPECT_EQ(CanvasColors(), "green green red");
    Command(IDM_EDIT_UNDO);
    EXPECT_EQ(CanvasColors(), "blue green red");
}
