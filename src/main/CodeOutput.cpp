/*
 * Saves and copies the generated code. WriteFileReplacing writes into a new file beside the target
 * and renames it over the target, so the target is either replaced whole or left as it was.
 * CopyToClipboard places text in CF_TEXT. The user-facing steps build on these: CopyCodeBox copies
 * the code box, and AskCodeFile asks for a path, which WriteCodeFile then writes. TellCodeSaved
 * confirms after a successful write, and each step reports its outcome through prompts.
 */
#include "main/CodeOutput.h"

#include <string.h>

#include "dialog/Prompts.h"
#include "misc/ReplacementFile.h"
#include "misc/WinUtil.h"

namespace codeoutput {

WriteResult WriteFileReplacing(const char *szPath, const char *pData, size_t nSize)
{
    // A null or empty path is reported as a file that cannot be opened.
    if (!szPath || !*szPath)
        return WRITE_CANNOT_OPEN;
    // The new file is made in the target's own folder, so putting it in place is a rename
    // on one volume and never a copy that could stop half way.
    char szTemp[MAX_PATH];
    HANDLE hFile = replacement::Create(szPath, "orn", szTemp);
    if (hFile == INVALID_HANDLE_VALUE)
        return WRITE_CANNOT_OPEN;
    const bool bWritten = WriteAll(hFile, pData, nSize);
    // A failed close counts as a failed write; either way the new file is removed and the target
    // is untouched.
    const bool bClosed = CloseHandle(hFile) != FALSE;
    if (!bWritten || !bClosed) {
        DeleteFileA(szTemp);
        return WRITE_FAILED;
    }
    // When the rename fails, the target keeps its old content and the new file is deleted.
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
    // The terminator is copied too, so CF_TEXT readers find the end.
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
    // The memory is freed only if the clipboard did not take it.
    if (!bSet)
        GlobalFree(hText);
    CloseClipboard();
    return bSet;
}

std::string WindowText(HWND hWnd)
{
    std::string text(static_cast<size_t>(GetWindowTextLengthA(hWnd)) + 1, '\0');
    // The buffer holds the length plus a terminator; the string is then cut to the count actually
    // copied.
    text.resize(static_cast<size_t>(GetWindowTextA(hWnd, &text[0], static_cast<int>(text.size()))));
    return text;
}

void CopyCodeBox(HWND hOwner, HWND hCodeBox)
{
    // Selects the whole text so the user sees what goes to the clipboard.
    SendMessageA(hCodeBox, EM_SETSEL, 0, -1);
    if (!CopyToClipboard(hOwner, WindowText(hCodeBox).c_str())) {
        prompts::Error(hOwner, "The AdSense code could not be copied to the Windows clipboard.");
        return;
    }
    prompts::Information(hOwner, "AdSense code copied to Windows clipboard successfully!");
}

std::string AskCodeFile(HWND hOwner)
{
    // The dialog keeps a pointer to the folder's text while it runs.
    const std::string folder = std::string(GetProgramFolder()) + "Output";
    // The '|' separators become the platform's pair list inside FileDialog.
    prompts::FileDialog dialog(
        hOwner, "Text File (*.txt)|*.txt|HTML File(*.htm;*.html)|*.htm;*.html|All Files(*.*)|*.*",
        folder.c_str(), "Save AdSense Code");
    dialog.SetDefaultExt("txt");
    // An empty string means the user cancelled or no path came back.
    return dialog.RunSave() ? dialog.GetPath() : std::string();
}

bool WriteCodeFile(HWND hOwner, const std::string &path, const std::string &code)
{
    switch (WriteFileReplacing(path.c_str(), code.data(), code.size())) {
    case WRITE_OK: return true;
    case WRITE_CANNOT_OPEN:
        // A long path is cut at the message capacity.
        prompts::MessageF(hOwner, "Error", MB_OK | MB_ICONERROR, "Can not open file:%s",
                          path.c_str());
        return false;
    case WRITE_FAILED:
        prompts::MessageF(hOwner, "Error", MB_OK | MB_ICONERROR, "Can not write file:%s",
                          path.c_str());
        return false;
    }
    // Reached only for a value outside the three results.
    return false;
}

void TellCodeSaved(HWND hOwner, const std::string &path)
{
    prompts::MessageF(hOwner, "Information", MB_OK | MB_ICONINFORMATION,
                      "AdSense code saved successfully to file \"%s\".", path.c_str());
}

}  // namespace codeoutput
