#include "AdTemplate/AdKinds.h"

#include <algorithm>

#include "AdTemplate/AdDrawUtil.h"
#include "AdTemplate/AdObjClone.h"
#include "AdTemplate/AdObjects.h"
#include "AdTemplate/PictraDrawCache.h"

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

RECT Inflated(const RECT &rc, int n)
{
    return RECT{AddClamped(rc.left, -n), AddClamped(rc.top, -n), AddClamped(rc.right, n),
                AddClamped(rc.bottom, n)};
}

// Both rectangles, also when one is a line or a point (UnionRect drops empty rectangles).
RECT Spanning(const RECT &a, const RECT &b)
{
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// A picture is drawn at its own size from the rectangle's corner, whatever the rectangle.
bool PictureBounds(const AdObj &obj, RECT *prc)
{
    int nWidth = 0, nHeight = 0;
    if (!GetPictureDrawnSize(PictureFileOf(obj), &nWidth, &nHeight))
        return false;
    const RECT &rc = *obj.GetPos();
    const RECT rcPicture = {rc.left, rc.top, AddClamped(rc.left, nWidth),
                            AddClamped(rc.top, nHeight)};
    *prc = Spanning(rc, rcPicture);
    return true;
}

// A pen is centred on the edge: half its width lies outside, and its ends are round.
bool LineBounds(const AdObj &obj, RECT *prc)
{
    const auto &line = static_cast<const AdLine &>(obj);
    const RECT rcStart = {line.m_ptStart.x, line.m_ptStart.y, line.m_ptStart.x, line.m_ptStart.y};
    const RECT rcEnd = {line.m_ptEnd.x, line.m_ptEnd.y, line.m_ptEnd.x, line.m_ptEnd.y};
    *prc = Inflated(Spanning(*obj.GetPos(), Spanning(rcStart, rcEnd)),
                    std::max(0, line.m_nWidth) / 2 + 1);
    return true;
}

bool FrameBounds(const AdObj &obj, RECT *prc)
{
    *prc = Inflated(*obj.GetPos(),
                    std::max(0, static_cast<const AdFrame &>(obj).m_nLineWidth) / 2 + 1);
    return true;
}

constexpr AdKind kKinds[] = {
    // The ad unit takes its size from its format: it moves but never resizes.
    {OBJ_ADSENSE, nullptr, &NewObject<AdSense>, &CloneAdSense, false, nullptr, DRAG_MOVE, nullptr,
     sizeof(AdSense), &MoveRectBy, nullptr},
    {OBJ_IMAGE, "Image", &NewObject<Pictra>, &ClonePicture, true, &PlaceAtDefaults,
     DRAG_MOVE_AND_RESIZE, &PictureFileOf, sizeof(Pictra), &MoveRectBy, &PictureBounds},
    {OBJ_TEXT, "Text", &NewObject<AdText>, &CloneText, true, &PlaceAtDefaults, DRAG_MOVE_AND_RESIZE,
     nullptr, sizeof(AdText), &MoveRectBy, nullptr},
    // Lines and shadows are placed through their dialogs only.
    {OBJ_LINE, "Line", &NewObject<AdLine>, &CloneLine, true, &PlaceAboveAdUnit, DRAG_NONE, nullptr,
     sizeof(AdLine), &MoveLineBy, &LineBounds},
    {OBJ_SHADOW, "Shadow", &NewObject<AdShadow>, &CloneShadow, true, &PlaceAroundAdUnit, DRAG_NONE,
     nullptr, sizeof(AdShadow), &MoveRectBy, nullptr},
    {OBJ_FRAME, "Frame", &NewObject<AdFrame>, &CloneFrame, true, &PlaceAroundAdUnitOnPlane,
     DRAG_MOVE_AND_RESIZE, nullptr, sizeof(AdFrame), &MoveRectBy, &FrameBounds},
};
static_assert(KindTableIsComplete(kKinds), "one row for every kind of AdObjType, in code order");

}  // namespace

const AdKind *FindKind(int nType)
{
    return nType >= 0 && nType < OBJ_KIND_COUNT ? &kKinds[nType] : nullptr;
}

bool GetDrawnBounds(const AdObj &obj, RECT *prc)
{
    const AdKind *pKind = FindKind(obj.GetType());
    if (pKind && pKind->pfnDrawnBounds)
        return pKind->pfnDrawnBounds(obj, prc);
    *prc = *obj.GetPos();
    return true;
}
