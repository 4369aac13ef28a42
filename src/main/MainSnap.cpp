// The main window's share of snapping: the View menu's Snap to Objects and its setting.
#include "main/TfmMain.h"

#include "resource.h"

void TfmMain::miViewSnapClick()
{
    FSettings.SnapToObjects = !FSettings.SnapToObjects;
    ShowSnapping();
}

void TfmMain::ShowSnapping()
{
    if (FAdEdit)
        FAdEdit->SetSnapping(FSettings.SnapToObjects);
    if (m_hWnd)
        CheckMenuItem(GetMenu(m_hWnd), IDM_VIEW_SNAP,
                      MF_BYCOMMAND | (FSettings.SnapToObjects ? MF_CHECKED : MF_UNCHECKED));
}
