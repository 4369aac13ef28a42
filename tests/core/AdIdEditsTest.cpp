// The code page's ID edits without a window: which text is taken over, which is refused
// with which message, which leaves an undo step, and that the checks never nest.
#include <gtest/gtest.h>

#include <string.h>
#include <string>
#include <vector>

#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "TemplateHost.h"
#include "dialog/Prompts.h"
#include "main/AdIdEdits.h"
#include "main/ChangeRecorder.h"
#include "misc/WinUtil.h"

namespace {

// Valid starting IDs; kOtherPubID is a second valid publisher ID, used as a change that passes.
const char *const kPubID = "pub-1234567890123456";
const char *const kOtherPubID = "pub-6543210987654321";
const char *const kChannelID = "12345678901";

// One message box call: its text, caption and style flags.
struct Shown {
    std::string text, caption;
    UINT type;
};
// Kept global because RecordMessage is installed as a plain function pointer and cannot carry
// state.
std::vector<Shown> g_shown;
// Runs inside a message box, as the messages a real one lets through would.
void (*g_duringMessage)() = nullptr;

// Matches the message box signature. It records the call, runs the optional hook and answers IDOK,
// as if the user had pressed OK.
int WINAPI RecordMessage(HWND, LPCSTR szText, LPCSTR szCaption, UINT uType)
{
    g_shown.push_back({szText, szCaption, uType});
    if (g_duringMessage)
        g_duringMessage();
    return IDOK;
}

// A template host whose changes go to a real recorder, and a page of two edits.
class IdPage : public TemplateHost, public AdIdEditsView {
public:
    // New gives the template its content before the test writes IDs into it.
    IdPage() { m_template.New(); }

    // The template is reached through m_pTemplate, so a test can null it to simulate a page
    // without a template.
    AdSenseTemplate *GetTemplate() override { return m_pTemplate; }
    HWND GetOwnerWindow() override { return nullptr; }
    void RefreshViews() override {}
    void FillObjectList() override {}
    void SetModified(bool bModified, bool) override { m_template.SetModified(bModified); }
    void UpdateAdColor(int, COLORREF, bool) override {}
    // Changes go to a real ChangeRecorder, so tests can read the undo steps from its history.
    void BeginChange(const AdObj *pOnly, const void *pMergeKey) override
    {
        m_recorder.Begin(m_pTemplate, pOnly, pMergeKey);
    }
    void CommitChange(const char *szLabel, const void *pMergeKey) override
    {
        m_recorder.Commit(szLabel, pMergeKey);
    }
    void CancelChange() override { m_recorder.Cancel(); }

    // Edit contents live in m_edits, one string per field, in place of window text.
    std::string GetIdText(AdIdField field) override { return m_edits[field]; }
    void SetIdText(AdIdField field, const char *szText) override { m_edits[field] = szText; }
    // Counts how many times the code was refreshed, to compare with the number of undo steps.
    void OnIdTakenOver() override { ++m_nCodeShown; }

    AdSenseInfo *Info() { return m_template.GetAdSense()->GetInfo(); }

    AdSenseTemplate m_template;
    AdSenseTemplate *m_pTemplate = &m_template;
    ChangeRecorder m_recorder;
    std::string m_edits[AD_ID_FIELD_COUNT];
    int m_nCodeShown = 0;
};

class AdIdEditsTest : public ::testing::Test {
protected:
    // The globals outlive each test, so they are reset here. The fake message box is installed and
    // the previous functions are kept for TearDown. Show copies the IDs into the edits.
    void SetUp() override
    {
        g_shown.clear();
        g_duringMessage = nullptr;
        prompts::Functions fake = {};
        fake.MessageBox = RecordMessage;
        m_previous = prompts::Install(fake);
        CopyText(m_page.Info()->szPubID, kPubID);
        CopyText(m_page.Info()->szChannelID, kChannelID);
        m_edits.Show();
    }
    void TearDown() override
    {
        g_duringMessage = nullptr;
        prompts::Install(m_previous);
    }

    prompts::Functions m_previous = {};
    IdPage m_page;
    // Declared after m_page, so the page is already built when its address is passed; the same
    // page serves as host and view.
    AdIdEdits m_edits{&m_page, &m_page};
};

// One way of checking the edits: leaving one, the check before a save or close, or the
// silent take-over of both.
enum class Check { LeavePublisher, LeaveChannel, Pending, Silent };

// Maps each way of checking to the call that performs it.
void RunCheck(AdIdEdits &edits, Check check)
{
    switch (check) {
    case Check::LeavePublisher: edits.OnExit(AD_ID_PUBLISHER); break;
    case Check::LeaveChannel: edits.OnExit(AD_ID_CHANNEL); break;
    case Check::Pending: edits.CommitPending(); break;
    case Check::Silent: edits.TakeOverValid(); break;
    }
}

}  // namespace

