// Enter and Escape in the options dialog, the wizard and the about box, pressed where the
// dialog manager sees them: Enter presses the default button (or the focused one), Escape
// closes as Cancel does.
#include <gtest/gtest.h>
#include <string.h>
#include <functional>
#include <memory>
#include <vector>

#include "AppSettings.h"
#include "DialogDriver.h"
#include "ShellFakes.h"
#include "TfmAbout.h"
#include "TfmOption.h"
#include "TfmWizard.h"
#include "resource.h"

using namespace driver;

namespace {

class DialogKeys : public shellfakes::Installed {
protected:
    void SetUp() override
    {
        shellfakes::Installed::SetUp();
        memset(&m_settings, 0, sizeof(m_settings));
        strcpy(m_settings.PubID, "pub-0000000000000001");
        m_settings.Startup = true;
    }
    AppSettings m_settings = {};
};

}  // namespace

TEST_F(DialogKeys, EnterPressesTheDefaultButtonAndEscapeCloses)
{
    // After the keys, the script presses the button the key must not have pressed (or
    // closes), so the result tells which one ended the dialog.
    struct Case {
        const char *szWhat;
        std::function<std::unique_ptr<DialogBase>(AppSettings *)> make;
        int nFocusId;  // 0: where the dialog puts it
        UINT nKey;
        std::vector<int> then;
        int nResult;
    };
    auto option = [](AppSettings *p) { return std::make_unique<TfmOption>(p); };
    auto wizard = [](AppSettings *p) { return std::make_unique<TfmWizard>(p); };
    auto about = [](AppSettings *) { return std::make_unique<TfmAbout>(); };
    const Case cases[] = {
        {"options, Enter at the start", option, 0, VK_RETURN, {IDC_OPTION_CANCEL}, IDOK},
        {"options, Enter in the channel ID",
         option,
         IDC_OPTION_CHANNELID,
         VK_RETURN,
         {IDC_OPTION_CANCEL},
         IDOK},
        {"options, Enter on the check box",
         option,
         IDC_OPTION_STARTUP,
         VK_RETURN,
         {IDC_OPTION_CANCEL},
         IDOK},
        {"options, Enter on Cancel",
         option,
         IDC_OPTION_CANCEL,
         VK_RETURN,
         {IDC_OPTION_OK},
         IDCANCEL},
        {"options, Escape", option, IDC_OPTION_PUBID, VK_ESCAPE, {IDC_OPTION_OK}, IDCANCEL},
        {"wizard, Enter at the start", wizard, 0, VK_RETURN, {WM_CLOSE}, IDOK},
        {"wizard, Enter on a choice", wizard, IDC_WIZARD_NEW, VK_RETURN, {WM_CLOSE}, IDOK},
        {"wizard, Enter on the check box", wizard, IDC_WIZARD_STARTUP, VK_RETURN, {WM_CLOSE}, IDOK},
        {"wizard, Escape", wizard, IDC_WIZARD_NEW, VK_ESCAPE, {IDC_WIZARD_OK}, IDCANCEL},
        {"about, Enter", about, 0, VK_RETURN, {WM_CLOSE}, IDOK},
        {"about, Escape", about, 0, VK_ESCAPE, {IDC_ABOUT_OK}, IDCANCEL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.szWhat);
        AppSettings before = m_settings;
        std::unique_ptr<DialogBase> pDialog = c.make(&m_settings);
        ASSERT_TRUE(pDialog->Create(nullptr));
        HWND hFocus = nullptr;
        EXPECT_EQ(RunKeys(*pDialog, c.nFocusId, {c.nKey}, c.then, &hFocus), c.nResult);
        ASSERT_TRUE(hFocus && IsChild(pDialog->GetHandle(), hFocus)) << "the keys had no target";
        EXPECT_TRUE(g_prompts.messages.empty());
        if (c.nResult == IDCANCEL) {
            EXPECT_EQ(memcmp(&before, &m_settings, sizeof(before)), 0);
        }
        if (auto *pWizard = dynamic_cast<TfmWizard *>(pDialog.get())) {
            EXPECT_EQ(pWizard->GetChoice(),
                      c.nResult == IDOK ? TfmWizard::CHOICE_NEW : TfmWizard::CHOICE_NONE);
        }
    }
}

TEST_F(DialogKeys, EnterInTheOptionsRunsTheChecksOfOk)
{
    // An invalid ID asks first; Cancel there keeps the dialog open with the focus on the ID.
    g_prompts.answers = {IDCANCEL};
    TfmOption dialog(&m_settings);
    ASSERT_TRUE(dialog.Create(nullptr));
    fields::SetText(dialog.GetHandle(), IDC_OPTION_CHANNELID, "12");
    EXPECT_EQ(RunKeys(dialog, IDC_OPTION_PUBID, {VK_RETURN}, {}), IDCANCEL);
    ASSERT_EQ(g_prompts.messages.size(), 1u);
    EXPECT_EQ(g_prompts.messages[0].text, "The channel ID is invalid, are you sure to continue?");
    EXPECT_STREQ(m_settings.ChannelID, "");
}
