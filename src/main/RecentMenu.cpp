/*
 * Joins the RecentFiles list to the File menu and to the shell. Note moves a path to the top, and
 * calls the announce function only when that path was not already first (compared
 * case-insensitively). Update rebuilds the menu entries from the list. PathToOpen drops an entry
 * whose file is gone before answering.
 */
#include "main/RecentMenu.h"

#include <shlobj.h>

#include "dialog/Prompts.h"
#include "resource.h"

void RecentMenu::Note(const char *szPath)
{
    if (!szPath || !*szPath)
        return;
    const char *szTop = m_files.Get(0);
    // Checked before Add moves szPath to the top, so opening the file already on top is recognised
    // as a repeat.
    const bool bAtTop = szTop && _stricmp(szTop, szPath) == 0;
    m_files.Add(szPath);
    if (!bAtTop && m_pfnAnnounce)
        m_pfnAnnounce(szPath);
}

void RecentMenu::AnnounceToShell(const char *szPath)
{
    SHAddToRecentDocs(SHARD_PATHA, szPath);
}

void RecentMenu::Update(HMENU hMenu) const
{
    for (UINT nId = IDM_FILE_RECENT; nId < IDM_FILE_RECENT + RecentFiles::MaxFiles; ++nId)
        DeleteMenu(hMenu, nId, MF_BYCOMMAND);
    // The list has its own separator above Exit; it goes with the list.
    int nExit = GetMenuItemCount(hMenu) - 1;
    // Two separators (id 0) just above Exit mean the list's own separator is still there from the
    // last Update, now that the old entries are deleted. It is removed so that repeated Updates do
    // not stack separators.
    if (nExit >= 2 && GetMenuItemID(hMenu, nExit - 1) == 0 &&
        GetMenuItemID(hMenu, nExit - 2) == 0) {
        DeleteMenu(hMenu, nExit - 1, MF_BYPOSITION);
        --nExit;
    }
    if (m_files.GetCount() == 0)
        return;
    // Each entry is inserted before the separator just added. With two files the end of the menu
    // reads: separator, file 0, file 1, separator, Exit.
    InsertMenuA(hMenu, nExit, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    for (size_t i = 0; i < m_files.GetCount(); ++i)
        InsertMenuA(hMenu, static_cast<UINT>(nExit + i), MF_BYPOSITION | MF_STRING,
                    IDM_FILE_RECENT + i, RecentFiles::MenuCaption(i, m_files.Get(i)).c_str());
}

std::string RecentMenu::PathToOpen(size_t nIndex, HWND hOwner)
{
    const char *szPath = m_files.Get(nIndex);
    if (!szPath)
        return std::string();
    const std::string path = szPath;
    // A file whose attributes cannot be read is treated the same as a missing one.
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        m_files.Remove(path.c_str());
        prompts::MessageF(hOwner, "Error", MB_OK | MB_ICONERROR,
                          "The AdSense Template File \"%s\" no longer exists and was removed "
                          "from the list.",
                          path.c_str());
        return std::string();
    }
    return path;
}
