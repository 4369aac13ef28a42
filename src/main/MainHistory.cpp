// Undo and redo of the template's changes, the Edit menu that offers them, and opening a
// recent template.
#include "main/TfmMain.h"

#include <string>

#include "AdTemplate/AdSenseTemplate.h"
#include "resource.h"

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

void TfmMain::UpdateEditMenu(HMENU hMenu)
{
    struct Item {
        int nId;
        const char *szVerb;
        const char *szKey;
        const char *(TemplateHistory::*pfnLabel)() const;
    };
    static const Item kItems[] = {
        {IDM_EDIT_UNDO, "&Undo", "Ctrl+Z", &TemplateHistory::GetUndoLabel},
        {IDM_EDIT_REDO, "&Redo", "Ctrl+Y", &TemplateHistory::GetRedoLabel},
    };
    for (const Item &item : kItems) {
        const std::string label = (GetHistory().*item.pfnLabel)();
        std::string caption = item.szVerb;
        if (!label.empty())
            caption += " " + label;
        caption += std::string("\t") + item.szKey;
        ModifyMenuA(hMenu, item.nId, MF_BYCOMMAND | MF_STRING, item.nId, caption.c_str());
        EnableMenuItem(hMenu, item.nId, MF_BYCOMMAND | (label.empty() ? MF_GRAYED : MF_ENABLED));
    }
}

void TfmMain::OpenRecentFile(size_t nIndex)
{
    const std::string path = m_recent.PathToOpen(nIndex, m_hWnd);
    if (!path.empty() && m_files.QuerySaveChanges(FileCommands::SaveBefore::OpenTemplate))
        OpenTemplate(path.c_str());
}
