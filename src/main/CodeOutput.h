#pragma once
#include <windows.h>
#include <stddef.h>

#include <string>

// Where the page code goes besides the screen: a file or the clipboard. Each answers
// honestly whether it got there.
namespace codeoutput {

enum WriteResult {
    WRITE_OK,
    // No file could be made at the path (no folder, no right, a file that may not be
    // replaced).
    WRITE_CANNOT_OPEN,
    // The file was made but not every byte reached it.
    WRITE_FAILED
};

// Writes the bytes to a new file beside szPath and only then puts it in place of szPath,
// so a failure leaves neither a partial file nor a damaged earlier one.
WriteResult WriteFileReplacing(const char *szPath, const char *pData, size_t nSize);

// Puts a text on the clipboard as CF_TEXT; false when the clipboard could not be opened or
// would not take it.
bool CopyToClipboard(HWND hOwner, const char *szText);

// The whole text of a window (an edit's contents).
std::string WindowText(HWND hWnd);

// The code page's Copy: selects the whole code box and puts its text on the clipboard,
// telling the user how it went.
void CopyCodeBox(HWND hOwner, HWND hCodeBox);

// The code page's Save, in two steps so a caller can add to it: asks for the file ("Save
// AdSense Code", text or HTML, in the Output folder), answering its path or empty when the
// user cancelled; then writes the code there, telling the user of a failure only.
std::string AskCodeFile(HWND hOwner);
bool WriteCodeFile(HWND hOwner, const std::string &path, const std::string &code);
// The message that ends a successful save.
void TellCodeSaved(HWND hOwner, const std::string &path);

}  // namespace codeoutput
