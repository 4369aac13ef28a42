/*
 * Implements the template document: a CxList of owned AdObj pointers, plus pointers to the current
 * object and to the ad-unit placeholder. Add, Delete and Clear keep those two pointers aimed only
 * at objects in the list, and every removal clears or moves them. ReplaceObjects, ReplaceObjectAt
 * and Reorder rebuild or reorder the list. The bounds, size and naming walks all share the list's
 * single cursor, so an inner walk would move an outer one.
 */
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdSense.h"
#include "misc/CxList.h"
#include "misc/IntMath.h"
#include "misc/WinUtil.h"
#include <limits.h>
#include <stdio.h>
#include <string.h>

#include <unordered_set>

AdSenseTemplate::AdSenseTemplate()
    : m_szFile{}, m_dwReserved{}, m_szReserved{}, m_nMarginLeft(0), m_nMarginRight(0),
      m_nMarginTop(0), m_nMarginBottom(0), m_nMaxMargin(TEMPLATE_MAX_MARGIN), m_pList(new CxList),
      m_pCurrent(nullptr), m_pAdSense(nullptr), m_pFile(NewFileObject()),
      m_bModified(false), m_szMadeName{}, m_szCode{}
{
    // The placeholder goes in through Add, so it is in the list and current from the start.
    m_pAdSense = new AdSense;
    Add(m_pAdSense);
    // Construction is not an edit: the main window follows it with New or Open anyway.
    m_bModified = false;
}

AdSenseTemplate::~AdSenseTemplate()
{
    // Clear walks m_pList, so it must run before the list is deleted.
    Clear();
    delete m_pList;
    FreeFileObject(m_pFile);
}

void AdSenseTemplate::New()
{
    Clear();
    AdSense *pAdSense = new AdSense;
    Add(pAdSense);
    m_pAdSense = pAdSense;
    // This rectangle has zero size: SetFormat then sets right and bottom by adding the format's
    // width and height to left and top.
    RECT rc = {10, 10, 10, 10};
    pAdSense->SetPos(&rc);
    pAdSense->SetFormat(1);
    snprintf(m_szFile, sizeof(m_szFile), "%soutput\\noname.atp", GetProgramFolder());
    m_bModified = false;
}

AdObj *AdSenseTemplate::Add(AdObj *pObj)
{
    // A second node for the same object would destroy it twice.
    if (!m_pList || !pObj || m_pList->Find(pObj))
        return nullptr;
    m_pList->Add(pObj);
    SetCurrent(pObj);
    m_bModified = true;
    return pObj;
}

bool AdSenseTemplate::Delete(AdObj *pObj)
{
    // Remove is told not to delete, so the object stays alive until the role pointers are cleared
    // below; an object not in the list is refused and left as it is.
    if (!m_pList || !pObj || !m_pList->Remove(pObj, false))
        return false;
    if (pObj == m_pCurrent)
        m_pCurrent = nullptr;
    // Keep no reference to a destroyed placeholder.
    if (pObj == m_pAdSense)
        m_pAdSense = nullptr;
    delete pObj;
    if (m_pList->GetCount() > 0)
        SetCurrent(static_cast<AdObj *>(m_pList->GetLast()));
    m_bModified = true;
    return true;
}

void AdSenseTemplate::Clear()
{
    if (m_pList) {
        // The objects are deleted while their nodes stay linked; RemoveAll then frees only the
        // nodes.
        for (AdObj *pObj = GetFirst(); pObj; pObj = GetNext())
            delete pObj;
        m_pList->RemoveAll(false);
    }
    m_pCurrent = nullptr;
    m_pAdSense = nullptr;
}

void AdSenseTemplate::SetFilePath(const char *szFile)
{
    // A path too long to fit with its terminator is ignored; memmove still works if szFile points
    // into m_szFile itself.
    if (szFile && strlen(szFile) < sizeof(m_szFile))
        memmove(m_szFile, szFile, strlen(szFile) + 1);
}

