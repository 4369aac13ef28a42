#pragma once
#include <windows.h>

#include "canvas/CanvasWindow.h"
#include "canvas/FrontLayer.h"

#include "canvas/HitTest.h"
#include "canvas/Rulers.h"
#include "canvas/SceneCache.h"
#include "canvas/Snap.h"
#include "canvas/SnapGuides.h"
#include "misc/GdiScope.h"

class AdObj;
class AdSenseTemplate;
class AdEdit;

// Who hears from the editing canvas: the main window in the program.
class AdEditOwner {
public:
    // A click made pObj the current object.
    virtual void OnObjectSelected(AdEdit *pSender, AdObj *pObj) = 0;
    // A double-click made pObj current; its property dialog may run from here.
    virtual void OnObjectDoubleClick(AdEdit *pSender, AdObj *pObj) = 0;
    // A drag step moved or resized pObj: the template has changed.
    virtual void OnObjectDragged(AdEdit *pSender, AdObj *pObj) = 0;
    // A press on the current object's interior, edge or corner starts a drag; it ends at
    // the release or when another window takes the mouse, whether or not anything moved.
    // Escape cancels it (bCancelled): the object is back where it was at the press.
    virtual void OnDragBegin(AdEdit *pSender, AdObj *pObj) = 0;
    virtual void OnDragEnd(AdEdit *pSender, bool bCancelled) = 0;
    // A key pressed while the canvas has the focus (every key reaches it, Tab included);
    // bShift tells whether Shift was down.
    virtual void OnCanvasKey(AdEdit *pSender, UINT nKey, bool bShift) = 0;
    // The user asked for the context menu at ptScreen: by a right click, which made the
    // object under the mouse current first, or from the keyboard, at the current object.
    virtual void OnContextMenu(AdEdit *, POINT) {}

protected:
    ~AdEditOwner() = default;
};

// The editing canvas: the template at its zoom below a horizontal and beside a vertical ruler.
// Objects are selected by clicking, opened by double-clicking, and the current one is moved
// or resized by dragging its interior, edges or corners, scrolling the view as it goes.
// A click gives it the focus, shown as a dotted frame inside its border; its keys go to
// its owner.
//
// Make it with new and hand it to Create: from then on it belongs to its window and is
// deleted when the window is destroyed. When Create fails the caller still owns it.
// A line step scrolls by 5 pixels.
class AdEdit : public canvas::ScrolledCanvas<canvas::RULER_SIZE, 5> {
public:
    static const char *const ClassName;
    // The rulers' width at 96 DPI; GetReserved() tells it at the canvas's DPI.
    static const int RulerSize = canvas::RULER_SIZE;

    AdEdit();
    virtual ~AdEdit();
    AdEdit(const AdEdit &) = delete;
    AdEdit &operator=(const AdEdit &) = delete;

    bool Create(HWND hParent, const RECT *prc);
    void SetOwner(AdEditOwner *pOwner) { m_pOwner = pOwner; }
    // Writes the template's background picture: every object but the ad unit, without
    // outlines, over white, in the objects' bounds plus the template's margins.
    bool ExportImage(const char *szFileName, int nQuality);

