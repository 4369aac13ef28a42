/*
 * Lets a paint reuse the pixels of an earlier one instead of drawing every object again. A paint
 * fills a SceneKey with Take, asks CopyTo for the kept picture, and on a miss draws the layer
 * itself and calls Keep to copy the drawn pixels into the cache's bitmap together with that key.
 * Keep copies whatever hDC holds at the moment, so it has to run after the layer is drawn and
 * before anything moving is drawn over it.
 */
#include "canvas/SceneCache.h"

#include "AdTemplate/AdObj.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "misc/GdiScope.h"

namespace canvas {

void SceneKey::Take(AdSenseTemplate *pTemplate, const AdObj *pLiveObject, int nOffsetX,
                    int nOffsetY, int nWidth, int nHeight, int nZoom, SceneLayer nLayer)
{
    m_nZoom = nZoom;
    m_pTemplate = pTemplate;
    m_nOffsetX = nOffsetX;
    m_nOffsetY = nOffsetY;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    // The key stores the template pointer, the view's offsets, size and zoom, and a mark for each
    // object of the layer.
    m_marks.clear();  // keeps its capacity: no allocation per paint
    if (!pTemplate)
        return;
    // With AllButLive marking starts at once; with InFrontOfLive it starts only once the walk has
    // passed the live object. For objects A, B, C with B live, AllButLive marks A and C,
    // InFrontOfLive only C; a null or absent live object leaves InFrontOfLive with no marks.
    bool bInLayer = nLayer == SceneLayer::AllButLive;
    // GetNext takes no argument, so the template itself keeps the walk's position.
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext()) {
        if (pObj == pLiveObject)
            bInLayer = true;
        else if (bInLayer)
            m_marks.push_back(Mark{pObj->GetSerial(), *pObj->GetPos()});
    }
}

bool SceneKey::operator==(const SceneKey &o) const
{
    // Checking the sizes first lets the loop below index both lists.
    if (m_pTemplate != o.m_pTemplate || m_nOffsetX != o.m_nOffsetX || m_nOffsetY != o.m_nOffsetY ||
        m_nWidth != o.m_nWidth || m_nHeight != o.m_nHeight || m_nZoom != o.m_nZoom ||
        m_marks.size() != o.m_marks.size())
        return false;
    // Marks are compared in order, so the same objects drawn in another stacking order count as
    // another scene.
    for (size_t i = 0; i < m_marks.size(); ++i)
        if (m_marks[i].nSerial != o.m_marks[i].nSerial ||
            !EqualRect(&m_marks[i].rc, &o.m_marks[i].rc))
            return false;
    return true;
}

SceneCache::~SceneCache()
{
    if (m_hBitmap)
        DeleteObject(m_hBitmap);
}

bool SceneCache::CopyTo(HDC hDC, const SceneKey &key) const
{
    // A new cache starts invalid, so its first paint always misses.
    if (!m_bValid || !(m_key == key))
        return false;
    gdi::MemoryDC memDC(hDC);
    if (!memDC.Get())
        return false;
    gdi::SelectScope select(memDC.Get(), m_hBitmap);
    return BitBlt(hDC, 0, 0, m_nWidth, m_nHeight, memDC.Get(), 0, 0, SRCCOPY) != FALSE;
}

void SceneCache::Keep(HDC hDC, int nWidth, int nHeight, const SceneKey &key)
{
    // Validity drops first, so any early return below leaves a miss rather than a new key paired
    // with old pixels.
    m_bValid = false;
    if (nWidth <= 0 || nHeight <= 0)
        return;
    // The bitmap is reused while the size stays; a failed creation leaves both sizes 0.
    if (!m_hBitmap || m_nWidth != nWidth || m_nHeight != nHeight) {
        if (m_hBitmap)
            DeleteObject(m_hBitmap);
        m_hBitmap = CreateCompatibleBitmap(hDC, nWidth, nHeight);
        m_nWidth = m_hBitmap ? nWidth : 0;
        m_nHeight = m_hBitmap ? nHeight : 0;
    }
    if (!m_hBitmap)
        return;
    gdi::MemoryDC memDC(hDC);
    if (!memDC.Get())
        return;
    gdi::SelectScope select(memDC.Get(), m_hBitmap);
    if (!BitBlt(memDC.Get(), 0, 0, nWidth, nHeight, hDC, 0, 0, SRCCOPY))
        return;
    m_key = key;
    m_bValid = true;
}

void SceneCache::Forget()
{
    // The bitmap stays, ready for the next Keep at the same size.
    m_bValid = false;
}

}  // namespace canvas
