#pragma once
#include <windows.h>

// Subclassing a control, with the previous window procedure and the caller's data hung on the
// control's GWLP_USERDATA. SetWindowSubclass keeps its chain in a window property, and where
// a property lookup is a round trip to the window server every message to the control pays
// for one: reading the four fields of an object's position cost more than the redraw.
//
// A procedure has SetWindowSubclass's signature and passes on what it does not take with
// CallNext. The subclass goes with the window: the procedure still sees WM_NCDESTROY, and
// whatever it frees there is its own business. One subclass of this kind per control, put on
// before any SetWindowSubclass layer (a spin button's on its buddy, say): such a layer may sit
// above it and come and go, but one below it could not be taken off again.
namespace subclass {

using Proc = LRESULT(CALLBACK *)(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR nId,
                                 DWORD_PTR dwData);

// False when the control already carries user data (another subclass of this kind) or
// cannot be subclassed.
bool Attach(HWND hWnd, Proc pfnProc, UINT_PTR nId, DWORD_PTR dwData);

// The control's own handling of a message its subclass procedure does not take.
LRESULT CallNext(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// True, with the data Attach was given, when hWnd carries pfnProc's subclass.
bool DataOf(HWND hWnd, Proc pfnProc, DWORD_PTR *pdwData);

}  // namespace subclass
