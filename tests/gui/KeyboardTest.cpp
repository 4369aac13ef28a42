// The editing canvas's keys and the main window's shortcuts, through the real window.
#include "MainWindowFixture.h"

#include <functional>

#include "AdTemplate/AdObjects.h"
#include "TestSupport.h"

namespace {

// Drives the editing canvas and the main window's shortcuts through the real window. Key sends
// WM_KEYDOWN straight to the canvas with Shift held around it, while Shortcut passes a key through
// the fixture as the message loop would and reports whether a shortcut took it. Each test then
// reads the template's positions, current object, modified flag and undo history. AddText builds
// the objects a test works on and refills the object list, so the list and the Tab order include
// them.
class KeyboardTest : public MainWindowTest {
public:
    HWND Canvas() const { return m_pForm->GetAdEdit()->GetHandle(); }
    // A key pressed on the focused canvas, with Shift down or not.
    void Key(UINT nKey, bool bShift = false)
    {
        // Shift is set before the key and cleared after it, so a shifted press never leaks into
        // the next one.
        SetModifiers(false, bShift);
        SendMessageA(Canvas(), WM_KEYDOWN, nKey, 0);
        SetModifiers(false, false);
        // Pumping lets the work the key posted finish before the test reads the template.
        testsupport::PumpMessages();
    }
    // A key as the program's message loop meets it; true when a shortcut took it.
    bool Shortcut(UINT nKey, bool bCtrl, bool bShift, HWND hTarget = nullptr)
    {
        // With no target the key goes to the canvas.
        return MainWindowTest::Shortcut(hTarget ? hTarget : Canvas(), nKey, bCtrl, bShift);
    }
    RECT Pos(AdObj *pObj) const { return *pObj->GetPos(); }
    // A text object added to the template at rc.
    AdObj *AddText(const RECT &rc)
    {
        auto *pText = new AdText;
        pText->SetName(Tpl()->MakeName(OBJ_TEXT));
        pText->SetPos(&rc);
        EXPECT_TRUE(Tpl()->Add(pText));
        // Refilling the list puts the new object in the current-object list that Tab walks and the
        // tests read.
        m_pForm->FillObjectList();
        return pText;
    }
};

}  // namespace

TEST_F(KeyboardTest, ArrowsMoveTheCurrentObjectWithTheDragLimits)
{
    // The steps read off the cases are 1 for a plain arrow and 10 with Shift. From left 6,
    // Shift+Left would reach -4, so it stops at 0 and keeps the width of 60. From top 3... the
    // later Shift+Up from 3 would reach -7 and stops at 0.
    AdObj *pText = AddText(RECT{5, 3, 65, 23});
    Tpl()->SetCurrent(pText);
    struct Case {
        UINT nKey;
        bool bShift;
        RECT rcAfter;
    };
    const Case cases[] = {
        {VK_RIGHT, false, {6, 3, 66, 23}}, {VK_DOWN, true, {6, 13, 66, 33}},
        {VK_LEFT, true, {0, 13, 60, 33}},  // stops at the left edge
        {VK_LEFT, false, {0, 13, 60, 33}}, {VK_UP, true, {0, 3, 60, 23}},
        {VK_UP, true, {0, 0, 60, 20}},  // stops at the top edge
    };
    for (const Case &c : cases) {
        Key(c.nKey, c.bShift);
        const RECT rc = Pos(pText);
        EXPECT_TRUE(EqualRect(&rc, &c.rcAfter))
            << c.nKey << (c.bShift ? " with Shift: " : ": ") << rc.left << "," << rc.top;
    }
    // All six presses, including those stopped at an edge, are expected to leave a single undo
    // entry.
    EXPECT_EQ(m_pForm->GetHistory().GetUndoCount(), 1u);
    EXPECT_TRUE(Tpl()->IsModified());
}

TEST_F(KeyboardTest, LinesAndShadowsDoNotMove)
{
    for (AdObj *pObj : {static_cast<AdObj *>(new AdLine), static_cast<AdObj *>(new AdShadow)}) {
        const RECT rc = {20, 20, 60, 40};
        pObj->SetPos(&rc);
        ASSERT_TRUE(Tpl()->Add(pObj));
        Tpl()->SetCurrent(pObj);
        Key(VK_RIGHT);
        Key(VK_DOWN, true);
        const RECT rcAfter = Pos(pObj);
        EXPECT_TRUE(EqualRect(&rc, &rcAfter)) << pObj->GetType();
    }
    // Since neither kind moves, no key may leave an undo entry.
    EXPECT_FALSE(m_pForm->GetHistory().CanUndo());
}

TEST_F(KeyboardTest, TabWalksTheObjectsInListOrder)
{
    AdObj *pAdSense = Tpl()->GetAdSense();
    AdObj *pFirst = AddText(RECT{0, 0, 20, 20});
    AdObj *pSecond = AddText(RECT{0, 30, 20, 50});
    // The cases give the order as AdSense, first, second, with Tab wrapping from the last back to
    // AdSense. Clearing the modified flag lets the test check that changing the current object
    // alone does not mark the template changed.
    Tpl()->SetCurrent(pAdSense);
    Tpl()->SetModified(false);
    struct Case {
        bool bShift;
        AdObj *pCurrent;
    };
    const Case cases[] = {
        {false, pFirst}, {false, pSecond}, {false, pAdSense}, {true, pSecond}, {true, pFirst}};
    for (const Case &c : cases) {
        Key(VK_TAB, c.bShift);
        EXPECT_EQ(Tpl()->GetCurrent(), c.pCurrent);
        EXPECT_EQ(Text(IDC_CBCURROBJ), c.pCurrent->GetName());
    }
    EXPECT_FALSE(Tpl()->IsModified());
}

