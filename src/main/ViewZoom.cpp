/*
 * Keeps one zoom for the editing and preview canvases and pushes each change to both through
 * Apply, which also reports it on the status line. The zoom steps, the wheel and Actual leave fit
 * mode; ZoomFit enters it, and Refit recomputes the fitting zoom only while m_bFit holds.
 * SetCanvases supplies the template and canvases and registers this object as their owner, through
 * which their wheel, pointer and resize events come back here.
 */
#include "main/ViewZoom.h"

#include "AdEdit.h"
#include "AdPreview.h"
#include "AppSettings.h"
#include "canvas/Zoom.h"
#include "main/StatusLine.h"
#include "misc/Dpi.h"

#include <algorithm>

namespace {

// The room a canvas has for the template at any zoom: its whole window (the scroll bars go
// when the template fits) less its rulers, in device-independent pixels, which a template
// pixel covers at 100 %.
template <class TCanvas>
SIZE RoomIn(const TCanvas *pCanvas)
{
    // A missing canvas, or one without a window, reports a room of 0 x 0.
    RECT rc = {0, 0, 0, 0};
    if (!pCanvas || !pCanvas->GetHandle())
        return SIZE{0, 0};
    GetWindowRect(pCanvas->GetHandle(), &rc);
    const int nReserved = pCanvas->GetReserved(), nDpi = pCanvas->GetDpi();
    // The reserved strip is taken off in device pixels before unscaling, so the room is in the
    // units a template pixel fills at 100 %.
    SIZE room = {dpi::Unscale(rc.right - rc.left - nReserved, nDpi),
                 dpi::Unscale(rc.bottom - rc.top - nReserved, nDpi)};
    return room;
}

}  // namespace

void ViewZoom::SetCanvases(AdSenseTemplate *pTemplate, AdEdit *pEdit, AdPreview *pPreview)
{
    m_pTemplate = pTemplate;
    m_pEdit = pEdit;
    m_pPreview = pPreview;
    if (m_pEdit)
        m_pEdit->SetViewOwner(this);
    if (m_pPreview)
        m_pPreview->SetViewOwner(this);
}

void ViewZoom::Restore(int nSetting)
{
    if (nSetting == ::ZoomFit)
        ZoomFit();
    else
        Apply(canvas::ClampZoom(nSetting), nullptr, nullptr);
}

int ViewZoom::GetSetting() const
{
    return m_bFit ? ::ZoomFit : m_nZoom;
}

void ViewZoom::ZoomActual()
{
    m_bFit = false;
    Apply(canvas::ZOOM_ACTUAL, nullptr, nullptr);
}

void ViewZoom::ZoomFit()
{
    m_bFit = true;
    const int nFit = FitZoom();
    // With no room yet, FitZoom gives 0 and the current zoom stays. m_bFit remains set, so a later
    // Refit fits.
    Apply(nFit ? nFit : m_nZoom, nullptr, nullptr);
}

void ViewZoom::Refit()
{
    if (!m_bFit)
        return;
    const int nFit = FitZoom();
    // Apply is skipped when the fitting zoom is 0 or unchanged.
    if (nFit && nFit != m_nZoom)
        Apply(nFit, nullptr, nullptr);
}

void ViewZoom::SetDpi(int nDpi)
{
    if (m_pEdit)
        m_pEdit->SetDpi(nDpi);
    if (m_pPreview)
        m_pPreview->SetDpi(nDpi);
    // The room is measured in device-independent pixels at each canvas's DPI, so a new DPI can
    // change the fitting zoom.
    Refit();
}

void ViewZoom::ZoomBy(int nSteps, HWND hAnchor, const POINT *pAnchor)
{
    m_bFit = false;
    int nZoom = m_nZoom;
    // Steps are taken one at a time: nSteps of -2 calls NextZoomStep twice, each time with -2.
    for (int i = 0; i < std::abs(nSteps); ++i)
        nZoom = canvas::NextZoomStep(nZoom, nSteps);
    Apply(nZoom, hAnchor, pAnchor);
}

void ViewZoom::OnCanvasZoomSteps(HWND hCanvas, int nSteps, POINT ptClient)
{
    ZoomBy(nSteps, hCanvas, &ptClient);
}

void ViewZoom::OnCanvasPointer(HWND, bool bOver, POINT ptTemplate)
{
    if (m_pStatus)
        m_pStatus->ShowPointer(bOver, ptTemplate);
}

void ViewZoom::OnCanvasResized(HWND)
{
    Refit();
}

int ViewZoom::FitZoom() const
{
    if (!m_pTemplate)
        return 0;
    const SIZE content = canvas::TemplateContentSize(m_pTemplate);
    int nFit = 0;
    const SIZE rooms[] = {RoomIn(m_pEdit), RoomIn(m_pPreview)};
    for (const SIZE &room : rooms) {
        const int n = canvas::ZoomToFit(content.cx, content.cy, room.cx, room.cy);
        // The smallest nonzero fit wins so that the template fits in both: with 150 for the editor
        // and 120 for the preview, the result is 120.
        if (n && (!nFit || n < nFit))
            nFit = n;
    }
    return nFit;
}

void ViewZoom::Apply(int nZoom, HWND hAnchor, const POINT *pAnchor)
{
    m_nZoom = nZoom;
    if (m_pEdit)
        m_pEdit->SetZoom(nZoom, m_pEdit->GetHandle() == hAnchor ? pAnchor : nullptr);
    if (m_pPreview)
        m_pPreview->SetZoom(nZoom, m_pPreview->GetHandle() == hAnchor ? pAnchor : nullptr);
    if (m_pStatus)
        m_pStatus->ShowZoom(m_nZoom, m_bFit);
}
