#pragma once
#include <windows.h>

#include "canvas/CanvasView.h"

class AdEdit;
class AdPreview;
class AdSenseTemplate;
class StatusLine;

// The one zoom of the editing and the preview canvas: the View menu's steps, Ctrl+wheel
// over either canvas, and Fit, which keeps fitting the whole template into the canvases
// after a resize or a change of the template until another zoom is picked. It also passes
// the pointer's place over a canvas to the status line.
class ViewZoom : public canvas::CanvasViewOwner {
public:
    explicit ViewZoom(StatusLine *pStatus) : m_pStatus(pStatus) {}
    ViewZoom(const ViewZoom &) = delete;
    ViewZoom &operator=(const ViewZoom &) = delete;

    // The canvases to zoom (null: none), showing pTemplate.
    void SetCanvases(AdSenseTemplate *pTemplate, AdEdit *pEdit, AdPreview *pPreview);
    // Takes up the zoom the settings kept: a percentage or ZoomFit.
    void Restore(int nSetting);
    // What the settings keep: the percentage, or ZoomFit while fitting.
    int GetSetting() const;
    int GetZoom() const { return m_nZoom; }
    bool IsFitting() const { return m_bFit; }

    void ZoomIn() { ZoomBy(1, nullptr, nullptr); }
    void ZoomOut() { ZoomBy(-1, nullptr, nullptr); }
    void ZoomActual();
    void ZoomFit();
    // The template or the canvases' size changed: a fitting zoom fits again.
    void Refit();
    // The canvases moved to a screen of nDpi: they keep the zoom, at that screen's scale.
    void SetDpi(int nDpi);

    // CanvasViewOwner
    void OnCanvasZoomSteps(HWND hCanvas, int nSteps, POINT ptClient) override;
    void OnCanvasPointer(HWND hCanvas, bool bOver, POINT ptTemplate) override;
    void OnCanvasResized(HWND hCanvas) override;

private:
    // nSteps steps in (> 0) or out; see Apply for the anchor.
    void ZoomBy(int nSteps, HWND hAnchor, const POINT *pAnchor);
    // The zoom that shows the whole template in both canvases; 0 when they have no room.
    int FitZoom() const;
    // Sets the zoom on both canvases; the one with hAnchor keeps the template point under
    // pAnchor in place, the other its middle.
    void Apply(int nZoom, HWND hAnchor, const POINT *pAnchor);

    StatusLine *m_pStatus;
    AdSenseTemplate *m_pTemplate = nullptr;
    AdEdit *m_pEdit = nullptr;
    AdPreview *m_pPreview = nullptr;
    int m_nZoom = 100;
    bool m_bFit = false;
};
