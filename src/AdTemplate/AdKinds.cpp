#include "AdTemplate/AdKinds.h"

#include "AdTemplate/AdDrawUtil.h"
#include "AdTemplate/AdObjClone.h"
#include "AdTemplate/AdObjects.h"

namespace {

template <class Kind>
AdObj *NewObject()
{
    return new Kind;
}

// The ad unit's rectangle grown by two pixels on every side, without leaving the int range.
RECT AroundAdUnit(const RECT &rcAd)
{
    return RECT{AddClamped(rcAd.left, -2), AddClamped(rcAd.top, -2), AddClamped(rcAd.right, 2),
                AddClamped(rcAd.bottom, 2)};
}

// Pictures and texts start where their defaults put them.
void PlaceAtDefaults(AdObj *, const RECT &)
{
}

// A horizontal line two pixels above the ad unit, as wide as the unit.
void PlaceAboveAdUnit(AdObj *pObj, const RECT &rcAd)
{
    auto *pLine = static_cast<AdLine *>(pObj);
    const int y = AddClamped(rcAd.top, -2);
    pLine->SetStart(rcAd.left, y);
    pLine->SetEnd(rcAd.right, y);
}

void PlaceAroundAdUnit(AdObj *pObj, const RECT &rcAd)
{
    const RECT rc = AroundAdUnit(rcAd);
    pObj->SetPos(&rc);
}

// A frame stays on the template's plane: it starts at 0 at the least.
void PlaceAroundAdUnitOnPlane(AdObj *pObj, const RECT &rcAd)
{
    RECT rc = AroundAdUnit(rcAd);
    rc.left = rc.left < 0 ? 0 : rc.left;
    rc.top = rc.top < 0 ? 0 : rc.top;
    pObj->SetPos(&rc);
}

// Sums stay in the int range: a damaged file may place an object near its ends.
RECT OffsetClamped(const RECT &rc, int dx, int dy)
{
    return RECT{AddClamped(rc.left, dx), AddClamped(rc.top, dy), AddClamped(rc.right, dx),
                AddClamped(rc.bottom, dy)};
}

void MoveRectBy(AdObj *pObj, int dx, int dy)
{
    const RECT rc = OffsetClamped(*pObj->GetPos(), dx, dy);
    pObj->SetPos(&rc);
}

// A line is drawn between its points; its rectangle is only where it is picked.
void MoveLineBy(AdObj *pObj, int dx, int dy)
{
    auto *pLine = static_cast<AdLine *>(pObj);
    pLine->SetStart(AddClamped(pLine->m_ptStart.x, dx), AddClamped(pLine->m_ptStart.y, dy));
    pLine->SetEnd(AddClamped(pLine->m_ptEnd.x, dx), AddClamped(pLine->m_ptEnd.y, dy));
    MoveRectBy(pObj, dx, dy);
}

const char *PictureFileOf(const AdObj &obj)
{
    return static_cast<const Pictra &>(obj).m_szFile;
}

constexpr AdKind kKinds[] = {
    // The ad unit takes its size from its format: it moves but never resizes.
    {OBJ_ADSENSE, nullptr, &NewObject<AdSense>, &CloneAdSense, false, nullptr, DRAG_MOVE, nullptr,
     sizeof(AdSense), &MoveRectBy},
    {OBJ_IMAGE, "Image", &NewObject<Pictra>, &ClonePicture, true, &PlaceAtDefaults,
     DRAG_MOVE_AND_RESIZE, &PictureFileOf, sizeof(Pictra), &MoveRectBy},
    {OBJ_TEXT, "Text", &NewObject<AdText>, &CloneText, true, &PlaceAtDefaults, DRAG_MOVE_AND_RESIZE,
     nullptr, sizeof(AdText), &MoveRectBy},
    // Lines and shadows are placed through their dialogs only.
    {OBJ_LINE, "Line", &NewObject<AdLine>, &CloneLine, true, &PlaceAboveAdUnit, DRAG_NONE, nullptr,
     sizeof(AdLine), &MoveLineBy},
    {OBJ_SHADOW, "Shadow", &NewObject<AdShadow>, &CloneShadow, true, &PlaceAroundAdUnit, DRAG_NONE,
     nullptr, sizeof(AdShadow), &MoveRectBy},
    {OBJ_FRAME, "Frame", &NewObject<AdFrame>, &CloneFrame, true, &PlaceAroundAdUnitOnPlane,
     DRAG_MOVE_AND_RESIZE, nullptr, sizeof(AdFrame), &MoveRectBy},
};
static_assert(KindTableIsComplete(kKinds), "one row for every kind of AdObjType, in code order");

}  // namespace

const AdKind *FindKind(int nType)
{
    return nType >= 0 && nType < OBJ_KIND_COUNT ? &kKinds[nType] : nullptr;
}
