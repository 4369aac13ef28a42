#pragma once
#include <string>

#include "AdTemplate/AdSense.h"

class AdSenseTemplate;

// What every form of the page code says alike of one template, written once so that the
// single-template code and the code for a set of templates cannot drift apart.

// Where the code puts the picture and the ad: the picture's size, the placeholder's
// distances from the picture's edges (they leave exactly the ad's size in the middle), and
// the picture's address beside the page, "images/<template's base name>.jpg" with the
// name percent-encoded.
struct AdCodeLayout {
    long long nWidth = 0, nHeight = 0;
    long long nPadLeft = 0, nPadTop = 0, nPadRight = 0, nPadBottom = 0;
    std::string picture;
};

// False, and the layout untouched, for a template without a placeholder.
bool GetAdCodeLayout(AdSenseTemplate &tpl, AdCodeLayout *pLayout);

// The script element that loads adsbygoogle.js asynchronously for the unit's publisher.
std::string AsyncLoaderScript(const AdSenseInfo &info);
// The ins element's ID attributes, each preceded by a blank: data-ad-client, and
// data-ad-channel when the unit has a channel.
std::string AdUnitIdAttributes(const AdSenseInfo &info);
// The script that asks adsbygoogle.js to fill the ins before it.
extern const char kAsyncPushScript[];

// The first ID in which two units differ: its name ("publisher ID", "channel ID", "ad unit
// ID") and its two values.
struct AdIdDifference {
    const char *szWhat = nullptr;
    const char *szA = nullptr;
    const char *szB = nullptr;
};
// Whether two units are served as one: same publisher, channel and ad unit IDs. When they
// differ, *pDifference says where.
bool SameAdUnitIds(const AdSenseInfo &a, const AdSenseInfo &b, AdIdDifference *pDifference);
