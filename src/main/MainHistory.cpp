// Undo and redo of the template's changes, and opening a recent template.
#include "main/TfmMain.h"

#include <string>

#include "AdTemplate/AdSenseTemplate.h"

void TfmMain::miEditUndoClick()
{
    CommitPendingIds();
    // Pending IDs are committed first, so the history steps from a state that already holds them.
    if (GetHistory().Undo(*FTemplate))
        ShowRestoredState();
}

void TfmMain::miEditRedoClick()
{
    CommitPendingIds();
    if (GetHistory().Redo(*FTemplate))
        ShowRestoredState();
}

// After undo or redo the set of objects may differ, so the object list is rebuilt before the views
// and colours are shown again.
void TfmMain::ShowRestoredState()
{
    FillObjectList();
    RefreshViews();
    ShowAdColors();
}

void TfmMain::OpenRecentFile(size_t nIndex)
{
    // An empty path means there is nothing to open, and the save question is then not asked.
    const std::string path = m_recent.PathToOpen(nIndex, m_hWnd);
    if (!path.empty() && m_files.QuerySaveChanges(FileCommands::SaveBefore::OpenTemplate))
        OpenTemplate(path.c_str());
}
