/*
 * Compares the window's class name with "Edit", ignoring case.
 */
#include "main/KeyTargets.h"

#include <cstring>

bool IsEditBox(HWND hWnd)
{
    char szClass[16] = {};
    return hWnd && GetClassNameA(hWnd, szClass, sizeof(szClass)) && _stricmp(szClass, "Edit") == 0;
}
