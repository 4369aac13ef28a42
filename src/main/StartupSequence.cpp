#include "main/StartupSequence.h"

void StartupSequence::Start(const std::string &startupTemplate)
{
    if (m_bStarted)
        return;
    m_bStarted = true;
    m_startupTemplate = startupTemplate;
    m_pSteps->StartTimer();
}

void StartupSequence::OnTick()
{
    // A tick already queued when the timer went off must not run the choice again.
    if (++m_nTicks != kChoiceTick)
        return;
    // Off before the wizard's modal loop, so that no tick can show it twice.
    m_pSteps->StopTimer();
    RunChoice();
    if (m_bCloseAfterStartup)
        m_pSteps->PostClose();
}

bool StartupSequence::AllowsClose()
{
    if (m_nTicks < kChoiceTick) {
        m_pSteps->StopTimer();
        return true;
    }
    m_bCloseAfterStartup = true;
    return false;
}

void StartupSequence::RunChoice()
{
    if (m_pSteps->OfferRecovery())
        return;
    // A template the user double-clicked is what they came for: no wizard in front of it.
    // One that will not open has been reported; a new template takes its place.
    if (!m_startupTemplate.empty()) {
        if (!m_pSteps->OpenTemplate(m_startupTemplate.c_str()))
            m_pSteps->NewTemplate();
        return;
    }
    // A wizard file that will not open leaves a new template, never the empty start state.
    std::string path;
    if (m_pSteps->WantsWizard() && m_pSteps->RunWizard(&path) &&
        m_pSteps->OpenTemplate(path.c_str()))
        return;
    m_pSteps->NewTemplate();
}
