#pragma once
#include <windows.h>

#include "AdTemplate/AdSense.h"

// The layout check's geometry: where the individual ads sit and how objects stand beside
// the ad unit. Rectangles are in template pixels, right and bottom exclusive; arithmetic is
// done wide, so a damaged file's extreme coordinates cannot overflow it.
namespace layoutgeo {

enum Edge { EDGE_TOP, EDGE_BOTTOM, EDGE_LEFT, EDGE_RIGHT, EDGE_COUNT };

// An interval along an edge: x for the top and bottom edges, y for the left and right ones.
struct Span {
    long long nFrom, nTo;
};

// The unit and the boxes of the ads the preview draws in it, without any drawing offset.
struct AdSpans {
    RECT rcUnit;
    int nAds;
    RECT rcAd[AD_MAX_ADS];
};

// The ads of the unit as its ad block lays them out. False when given no unit.
bool GetAdSpans(const AdSense *pAdUnit, AdSpans *pSpans);

RECT Normalized(const RECT &rc);
Span SpanAlong(const RECT &rc, Edge nEdge);
// Outside the unit on the edge's side, no further than nDistance from it, and
// overlapping the unit along the edge.
bool IsBesideEdge(const RECT &rcObj, const RECT &rcUnit, Edge nEdge, int nDistance);
// Outside the unit and no further than nDistance from it in either direction.
bool IsNear(const RECT &rcObj, const RECT &rcUnit, int nDistance);
// The two share at least one pixel.
bool Overlaps(const RECT &a, const RECT &b);
// Outer holds every pixel of inner.
bool Encloses(const RECT &outer, const RECT &inner);

// How many ads span the same stretch of the edge as span, both ends within nSlack.
int CountMatchingAds(const AdSpans &ads, Edge nEdge, const Span &span, int nSlack);
// The one ad whose stretch of the edge span overlaps; -1 when it overlaps none or more than
// one (along an edge where the ads are stacked across it, every ad shares every stretch).
int OnlyOverlappedAd(const AdSpans &ads, Edge nEdge, const Span &span);

}  // namespace layoutgeo
