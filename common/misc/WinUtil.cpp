/*
 * Small Windows helpers whose only shared state is two statics: the cached program folder and the
 * replaceable shell function behind ShellOpen. The text checks treat a null pointer as failure,
 * and the file helpers split large transfers into DWORD-sized pieces.
 */
#include "misc/WinUtil.h"
#include <shellapi.h>
#include <string.h>

const char *GetProgramFolder()
{
    // Filled on the first call and returned on every later one; an empty first character means it
    // is not yet computed.
    static char szFolder[MAX_PATH + 1];
    if (!szFolder[0]) {
        char szModule[MAX_PATH + 1] = {};
        DWORD nLength = GetModuleFileNameA(nullptr, szModule, MAX_PATH);
        // A path cut by the buffer has no trustworthy folder part.
        if (nLength == 0 || nLength >= MAX_PATH)
            szModule[0] = 0;
        // Whichever separator comes last ends the folder, so "C:\a/b.exe" keeps "C:\a/". When
        // there is no separator, including after a failed GetModuleFileNameA, ".\" stands for the
        // current folder.
        char *pSlash = strrchr(szModule, '\\');
        char *pForward = strrchr(szModule, '/');
        if (pForward && (!pSlash || pForward > pSlash))
            pSlash = pForward;
        if (pSlash)
            pSlash[1] = 0;
        else
            strcpy(szModule, ".\\");
        CopyText(szFolder, szModule);
    }
    return szFolder;
}

static bool AllDigits(const char *szText, size_t nLength)
{
    for (size_t i = 0; i < nLength; i++) {
        if (szText[i] < '0' || szText[i] > '9')
            return false;
    }
    return true;
}

bool IsValidPubID(const char *szText)
{
    // "pub-" and 16 digits make 20 characters, so a 21-character text fails on length before any
    // digit is read.
    return szText && strlen(szText) == 20 && strncmp(szText, "pub-", 4) == 0 &&
           AllDigits(szText + 4, 16);
}

// Empty, or exactly nDigits digits.
static bool IsEmptyOrDigits(const char *szText, size_t nDigits)
{
    if (!szText)
        return false;
    size_t nLength = strlen(szText);
    return nLength == 0 || (nLength == nDigits && AllDigits(szText, nDigits));
}

bool IsValidChannelID(const char *szText)
{
    return IsEmptyOrDigits(szText, 11);
}

bool IsValidAdUnitID(const char *szText)
{
    return IsEmptyOrDigits(szText, 10);
}

void GetFileBaseName(const char *szPath, char *szName, size_t nCapacity)
{
    if (!szName || nCapacity == 0)
        return;
    if (!szPath)
        szPath = "";
    const char *pStart = szPath;
    // The last backslash, slash or colon starts the name, and the last dot after it ends it:
    // "C:\dir\a.b.jpg" gives "a.b", and "D:name" gives "name".
    for (const char *p = szPath; *p; p++) {
        if (*p == '\\' || *p == '/' || *p == ':')
            pStart = p + 1;
    }
    const char *pDot = strrchr(pStart, '.');
    size_t nLength = pDot ? (size_t)(pDot - pStart) : strlen(pStart);
    // Cut to leave room for the terminator: capacity 4 turns "photo" into "pho".
    if (nLength >= nCapacity)
        nLength = nCapacity - 1;
    memcpy(szName, pStart, nLength);
    szName[nLength] = 0;
}

static ShellExecuteFn s_pfnShellExecute = ShellExecuteA;

ShellExecuteFn SetShellExecuteFunction(ShellExecuteFn pfn)
{
    ShellExecuteFn pfnOld = s_pfnShellExecute;
    s_pfnShellExecute = pfn ? pfn : ShellExecuteA;
    return pfnOld;
}

bool ShellOpen(const char *szTarget)
{
    if (!szTarget || !szTarget[0])
        return false;
    s_pfnShellExecute(nullptr, "open", szTarget, "", "", SW_SHOW);
    return true;
}

void CopyText(char *szDest, size_t nCapacity, const char *szSrc)
{
    if (!szDest || nCapacity == 0)
        return;
    // strnlen stops at capacity - 1, so a long source is never read past what fits; memmove lets
    // source and destination overlap.
    size_t nLength = szSrc ? strnlen(szSrc, nCapacity - 1) : 0;
    if (nLength)
        memmove(szDest, szSrc, nLength);
    szDest[nLength] = 0;
}

bool WriteAll(HANDLE hFile, const void *pData, size_t nSize)
{
    const char *p = static_cast<const char *>(pData);
    while (nSize > 0) {
        // Pieces of at most 256 MB keep each count within a DWORD.
        const DWORD nChunk = nSize > 0x10000000 ? 0x10000000 : static_cast<DWORD>(nSize);
        DWORD nWritten = 0;
        if (!WriteFile(hFile, p, nChunk, &nWritten, nullptr) || nWritten != nChunk)
            return false;
        p += nChunk;
        nSize -= nChunk;
    }
    return true;
}

bool ReadWholeFile(const char *szPath, std::string *pBytes)
{
    HANDLE hFile = szPath ? CreateFileA(szPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                          : INVALID_HANDLE_VALUE;
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size = {};
    DWORD nRead = 0;
    // The 0x7FFFFFFF limit keeps the size within the single ReadFile count; an empty file skips
    // ReadFile and succeeds with an empty string.
    bool bRead = GetFileSizeEx(hFile, &size) && size.QuadPart <= 0x7FFFFFFF;
    if (bRead) {
        pBytes->resize(static_cast<size_t>(size.QuadPart));
        bRead =
            size.QuadPart == 0 ||
            (ReadFile(hFile, &(*pBytes)[0], static_cast<DWORD>(size.QuadPart), &nRead, nullptr) &&
             nRead == static_cast<DWORD>(size.QuadPart));
    }
    CloseHandle(hFile);
    return bRead;
}

bool RegisterWindowClassOnce(const WNDCLASSEXA &wc)
{
    WNDCLASSEXA existing = {};
    existing.cbSize = sizeof(existing);
    // RegisterClassExA fails for a class that is already registered, so an existing class counts
    // as success.
    if (GetClassInfoExA(wc.hInstance, wc.lpszClassName, &existing))
        return true;
    return RegisterClassExA(&wc) != 0;
}
