/*
 * Makes the uniquely named new file that a replacing save writes into, placed in the target's
 * folder, and sweeps that folder for such files left behind. A name is a three-letter prefix, four
 * hex digits and ".tmp". Create first runs ClearDead, then tries names from a start point taken
 * from the tick count and the process id until CreateFileA makes one that did not exist before.
 */
#include "misc/ReplacementFile.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace replacement {

namespace {

// The prefixes of the template files and of the page code files.
const char *const kPrefixes[] = {"atp", "orn"};

bool IsReplacementName(const char *szName, const char *szPrefix)
{
    // 11 is the 3-letter prefix plus 4 hex digits plus ".tmp".
    if (strlen(szName) != 11 || _strnicmp(szName, szPrefix, 3) != 0 ||
        _stricmp(szName + 7, ".tmp") != 0)
        return false;
    for (int i = 3; i < 7; i++) {
        if (!isxdigit(static_cast<unsigned char>(szName[i])))
            return false;
    }
    return true;
}

}  // namespace

bool FolderOf(const char *szPath, char (&szFolder)[MAX_PATH])
{
    if (!szPath || strlen(szPath) >= MAX_PATH)
        return false;
    // The length check above keeps this copy within MAX_PATH.
    strcpy(szFolder, szPath);
    char *pSep = strrchr(szFolder, '\\');
    char *pSlash = strrchr(szFolder, '/');
    // Whichever separator comes last wins, so paths with either slash work.
    if (pSlash && (!pSep || pSlash > pSep))
        pSep = pSlash;
    if (pSep)
        pSep[1] = '\0';  // keeps the separator, so "C:\x.atp" stays on the root of C:
    else
        strcpy(szFolder, ".\\");
    return true;
}

void ClearDead(const char *szFolder)
{
    for (const char *szPrefix : kPrefixes) {
        char szPattern[MAX_PATH];
        // A pattern too long for the buffer ends the sweep for the remaining prefixes as well.
        if (snprintf(szPattern, sizeof(szPattern), "%s%s????.tmp", szFolder, szPrefix) >=
            (int)sizeof(szPattern))
            return;
        WIN32_FIND_DATAA fd;
        HANDLE hFind = FindFirstFileA(szPattern, &fd);
        if (hFind == INVALID_HANDLE_VALUE)
            continue;
        do {
            char szFile[MAX_PATH];
            // A save under way holds its file without sharing: the delete fails on it.
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                IsReplacementName(fd.cFileName, szPrefix) &&
                snprintf(szFile, sizeof(szFile), "%s%s", szFolder, fd.cFileName) <
                    (int)sizeof(szFile))
                DeleteFileA(szFile);
        } while (FindNextFileA(hFind, &fd));
        FindClose(hFind);
    }
}

HANDLE Create(const char *szTarget, const char *szPrefix, char (&szTemp)[MAX_PATH])
{
    // Emptied first, so every failure leaves szTemp empty.
    szTemp[0] = '\0';
    char szFolder[MAX_PATH];
    if (!FolderOf(szTarget, szFolder))
        return INVALID_HANDLE_VALUE;
    ClearDead(szFolder);
    // Made and held in one step, so no other program ever sees the name unheld.
    const unsigned nStart = (GetTickCount() ^ GetCurrentProcessId()) & 0xFFFF;
    for (unsigned i = 0; i < 0x10000; i++) {
        char szName[MAX_PATH];
        const unsigned nUnique = (nStart + i) & 0xFFFF;
        if (snprintf(szName, sizeof(szName), "%s%s%04X.tmp", szFolder, szPrefix, nUnique) >=
            (int)sizeof(szName))
            return INVALID_HANDLE_VALUE;
        // CREATE_NEW fails on an existing name, so two saves never share a file.
        HANDLE hFile = CreateFileA(szName, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
        if (hFile != INVALID_HANDLE_VALUE) {
            strcpy(szTemp, szName);
            return hFile;
        }
        const DWORD dwErr = GetLastError();
        // Any other error, such as a denied or missing folder, ends the search at once.
        if (dwErr != ERROR_FILE_EXISTS && dwErr != ERROR_ALREADY_EXISTS &&
            dwErr != ERROR_SHARING_VIOLATION)
            return INVALID_HANDLE_VALUE;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace replacement