TEST_F(KeyboardTest, DeleteAsksAndEnterOpensTheDetails)
{
    AdObj *pText = AddText(RECT{0, 0, 20, 20});
    Tpl()->SetCurrent(pText);
    // The first delete is refused, so the object must stay current.
    g_prompts.answers = {IDNO};
    Key(VK_DELETE);
    ASSERT_EQ(g_prompts.Texts(), std::vector<std::string>{"Are you sure to delete this object?"});
    EXPECT_EQ(Tpl()->GetCurrent(), pText);

    Key(VK_RETURN);
    EXPECT_EQ(g_prompts.dialogsShown, 1);

    g_prompts.answers = {IDYES};
    Key(VK_DELETE);
    // One entry is left in the list once the text is gone, and its undo label uses the name
    // MakeName gave it.
    EXPECT_EQ(SendMessageA(Ctl(IDC_CBCURROBJ), CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(m_pForm->GetHistory().GetUndoLabel(), std::string("Delete Text 1"));
}

TEST_F(KeyboardTest, CanvasTakesTheFocusWhenClickedAndWantsEveryKey)
{
    SetFocus(Ctl(IDC_BTNDETAIL));
    // The offset by RulerSize puts the click on the page past the rulers.
    const LPARAM at = MAKELPARAM(AdEdit::RulerSize + 300, AdEdit::RulerSize + 200);
    SendMessageA(Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(Canvas(), WM_LBUTTONUP, 0, at);
    EXPECT_EQ(GetFocus(), Canvas());
    // Wanting every key keeps Tab on the canvas instead of moving dialog focus.
    EXPECT_EQ(SendMessageA(Canvas(), WM_GETDLGCODE, VK_TAB, 0), DLGC_WANTALLKEYS);
}

TEST_F(KeyboardTest, ShortcutsRunTheirCommands)
{
    const std::function<void()> none = [] {};
    // Picking another ad type is an undoable change. The Ctrl+N case expects the new template to
    // drop it from the history.
    const std::function<void()> change = [&] { PickListEntry(IDC_CBADTYPE, 4); };
    const std::function<void()> changeAndUndo = [&] {
        change();
        Command(IDM_EDIT_UNDO);
    };
    struct Case {
        const char *szWhat;
        UINT nKey;
        bool bCtrl, bShift;
        std::function<void()> prepare;
        std::function<bool()> ran;
    };
    const std::vector<Case> cases = {
        {"Ctrl+O", 'O', true, false, none, [] { return g_prompts.openDialogs.size() == 1; }},
        {"Ctrl+S", 'S', true, false, none, [] { return g_prompts.saveDialogs.size() == 1; }},
        {"Ctrl+Shift+S", 'S', true, true, none, [] { return g_prompts.saveDialogs.size() == 1; }},
        {"F1", VK_F1, false, false, none, [] { return !g_prompts.shellCalls.empty(); }},
        {"Ctrl+Tab", VK_TAB, true, false, none,
         [&] { return m_pForm->GetActivePage() == TfmMain::PAGE_PREVIEW; }},
        {"Ctrl+Shift+Tab", VK_TAB, true, true, none,
         [&] { return m_pForm->GetActivePage() == TfmMain::PAGE_CODE; }},
        {"Ctrl+Z", 'Z', true, false, change, [&] { return m_pForm->GetHistory().CanRedo(); }},
        {"Ctrl+Y", 'Y', true, false, changeAndUndo,
         [&] { return m_pForm->GetHistory().CanUndo(); }},
        {"Ctrl+Shift+Z", 'Z', true, true, changeAndUndo,
         [&] { return m_pForm->GetHistory().CanUndo(); }},
        {"Ctrl+N", 'N', true, false, change, [&] { return !m_pForm->GetHistory().CanUndo(); }},
    };
    for (const Case &c : cases) {
        m_pForm->NewTemplate();
        Command(IDM_VIEW_EDITOR);
        c.prepare();
        // No close question comes between the key and its command.
        Tpl()->SetModified(false);
        g_prompts.Clear();
        EXPECT_TRUE(Shortcut(c.nKey, c.bCtrl, c.bShift)) << c.szWhat;
        EXPECT_TRUE(c.ran()) << c.szWhat;
    }
    // Ctrl+Q is bound to nothing, so the shortcut reports false.
    EXPECT_FALSE(Shortcut('Q', true, false));
    // The ID edits keep their own undo; the other shortcuts work there too.
    EXPECT_FALSE(Shortcut('Z', true, false, Ctl(IDC_EDTPUBID)));
    EXPECT_FALSE(Shortcut('Y', true, false, Ctl(IDC_EDTPUBID)));
    EXPECT_TRUE(Shortcut(VK_TAB, true, false, Ctl(IDC_EDTPUBID)));
}
