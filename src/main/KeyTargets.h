#pragma once
#include <windows.h>

// True for an edit control: a text box whose own keys (Ctrl+Z, Ctrl+C, Delete ...) edit the
// text typed into it.
bool IsEditBox(HWND hWnd);
