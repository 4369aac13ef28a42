/*
 * Carries out the edit page's commands on the host's template: inserting, deleting and editing
 * objects through each kind's property dialog, and exporting the template's picture. Each kind's
 * dialog is made on first use and kept in a map. A count of running dialogs makes a request to
 * drop them wait until no modal loop uses one. Every change runs inside a ChangeScope committed
 * with a label such as "Insert" plus the name, after which the host refreshes its views and
 * refills the object list.
 */
#include "main/EditCommands.h"

#include <memory>
#include <string>

#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "KindDialogs.h"
#include "TemplateHost.h"
#include "TemplatePicture.h"
#include "TfmExportImage.h"
#include "dialog/ObjectDialog.h"
#include "dialog/Prompts.h"
#include "main/BusyProgress.h"

AdObj *EditCommands::NewPlacedObject(int nType)
{
    const AdKind *pKind = FindKind(nType);
    if (!pKind || !pKind->pfnPlaceOnInsert)
        return nullptr;
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    // Without an ad unit, the kind places the object against an empty rectangle; the caller owns
    // the new object.
    const RECT rcAd = pTemplate->GetAdSense() ? *pTemplate->GetAdSense()->GetPos() : RECT{};
    AdObj *pObj = pKind->pfnNew();
    pKind->pfnPlaceOnInsert(pObj, rcAd);
    pObj->SetName(pTemplate->MakeName(nType));
    return pObj;
}

EditCommands::EditCommands(TemplateHost *pHost) : m_pHost(pHost)
{
}

EditCommands::~EditCommands() = default;

ObjectDialog *EditCommands::PropertyDialogOf(int nType)
{
    // operator[] adds an empty entry for a type not seen before; when no dialog can be made, the
    // entry stays empty and is tried again on the next use.
    std::unique_ptr<ObjectDialog> &kept = m_propertyDialogs[nType];
    if (!kept)
        kept.reset(NewPropertyDialog(nType, m_pHost));
    // A command arriving from outside while the kind's dialog runs (no person can click the
    // disabled window) must not hand that dialog a second object.
    return kept && !kept->IsRunning() ? kept.get() : nullptr;
}

void EditCommands::ForgetPropertyDialogs()
{
    // A running dialog is on the stack of its own modal loop: it goes once that ends.
    if (m_nRunning > 0) {
        // Clearing now would destroy a dialog inside its own ShowModal, so the flag asks
        // RunPropertyDialog to clear once the count is back to zero.
        m_bForgetWhenIdle = true;
        return;
    }
    m_bForgetWhenIdle = false;
    m_propertyDialogs.clear();
}

int EditCommands::RunPropertyDialog(AdObj *pObj, bool *pbChanged)
{
    // Every early exit reports no change and IDCANCEL: no dialog for the kind, a failed Create, or
    // an object the dialog refuses.
    if (pbChanged)
        *pbChanged = false;
    ObjectDialog *pDialog = PropertyDialogOf(pObj->GetType());
    if (!pDialog || !pDialog->Create(m_pHost->GetOwnerWindow()) || !pDialog->SetObject(pObj))
        return IDCANCEL;
    ++m_nRunning;
    const int nResult = pDialog->ShowModal();
    --m_nRunning;
    if (pbChanged)
        *pbChanged = nResult == IDOK && pDialog->IsChanged();
    // The object is released before a deferred ForgetPropertyDialogs can destroy the dialog.
    pDialog->ReleaseObject();
    if (m_bForgetWhenIdle)
        ForgetPropertyDialogs();
    return nResult;
}

bool EditCommands::InsertObject(int nType)
{
    // The unique_ptr frees the object if the dialog is cancelled or Add refuses it; the
    // ChangeScope opens only after OK, so a cancel records nothing.
    std::unique_ptr<AdObj> pObj(NewPlacedObject(nType));
    if (!pObj)
        return false;
    if (RunPropertyDialog(pObj.get()) != IDOK)
        return false;
    ChangeScope change(m_pHost);
    if (!m_pHost->GetTemplate()->Add(pObj.get()))
        return false;
    const std::string label = std::string("Insert ") + pObj->GetName();
    pObj.release();  // the template owns it now
    change.Commit(label);
    m_pHost->RefreshViews();
    m_pHost->FillObjectList();
    return true;
}

bool EditCommands::DeleteCurrent()
{
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    AdObj *pObj = pTemplate->GetCurrent();
    if (!pObj)
        return false;
    HWND hOwner = m_pHost->GetOwnerWindow();
    if (pObj == pTemplate->GetAdSense()) {
        prompts::Error(hOwner, "The AdSense object can not be deleted.");
        return false;
    }
    // Only Yes deletes; No and Cancel both leave the object.
    if (prompts::Message(hOwner, "Are you sure to delete this object?", "Confirm",
                         MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return false;
    ChangeScope change(m_pHost);
    const std::string label = std::string("Delete ") + pObj->GetName();
    pTemplate->Delete(pObj);
    change.Commit(label);
    m_pHost->RefreshViews();
    m_pHost->FillObjectList();
    return true;
}

bool EditCommands::EditCurrent()
{
    AdObj *pObj = m_pHost->GetTemplate()->GetCurrent();
    if (!pObj)
        return false;
    // The dialog writes into the object on OK: the state before is taken before it runs.
    ChangeScope change(m_pHost, pObj);
    // The place on screen is taken before the dialog so the refresh can repaint where the object
    // was as well as where it is; null when it was not known.
    RECT rcWasShown;
    const bool bWasShownKnown = m_pHost->GetShownPlace(*pObj, &rcWasShown);
    bool bChanged = false;
    const bool bOk = RunPropertyDialog(pObj, &bChanged) == IDOK;
    // Only a confirmed dialog that changed the object is recorded; OK without a change still
    // returns true.
    if (bChanged) {
        change.Commit(std::string("Change ") + pObj->GetName());
        m_pHost->SetModified(true, false);
        RebuildAfterDetails(pObj);
        // The dialog changed this object alone.
        m_pHost->RefreshViewsAfterEditOf(*pObj, bWasShownKnown ? &rcWasShown : nullptr);
    }
    // A dialog may have renamed the object.
    m_pHost->FillObjectList();
    return bOk;
}

bool EditCommands::ExportTemplateImage()
{
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    // Opened before the dialog, which can change the margins; it is committed only when they
    // changed, and the picture is written either way.
    ChangeScope change(m_pHost);
    TfmExportImage dialog;
    if (!dialog.Create(m_pHost->GetOwnerWindow()) || !dialog.SetTemplate(pTemplate) ||
        dialog.ShowModal() != IDOK)
        return false;
    // The margins are part of the template file and of the page code's table size.
    if (dialog.MarginsChanged()) {
        change.Commit("Change Margins");
        m_pHost->SetModified(true, false);
        m_pHost->RefreshViews();
    }
    // The inner block ends the busy progress before any error box appears.
    bool bWritten;
    {
        BusyProgress busy(m_pHost->GetStatusBar(), "Exporting template image");
        bWritten =
            WriteTemplatePicture(pTemplate, dialog.GetFileName(), dialog.GetQuality(), &busy);
    }
    if (bWritten)
        return true;
    prompts::MessageF(m_pHost->GetOwnerWindow(), "Error", MB_OK | MB_ICONERROR,
                      "The template image could not be written to \"%s\".", dialog.GetFileName());
    return false;
}
