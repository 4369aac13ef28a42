/*
 * Wraps one RecoveryFile created by Start; until then, every call returns without effect and Offer
 * answers false. OnTick and WriteNow write the copy only for a modified template. OnTick also
 * removes the copy once the template is unmodified. OnWindowDestroyed removes the copy unless
 * SetKeepAtEnd asked to keep it.
 */
#include "main/RecoveryKeeper.h"

#include "AdTemplate/AdSenseTemplate.h"
#include "RecoveryFile.h"
#include "dialog/Prompts.h"

RecoveryKeeper::RecoveryKeeper() = default;
RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::Start(const char *szFolder)
{
    m_pFile.reset(new RecoveryFile(szFolder));
}

void RecoveryKeeper::OnTick(AdSenseTemplate *pTemplate, bool bDragging)
{
    // During a drag, the copy is neither written nor removed; a later tick catches up.
    if (!m_pFile || !pTemplate || bDragging)
        return;
    if (pTemplate->IsModified())
        m_pFile->Write(*pTemplate);
    else
        m_pFile->Remove();
}

void RecoveryKeeper::WriteNow(AdSenseTemplate *pTemplate)
{
    if (m_pFile && pTemplate && pTemplate->IsModified())
        m_pFile->Write(*pTemplate);
}

void RecoveryKeeper::Remove()
{
    if (m_pFile)
        m_pFile->Remove();
}

void RecoveryKeeper::OnWindowDestroyed()
{
    if (!m_bKeepAtEnd)
        Remove();
}

bool RecoveryKeeper::Offer(HWND hOwner, AdSenseTemplate *pTemplate)
{
    RecoveryFile::Orphan orphan;
    if (!m_pFile || !m_pFile->FindOrphan(&orphan))
        return false;
    const int nAnswer = prompts::MessageF(
        hOwner, "Confirmation", MB_YESNO | MB_ICONQUESTION,
        "Ornamo was not closed properly. Do you want to restore the template \"%s\"?",
        orphan.originalPath.c_str());
    bool bRestored = false;
    // Only Yes tries to restore. No and a failed restore both answer false.
    if (nAnswer == IDYES) {
        bRestored = RecoveryFile::Restore(orphan, *pTemplate);
        if (!bRestored)
            prompts::Error(hOwner, "Invalid Ornamo template file!");
    }
    // Restored, refused or declined, the copy has served: this run writes its own.
    RecoveryFile::Discard(orphan);
    return bRestored;
}
