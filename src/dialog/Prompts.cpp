/*
 * Runs every prompt of the program (message boxes, the open and save dialogs, the colour and font
 * pickers) through one table of function pointers, and holds a modalrun::Scope for each call so
 * the rest of the program sees a modal run until it returns. The table starts as the platform's
 * own functions; Install swaps entries in for tests and answers the table it replaced. FileDialog
 * builds an OPENFILENAMEA around its own buffers, and RunOpen or RunSave then run it through
 * OpenFile or SaveFile.
 */
#include "dialog/Prompts.h"

#include <stdio.h>
#include <string.h>

#include "dialog/ModalRun.h"

namespace prompts {

namespace {

Functions s_functions = Platform();

// Without a length a format with a long path could make a box taller than the screen;
// 4 path lengths is plenty for any of the program's messages.
const size_t kMessageCapacity = 4 * MAX_PATH + 256;

}  // namespace

Functions Platform()
{
    return Functions{MessageBoxA, GetOpenFileNameA, GetSaveFileNameA, ChooseColorA, ChooseFontA};
}

Functions Install(const Functions &functions)
{
    // Every entry of the table is non-null, since a null one is filled from Platform below, so
    // reinstalling the answered table restores it exactly.
    Functions previous = s_functions;
    Functions platform = Platform();
    s_functions.MessageBox = functions.MessageBox ? functions.MessageBox : platform.MessageBox;
    s_functions.GetOpenFileName =
        functions.GetOpenFileName ? functions.GetOpenFileName : platform.GetOpenFileName;
    s_functions.GetSaveFileName =
        functions.GetSaveFileName ? functions.GetSaveFileName : platform.GetSaveFileName;
    s_functions.ChooseColor = functions.ChooseColor ? functions.ChooseColor : platform.ChooseColor;
    s_functions.ChooseFont = functions.ChooseFont ? functions.ChooseFont : platform.ChooseFont;
    return previous;
}

int Message(HWND hOwner, const char *szText, const char *szCaption, UINT uType)
{
    // The scope lives until MessageBox returns, so the depth counts the box for its whole run.
    modalrun::Scope modal;
    return s_functions.MessageBox(hOwner, szText, szCaption, uType);
}

int MessageF(HWND hOwner, const char *szCaption, UINT uType, const char *szFormat,
             const char *szArg)
{
    char szText[kMessageCapacity];
    // Only one %s argument is passed, and a null one prints as nothing; text beyond the capacity
    // (4 * 260 + 256 = 1296 bytes) is cut, keeping its terminator.
    snprintf(szText, sizeof(szText), szFormat, szArg ? szArg : "");
    return Message(hOwner, szText, szCaption, uType);
}

bool OpenFile(OPENFILENAMEA *pofn)
{
    modalrun::Scope modal;
    return s_functions.GetOpenFileName(pofn) != FALSE;
}

bool SaveFile(OPENFILENAMEA *pofn)
{
    modalrun::Scope modal;
    return s_functions.GetSaveFileName(pofn) != FALSE;
}

bool PickColor(CHOOSECOLORA *pcc)
{
    modalrun::Scope modal;
    return s_functions.ChooseColor(pcc) != FALSE;
}

bool PickFont(CHOOSEFONTA *pcf)
{
    modalrun::Scope modal;
    return s_functions.ChooseFont(pcf) != FALSE;
}

FileDialog::FileDialog(HWND hOwner, const char *szFilter, const char *szInitialDir,
                       const char *szTitle)
{
    memset(&m_ofn, 0, sizeof(m_ofn));
    m_szFile[0] = 0;
    // "a|b|c|d" becomes "a\0b\0c\0d\0\0": the platform's list of pairs.
    size_t n = szFilter ? strnlen(szFilter, sizeof(m_szFilter) - 2) : 0;
    memcpy(m_szFilter, szFilter ? szFilter : "", n);
    // Two terminators: one ends the last string, the second ends the list. Example: "Text|*.txt"
    // becomes "Text\0*.txt\0\0". Because n is at most the size less 2, n + 1 stays inside the
    // buffer.
    m_szFilter[n] = 0;
    m_szFilter[n + 1] = 0;
    for (size_t i = 0; i < n; i++) {
        if (m_szFilter[i] == '|')
            m_szFilter[i] = 0;
    }
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = hOwner;
    m_ofn.lpstrFilter = m_szFilter;
    // The filter index counts from 1: the first pair is selected.
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_szFile;
    m_ofn.nMaxFile = sizeof(m_szFile);
    // Only the pointers are stored: the folder and title strings must outlive every run of the
    // dialog.
    m_ofn.lpstrInitialDir = szInitialDir;
    m_ofn.lpstrTitle = szTitle;
    m_ofn.Flags = OFN_HIDEREADONLY | OFN_EXPLORER;
}

bool FileDialog::RunOpen()
{
    m_ofn.Flags |= OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    // Cleared so the dialog proposes no name and a path from an earlier run can never count as
    // this run's result.
    m_szFile[0] = 0;
    bool bOk = OpenFile(&m_ofn);
    // Terminated in the last slot whatever the dialog wrote.
    m_szFile[sizeof(m_szFile) - 1] = 0;
    // True only when the user confirmed and a non-empty path came back; a cancel answers false.
    return bOk && m_szFile[0];
}

bool FileDialog::RunSave()
{
    m_ofn.Flags |= OFN_OVERWRITEPROMPT;
    m_szFile[0] = 0;
    bool bOk = SaveFile(&m_ofn);
    m_szFile[sizeof(m_szFile) - 1] = 0;
    return bOk && m_szFile[0];
}

}  // namespace prompts
