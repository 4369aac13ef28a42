#include "AdTemplate/TemplateDraw.h"

#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "misc/IntMath.h"
#include "misc/Progress.h"

void DrawTemplateOrnaments(AdSenseTemplate *pTemplate, HDC hDC, int nOffsetX, int nOffsetY,
                           bool bNoOutline, DrawOrder nOrder, Progress *pProgress)
{
    // The ad unit is the canvases' to draw, above everything else.
    const AdObj *pAdUnit = pTemplate->GetAdSense();
    AdObj *pCurrent = nOrder == DRAW_CURRENT_LAST ? pTemplate->GetCurrent() : nullptr;
    const long long nCount = pProgress ? pTemplate->GetCount() : 0;
    long long nDrawn = 0;
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext()) {
        if (pProgress)
            pProgress->Step(nDrawn++, nCount);
        if (pObj == pAdUnit || pObj == pCurrent)
            continue;
        pObj->SetOffset(nOffsetX, nOffsetY);
        pObj->Draw(hDC, bNoOutline);
    }
    if (pCurrent && pCurrent != pAdUnit) {
        pCurrent->SetOffset(nOffsetX, nOffsetY);
        pCurrent->Draw(hDC, bNoOutline);
    }
}

void DrawTemplatePicture(AdSenseTemplate *pTemplate, HDC hDC, Progress *pProgress)
{
    if (!pTemplate || !hDC)
        return;
    RECT rcPicture;
    pTemplate->GetPictureRect(&rcPicture);
    RECT rcFill = {0, 0, ClampToInt((long long)rcPicture.right - rcPicture.left),
                   ClampToInt((long long)rcPicture.bottom - rcPicture.top)};
    FillRect(hDC, &rcFill, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawTemplateOrnaments(pTemplate, hDC, ClampToInt(-(long long)rcPicture.left),
                          ClampToInt(-(long long)rcPicture.top), true, DRAW_LIST_ORDER, pProgress);
}
