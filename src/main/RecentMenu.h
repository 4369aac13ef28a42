#pragma once
#include <windows.h>

#include <string>

#include "RecentFiles.h"

// The recent templates of the File menu: the list the settings keep, shown between the
// last separator pair above Exit, and the check that a chosen file is still there.
class RecentMenu {
public:
    RecentFiles &Files() { return m_files; }
    // An open or a save of szPath: the list and the shell hear of it.
    void Note(const char *szPath);
    // The File menu hMenu shows the list, above its last item (Exit), with a separator of
    // its own; an empty list shows nothing.
    void Update(HMENU hMenu) const;
    // The path of entry nIndex when its file still exists. A file that has gone leaves the
    // list with a message owned by hOwner, and the answer is empty.
    std::string PathToOpen(size_t nIndex, HWND hOwner);

private:
    RecentFiles m_files;
};
