/*
 * Keeps the publisher, channel and ad unit ID edits in step with the template's ad unit. A table
 * with one rule per AdIdField, in enum order, pairs each field with its check, its refusal text,
 * the member of AdSenseInfo it writes and its undo-step label. TakeOver is the only path that
 * writes into the template; the other methods loop over it or guard it with m_bChecking.
 */
#include "main/AdIdEdits.h"

#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "TemplateHost.h"
#include "dialog/Prompts.h"
#include "misc/WinUtil.h"

namespace {

struct IdRule {
    bool (*pfnIsValid)(const char *);
    const char *szRefusal;
    // A pointer to a char-array member, read and written through ->* on the template's info.
    char (AdSenseInfo::*pField)[AD_ID_SIZE];
    const char *szStepLabel;
};

// Indexed by the AdIdField value, so the rows must stay in the enum's order.
const IdRule kIdRules[AD_ID_FIELD_COUNT] = {
    {IsValidPubID, "Invalid AdSense Publisher ID.", &AdSenseInfo::szPubID, "Change Publisher ID"},
    {IsValidChannelID, "Invalid AdSense Channel ID.", &AdSenseInfo::szChannelID,
     "Change Channel ID"},
    {IsValidAdUnitID, "Invalid AdSense Ad Unit ID.", &AdSenseInfo::szAdUnitID, "Change Ad Unit ID"},
};

}  // namespace

void AdIdEdits::Show()
{
    // Without a template the edits keep whatever they show.
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    if (!pTemplate)
        return;
    const AdSenseInfo *pInfo = pTemplate->GetAdSense()->GetInfo();
    for (int i = 0; i < AD_ID_FIELD_COUNT; ++i)
        m_pView->SetIdText(static_cast<AdIdField>(i), pInfo->*kIdRules[i].pField);
}

bool AdIdEdits::TakeOver(AdIdField field, bool bReportRefusal)
{
    const IdRule &rule = kIdRules[field];
    const std::string text = m_pView->GetIdText(field);
    // A reference into the template's own array: CopyText below writes straight into the stored
    // ID.
    char(&szStored)[AD_ID_SIZE] = m_pHost->GetTemplate()->GetAdSense()->GetInfo()->*rule.pField;
    // Unchanged text is neither checked nor recorded, so retyping the stored ID makes no undo
    // step.
    if (text == szStored)
        return true;
    if (!rule.pfnIsValid(text.c_str())) {
        if (bReportRefusal)
            prompts::Message(m_pHost->GetOwnerWindow(), rule.szRefusal, "Error",
                             MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // The IDs are stored in the template file: changing them is an edit.
    ChangeScope change(m_pHost);
    CopyText(szStored, text.c_str());
    // The step takes the rule's label, e.g. "Change Channel ID".
    change.Commit(rule.szStepLabel);
    m_pHost->SetModified(true, true);
    // The view hears of the change only after the template holds the new ID.
    m_pView->OnIdTakenOver();
    return true;
}

void AdIdEdits::TakeOverValid()
{
    for (int i = 0; i < AD_ID_FIELD_COUNT; ++i)
        TakeOver(static_cast<AdIdField>(i), false);
}

void AdIdEdits::CommitPending()
{
    if (m_bChecking || !m_pHost->GetTemplate())
        return;
    // Set around the whole loop, so a focus-leave that arrives while a refusal's box is up returns
    // at once.
    m_bChecking = true;
    for (int i = 0; i < AD_ID_FIELD_COUNT; ++i)
        TakeOver(static_cast<AdIdField>(i), true);
    m_bChecking = false;
}

void AdIdEdits::OnExit(AdIdField field)
{
    // A field outside 0 to 2 is ignored, which keeps the table index in range.
    if (m_bChecking || !m_pHost->GetTemplate() || field < 0 || field >= AD_ID_FIELD_COUNT)
        return;
    m_bChecking = true;
    TakeOver(field, true);
    m_bChecking = false;
}
