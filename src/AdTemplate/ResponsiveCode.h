#pragma once
#include <stddef.h>

#include <string>

class AdSenseTemplate;

// One template of a set and the narrowest screen width, in CSS pixels, it serves. The
// first template of a set serves every width below the second's, so its own is not read.
struct ResponsiveStep {
    AdSenseTemplate *pTemplate;
    int nMinScreenWidth;
};

// A set of two or three templates, the narrowest first.
enum { RESPONSIVE_MIN_STEPS = 2, RESPONSIVE_MAX_STEPS = 3 };

// One page code in the asynchronous form for every screen width: one ad unit whose size,
// and a wrapper whose background picture, size and paddings, follow min-width media
// queries, so each template's code holds from its screen width up to the next one's. Per
// width the wrapper's geometry is the one the template's own code gives. False, with the
// reason in *pError (naming what differs), for a set the code cannot serve: a count other
// than two or three, widths that do not grow, templates that differ in an ID or share a
// name (their pictures would take one file).
bool MakeResponsiveCode(const ResponsiveStep *pSteps, size_t nCount, std::string *pCode,
                        std::string *pError);
