// The start-up sequence without a window: the timer's ticks, the order of the choice
// (recovery copy, command line template, wizard, new template) and a close that comes
// before or while the choice runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/StartupSequence.h"

namespace {

// Notes every step the sequence takes, answering as a case says.
class FakeSteps : public StartupSteps {
public:
    // Each override appends a label to log. OfferRecovery, OpenTemplate and RunWizard answer from
    // the flags below. WantsWizard logs nothing, so the expected logs never show the question
    // itself.
    void StartTimer() override { log.push_back("StartTimer"); }
    void StopTimer() override { log.push_back("StopTimer"); }
    bool OfferRecovery() override
    {
        log.push_back("OfferRecovery");
        return bRecovered;
    }
    bool OpenTemplate(const char *szPath) override
    {
        log.push_back(std::string("Open ") + szPath);
        return bOpens;
    }
    void NewTemplate() override { log.push_back("New"); }
    bool WantsWizard() override { return bWizard; }
    // duringWizard runs before the answer, which lets a test act while the wizard is open. On
    // success the path is "chosen.atp", which then shows up as "Open chosen.atp".
    bool RunWizard(std::string *pPath) override
    {
        log.push_back("Wizard");
        if (duringWizard)
            duringWizard();
        if (!bWizardOpens)
            return false;
        *pPath = "chosen.atp";
        return true;
    }
    void PostClose() override { log.push_back("PostClose"); }

    std::vector<std::string> log;
    // Defaults: nothing to recover, every open succeeds, no wizard is wanted, and a wizard that
    // does run is cancelled.
    bool bRecovered = false, bOpens = true, bWizard = false, bWizardOpens = false;
    std::function<void()> duringWizard;
};

}  // namespace

TEST(StartupSequence, StartsOnceAndRunsTheChoiceAtTheSecondTickOnly)
{
    FakeSteps steps;
    StartupSequence startup(&steps);
    EXPECT_FALSE(startup.IsStarted());
    startup.Start("");
    // A second Start is ignored: the log keeps a single StartTimer, and this path is never opened.
    startup.Start("ignored.atp");
    EXPECT_TRUE(startup.IsStarted());
    EXPECT_EQ(steps.log, (std::vector<std::string>{"StartTimer"}));

    startup.OnTick();
    EXPECT_EQ(steps.log.size(), 1u) << "the first tick only arms the second";
    // The second tick stops the timer and then runs the choice. Nothing is recovered, the command
    // line is empty and no wizard is wanted, so the result is New.
    startup.OnTick();
    EXPECT_EQ(steps.log,
              (std::vector<std::string>{"StartTimer", "StopTimer", "OfferRecovery", "New"}));
    // A tick that was already queued runs nothing again.
    startup.OnTick();
    startup.OnTick();
    EXPECT_EQ(steps.log.size(), 4u);
}

TEST(StartupSequence, TheChoiceTakesTheFirstThatApplies)
{
    // Each case lists the steps RunChoice takes, and the first step that succeeds ends the choice.
    // For example, with bWizard true but "given.atp" opening, the wizard never runs. If that open
    // fails, New follows it.
    struct Case {
        const char *szName;
        bool bRecovered;
        const char *szCommandLine;
        bool bOpens;
        bool bWizard;
        bool bWizardOpens;
        std::vector<std::string> steps;
    } cases[] = {
        {"a restored copy is the template", true, "given.atp", true, true, true, {"OfferRecovery"}},
        {"the command line's template, no wizard",
         false,
         "given.atp",
         true,
         true,
         true,
         {"OfferRecovery", "Open given.atp"}},
        {"a command line template that will not open",
         false,
         "given.atp",
         false,
         true,
         true,
         {"OfferRecovery", "Open given.atp", "New"}},
        {"no wizard asked for", false, "", true, false, true, {"OfferRecovery", "New"}},
        {"the wizard's file",
         false,
         "",
         true,
         true,
         true,
         {"OfferRecovery", "Wizard", "Open chosen.atp"}},
        {"the wizard's file will not open",
         false,
         "",
         false,
         true,
         true,
         {"OfferRecovery", "Wizard", "Open chosen.atp", "New"}},
        {"the wizard cancelled or a new template chosen",
         false,
         "",
         true,
         true,
         false,
         {"OfferRecovery", "Wizard", "New"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.szName);
        FakeSteps steps;
        steps.bRecovered = c.bRecovered;
        steps.bOpens = c.bOpens;
        steps.bWizard = c.bWizard;
        steps.bWizardOpens = c.bWizardOpens;
        StartupSequence startup(&steps);
        startup.Start(c.szCommandLine);
        // Clearing the log drops the StartTimer from Start. RunChoice is then called directly,
        // without ticks, so the log holds only the choice's steps.
        steps.log.clear();
        startup.RunChoice();
        EXPECT_EQ(steps.log, c.steps);
    }
}

TEST(StartupSequence, ACloseBeforeTheChoiceIsMadeAtOnceAndStopsTheTimer)
{
    FakeSteps steps;
    StartupSequence startup(&steps);
    startup.Start("");
    startup.OnTick();
    steps.log.clear();
    // After one tick the choice has not run yet. The close is allowed at once, and the sequence
    // stops the timer itself, which is the only step logged.
    EXPECT_TRUE(startup.AllowsClose());
    EXPECT_EQ(steps.log, (std::vector<std::string>{"StopTimer"}));
}

TEST(StartupSequence, ACloseWhileTheWizardRunsWaitsForTheChoiceToEnd)
{
    FakeSteps steps;
    steps.bWizard = true;
    StartupSequence startup(&steps);
    bool bAllowed = true;
    // The lambda asks to close while the wizard is open, and the request is refused. Once the
    // choice ends (the wizard is cancelled, so New runs), the sequence posts the close itself,
    // which is why PostClose comes last.
    steps.duringWizard = [&] { bAllowed = startup.AllowsClose(); };
    startup.Start("");
    startup.OnTick();
    startup.OnTick();
    EXPECT_FALSE(bAllowed);
    EXPECT_EQ(steps.log, (std::vector<std::string>{"StartTimer", "StopTimer", "OfferRecovery",
                                                   "Wizard", "New", "PostClose"}));
}

TEST(StartupSequence, AResetWindowIsNotStarted)
{
    FakeSteps steps;
    StartupSequence startup(&steps);
    startup.Start("");
    // Reset puts a started sequence back to not started.
    startup.Reset();
    EXPECT_FALSE(startup.IsStarted());
}
