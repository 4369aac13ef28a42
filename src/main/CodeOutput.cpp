#include "main/CodeOutput.h"

#include <string.h>

#include "misc/ReplacementFile.h"
#include "misc/WinUtil.h"

namespace codeoutput {

WriteResult WriteFileReplacing(const char *szPath, const char *pData, size_t nSize)
{
    if (!szPath || !*szPath)
        return WRITE_CANNOT_OPEN;
    // The new file is made in the target's own folder, so putting it in place is a rename
    // on one volume and never a copy that could stop half way.
    char szTemp[MAX_PATH];
    HANDLE hFile = replacement::Create(szPath, "orn", szTemp);
    if (hFile == INVALID_HANDLE_VALUE)
        return WRITE_CANNOT_OPEN;
    const bool bWritten = WriteAll(hFile, pData, nSize);
    const bool bClosed = CloseHandle(hFile) != FALSE;
    if (!bWritten || !bClosed) {
        DeleteFileA(szTemp);
        return WRITE_FAILED;
    }
    if (!MoveFileExA(szTemp, szPath, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(szTemp);
        return WRITE_CANNOT_OPEN;
    }
    return WRITE_OK;
}

bool CopyToClipboard(HWND hOwner, const char *szText)
{
    if (!szText)
        szText = "";
    const size_t nBytes = strlen(szText) + 1;
    HGLOBAL hText = GlobalAlloc(GMEM_MOVEABLE, nBytes);
    if (!hText)
        return false;
    void *pText = GlobalLock(hText);
    if (!pText) {
        GlobalFree(hText);
        return false;
    }
    memcpy(pText, szText, nBytes);
    GlobalUnlock(hText);

    if (!OpenClipboard(hOwner)) {
        GlobalFree(hText);
        return false;
    }
    // Once the clipboard has taken the memory it is the clipboard's.
    const bool bSet = EmptyClipboard() && SetClipboardData(CF_TEXT, hText) != nullptr;
    if (!bSet)
        GlobalFree(hText);
    CloseClipboard();
    return bSet;
}

}  // namespace codeoutput
