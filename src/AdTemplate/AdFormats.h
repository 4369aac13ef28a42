#pragma once
#include "AdTemplate/AdSense.h"

// How a format places its ads under or beside the "Ads by Google" label.
enum AdArrangement {
    AD_SIDE_BY_SIDE,  // ads in columns, label at the bottom right
    AD_STACKED,       // ads one above the other under the label, sharing the height by lines
    AD_SINGLE,        // one ad filling the room under the label
};

// One of the standard ad formats: its size, its built-in sample ads, how its ad block is
// laid out and drawn, and whether the classic code can ask for it.
struct AdFormat {
    int nCode;
    const char *szCaption;
    int nWidth;
    int nHeight;
    const char *szFormatText;  // google_ad_format
    int nAdCount;
    const SampleAd *pAds;  // nAdCount records
    AdArrangement nArrangement;
    int nColumns;    // the ads' share of the inner width: 1 gives each ad all of it
    int nFirstLeft;  // side by side: the first box's distance from the unit's left edge
    LONG nTitleHeight;
    const char *szTextFace;
    LONG nTextHeight;
    // The classic show_ads script knows only the sizes of its day; newer ones exist only
    // for the asynchronous tag.
    bool bClassicCode;
};

// The format of a code 1 to AD_FORMAT_COUNT, or null.
const AdFormat *GetAdFormat(int nCode);
// Side by side: ads in columns with the label at the bottom.
bool IsHorizontalAdFormat(int nCode);
// A single ad under the label.
bool IsSingleAdFormat(int nCode);
// True for the formats the classic code can carry; an unknown code counts as classic, as
// the classic code writes whatever size the unit holds.
bool HasClassicAdCode(int nCode);

// "%dx%d_as" of the unit's width and height, or "N/A" for no record; the text stays
// valid until the next call.
const char *GetAdFormatCode(const AdSenseInfo *pInfo);

// The fonts of a format's ad block (zero LOGFONTs but for face, height, weight, underline).
// A code outside the table gets the fonts of format 1.
void GetAdTitleFont(int nCode, LOGFONTA *plf);
void GetAdTextFont(int nCode, LOGFONTA *plf);
void GetAdURLFont(LOGFONTA *plf);
void GetAdLabelFont(LOGFONTA *plf);
