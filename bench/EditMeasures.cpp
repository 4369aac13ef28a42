#include "EditMeasures.h"

#include <cstdio>
#include <vector>

#include "AdEdit.h"
#include "AdTemplate/AdObj.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/TemplateHistory.h"
#include "MainWindowSession.h"
#include "dialog/DialogBase.h"
#include "resource.h"

namespace bench {

namespace {

bool Fail(const char *szWhat)
{
    std::fprintf(stderr, "template bench: %s\n", szWhat);
    return false;
}

LPARAM At(POINT pt, int dx)
{
    return MAKELPARAM(pt.x + dx, pt.y);
}

double FullRedraw(MainWindowSession &session, const Effort &effort)
{
    AdEdit *pCanvas = session.Form().GetAdEdit();
    auto paint = [&] {
        pCanvas->ForgetScene();
        RedrawWindow(session.Canvas(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        GdiFlush();
    };
    // The pictures are decoded here; a full redraw draws them as they are kept.
    paint();
    return MedianOf([&] { return Elapsed(paint); }, effort);
}

// The first picture made current by a click, and where it was clicked.
struct Grip {
    AdObj *pPicture = nullptr;
    POINT pt = {0, 0};
    LONG nLeft = 0;

    // How far the picture has moved to the right since it was clicked.
    LONG Moved() const { return pPicture->GetPos()->left - nLeft; }
};

bool TakeFirstPicture(MainWindowSession &session, Grip *pGrip)
{
    pGrip->pPicture = session.ClickFirstPicture(&pGrip->pt);
    if (!pGrip->pPicture)
        return Fail("the first picture could not be clicked");
    pGrip->nLeft = pGrip->pPicture->GetPos()->left;
    return true;
}

// Every edit moves the picture a pixel to the right, as a steady drag does: moving back
// would make the canvas scroll to the picture's other side whenever the picture is larger
// than the view (a photo), which no drag of a person does at every step.

// Moves within one drag, a template pixel each (as many screen pixels as the zoom makes
// it): the press comes before and is not timed.
bool DragMoves(MainWindowSession &session, const Effort &effort, double *pMs)
{
    Grip grip;
    if (!TakeFirstPicture(session, &grip))
        return false;
    const int nStep = session.Form().GetAdEdit()->GetScreenZoom() / 100;
    HWND hCanvas = session.Canvas();
    SendMessageA(hCanvas, WM_LBUTTONDOWN, MK_LBUTTON, At(grip.pt, 0));
    session.Settle();
    int nMoves = 0;
    bool bMoved = true;
    *pMs = MedianOf(
        [&] {
            const int dx = ++nMoves * nStep;
            const double ms = Elapsed([&] {
                SendMessageA(hCanvas, WM_MOUSEMOVE, MK_LBUTTON, At(grip.pt, dx));
                session.Settle();
            });
            bMoved = bMoved && grip.Moved() == nMoves;
            return ms;
        },
        effort);
    SendMessageA(hCanvas, WM_LBUTTONUP, 0, At(grip.pt, nMoves * nStep));
    session.Settle();
    return bMoved || Fail("a move within a drag did not move the picture");
}

// The same moves with both canvases at nZoom, the zoom put back to 100 % after.
bool DragMovesAt(int nZoom, MainWindowSession &session, const Effort &effort, double *pMs)
{
    ViewZoom &zoom = session.Form().GetViewZoom();
    zoom.Restore(nZoom);
    session.Settle();
    const bool bOk = zoom.GetZoom() == nZoom && DragMoves(session, effort, pMs);
    zoom.ZoomActual();
    session.Settle();
    return bOk || Fail("the drag at another zoom could not be measured");
}

// Press, move and release, each drag where the picture is shown then.
bool WholeDrags(MainWindowSession &session, const Effort &effort, double *pMs)
{
    Grip grip;
    if (!TakeFirstPicture(session, &grip))
        return false;
    HWND hCanvas = session.Canvas();
    int nDrags = 0;
    bool bShown = true;
    *pMs = MedianOf(
        [&] {
            POINT pt;
            bShown = session.VisiblePointOf(grip.pPicture, &pt) && bShown;
            nDrags++;
            return Elapsed([&] {
                SendMessageA(hCanvas, WM_LBUTTONDOWN, MK_LBUTTON, At(pt, 0));
                SendMessageA(hCanvas, WM_MOUSEMOVE, MK_LBUTTON, At(pt, 1));
                SendMessageA(hCanvas, WM_LBUTTONUP, 0, At(pt, 1));
                session.Settle();
            });
        },
        effort);
    return (bShown && grip.Moved() == nDrags) || Fail("a whole drag did not move the picture");
}

// Arrow keys on the canvas.
bool Nudges(MainWindowSession &session, const Effort &effort, double *pMs)
{
    Grip grip;
    if (!TakeFirstPicture(session, &grip))
        return false;
    int nKeys = 0;
    *pMs = MedianOf(
        [&] {
            nKeys++;
            return Elapsed([&] {
                SendMessageA(session.Canvas(), WM_KEYDOWN, VK_RIGHT, 0);
                session.Settle();
            });
        },
        effort);
    return grip.Moved() == nKeys || Fail("a nudge did not move the picture");
}

// Undo of a nudge, each followed by the redo that makes the next undo possible.
bool Undos(MainWindowSession &session, const Effort &effort, double *pMs)
{
    Grip grip;
    if (!TakeFirstPicture(session, &grip))
        return false;
    SendMessageA(session.Canvas(), WM_KEYDOWN, VK_RIGHT, 0);
    session.Settle();
    TemplateHistory &history = session.Form().GetHistory();
    bool bUndone = true;
    *pMs = MedianOf(
        [&] {
            bUndone = bUndone && history.CanUndo();
            const double ms = Elapsed([&] {
                SendMessageA(session.Main(), WM_COMMAND, IDM_EDIT_UNDO, 0);
                session.Settle();
            });
            bUndone = bUndone && history.CanRedo();
            SendMessageA(session.Main(), WM_COMMAND, IDM_EDIT_REDO, 0);
            session.Settle();
            return ms;
        },
        effort);
    return bUndone || Fail("Edit > Undo found nothing to take back");
}

// What the dialog hook does as soon as a dialog shows: moves the object a pixel and presses
// OK, or presses Cancel having changed nothing, noting when.
struct DialogPress {
    bool bCancel = false;
    int nShift = 1;
    double tPressed = 0;
    bool bRefused = false;
};
DialogPress s_press;

void PressAtOnce(DialogBase *pDialog)
{
    HWND hDlg = pDialog->GetHandle();
    const int nButton = s_press.bCancel ? IDC_PROP_CANCEL : IDC_PROP_OK;
    BOOL bRead = TRUE;
    if (!s_press.bCancel) {
        const int nLeft = static_cast<int>(GetDlgItemInt(hDlg, IDC_PROP_LEFT, &bRead, TRUE));
        SetDlgItemInt(hDlg, IDC_PROP_LEFT, static_cast<UINT>(nLeft + s_press.nShift), TRUE);
        s_press.nShift = -s_press.nShift;
    }
    s_press.tPressed = Now();
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hDlg, nButton)));
    // A refused OK would leave the dialog waiting for a person; Cancel ends a run whatever
    // the dialog says, and ending it again changes nothing.
    if (s_press.bCancel) {
        pDialog->EndModal(IDCANCEL);
    } else if (!bRead || pDialog->GetModalResult() != IDOK) {
        s_press.bRefused = true;
        pDialog->EndModal(IDCANCEL);
    }
}

// The picture's dialog run from Details again and again, timed from the press of its button
// (and, for the round trip, from Details) to every window repainted.
bool DialogRuns(MainWindowSession &session, const Effort &effort, bool bCancel, double *pPressMs,
                double *pTripMs)
{
    Grip grip;
    if (!TakeFirstPicture(session, &grip))
        return false;
    s_press = DialogPress();
    s_press.bCancel = bCancel;
    const DialogBase::ShownHook pfnOld = DialogBase::SetShownHook(&PressAtOnce);
    std::vector<double> trips;
    *pPressMs = MedianOf(
        [&] {
            const double tStart = Now();
            SendMessageA(session.Main(), WM_COMMAND, MAKEWPARAM(IDC_BTNDETAIL, BN_CLICKED), 0);
            session.Settle();
            const double tEnd = Now();
            trips.push_back(tEnd - tStart);
            return tEnd - s_press.tPressed;
        },
        effort);
    DialogBase::SetShownHook(pfnOld);
    if (pTripMs)
        *pTripMs = Median(trips);
    return (!s_press.bRefused && s_press.tPressed > 0) ||
           Fail("the picture's dialog refused its OK");
}

}  // namespace

bool MeasureEdits(MainWindowSession &session, const Effort &effort, Figures *pFigures)
{
    Figures &f = *pFigures;
    f[figure::kRedraw] = FullRedraw(session, effort);
    return DragMoves(session, effort, &f[figure::kDragMove]) &&
           DragMovesAt(400, session, effort, &f[figure::kDragMove400]) &&
           WholeDrags(session, effort, &f[figure::kDragWhole]) &&
           Nudges(session, effort, &f[figure::kNudge]) &&
           Undos(session, effort, &f[figure::kUndo]) &&
           DialogRuns(session, effort, false, &f[figure::kDialogOk], &f[figure::kDialogTrip]) &&
           DialogRuns(session, effort, true, &f[figure::kDialogCancel], nullptr);
}

}  // namespace bench
