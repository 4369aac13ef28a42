#pragma once
#include <windows.h>

#include <string>

#include "RecentFiles.h"

// The recent templates of the File menu: the list the settings keep, shown between the
// last separator pair above Exit, and the check that a chosen file is still there.
class RecentMenu {
public:
    // How the shell hears of a template; tests listen in.
    using AnnounceFn = void (*)(const char *szPath);
    explicit RecentMenu(AnnounceFn pfnAnnounce = AnnounceToShell) : m_pfnAnnounce(pfnAnnounce) {}

    RecentFiles &Files() { return m_files; }
    // An open or a save of szPath: it goes to the top of the list. The shell hears of it only
    // when the list changed: telling it again of the file already at the top costs an open
    // or save tens of milliseconds and changes nothing there.
    void Note(const char *szPath);
    // The File menu hMenu shows the list, above its last item (Exit), with a separator of
    // its own; an empty list shows nothing.
    void Update(HMENU hMenu) const;
    // The path of entry nIndex when its file still exists. A file that has gone leaves the
    // list with a message owned by hOwner, and the answer is empty.
    std::string PathToOpen(size_t nIndex, HWND hOwner);

    // The shell's own list of recent documents (SHAddToRecentDocs).
    static void AnnounceToShell(const char *szPath);

private:
    AnnounceFn m_pfnAnnounce;
    RecentFiles m_files;
};