void AdSenseTemplate::ReplaceObjects(AdObj *const *ppObjects, unsigned nCount, int nCurrent)
{
    // Each Add below sets the modified flag, so the caller's value is saved here and put back at
    // the end.
    const bool bModified = m_bModified;
    Clear();
    AdObj *pCurrent = nullptr;
    for (unsigned i = 0; i < nCount; i++) {
        AdObj *pObj = ppObjects[i];
        if (!Add(pObj)) {
            // Ours now, yet refused: only an object the list already holds must not go.
            if (pObj && (!m_pList || !m_pList->Find(pObj)))
                delete pObj;
            continue;
        }
        // Add made this object current and selected it; deselecting it here leaves only the chosen
        // current object selected.
        pObj->SetSelected(false);
        if (!m_pAdSense)
            m_pAdSense = dynamic_cast<AdSense *>(pObj);
        // nCurrent counts places in ppObjects, refused ones included; a negative or out-of-range
        // value picks none.
        if (static_cast<int>(i) == nCurrent)
            pCurrent = pObj;
    }
    if (pCurrent)
        SetCurrent(pCurrent);
    else
        m_pCurrent = nullptr;
    m_bModified = bModified;
}

bool AdSenseTemplate::ReplaceObjectAt(unsigned nIndex, AdObj *pObj)
{
    AdObj *pOld = m_pList && pObj ? static_cast<AdObj *>(m_pList->GetAt(nIndex)) : nullptr;
    // A null pObj leaves pOld null, so it ends up here, and deleting null does nothing. The
    // static_cast below relies on the new object having the same GetType as the old placeholder.
    if (!pOld || pOld->GetType() != pObj->GetType() || !m_pList->Replace(pOld, pObj)) {
        delete pObj;
        return false;
    }
    if (m_pAdSense == pOld)
        m_pAdSense = static_cast<AdSense *>(pObj);
    pObj->SetSelected(m_pCurrent == pOld);
    if (m_pCurrent == pOld)
        m_pCurrent = pObj;
    // The old object is deleted only after Replace has swapped it out and every role pointer has
    // moved to pObj.
    delete pOld;
    return true;
}

bool AdSenseTemplate::Reorder(AdObj *const *ppObjects, unsigned nCount)
{
    if (!m_pList || !ppObjects || nCount != m_pList->GetCount())
        return false;
    std::unordered_set<const AdObj *> seen;
    // With the counts equal, every entry being in the list and none repeated makes ppObjects
    // exactly a reordering of the list.
    for (unsigned i = 0; i < nCount; i++)
        if (!ppObjects[i] || !m_pList->Find(ppObjects[i]) || !seen.insert(ppObjects[i]).second)
            return false;
    // The nodes only: the objects stay ours.
    m_pList->RemoveAll(false);
    for (unsigned i = 0; i < nCount; i++)
        m_pList->Add(ppObjects[i]);
    return true;
}

AdObj *AdSenseTemplate::GetFirst()
{
    return m_pList ? static_cast<AdObj *>(m_pList->GetFirst()) : nullptr;
}

AdObj *AdSenseTemplate::GetNext()
{
    return m_pList ? static_cast<AdObj *>(m_pList->GetNext()) : nullptr;
}

AdObj *AdSenseTemplate::GetLast()
{
    return m_pList ? static_cast<AdObj *>(m_pList->GetLast()) : nullptr;
}

AdObj *AdSenseTemplate::GetPrev()
{
    return m_pList ? static_cast<AdObj *>(m_pList->GetPrev()) : nullptr;
}

unsigned AdSenseTemplate::GetCount() const
{
    return m_pList ? m_pList->GetCount() : 0;
}

const char *AdSenseTemplate::MakeName(int nType)
{
    // Counts the objects already of this type and adds one, so with two present the name ends in
    // 3. After a deletion the number can repeat a name already in use.
    const AdKind *pKind = FindKind(nType);
    const char *szKind = pKind && pKind->szName ? pKind->szName : "Object";
    int nCount = 0;
    for (AdObj *pObj = GetFirst(); pObj; pObj = GetNext()) {
        if (pObj->GetType() == nType)
            nCount++;
    }
    snprintf(m_szMadeName, sizeof(m_szMadeName), "%s %d", szKind, nCount + 1);
    return m_szMadeName;
}

