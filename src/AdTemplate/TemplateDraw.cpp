/*
 * Draws a template's objects other than its ad unit onto a device context. They can be drawn in
 * list order, with the current object lifted to the top, split around one object, or as the flat
 * background picture placed at the picture rectangle's origin. Each drawer first collects the list
 * into a vector. It sets every object's offset just before that object's Draw and skips the ad
 * unit by comparing pointers with GetAdSense.
 */
#include "AdTemplate/TemplateDraw.h"

#include "AdTemplate/AdLine.h"
#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "misc/IntMath.h"
#include "misc/Progress.h"

#include <vector>

void DrawTemplateOrnamentsBut(AdSenseTemplate *pTemplate, const AdObj *pLeftOut, HDC hDC,
                              int nOffsetX, int nOffsetY, bool bNoOutline, Progress *pProgress)
{
    // The ad unit is the canvases' to draw, above everything else.
    const AdObj *pAdUnit = pTemplate->GetAdSense();
    // Taken first: a progress that answers messages may let a paint walk the list's cursor.
    std::vector<AdObj *> objects;
    objects.reserve(pTemplate->GetCount());
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext())
        objects.push_back(pObj);
    for (size_t i = 0; i < objects.size(); ++i) {
        // This is reported before the object is drawn, so the step count is the number of objects
        // already done.
        if (pProgress)
            pProgress->Step(static_cast<long long>(i), static_cast<long long>(objects.size()));
        AdObj *pObj = objects[i];
        if (pObj == pAdUnit || pObj == pLeftOut)
            continue;
        pObj->SetOffset(nOffsetX, nOffsetY);
        pObj->Draw(hDC, bNoOutline);
    }
}

int DrawTemplateOrnamentsBeside(AdSenseTemplate *pTemplate, const AdObj *pSplit, bool bAbove,
                                HDC hDC, int nOffsetX, int nOffsetY, bool bNoOutline)
{
    const AdObj *pAdUnit = pTemplate->GetAdSense();
    std::vector<AdObj *> objects;
    objects.reserve(pTemplate->GetCount());
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext())
        objects.push_back(pObj);
    bool bPassedSplit = false;
    int nDrawn = 0;
    for (AdObj *pObj : objects) {
        // The flag turns once, at pSplit. When pSplit is null or not in the list it stays false,
        // so every object counts as behind.
        if (pObj == pSplit) {
            bPassedSplit = true;
            continue;
        }
        if (pObj == pAdUnit || bPassedSplit != bAbove)
            continue;
        pObj->SetOffset(nOffsetX, nOffsetY);
        pObj->Draw(hDC, bNoOutline);
        ++nDrawn;
    }
    return nDrawn;
}

void DrawEditingMarks(AdObj *pObj, HDC hDC)
{
    if (!pObj || !hDC)
        return;
    // A line has no outline: its marks are its grips, drawn only while it is selected. Every other
    // kind gets its outline, marked as selected or not.
    if (pObj->GetType() == OBJ_LINE) {
        if (pObj->IsSelected())
            static_cast<AdLine *>(pObj)->DrawGrips(hDC);
        return;
    }
    pObj->DrawOutline(hDC, pObj->IsSelected());
}

void DrawTemplateOrnaments(AdSenseTemplate *pTemplate, HDC hDC, int nOffsetX, int nOffsetY,
                           bool bNoOutline, DrawOrder nOrder, Progress *pProgress)
{
    const AdObj *pAdUnit = pTemplate->GetAdSense();
    // In list order pCurrent is null, so the pass below leaves out nothing but the ad unit.
    AdObj *pCurrent = nOrder == DRAW_CURRENT_LAST ? pTemplate->GetCurrent() : nullptr;
    DrawTemplateOrnamentsBut(pTemplate, pCurrent, hDC, nOffsetX, nOffsetY, bNoOutline, pProgress);
    // The current object was left out of the pass and is drawn here, last, unless it is the ad
    // unit itself.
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
    // The fill spans the picture's width and height from (0, 0), with lengths beyond the int range
    // clamped.
    RECT rcFill = {0, 0, ClampToInt((long long)rcPicture.right - rcPicture.left),
                   ClampToInt((long long)rcPicture.bottom - rcPicture.top)};
    FillRect(hDC, &rcFill, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The negated corner moves the picture rectangle to the origin: a rectangle starting at (20,
    // 10) is drawn with offset (-20, -10).
    DrawTemplateOrnaments(pTemplate, hDC, ClampToInt(-(long long)rcPicture.left),
                          ClampToInt(-(long long)rcPicture.top), true, DRAW_LIST_ORDER, pProgress);
}
