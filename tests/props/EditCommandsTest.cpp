// The edit page's commands over a template host: inserted objects placed and named,
// discarded on Cancel, deleted after confirmation (never the ad unit), and Details for
// every kind with the frame's pen and brush rebuilt and the ad unit's change report.
#include <memory>
#include <string>

#include "AdTemplate/AdObjects.h"
#include "PropsFixture.h"
#include "dialog/ObjectDialog.h"
#include "main/EditCommands.h"
#include "resource.h"

using namespace props;

namespace {

// What the dialog showed when it opened, and how the script ends it.
struct Seen {
    // The text of each field when the dialog opened. Fields a dialog does not have read as empty,
    // as the line and frame cases expect.
    std::string name, left, top, width, height, startX, startY, endX, endY;
};
// These are globals because the script callback is a plain function that carries no state of its
// own. SetUp resets them for each test.
Seen g_seen;
int g_nEndWith = IDC_PROP_OK;
std::string g_strNewName;

// Runs while the modal dialog is up. It records the fields first, so renaming cannot hide what was
// proposed, then renames if asked and ends the dialog.
void RecordAndEnd(DialogBase *pDialog)
{
    HWND hDlg = pDialog->GetHandle();
    g_seen = {Text(hDlg, IDC_PROP_NAME),   Text(hDlg, IDC_PROP_LEFT),   Text(hDlg, IDC_PROP_TOP),
              Text(hDlg, IDC_PROP_WIDTH),  Text(hDlg, IDC_PROP_HEIGHT), Text(hDlg, IDC_LINE_STARTX),
              Text(hDlg, IDC_LINE_STARTY), Text(hDlg, IDC_LINE_ENDX),   Text(hDlg, IDC_LINE_ENDY)};
    if (!g_strNewName.empty())
        SetText(hDlg, IDC_PROP_NAME, g_strNewName);
    // WM_CLOSE is posted with PostMessageA, so the dialog's own message loop handles it after this
    // callback returns. Any other value is a button ID to click.
    if (g_nEndWith == WM_CLOSE)
        PostMessageA(hDlg, WM_CLOSE, 0, 0);
    else
        PostClick(hDlg, g_nEndWith);
}

class Commands : public PropsTest {
protected:
    void SetUp() override
    {
        PropsTest::SetUp();
        g_nEndWith = IDC_PROP_OK;
        g_strNewName.clear();
        // The template starts unmodified, so IsModified reflects only the command under test.
        m_host.m_template.SetModified(false);
    }
    AdSenseTemplate &Template() { return m_host.m_template; }
    void PlaceAdUnit(RECT rc) { Template().GetAdSense()->SetPos(&rc); }
    // The loop walks the template's shared GetFirst/GetNext cursor. Each comparison adds 0 or 1.
    int CountOf(int nType)
    {
        int n = 0;
        for (AdObj *p = Template().GetFirst(); p; p = Template().GetNext())
            n += p->GetType() == nType;
        return n;
    }

    FakeHost m_host;
    // Declared after m_host, so the host exists before the commands object receives its address.
    EditCommands m_commands{&m_host};
    ShownScript m_script{RecordAndEnd};
};

}  // namespace