bool AdSenseTemplate::GetBounds(int *pLeft, int *pTop, int *pRight, int *pBottom)
{
    // An empty list keeps the starting values: left and top 10000, right and bottom 0. Right and
    // bottom never report less than 0.
    int nLeft = 10000, nTop = 10000, nRight = 0, nBottom = 0;
    for (AdObj *pObj = GetFirst(); pObj; pObj = GetNext()) {
        const RECT &rc = pObj->m_rcPos;
        if (rc.left < nLeft)
            nLeft = rc.left;
        if (rc.top < nTop)
            nTop = rc.top;
        if (rc.right > nRight)
            nRight = rc.right;
        if (rc.bottom > nBottom)
            nBottom = rc.bottom;
    }
    if (pLeft)
        *pLeft = nLeft;
    if (pTop)
        *pTop = nTop;
    if (pRight)
        *pRight = nRight;
    if (pBottom)
        *pBottom = nBottom;
    return true;
}

bool AdSenseTemplate::GetSize(int *pWidth, int *pHeight, bool bAbsolute)
{
    int nLeft, nTop, nRight, nBottom;
    GetBounds(&nLeft, &nTop, &nRight, &nBottom);
    if (pWidth)
        *pWidth = bAbsolute ? nRight : ClampToInt((long long)nRight - nLeft);
    if (pHeight)
        *pHeight = bAbsolute ? nBottom : ClampToInt((long long)nBottom - nTop);
    return true;
}

namespace {

// One edge of the picture moved out from the objects' edge by a margin, towards the plane's
// origin: the margin stops at 0, but an object that lies beyond 0 is never cut. A negative
// margin (only a damaged file holds one) counts as none.
int GrowTowardsOrigin(int nEdge, int nMargin)
{
    // Edge 10 with margin 25 gives 0, edge 40 gives 15, and edge -5 stays -5 whatever the margin.
    if (nMargin <= 0 || nEdge <= 0)
        return nEdge;
    return nEdge < nMargin ? 0 : nEdge - nMargin;
}

// The right or bottom edge moved out by its margin, away from the origin.
int GrowAway(int nEdge, int nMargin)
{
    // AddClamped keeps a very large edge plus its margin from overflowing.
    return nMargin <= 0 ? nEdge : AddClamped(nEdge, nMargin);
}

}  // namespace

bool AdSenseTemplate::GetPictureRect(RECT *prcPicture)
{
    if (!prcPicture)
        return false;
    int nLeft, nTop, nRight, nBottom;
    GetBounds(&nLeft, &nTop, &nRight, &nBottom);
    prcPicture->left = GrowTowardsOrigin(nLeft, m_nMarginLeft);
    prcPicture->top = GrowTowardsOrigin(nTop, m_nMarginTop);
    prcPicture->right = GrowAway(nRight, m_nMarginRight);
    prcPicture->bottom = GrowAway(nBottom, m_nMarginBottom);
    return true;
}

bool AdSenseTemplate::GetPictureSize(int *pWidth, int *pHeight)
{
    RECT rc;
    // This call cannot fail, because the output pointer is never null.
    GetPictureRect(&rc);
    if (pWidth)
        *pWidth = ClampToInt((long long)rc.right - rc.left);
    if (pHeight)
        *pHeight = ClampToInt((long long)rc.bottom - rc.top);
    return true;
}

void AdSenseTemplate::SetCurrent(AdObj *pObj)
{
    // Only an object of this template may be current: the canvases and the file trust it.
    if (!pObj || !m_pList || !m_pList->Find(pObj))
        return;
    // The old current object is deselected first, so this path leaves at most one object selected.
    if (m_pCurrent)
        m_pCurrent->SetSelected(false);
    pObj->SetSelected(true);
    m_pCurrent = pObj;
}

int AdSenseTemplate::ClampMargin(int nMargin) const
{
    if (nMargin < 0)
        return 0;
    // m_nMaxMargin is TEMPLATE_MAX_MARGIN (100) from the constructor, so 150 becomes 100 and -3
    // becomes 0.
    return nMargin > m_nMaxMargin ? m_nMaxMargin : nMargin;
}

void AdSenseTemplate::SetMarginLeft(int nMargin)
{
    m_nMarginLeft = ClampMargin(nMargin);
}
void AdSenseTemplate::SetMarginRight(int nMargin)
{
    m_nMarginRight = ClampMargin(nMargin);
}
void AdSenseTemplate::SetMarginTop(int nMargin)
{
    m_nMarginTop = ClampMargin(nMargin);
}
void AdSenseTemplate::SetMarginBottom(int nMargin)
{
    m_nMarginBottom = ClampMargin(nMargin);
}