TEST_F(AdIdEditsTest, ShowPutsTheTemplatesIdsIntoTheEdits)
{
    EXPECT_EQ(m_page.m_edits[AD_ID_PUBLISHER], kPubID);
    EXPECT_EQ(m_page.m_edits[AD_ID_CHANNEL], kChannelID);
}

TEST_F(AdIdEditsTest, EachCheckTakesOverWhatPassesAndRefusesTheRest)
{
    struct Case {
        const char *szName;
        const char *szPubEdit;
        const char *szChannelEdit;
        Check check;
        const char *szPubAfter;
        const char *szChannelAfter;
        std::vector<std::string> messages;
        std::vector<std::string> steps;  // newest first
    } cases[] = {
        {"unchanged publisher ID",
         kPubID,
         kChannelID,
         Check::LeavePublisher,
         kPubID,
         kChannelID,
         {},
         {}},
        {"new publisher ID",
         kOtherPubID,
         kChannelID,
         Check::LeavePublisher,
         kOtherPubID,
         kChannelID,
         {},
         {"Change Publisher ID"}},
        {"publisher ID in capitals",
         "PUB-1234567890123456",
         kChannelID,
         Check::LeavePublisher,
         kPubID,
         kChannelID,
         {"Invalid AdSense Publisher ID."},
         {}},
        {"publisher ID one digit short",
         "pub-123456789012345",
         kChannelID,
         Check::LeavePublisher,
         kPubID,
         kChannelID,
         {"Invalid AdSense Publisher ID."},
         {}},
        {"empty channel ID",
         kPubID,
         "",
         Check::LeaveChannel,
         kPubID,
         "",
         {},
         {"Change Channel ID"}},
        {"ten digit channel ID",
         kPubID,
         "1234567890",
         Check::LeaveChannel,
         kPubID,
         kChannelID,
         {"Invalid AdSense Channel ID."},
         {}},
        {"leaving one edit checks only that one",
         kOtherPubID,
         "x",
         Check::LeavePublisher,
         kOtherPubID,
         kChannelID,
         {},
         {"Change Publisher ID"}},
        {"pending: both checked, each refused on its own",
         "bad",
         "",
         Check::Pending,
         kPubID,
         "",
         {"Invalid AdSense Publisher ID."},
         {"Change Channel ID"}},
        {"pending: both taken over, one step each",
         kOtherPubID,
         "",
         Check::Pending,
         kOtherPubID,
         "",
         {},
         {"Change Channel ID", "Change Publisher ID"}},
        {"silent: refused without a message",
         "bad",
         "12",
         Check::Silent,
         kPubID,
         kChannelID,
         {},
         {}},
        {"silent: what passes is taken over",
         kOtherPubID,
         "12",
         Check::Silent,
         kOtherPubID,
         kChannelID,
         {},
         {"Change Publisher ID"}},
    };
    // Each case starts from a fresh page. The edits are filled directly, without Show.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.szName);
        IdPage page;
        AdIdEdits edits(&page, &page);
        CopyText(page.Info()->szPubID, kPubID);
        CopyText(page.Info()->szChannelID, kChannelID);
        page.m_edits[AD_ID_PUBLISHER] = c.szPubEdit;
        page.m_edits[AD_ID_CHANNEL] = c.szChannelEdit;
        // Cleared after setup, so only messages from the check itself are compared.
        g_shown.clear();

        RunCheck(edits, c.check);

        EXPECT_STREQ(page.Info()->szPubID, c.szPubAfter);
        EXPECT_STREQ(page.Info()->szChannelID, c.szChannelAfter);
        std::vector<std::string> messages;
        for (const Shown &shown : g_shown) {
            messages.push_back(shown.text);
            EXPECT_EQ(shown.caption, "Error");
            EXPECT_EQ(shown.type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
        }
        EXPECT_EQ(messages, c.messages);
        std::vector<std::string> steps;
        TemplateHistory &history = page.m_recorder.GetHistory();
        // Undoes every step, newest first, collecting labels. Afterwards the template must be back
        // at its first, unmodified state.
        while (history.CanUndo()) {
            steps.push_back(history.GetUndoLabel());
            history.Undo(page.m_template);
        }
        EXPECT_EQ(steps, c.steps);
        // The code follows every ID taken over, and only those.
        EXPECT_EQ(page.m_nCodeShown, static_cast<int>(c.steps.size()));
        EXPECT_EQ(page.m_template.IsModified(), false) << "back at the first state";
        // A refused text stays in its edit.
        EXPECT_EQ(page.m_edits[AD_ID_PUBLISHER], c.szPubEdit);
    }
}

