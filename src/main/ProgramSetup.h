#pragma once
#include <windows.h>

class PictraUtil;

// What the main window sets up for the run before it shows anything: its window class, the
// program's folders and the binding to the image library.

// Registers the window class szClass with wndProc and the program's icon, once per module;
// false when it is not there and cannot be registered.
bool RegisterMainWindowClass(HINSTANCE hInstance, const char *szClass, WNDPROC wndProc);
// The folders the program writes to, under the program folder.
void CreateProgramFolders();
// The binding, installed as the pictures' library; a library that failed to load is
// reported in a message owned by hOwner, and the binding is still made. The caller owns it.
PictraUtil *BindImageLibrary(HWND hOwner);
