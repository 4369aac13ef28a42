/*
 * Geometry for the layout check. Normalized swaps flipped corners so that every comparison sees
 * left ≤ right and top ≤ bottom. SpanAlong projects a rectangle onto one edge. Gaps and spans are
 * computed in long long so extreme coordinates cannot overflow. GetAdSpans moves the ad block's
 * boxes back to where the unit sits in the template, and the ad tests compare one object's span
 * against each ad's span.
 */
#include "AdTemplate/LayoutGeometry.h"

#include <stdlib.h>

#include "AdTemplate/AdBlockLayout.h"

namespace layoutgeo {

namespace {

bool SpansOverlap(const Span &a, const Span &b)
{
    // Touching ends (a.nTo == b.nFrom) do not count as overlapping, in keeping with exclusive
    // right and bottom.
    return a.nFrom < b.nTo && b.nFrom < a.nTo;
}

bool SpansMatch(const Span &a, const Span &b, int nSlack)
{
    return llabs(a.nFrom - b.nFrom) <= nSlack && llabs(a.nTo - b.nTo) <= nSlack;
}

}  // namespace

bool GetAdSpans(const AdSense *pAdUnit, AdSpans *pSpans)
{
    AdBlockLayout layout;
    // Fails when pSpans is null or the block layout cannot be had.
    if (!pSpans || !GetAdBlockLayout(pAdUnit, &layout))
        return false;
    // The block is laid out where the unit was last drawn: take the drawing offset away.
    const RECT &rcPos = *pAdUnit->GetPos();
    // If the block was laid out with the unit at left 150 while rcPos.left is 100, dx is 50, and
    // an ad box at left 160 moves back to 110.
    const LONG dx = layout.rcUnit.left - rcPos.left;
    const LONG dy = layout.rcUnit.top - rcPos.top;
    pSpans->rcUnit = Normalized(rcPos);
    pSpans->nAds = layout.nAds;
    for (int i = 0; i < layout.nAds; ++i) {
        RECT rc = layout.ads[i].rcBox;
        OffsetRect(&rc, -dx, -dy);
        pSpans->rcAd[i] = rc;
    }
    return true;
}

RECT Normalized(const RECT &rc)
{
    RECT r = rc;
    if (r.left > r.right) {
        r.left = rc.right;
        r.right = rc.left;
    }
    if (r.top > r.bottom) {
        r.top = rc.bottom;
        r.bottom = rc.top;
    }
    return r;
}

Span SpanAlong(const RECT &rc, Edge nEdge)
{
    const RECT r = Normalized(rc);
    if (nEdge == EDGE_TOP || nEdge == EDGE_BOTTOM)
        return {r.left, r.right};
    return {r.top, r.bottom};
}

bool IsBesideEdge(const RECT &rcObj, const RECT &rcUnit, Edge nEdge, int nDistance)
{
    const RECT o = Normalized(rcObj);
    const RECT u = Normalized(rcUnit);
    // A gap of 0 or more means the object lies wholly on that side. With unit top 100 and object
    // bottom 90 the gap is 10, within 20, but the object must still overlap the unit along the
    // edge.
    long long nGap = -1;
    switch (nEdge) {
    case EDGE_TOP: nGap = (long long)u.top - o.bottom; break;
    case EDGE_BOTTOM: nGap = (long long)o.top - u.bottom; break;
    case EDGE_LEFT: nGap = (long long)u.left - o.right; break;
    case EDGE_RIGHT: nGap = (long long)o.left - u.right; break;
    default: return false;
    }
    return nGap >= 0 && nGap <= nDistance && SpansOverlap(SpanAlong(o, nEdge), SpanAlong(u, nEdge));
}

bool IsNear(const RECT &rcObj, const RECT &rcUnit, int nDistance)
{
    const RECT o = Normalized(rcObj);
    const RECT u = Normalized(rcUnit);
    if (Overlaps(o, u))
        return false;
    // dx is the larger of the two signed horizontal gaps, and is negative when the x ranges
    // overlap. For a unit at x 100-400 and an object at x 420-500 it is max(-400, 20) = 20.
    const long long dx = (long long)u.left - o.right > (long long)o.left - u.right
                             ? (long long)u.left - o.right
                             : (long long)o.left - u.right;
    const long long dy = (long long)u.top - o.bottom > (long long)o.top - u.bottom
                             ? (long long)u.top - o.bottom
                             : (long long)o.top - u.bottom;
    // Objects off a corner pass too, as long as both gaps are within nDistance.
    return dx <= nDistance && dy <= nDistance;
}

bool Overlaps(const RECT &a, const RECT &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Encloses(const RECT &outer, const RECT &inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

int CountMatchingAds(const AdSpans &ads, Edge nEdge, const Span &span, int nSlack)
{
    int nCount = 0;
    for (int i = 0; i < ads.nAds; ++i)
        if (SpansMatch(SpanAlong(ads.rcAd[i], nEdge), span, nSlack))
            ++nCount;
    return nCount;
}

int OnlyOverlappedAd(const AdSpans &ads, Edge nEdge, const Span &span)
{
    int nFound = -1;
    // Returns -1 at the second overlapping ad, without looking at the rest.
    for (int i = 0; i < ads.nAds; ++i) {
        if (!SpansOverlap(SpanAlong(ads.rcAd[i], nEdge), span))
            continue;
        if (nFound >= 0)
            return -1;
        nFound = i;
    }
    return nFound;
}

}  // namespace layoutgeo
