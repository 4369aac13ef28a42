#pragma once
#include <windows.h>

// "Write a new file, then put it in place of the old one": the new file lives beside its
// target, named <prefix>, four hexadecimal digits and ".tmp", and is held open without any
// sharing from the moment it is made until it is closed to be moved over the target. So a
// file of such a name that nobody holds is what a killed or crashed save left behind, and
// the next save into that folder deletes it, whatever its age; one that a running program
// is still writing refuses to be deleted.
namespace replacement {

// The folder part of a path, with its trailing separator (".\" for a bare name).
bool FolderOf(const char *szPath, char (&szFolder)[MAX_PATH]);

// Deletes the replacement files in szFolder (ending in a separator) that no one holds, of
// every prefix the program writes with.
void ClearDead(const char *szFolder);

// Clears the folder of dead replacement files, then makes a new one beside szTarget, open
// for writing and held. Its path goes to szTemp. INVALID_HANDLE_VALUE when the folder does
// not exist or takes no new file.
HANDLE Create(const char *szTarget, const char *szPrefix, char (&szTemp)[MAX_PATH]);

}  // namespace replacement
