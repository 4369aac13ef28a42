// Undo and redo of the template's changes, and opening a recent template.
#include "main/TfmMain.h"

#include <string>

#include "AdTemplate/AdSenseTemplate.h"

// The template's changes go to the recorder; the Edit menu and the views follow it.
void TfmMain::BeginChange()
{
    m_changes.Begin(FTemplate);
}
void TfmMain::CommitChange(const char *szLabel, const void *pMergeKey)
{
    m_changes.Commit(szLabel, pMergeKey);
}
void TfmMain::CancelChange()
{
    m_changes.Cancel();
}

void TfmMain::miEditUndoClick()
{
    CommitPendingIds();
    if (GetHistory().Undo(*FTemplate))
        ShowRestoredState();
}

void TfmMain::miEditRedoClick()
{
    CommitPendingIds();
    if (GetHistory().Redo(*FTemplate))
        ShowRestoredState();
}

void TfmMain::ShowRestoredState()
{
    FillObjectList();
    RefreshViews();
    ShowAdColors();
}

void TfmMain::OpenRecentFile(size_t nIndex)
{
    const std::string path = m_recent.PathToOpen(nIndex, m_hWnd);
    if (!path.empty() && m_files.QuerySaveChanges(FileCommands::SaveBefore::OpenTemplate))
        OpenTemplate(path.c_str());
}
