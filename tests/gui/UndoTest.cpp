// Undo and redo through the real main window: every kind of change is one step that takes
// the template back to exactly what it was, byte for byte in its saved file.
#include "MainWindowFixture.h"

#include <functional>

#include "AdTemplate/AdObjects.h"
#include "TestSupport.h"
#include "dialog/DialogBase.h"

namespace {

// Every dialog ends as a person pressing OK at once would end it.
void ConfirmShownDialog(DialogBase *pDialog)
{
    // Counts each dialog shown, then ends it with IDOK, so the command that opened it goes on
    // without waiting for a person.
    ++g_prompts.dialogsShown;
    pDialog->EndModal(IDOK);
}

// The text dialog takes a new text and is confirmed with its OK button.
void ChangeTextInDialog(DialogBase *pDialog)
{
    ++g_prompts.dialogsShown;
    // The new text goes into the field first, then OK's click is sent as WM_COMMAND with the
    // button's handle, as a real click would send it, so the dialog's own OK handling takes the
    // text.
    SetDlgItemTextA(pDialog->GetHandle(), IDC_TEXT_TEXT, "Changed");
    SendMessageA(pDialog->GetHandle(), WM_COMMAND, MAKEWPARAM(IDC_PROP_OK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(pDialog->GetHandle(), IDC_PROP_OK)));
}

// The export dialog takes margins of 7 and is confirmed: the template's margins change.
void ExportWithNewMargins(DialogBase *pDialog)
{
    ++g_prompts.dialogsShown;
    // Same route as the text dialog: the margin is typed, then the OK click is sent, so the
    // changed margins reach the template.
    SetDlgItemTextA(pDialog->GetHandle(), IDC_EXPORT_MARGIN, "7");
    SendMessageA(pDialog->GetHandle(), WM_COMMAND, MAKEWPARAM(IDC_PROP_OK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(pDialog->GetHandle(), IDC_PROP_OK)));
}

// Fixture adding helpers that drive the real window's canvas, menus and dialogs, and read the
// template back as the bytes of its saved file.
class UndoTest : public MainWindowTest {
public:
    // The bytes the template's file holds in its present state.
    std::string SavedBytes()
    {
        // One fixed path, overwritten on each call. EXPECT_TRUE reports a failed write but lets
        // the test go on to read whatever the file then holds.
        const std::string path = OutputPath("undo-state.atp");
        EXPECT_TRUE(m_pForm->WriteTemplate(path.c_str()));
        return testsupport::ReadFileBytes(path);
    }
    HWND Canvas() const { return m_pForm->GetAdEdit()->GetHandle(); }
    void Key(UINT nKey)
    {
        // Pumping after the key lets any messages the key posted run before the test checks the
        // result.
        SendMessageA(Canvas(), WM_KEYDOWN, nKey, 0);
        testsupport::PumpMessages();
    }
    // A drag of the ad unit's interior by dx, dy in three mouse moves.
    void DragAdUnit(int dx, int dy)
    {
        // The point is taken past the rulers: 100, 50 in from the ruler corner, in the ad unit's
        // interior.
        const int x = AdEdit::RulerSize + 100, y = AdEdit::RulerSize + 50;
        SendMessageA(Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        // Integer thirds: for 30, 12 the moves go to +10,+4, +20,+8, +30,+12. The last move lands
        // exactly on dx, dy, where the button comes up.
        for (int i = 1; i <= 3; ++i)
            SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON,
                         MAKELPARAM(x + dx * i / 3, y + dy * i / 3));
        SendMessageA(Canvas(), WM_LBUTTONUP, 0, MAKELPARAM(x + dx, y + dy));
        testsupport::PumpMessages();
    }
    void InsertText()
    {
        // The previous hook is put back afterwards, so dialogs opened later are not confirmed by
        // this one.
        DialogBase::ShownHook pfnOld = DialogBase::SetShownHook(ConfirmShownDialog);
        Command(IDC_BTNTEXT, BN_CLICKED);
        DialogBase::SetShownHook(pfnOld);
    }
    // The captions and states of the Edit menu's Undo and Redo items, as it opens.
    std::string EditItem(int nId, bool *pbEnabled)
    {
        // Submenu 1 is taken as Edit. WM_INITMENUPOPUP with lParam 1 (position 1, not the system
        // menu) lets the window set the items' captions and states as it does when the menu opens.
        HMENU hEdit = GetSubMenu(GetMenu(Main()), 1);
        SendMessageA(Main(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hEdit), 1);
        char sz[128] = {};
        GetMenuStringA(hEdit, nId, sz, sizeof(sz), MF_BYCOMMAND);
        *pbEnabled = !(GetMenuState(hEdit, nId, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
        return sz;
    }
};

}  // namespace

TEST_F(UndoTest, EveryKindOfStepIsUndoneAndRedoneToTheSameFile)
{
    struct Case {
        // Null for a move of the ad unit, named after it.
        const char *szLabel;
        // Runs before the snapshot, so a step it makes (such as the inserted text) belongs to the
        // state the undo must return to.
        std::function<void()> setup;
        std::function<void()> action;
    };
    const std::vector<Case> cases = {
        {"Insert Text 1", [] {}, [&] { InsertText(); }},
        {"Delete Text 1", [&] { InsertText(); },
         [&] {
             g_prompts.answers = {IDYES};
             Command(IDC_BTNDEL, BN_CLICKED);
         }},
        {"Change Text 1", [&] { InsertText(); },
         [&] {
             DialogBase::ShownHook pfnOld = DialogBase::SetShownHook(ChangeTextInDialog);
             Command(IDC_BTNDETAIL, BN_CLICKED);
             DialogBase::SetShownHook(pfnOld);
         }},
        {"Change Ad Format", [] {}, [&] { PickListEntry(IDC_CBADTYPE, 4); }},
        {"Change Ad Color", [] {},
         [&] {
             g_prompts.colorOk = true;
             g_prompts.colorChosen = RGB(1, 2, 3);
             Command(IDC_BTNTITLECOLOR, BN_CLICKED);
         }},
        {"Change Publisher ID", [] {}, [&] { TypeAndLeave(IDC_EDTPUBID, "pub-9999888877776666"); }},
        {"Change Channel ID", [] {}, [&] { TypeAndLeave(IDC_EDTCHANNELID, "12345678901"); }},
        {"Change Margins", [] {},
         [&] {
             DialogBase::ShownHook pfnOld = DialogBase::SetShownHook(ExportWithNewMargins);
             Command(IDM_FILE_EXPORT);
             DialogBase::SetShownHook(pfnOld);
         }},
        {nullptr, [] {}, [&] { DragAdUnit(30, 12); }},
        // Consecutive nudges of one object are one step.
        {nullptr, [] {},
         [&] {
             Key(VK_RIGHT);
             Key(VK_DOWN);
         }},
    };
    for (const Case &c : cases) {
        // A new template for each case, so no case's history or objects carry into the next.
        m_pForm->NewTemplate();
        c.setup();
        // A null label stands for "Move " plus the ad unit's current name, read after setup.
        const std::string label =
            c.szLabel ? c.szLabel : std::string("Move ") + Tpl()->GetAdSense()->GetName();
        const std::string before = SavedBytes();
        // Comparing with this count checks that the action made exactly one step, e.g. the two
        // nudges of the last case merge into one.
        const size_t nStepsBefore = m_pForm->GetHistory().GetUndoCount();
        c.action();
        // ASSERT: a wrong label ends the test, since the undo and redo checks below would not be
        // about this action.
        ASSERT_EQ(m_pForm->GetHistory().GetUndoLabel(), label);
        EXPECT_EQ(m_pForm->GetHistory().GetUndoCount(), nStepsBefore + 1) << label;
        EXPECT_TRUE(Tpl()->IsModified()) << label;
        const std::string after = SavedBytes();
        EXPECT_NE(after, before) << label;

        // Undo must give back the bytes of "before" and offer the same label for redo; redo must
        // then give back "after".
        Command(IDM_EDIT_UNDO);
        EXPECT_EQ(SavedBytes(), before) << label;
        EXPECT_EQ(m_pForm->GetHistory().GetRedoLabel(), label);
        Command(IDM_EDIT_REDO);
        EXPECT_EQ(SavedBytes(), after) << label;
    }
}

TEST_F(UndoTest, UndoToTheSavedStateClearsTheModifiedFlag)
{
    // Writes the template first, so its present state is the saved one that the undo below returns
    // to.
    SavedBytes();
    EXPECT_FALSE(Tpl()->IsModified());
    Key(VK_LEFT);
    EXPECT_TRUE(Tpl()->IsModified());
    Command(IDM_EDIT_UNDO);
    EXPECT_FALSE(Tpl()->IsModified());
    // The caption holds no " * " once the flag is cleared.
    EXPECT_EQ(Caption().find(" * "), std::string::npos) << Caption();
    Command(IDM_EDIT_REDO);
    EXPECT_TRUE(Tpl()->IsModified());
}

TEST_F(UndoTest, AClickThatMovesNothingIsNoStep)
{
    // Press and release at one point: a click with no movement.
    DragAdUnit(0, 0);
    // A click must add no step and must not mark the template modified.
    EXPECT_FALSE(m_pForm->GetHistory().CanUndo());
    EXPECT_FALSE(Tpl()->IsModified());
}

TEST_F(UndoTest, NewAndOpenClearTheHistory)
{
    const std::string path = OutputPath("undo-open.atp");
    ASSERT_TRUE(m_pForm->WriteTemplate(path.c_str()));
    const std::vector<std::pair<const char *, std::function<void()>>> commands = {
        {"New", [&] { Command(IDM_FILE_NEW); }},
        {"Open",
         [&] {
             g_prompts.openPaths = {path};
             Command(IDM_FILE_OPEN);
         }},
    };
    for (const auto &command : commands) {
        // Two steps, then one undone, so both the undo and the redo lists hold an entry before New
        // or Open runs.
        Key(VK_RIGHT);
        PickListEntry(IDC_CBADTYPE, 4);
        Command(IDM_EDIT_UNDO);
        ASSERT_TRUE(m_pForm->GetHistory().CanUndo()) << command.first;
        ASSERT_TRUE(m_pForm->GetHistory().CanRedo()) << command.first;
        // IDNO is queued as the answer to a question the command asks, declining it.
        g_prompts.answers = {IDNO};
        command.second();
        EXPECT_FALSE(m_pForm->GetHistory().CanUndo()) << command.first;
        EXPECT_FALSE(m_pForm->GetHistory().CanRedo()) << command.first;
    }
}

TEST_F(UndoTest, EditMenuNamesTheStepsAndGreysWhatCannotRun)
{
    bool bEnabled = true;
    EXPECT_EQ(EditItem(IDM_EDIT_UNDO, &bEnabled), "&Undo\tCtrl+Z");
    EXPECT_FALSE(bEnabled);
    EXPECT_EQ(EditItem(IDM_EDIT_REDO, &bEnabled), "&Redo\tCtrl+Y");
    EXPECT_FALSE(bEnabled);

    InsertText();
    EXPECT_EQ(EditItem(IDM_EDIT_UNDO, &bEnabled), "&Undo Insert Text 1\tCtrl+Z");
    EXPECT_TRUE(bEnabled);
    Command(IDM_EDIT_UNDO);
    EXPECT_EQ(EditItem(IDM_EDIT_REDO, &bEnabled), "&Redo Insert Text 1\tCtrl+Y");
    EXPECT_TRUE(bEnabled);
    EXPECT_EQ(EditItem(IDM_EDIT_UNDO, &bEnabled), "&Undo\tCtrl+Z");
    EXPECT_FALSE(bEnabled);
}

TEST_F(UndoTest, UndoRestoresTheObjectListAndTheCurrentObject)
{
    InsertText();
    // The current object right after the insert is the new text.
    AdObj *pText = Tpl()->GetCurrent();
    ASSERT_STREQ(pText->GetName(), "Text 1");
    g_prompts.answers = {IDYES};
    Command(IDC_BTNDEL, BN_CLICKED);
    // After the delete only the ad unit is left in the object list.
    EXPECT_EQ(SendMessageA(Ctl(IDC_CBCURROBJ), CB_GETCOUNT, 0, 0), 1);
    Command(IDM_EDIT_UNDO);
    // Undo must bring the text back into the list, as the current object, and show its name in the
    // combo box.
    ASSERT_EQ(SendMessageA(Ctl(IDC_CBCURROBJ), CB_GETCOUNT, 0, 0), 2);
    ASSERT_NE(Tpl()->GetCurrent(), nullptr);
    EXPECT_STREQ(Tpl()->GetCurrent()->GetName(), "Text 1");
    EXPECT_EQ(Text(IDC_CBCURROBJ), "Text 1");
}

TEST_F(UndoTest, HistoryKeepsTheLastHundredSteps)
{
    // Each nudge moves the same object, so all 130 merge into one step.
    for (int i = 0; i < 130; ++i)
        Key(i % 2 ? VK_RIGHT : VK_DOWN);  // alternating keys still merge: one object
    EXPECT_EQ(m_pForm->GetHistory().GetUndoCount(), 1u);
    // Alternating between entries 4 and 5 makes each pick a real change and its own step; 130
    // steps leave the last 100.
    for (int i = 0; i < 130; ++i)
        PickListEntry(IDC_CBADTYPE, i % 2 ? 4 : 5);
    EXPECT_EQ(m_pForm->GetHistory().GetUndoCount(), 100u);
}

TEST_F(UndoTest, EscapeDuringADragLeavesNoStepAndNoChange)
{
    ASSERT_FALSE(Tpl()->IsModified());
    const std::string before = SavedBytes();
    // The drag starts at the same point DragAdUnit uses.
    const int x = AdEdit::RulerSize + 100, y = AdEdit::RulerSize + 50;
    SendMessageA(Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 20, y + 10));
    SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 40, y + 30));
    testsupport::PumpMessages();
    // Before Escape the drag has already moved the ad unit and marked the template modified.
    ASSERT_TRUE(Tpl()->IsModified()) << "the drag moved the ad unit";
    // Escape comes while the button is still held; the release after it must not record the
    // cancelled drag.
    Key(VK_ESCAPE);
    SendMessageA(Canvas(), WM_LBUTTONUP, 0, MAKELPARAM(x + 40, y + 30));
    testsupport::PumpMessages();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(Tpl()->IsModified());
    EXPECT_EQ(Caption().find(" * "), std::string::npos) << Caption();
    bool bEnabled = true;
    // Called only for the Undo item's enabled state.
    EditItem(IDM_EDIT_UNDO, &bEnabled);
    EXPECT_FALSE(bEnabled) << "no undo step";
    // A drag after it is a step as before.
    DragAdUnit(10, 10);
    EditItem(IDM_EDIT_UNDO, &bEnabled);
    EXPECT_TRUE(bEnabled);
}
