/*
 * Carries out the template file commands for a host window, all on the host's one template. When
 * the template comes to match a file, the command clears the undo history, removes the recovery
 * copy and has the host refresh its views. QuerySaveChanges is the question asked before a
 * modified template is replaced; OpenChosen asks it itself, while NewTemplate and OpenTemplate do
 * not ask. SaveTemplate sends an unnamed template to SaveTemplateAs, and both end in
 * WriteTemplate. WriteTemplate is where the writing, the error messages and the marking of the
 * history as saved happen.
 */
#include "main/FileCommands.h"

#include <string.h>
#include <string>

#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/Pictra.h"
#include "AppSettings.h"
#include "dialog/Prompts.h"
#include "main/BusyProgress.h"
#include "main/ChangeRecorder.h"
#include "main/RecoveryKeeper.h"
#include "misc/WinUtil.h"

namespace {

// A template is unnamed while its file is called noname, in any case and any folder.
bool IsUnnamed(const char *szPath)
{
    char szName[MAX_PATH];
    GetFileBaseName(szPath, szName, sizeof(szName));
    return _stricmp(szName, "noname") == 0;
}

// The dialogs keep a pointer to the text: hold it in a named string while they run.
std::string OutputFolder()
{
    return std::string(GetProgramFolder()) + "Output";
}

}  // namespace

bool FileCommands::QuerySaveChanges(SaveBefore before)
{
    // Text typed into the ID edits and not yet checked is taken over first, so it is part of the
    // template the question is about.
    m_pHost->CommitPendingIds();
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    // No template, or nothing changed: the caller may go on without a question.
    if (!pTemplate || !pTemplate->IsModified())
        return true;
    // Exit is the question for any value other than the two named ones.
    const char *szQuestion =
        before == SaveBefore::NewTemplate
            ? "The AdSense Template File \"%s\" was modified, do you want to save it before "
              "creating a new template?"
        : before == SaveBefore::OpenTemplate
            ? "The AdSense Template File \"%s\" was modified, do you want to save it before "
              "opening another template?"
            : "The AdSense Template File \"%s\" was modified, do you want to save it before "
              "exit?";
    const int nAnswer =
        prompts::MessageF(m_pHost->GetOwnerWindow(), "Confirmation",
                          MB_YESNOCANCEL | MB_ICONQUESTION, szQuestion, pTemplate->GetFilePath());
    // No: the changes are dropped and the calling command goes on.
    if (nAnswer == IDNO)
        return true;
    // Anything but Yes or No, such as Cancel, stops the calling command.
    if (nAnswer != IDYES)
        return false;
    // Going on after a cancelled or failed save would lose the changes.
    return SaveTemplate() && !pTemplate->IsModified();
}

void FileCommands::NewTemplate()
{
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    pTemplate->New();
    // The undo steps and the recovery copy belong to the template that was just reset, so both go.
    m_pChanges->GetHistory().Clear();
    m_pRecovery->Remove();
    // The options' IDs go to every new ad unit, as long as they pass their rules.
    AdSenseInfo *pInfo = pTemplate->GetAdSense()->GetInfo();
    if (IsValidPubID(m_pSettings->PubID))
        CopyText(pInfo->szPubID, m_pSettings->PubID);
    if (IsValidChannelID(m_pSettings->ChannelID))
        CopyText(pInfo->szChannelID, m_pSettings->ChannelID);
    m_pHost->FillObjectList();
    m_pHost->RefreshViews();
    m_pHost->ShowAdColors();
}

bool FileCommands::OpenTemplate(const char *szPath)
{
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    bool bOpened;
    {
        // The inner block ends the BusyProgress before the error message or the refresh.
        BusyProgress busy(m_pHost->GetStatusBar(), "Opening template");
        bOpened = pTemplate->Open(szPath, &busy);
    }
    // A failed open leaves the undo history and the recovery copy as they were.
    if (!bOpened) {
        prompts::Error(m_pHost->GetOwnerWindow(), "Invalid Ornamo template file!");
        return false;
    }
    m_pChanges->GetHistory().Clear();
    m_pRecovery->Remove();
    // The recent list gets the path as the template reports it after Open, not szPath itself.
    m_pHost->NoteRecentFile(pTemplate->GetFilePath());
    m_pHost->RefreshViews();
    m_pHost->FillObjectList();
    m_pHost->ShowAdColors();
    return true;
}

bool FileCommands::OpenChosen()
{
    // Cancel at the question ends the command before any dialog shows.
    if (!QuerySaveChanges(SaveBefore::OpenTemplate))
        return false;
    const std::string folder = OutputFolder();
    prompts::FileDialog dialog(m_pHost->GetOwnerWindow(),
                               "Ornamo Template (*.atp)|*.atp|All Files(*.*)|*.*", folder.c_str(),
                               "Open Ornamo Template");
    // A dialog closed without a choice answers false, as a failed open does.
    return dialog.RunOpen() && OpenTemplate(dialog.GetPath());
}

bool FileCommands::SaveTemplate()
{
    // An unnamed template has no file of its own to write to, so it goes through the save dialog.
    if (IsUnnamed(m_pHost->GetTemplate()->GetFilePath()))
        return SaveTemplateAs();
    // Null: WriteTemplate saves to the template's current path.
    return WriteTemplate(nullptr);
}

bool FileCommands::SaveTemplateAs()
{
    const std::string folder = OutputFolder();
    prompts::FileDialog dialog(m_pHost->GetOwnerWindow(),
                               "AdSense Template File (*.atp)|*.atp|All Files(*.*)|*.*",
                               folder.c_str(), "Save Ornamo Template");
    dialog.SetDefaultExt("atp");
    // A cancelled dialog writes nothing and answers false, which makes QuerySaveChanges stop the
    // calling command.
    if (!dialog.RunSave())
        return false;
    const bool bWritten = WriteTemplate(dialog.GetPath());
    m_pHost->RefreshViews();
    return bWritten;
}

bool FileCommands::WriteTemplate(const char *szPath)
{
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    // An empty string counts as no path, so the template is saved to its own file.
    const bool bNewPath = szPath && *szPath;
    // The target is copied: a failed SaveAs leaves the template's own path as it was.
    std::string target = bNewPath ? szPath : pTemplate->GetFilePath();
    bool bWritten;
    {
        BusyProgress busy(m_pHost->GetStatusBar(), "Saving template");
        bWritten = bNewPath ? pTemplate->SaveAs(szPath, &busy) : pTemplate->Save(&busy);
    }
    if (bWritten) {
        // Only a successful write marks the history saved and removes the recovery copy; after a
        // failure both stay, so the unsaved work can still be recovered.
        m_pChanges->GetHistory().MarkSaved();
        m_pRecovery->Remove();
        m_pHost->NoteRecentFile(pTemplate->GetFilePath());
    } else if (const Pictra *pLost = pTemplate->FindLostPicture()) {
        // The file was not touched: the picture's copy went missing, and a file without the
        // picture would lose it for good.
        const std::string text = std::string("The picture \"") + pLost->GetName() + "\" (" +
                                 pLost->m_szFile +
                                 ") can no longer be read, so the AdSense Template File \"" +
                                 target + "\" was not saved.";
        prompts::Message(m_pHost->GetOwnerWindow(), text.c_str(), "Error", MB_OK | MB_ICONERROR);
    } else {
        prompts::MessageF(m_pHost->GetOwnerWindow(), "Error", MB_OK | MB_ICONERROR,
                          "The AdSense Template File \"%s\" could not be saved.", target.c_str());
    }
    // The views are refreshed after a success and after a failure alike.
    m_pHost->RefreshViews();
    return bWritten;
}
