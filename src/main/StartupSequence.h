#pragma once
#include <string>

// What the start-up sequence asks of the main window: the window in the program, a fake
// that notes the order of the calls in tests.
class StartupSteps {
public:
    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;
    // Offers the copy an ended run left; true when it was restored into the template.
    virtual bool OfferRecovery() = 0;
    virtual bool OpenTemplate(const char *szPath) = 0;
    virtual void NewTemplate() = 0;
    // Whether the settings ask for the wizard at start-up.
    virtual bool WantsWizard() = 0;
    // Runs the wizard to its end; true when it ended with OK and a file to open, whose
    // path is then *pPath.
    virtual bool RunWizard(std::string *pPath) = 0;
    // Asks the window to close once the current message has been handled.
    virtual void PostClose() = 0;

protected:
    ~StartupSteps() = default;
};

// From a created window to its first template: the window is on screen for one tick of the
// start-up timer, and at the second the choice runs: a recovery copy a run left behind, the
// template of the command line, the wizard when the settings ask for it, or a new template.
// A close asked for before the choice is granted at once; one asked for while it runs (the
// wizard is modal) is made once it has ended.
class StartupSequence {
public:
    explicit StartupSequence(StartupSteps *pSteps) : m_pSteps(pSteps) {}

    // A window being created has not started.
    void Reset() { m_bStarted = false; }
    // Switches the timer on, once. A template path is opened in place of the choice.
    void Start(const std::string &startupTemplate);
    bool IsStarted() const { return m_bStarted; }
    // A tick of the start-up timer.
    void OnTick();
    // The choice itself, whatever the timer.
    void RunChoice();
    // A close that comes before the first template: true when it may be made now.
    bool AllowsClose();

private:
    // The tick that runs the choice.
    static const int kChoiceTick = 2;

    StartupSteps *m_pSteps;
    bool m_bStarted = false;
    // Ticks seen so far; kept per window, not per program.
    int m_nTicks = 0;
    std::string m_startupTemplate;
    bool m_bCloseAfterStartup = false;
};