    int GetDragMode() const { return m_nDragMode; }
    // While moving or resizing, the dragged sides and centre snap to the edges and centres
    // of the other objects and to the template's origin, a guide line showing each snap;
    // Alt held snaps nothing. On unless turned off.
    void SetSnapping(bool bSnapping);
    bool IsSnapping() const { return m_bSnapping; }
    // Alt held during a drag keeps it from snapping; its release, on the canvas, makes
    // Windows call for the menu bar (WM_SYSCOMMAND, SC_KEYMENU). True, once, for the call
    // such a release makes: the window with the menu then refuses it.
    bool TakeMenuKeyRefusal();
    // The client pixels that drawing obj with its editing marks may change, at the scroll and
    // zoom in force; false when that cannot be told.
    bool GetShownExtent(const AdObj &obj, RECT *prc) const;
    // Repaints after obj alone changed: where it was shown (prcWasShown, from
    // GetShownExtent before the change; null when not known: everything) and where it is.
    void RepaintEdited(const AdObj &obj, const RECT *prcWasShown);
    // The next paint draws every object anew instead of what it kept of the last one.
    void ForgetScene()
    {
        m_scene.Forget();
        m_front.Forget();
    }

protected:
    // Create, size, paint and scroll messages are handled by the shared canvas base.
    virtual void OnLButtonDown(WPARAM wParam, LPARAM lParam);
    virtual void OnLButtonUp(WPARAM wParam, LPARAM lParam);
    virtual void OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
    virtual void OnMouseMove(WPARAM wParam, LPARAM lParam);
    // AdEditMenu.cpp
    void OnRButtonDown(LPARAM lParam);
    void OnContextMenu(LPARAM lParam);

private:
    template <class TCanvas>
    friend LRESULT CALLBACK canvas::CanvasWndProc(HWND, UINT, WPARAM, LPARAM);
    bool Dispatch(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT *plResult);
    int EdgeMargin() const;
    RECT FocusRect(const RECT &rcClient) const;
    void InvalidateFocusRect();

    void Paint(HDC hDC, const RECT &rcClient) override;
    void OnDpiChanged() override;
    void PaintObjects(HDC hDC, const RECT &rcClient);
    void DrawObjectsBeside(HDC hDC, const AdObj *pLive, canvas::SceneLayer nLayer);
    void PaintLiveObject(HDC hDC, const RECT &rcClient, AdObj *pLive);
    bool AnyInFront(const AdObj *pLive, const RECT &rcLive, int nOriginX, int nOriginY);
    POINT ToContent(POINT ptClient) const;
    bool Hits(const AdObj *pObj, POINT ptContent) const;
    void OnKeyDown(UINT nKey);
    AdObj *HitTestObject(POINT ptClient);
    int HitTestHandle(AdObj *pObj, POINT ptClient);
    void Drag(AdObj *pObj, POINT ptClient);
    void SetDragCursor(int nHitCode);
    bool OnSetCursor(UINT nHitTest);
    void OnCaptureChanged(HWND hNewCapture);
    void EndDrag(bool bCancelled = false);
    // Puts the dragged object back where it was at the press; false when no drag is under way.
    bool CancelDrag();
    // AdEditDrag.cpp: snapping and its guides.
    canvas::ClientMapping Mapping() const;
    void BeginSnapping(AdObj *pObj);
    canvas::SnapResult Snap(int nMode, const RECT &rcRaw);
    void HideGuides();
    // WM_SYSKEYDOWN and WM_SYSKEYUP, on their way to DefWindowProcA.
    void OnSysKey(UINT uMsg, WPARAM wParam, LPARAM lParam);

    HPEN m_hRulerPen = nullptr;
    gdi::GdiObject<HFONT> m_rulerFont;
    HCURSOR m_hCursors[canvas::CURSOR_GROUP_COUNT] = {};
    // Where the drag's mouse movement is counted from, and the object's rectangle there.
    POINT m_ptPress = {0, 0};
    RECT m_rcPress = {0, 0, 0, 0};
    int m_nDragMode = canvas::HIT_NONE;
    bool m_bButtonDown = false;
    // The dragged object's rectangle at the press, which Escape brings back.
    RECT m_rcBeforeDrag = {0, 0, 0, 0};
    // The release that ends a cancelled drag selects nothing.
    bool m_bDragCancelled = false;
    AdEditOwner *m_pOwner = nullptr;
    bool m_bSnapping = true;
    // The lines of the other objects, taken at the press, and the ones snapped to now.
    canvas::SnapLines m_snapLines;
    canvas::SnapGuides m_guides;
    // Alt was held during the drag: its release is the drag's, not a call for the menu bar.
    bool m_bAltInDrag = false;
    // The Alt release of a drag went by: the next call for the menu bar is the drag's.
    bool m_bRefuseMenuKey = false;
    // The objects behind the current one, as last drawn.
    canvas::SceneCache m_scene;
    canvas::SceneKey m_sceneKey;
    canvas::FrontLayer m_front;
    canvas::SceneKey m_frontKey;
};
