/*
 * Copies template objects in two steps. CloneObject finds the kind's row, whose function builds a
 * fresh object of that kind and copies the fields only that kind has. CopyCommon then adds the
 * rectangle, selection, name and offsets. Type code and serial come from the new object's
 * constructor, so each clone gets a serial of its own. No GDI handle is copied: the sample ad unit
 * rebuilds its handles through UpdateGdi, and the other kinds wait for their update or drawing
 * calls.
 */
#include "AdTemplate/AdObjClone.h"

#include <string.h>

#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdObjects.h"

namespace {

// What every kind carries; the selection flag included, so a restored template shows the
// same current object.
void CopyCommon(AdObj *pTo, const AdObj &from)
{
    pTo->m_rcPos = from.m_rcPos;
    pTo->m_bSelected = from.m_bSelected;
    // memcpy of the whole array copies the terminator and any bytes after it, so the name matches
    // the source in all 32 bytes.
    memcpy(pTo->m_szName, from.m_szName, sizeof(pTo->m_szName));
    pTo->m_nOffsetX = from.m_nOffsetX;
    pTo->m_nOffsetY = from.m_nOffsetY;
}

}  // namespace

AdObj *CloneAdSense(const AdObj &obj)
{
    const auto &from = static_cast<const AdSense &>(obj);
    AdSense *p = new AdSense;
    p->m_info = from.m_info;
    // All sample ad slots are copied, not only the first m_nAdCount, so the copy's unused slots
    // match the source too.
    memcpy(p->m_ads, from.m_ads, sizeof(p->m_ads));
    p->m_nAdCount = from.m_nAdCount;
    p->m_reserved = from.m_reserved;
    // The fonts follow the format and the brushes the colours: rebuild both from the copy.
    p->UpdateGdi();
    return p;
}

AdObj *ClonePicture(const AdObj &obj)
{
    const auto &from = static_cast<const Pictra &>(obj);
    Pictra *p = new Pictra;
    // The clone names the same copy and shares its bytes.
    p->SetPicture(from.m_szFile, from.GetBytes());
    memcpy(p->m_szExt, from.m_szExt, sizeof(p->m_szExt));
    p->m_reserved = from.m_reserved;
    return p;
}

AdObj *CloneText(const AdObj &obj)
{
    const auto &from = static_cast<const AdText &>(obj);
    AdText *p = new AdText;
    memcpy(p->m_szText, from.m_szText, sizeof(p->m_szText));
    p->m_lf = from.m_lf;
    p->m_crText = from.m_crText;
    p->m_crBack = from.m_crBack;
    p->m_nAlign = from.m_nAlign;
    p->m_reserved = from.m_reserved;
    return p;
}

AdObj *CloneLine(const AdObj &obj)
{
    const auto &from = static_cast<const AdLine &>(obj);
    // The constructor's Reset sets defaults, m_rcPos included, which CopyCommon later overwrites;
    // the pen is left for PrepareGdi to build.
    AdLine *p = new AdLine;
    p->m_nWidth = from.m_nWidth;
    p->m_nStyle = from.m_nStyle;
    p->m_crLine = from.m_crLine;
    p->m_ptStart = from.m_ptStart;
    p->m_ptEnd = from.m_ptEnd;
    p->m_reserved = from.m_reserved;
    return p;
}

AdObj *CloneShadow(const AdObj &obj)
{
    const auto &from = static_cast<const AdShadow &>(obj);
    AdShadow *p = new AdShadow;
    p->m_nValue = from.m_nValue;
    p->m_reserved = from.m_reserved;
    return p;
}

AdObj *CloneFrame(const AdObj &obj)
{
    const auto &from = static_cast<const AdFrame &>(obj);
    AdFrame *p = new AdFrame;
    p->m_nFrameType = from.m_nFrameType;
    p->m_crBack = from.m_crBack;
    p->m_nLineWidth = from.m_nLineWidth;
    p->m_nLineStyle = from.m_nLineStyle;
    p->m_nRoundCorner = from.m_nRoundCorner;
    p->m_crLine = from.m_crLine;
    memcpy(p->m_szExtra, from.m_szExtra, sizeof(p->m_szExtra));
    p->m_crExtra1 = from.m_crExtra1;
    p->m_crExtra2 = from.m_crExtra2;
    p->m_nExtra = from.m_nExtra;
    p->m_reserved = from.m_reserved;
    return p;
}

AdObj *CloneObject(const AdObj *pObj)
{
    if (!pObj)
        return nullptr;
    const AdKind *pKind = FindKind(pObj->GetType());
    // A type code with no row yields null without calling any clone function.
    AdObj *pClone = pKind ? pKind->pfnCloneOwnFields(*pObj) : nullptr;
    if (pClone)
        CopyCommon(pClone, *pObj);
    return pClone;
}