TEST_F(Commands, InsertedObjectsArePlacedAroundTheAdUnitAndNamedByKind)
{
    const struct {
        int nType;
        RECT rcAd;
        Seen seen;
    } cases[] = {
        {OBJ_FRAME, {1, 1, 729, 91}, {"Frame 1", "0", "0", "731", "93", "", "", "", ""}},
        {OBJ_SHADOW, {1, 1, 729, 91}, {"Shadow 1", "-1", "-1", "732", "94", "", "", "", ""}},
        {OBJ_FRAME, {10, 10, 738, 100}, {"Frame 2", "8", "8", "732", "94", "", "", "", ""}},
        {OBJ_SHADOW, {10, 10, 738, 100}, {"Shadow 2", "8", "8", "732", "94", "", "", "", ""}},
        {OBJ_LINE, {10, 10, 738, 100}, {"Line 1", "", "", "", "", "10", "8", "738", "8"}},
        {OBJ_IMAGE, {10, 10, 738, 100}, {"Image 1", "0", "0", "0", "0", "", "", "", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seen.name);
        PlaceAdUnit(c.rcAd);
        // The image case ends with Cancel, so InsertObject returns false and the name and list
        // checks below are skipped for it.
        g_nEndWith = c.nType == OBJ_IMAGE ? IDC_PROP_CANCEL : IDC_PROP_OK;
        // A snapshot of the fill count: each accepted insert refills the object list exactly once.
        const int nFills = m_host.nListFills;
        EXPECT_EQ(c.nType != OBJ_IMAGE, m_commands.InsertObject(c.nType));
        EXPECT_EQ(c.seen.name, g_seen.name);
        EXPECT_EQ(c.seen.left, g_seen.left);
        EXPECT_EQ(c.seen.top, g_seen.top);
        EXPECT_EQ(c.seen.width, g_seen.width);
        EXPECT_EQ(c.seen.height, g_seen.height);
        EXPECT_EQ(c.seen.startX, g_seen.startX);
        EXPECT_EQ(c.seen.startY, g_seen.startY);
        EXPECT_EQ(c.seen.endX, g_seen.endX);
        EXPECT_EQ(c.seen.endY, g_seen.endY);
        if (c.nType != OBJ_IMAGE) {
            EXPECT_STREQ(c.seen.name.c_str(), Template().GetCurrent()->GetName());
            EXPECT_EQ(nFills + 1, m_host.nListFills);
        }
    }
    // At least one insert was accepted, so the template is modified.
    EXPECT_TRUE(Template().IsModified());
}

TEST_F(Commands, ACancelledInsertLeavesTheTemplateAndItsNameIsGivenAgain)
{
    // Cancel and closing the window both discard the new object. The template keeps only the ad
    // unit, stays unmodified and is never refreshed.
    for (int nEnd : {IDC_PROP_CANCEL, (int)WM_CLOSE}) {
        g_nEndWith = nEnd;
        EXPECT_FALSE(m_commands.InsertObject(OBJ_TEXT));
        EXPECT_EQ("Text 1", g_seen.name);
        EXPECT_EQ(1u, Template().GetCount());
        EXPECT_FALSE(Template().IsModified());
        EXPECT_EQ(0, m_host.nRefreshes);
    }
    g_nEndWith = IDC_PROP_OK;
    EXPECT_TRUE(m_commands.InsertObject(OBJ_TEXT));
    // The cancelled inserts used up no number, so the first accepted text is still "Text 1".
    EXPECT_EQ("Text 1", g_seen.name);
    EXPECT_EQ(1, m_host.nRefreshes);
}

TEST_F(Commands, NamesCountTheKindSoADeletedNumberMayRepeat)
{
    // After these two inserts the template holds the ad unit, "Frame 1" and "Frame 2".
    for (int i = 0; i < 2; i++)
        ASSERT_TRUE(m_commands.InsertObject(OBJ_FRAME));
    AdObj *pFirst = Template().GetFirst();
    // The second object in the walk is the first frame, because the ad unit comes first after New.
    pFirst = Template().GetNext();
    ASSERT_STREQ("Frame 1", pFirst->GetName());
    Template().SetCurrent(pFirst);
    g_prompts.defaultAnswer = IDYES;
    ASSERT_TRUE(m_commands.DeleteCurrent());
    // One frame is left, so the new name is that count plus one, "Frame 2", which repeats the name
    // of the surviving frame.
    ASSERT_TRUE(m_commands.InsertObject(OBJ_FRAME));
    EXPECT_EQ("Frame 2", g_seen.name);
    EXPECT_EQ(2, CountOf(OBJ_FRAME));
}

TEST_F(Commands, DeleteAsksFirstAndNeverDeletesTheAdUnit)
{
    EXPECT_FALSE(m_commands.DeleteCurrent());  // the ad unit is current after New
    // The ad unit is refused with an error before any confirmation is asked.
    ASSERT_EQ(1u, g_prompts.messages.size());
    EXPECT_EQ("The AdSense object can not be deleted.", g_prompts.messages[0].text);
    EXPECT_EQ("Error", g_prompts.messages[0].caption);
    EXPECT_EQ((UINT)(MB_OK | MB_ICONERROR), g_prompts.messages[0].type);
    EXPECT_FALSE(Template().IsModified());

    ASSERT_TRUE(m_commands.InsertObject(OBJ_SHADOW));
    Template().SetModified(false);
    // Answering No or Cancel keeps the object and shows the confirmation exactly once.
    for (int nAnswer : {IDNO, IDCANCEL}) {
        g_prompts.messages.clear();
        g_prompts.defaultAnswer = nAnswer;
        EXPECT_FALSE(m_commands.DeleteCurrent());
        ASSERT_EQ(1u, g_prompts.messages.size());
        EXPECT_EQ("Are you sure to delete this object?", g_prompts.messages[0].text);
        EXPECT_EQ("Confirm", g_prompts.messages[0].caption);
        EXPECT_EQ((UINT)(MB_YESNOCANCEL | MB_ICONQUESTION), g_prompts.messages[0].type);
        EXPECT_EQ(2u, Template().GetCount());
        EXPECT_FALSE(Template().IsModified());
    }
    g_prompts.defaultAnswer = IDYES;
    const int nRefreshes = m_host.nRefreshes, nFills = m_host.nListFills;
    EXPECT_TRUE(m_commands.DeleteCurrent());
    EXPECT_EQ(1u, Template().GetCount());
    // After a deletion the ad unit becomes the current object again.
    EXPECT_EQ(Template().GetAdSense(), Template().GetCurrent());
    EXPECT_TRUE(Template().IsModified());
    EXPECT_EQ(nRefreshes + 1, m_host.nRefreshes);
    EXPECT_EQ(nFills + 1, m_host.nListFills);
}

TEST_F(Commands, DetailsMarksModifiedOnOKAndAlwaysRefillsTheList)
{
    for (int nType : {OBJ_TEXT, OBJ_LINE, OBJ_SHADOW, OBJ_FRAME}) {
        SCOPED_TRACE(nType);
        g_nEndWith = IDC_PROP_OK;
        g_strNewName.clear();
        ASSERT_TRUE(m_commands.InsertObject(nType));
        Template().SetModified(false);
        const int nFills = m_host.nListFills, nRefreshes = m_host.nRefreshes;

        // Cancel after renaming: the name typed is thrown away and nothing is marked, but the list
        // is still refilled.
        g_nEndWith = IDC_PROP_CANCEL;
        g_strNewName = "Renamed";
        EXPECT_FALSE(m_commands.EditCurrent());
        EXPECT_FALSE(Template().IsModified());
        EXPECT_EQ(nFills + 1, m_host.nListFills);
        EXPECT_EQ(nRefreshes, m_host.nRefreshes);

        g_nEndWith = IDC_PROP_OK;
        // OK takes the rename, marks the template and refreshes once more, and the list is
        // refilled a second time.
        EXPECT_TRUE(m_commands.EditCurrent());
        EXPECT_TRUE(Template().IsModified());
        EXPECT_STREQ("Renamed", Template().GetCurrent()->GetName());
        EXPECT_EQ(nFills + 2, m_host.nListFills);
        EXPECT_EQ(nRefreshes + 1, m_host.nRefreshes);
    }
}

TEST_F(Commands, DetailsOfAFrameRebuildsItsPenAndBrush)
{
    ASSERT_TRUE(m_commands.InsertObject(OBJ_FRAME));
    auto *pFrame = static_cast<AdFrame *>(Template().GetCurrent());
    EXPECT_EQ(nullptr, pFrame->m_hPen);  // a new frame makes them when first drawn
    // The colour is changed directly on the object, so only a rebuild inside EditCurrent can put
    // it into the brush.
    pFrame->m_crBack = RGB(0, 0, 200);
    ASSERT_TRUE(m_commands.EditCurrent());
    ASSERT_NE(nullptr, pFrame->m_hPen);
    ASSERT_NE(nullptr, pFrame->m_hBrush);
    LOGBRUSH lb = {};
    // GetObjectA fills the LOGBRUSH so the colour the brush was made with can be checked.
    ASSERT_TRUE(GetObjectA(pFrame->m_hBrush, sizeof(lb), &lb));
    EXPECT_EQ(RGB(0, 0, 200), lb.lbColor);
}

TEST_F(Commands, DetailsOfTheAdUnitMarksModifiedOnlyForAChange)
{
    ASSERT_EQ(Template().GetAdSense(), Template().GetCurrent());
    // OK with nothing changed still returns true, but the ad unit's change report keeps the
    // template unmodified and unrefreshed. The five colours are shown all the same.
    EXPECT_TRUE(m_commands.EditCurrent());
    EXPECT_FALSE(Template().IsModified());
    EXPECT_EQ(0, m_host.nRefreshes);
    EXPECT_EQ(1, m_host.nListFills);
    EXPECT_EQ(5u, m_host.adColors.size());

    g_prompts.colorOk = true;
    g_prompts.colorChosen = RGB(1, 2, 3);
    // The static member is a plain function like RecordAndEnd. It picks a border colour first and
    // then records and ends in the same way.
    struct PickBorder {
        static void Run(DialogBase *pDialog)
        {
            Click(pDialog->GetHandle(), IDC_AD_BORDERCOLORBTN);
            RecordAndEnd(pDialog);
        }
    };
    ShownScript script(PickBorder::Run);
    EXPECT_TRUE(m_commands.EditCurrent());
    EXPECT_TRUE(Template().IsModified());
    EXPECT_EQ(1, m_host.nRefreshes);
    EXPECT_EQ(RGB(1, 2, 3), Template().GetAdSense()->GetInfo()->crBorder);
}