// The ad unit ID is checked and kept as the other IDs are: refused with its own message,
// taken over as one step that Undo takes back.
TEST_F(AdIdEditsTest, AdUnitIdIsCheckedAndTakenOverAsTheOthers)
{
    // An empty ID and exactly ten digits pass. Nine or eleven digits, letters or surrounding
    // spaces are refused.
    const char *const kAdUnit = "1234567890";
    const struct Case {
        const char *szEdit;
        Check check;
        const char *szAfter;
        bool bRefused;
    } cases[] = {
        {"", Check::Pending, "", false},
        {"0987654321", Check::Pending, "0987654321", false},
        {kAdUnit, Check::Pending, kAdUnit, false},
        {"123456789", Check::Pending, kAdUnit, true},
        {"12345678901", Check::Pending, kAdUnit, true},
        {"12345abcde", Check::Pending, kAdUnit, true},
        {" 1234567890", Check::Pending, kAdUnit, true},
        {"1234567890 ", Check::Pending, kAdUnit, true},
        {"123", Check::Silent, kAdUnit, false},
        {"", Check::Silent, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.szEdit + "\"");
        IdPage page;
        AdIdEdits edits(&page, &page);
        CopyText(page.Info()->szAdUnitID, kAdUnit);
        edits.Show();
        EXPECT_EQ(page.m_edits[AD_ID_AD_UNIT], kAdUnit);
        page.m_edits[AD_ID_AD_UNIT] = c.szEdit;
        g_shown.clear();
        // For pending cases both OnExit and CommitPending run, so a refused text is reported once
        // by each check: two messages.
        if (c.check == Check::Pending) {
            // Leaving the edit and the check before a save take the same road.
            edits.OnExit(AD_ID_AD_UNIT);
            edits.CommitPending();
        } else {
            RunCheck(edits, c.check);
        }

        EXPECT_STREQ(page.Info()->szAdUnitID, c.szAfter);
        ASSERT_EQ(g_shown.size(), c.bRefused ? 2u : 0u);
        for (const Shown &shown : g_shown)
            EXPECT_EQ(shown.text, "Invalid AdSense Ad Unit ID.");
        EXPECT_EQ(page.m_edits[AD_ID_AD_UNIT], c.szEdit) << "the edit keeps what was typed";
        TemplateHistory &history = page.m_recorder.GetHistory();
        // An undo step is expected only when the stored ID ended up different from the starting
        // one.
        const bool bChanged = strcmp(c.szAfter, kAdUnit) != 0;
        ASSERT_EQ(history.CanUndo(), bChanged);
        if (bChanged) {
            EXPECT_STREQ(history.GetUndoLabel(), "Change Ad Unit ID");
            history.Undo(page.m_template);
            EXPECT_STREQ(page.m_template.GetAdSense()->GetInfo()->szAdUnitID, kAdUnit);
        }
    }
}

TEST_F(AdIdEditsTest, ATakenOverIdMarksTheTemplateModified)
{
    // The empty channel ID passes, and SetModified on the page marks the template.
    m_page.m_edits[AD_ID_CHANNEL] = "";
    m_edits.OnExit(AD_ID_CHANNEL);
    EXPECT_TRUE(m_page.m_template.IsModified());
}

TEST_F(AdIdEditsTest, ARefusalsMessageRunsNoSecondCheck)
{
    m_page.m_edits[AD_ID_PUBLISHER] = "bad";
    m_page.m_edits[AD_ID_CHANNEL] = "bad";
    // The hook is a captureless lambda converted to a plain function pointer, so it reaches the
    // edits through this static.
    static AdIdEdits *s_pEdits;
    s_pEdits = &m_edits;
    // While the message box is open the focus moves and a save is asked for, once.
    g_duringMessage = [] {
        g_duringMessage = nullptr;
        s_pEdits->OnExit(AD_ID_CHANNEL);
        s_pEdits->CommitPending();
    };
    m_edits.OnExit(AD_ID_PUBLISHER);
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0].text, "Invalid AdSense Publisher ID.");

    // Once the message has gone, the next check runs again.
    g_duringMessage = nullptr;
    m_edits.OnExit(AD_ID_CHANNEL);
    ASSERT_EQ(g_shown.size(), 2u);
    EXPECT_EQ(g_shown[1].text, "Invalid AdSense Channel ID.");
}

TEST_F(AdIdEditsTest, WithoutATemplateOrAFieldNothingIsChecked)
{
    m_page.m_edits[AD_ID_PUBLISHER] = "bad";
    // A field value out of range and a null template must both return without a check, so no
    // message appears.
    m_edits.OnExit(static_cast<AdIdField>(AD_ID_FIELD_COUNT));
    m_page.m_pTemplate = nullptr;
    m_edits.OnExit(AD_ID_PUBLISHER);
    m_edits.CommitPending();
    m_edits.Show();
    EXPECT_TRUE(g_shown.empty());
}
