#include "MainWindowSession.h"

#include <commctrl.h>

#include "AdEdit.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "BenchTemplates.h"
#include "dialog/Prompts.h"

namespace bench {

namespace {

int s_nPromptsAnswered = 0;

int WINAPI AnswerMessage(HWND, LPCSTR, LPCSTR, UINT)
{
    s_nPromptsAnswered++;
    return IDCANCEL;
}
BOOL WINAPI RefuseFile(LPOPENFILENAMEA)
{
    s_nPromptsAnswered++;
    return FALSE;
}
BOOL WINAPI RefuseColor(LPCHOOSECOLORA)
{
    s_nPromptsAnswered++;
    return FALSE;
}
BOOL WINAPI RefuseFont(LPCHOOSEFONTA)
{
    s_nPromptsAnswered++;
    return FALSE;
}

}  // namespace

MainWindowSession::MainWindowSession()
{
    prompts::Install(
        prompts::Functions{&AnswerMessage, &RefuseFile, &RefuseFile, &RefuseColor, &RefuseFont});
}

MainWindowSession::~MainWindowSession()
{
    // Nothing may ask before the window goes.
    if (m_form.GetTemplate())
        m_form.GetTemplate()->SetModified(false);
    if (Main())
        DestroyWindow(Main());
}

bool MainWindowSession::Create()
{
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    HWND hMain = m_form.Create(GetModuleHandleA(nullptr));
    if (!hMain)
        return false;
    ShowWindow(hMain, SW_SHOWMAXIMIZED);
    UpdateWindow(hMain);
    // Each timed move goes one pixel further; a snap would hold the picture on a line
    // instead, and a step that moves nothing costs nothing to draw.
    if (m_form.GetAdEdit())
        m_form.GetAdEdit()->SetSnapping(false);
    m_form.NewTemplate();
    Settle();
    return true;
}

HWND MainWindowSession::Canvas() const
{
    return m_form.GetAdEdit() ? m_form.GetAdEdit()->GetHandle() : nullptr;
}

void MainWindowSession::Settle()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // The only user is the benchmark. Wine turns a window appearing under the still
        // pointer into mouse messages, which would drag or click wherever the pointer is.
        if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    RedrawWindow(Main(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

void MainWindowSession::ScrollHome()
{
    SendMessageA(Canvas(), WM_HSCROLL, SB_LEFT, 0);
    SendMessageA(Canvas(), WM_VSCROLL, SB_TOP, 0);
    Settle();
}

bool MainWindowSession::VisiblePointOf(const AdObj *pObj, POINT *pptClient) const
{
    const AdEdit *pCanvas = m_form.GetAdEdit();
    RECT rcClient;
    GetClientRect(Canvas(), &rcClient);
    // The template's part under the client area beside the rulers, at any zoom.
    const POINT ptStart =
        pCanvas->ClientToTemplate({pCanvas->GetReserved(), pCanvas->GetReserved()});
    const POINT ptEnd = pCanvas->ClientToTemplate({rcClient.right, rcClient.bottom});
    const RECT rcView = {ptStart.x, ptStart.y, ptEnd.x, ptEnd.y};
    RECT rcShown;
    if (!IntersectRect(&rcShown, pObj->GetPos(), &rcView))
        return false;
    *pptClient = pCanvas->TemplateToClient(
        {(rcShown.left + rcShown.right) / 2, (rcShown.top + rcShown.bottom) / 2});
    return true;
}

AdObj *MainWindowSession::ClickFirstPicture(POINT *pptClient)
{
    AdSenseTemplate *pTemplate = m_form.GetTemplate();
    AdObj *pPicture = FirstPicture(pTemplate);
    POINT pt;
    ScrollHome();
    if (!pPicture || !VisiblePointOf(pPicture, &pt))
        return nullptr;
    SendMessageA(Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    SendMessageA(Canvas(), WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    Settle();
    if (pTemplate->GetCurrent() != pPicture)
        return nullptr;
    *pptClient = pt;
    return pPicture;
}

int MainWindowSession::PromptsAnswered()
{
    return s_nPromptsAnswered;
}

}  // namespace bench
