#include "AdTemplate/AdFormats.h"
#include "AdTemplate/AdSampleAds.h"
#include "misc/WinUtil.h"
#include <stdio.h>
#include <string.h>

// Fonts: title height, text face and height. The five newest formats lay out their ads
// as the older format of the nearest shape does and take its fonts: the mobile banners
// follow the half banner, the half page the wide skyscraper, the large leaderboard the
// leaderboard and the billboard the large rectangle.
static const AdFormat s_formats[AD_FORMAT_COUNT] = {
    {1, "728 x 90 Leaderboard", 728, 90, "728x90_as", 4, g_sampleAdsLeaderboard, AD_SIDE_BY_SIDE, 4,
     2, -11, "Arial", -10, true},
    {2, "468 x 60 Banner", 468, 60, "468x60_as", 2, g_sampleAdsBanner, AD_SIDE_BY_SIDE, 2, 1, -11,
     "Arial", -10, true},
    {3, "234 x 60 Half Banner", 234, 60, "234x60_as", 1, g_sampleAdsHalfBanner, AD_SIDE_BY_SIDE, 1,
     1, -11, "Arial", -10, true},
    {4, "120 x 600 Skyscraper", 120, 600, "120x600_as", 4, g_sampleAdsSkyscraper, AD_STACKED, 1, 1,
     -12, "Tahoma", -11, true},
    {5, "160 x 600 Wide Skyscraper", 160, 600, "160x600_as", 5, g_sampleAdsWideSkyscraper,
     AD_STACKED, 1, 1, -12, "Tahoma", -11, true},
    {6, "120 x 240 Vertical Banner", 120, 240, "120x240_as", 2, g_sampleAdsVerticalBanner,
     AD_STACKED, 1, 1, -10, "Tahoma", -10, true},
    {7, "336 x 280 Large Rectangle", 336, 280, "336x280_as", 4, g_sampleAdsLargeRectangle,
     AD_STACKED, 1, 1, -10, "Tahoma", -10, true},
    {8, "300 x 250 Medium Rectangle", 300, 250, "300x250_as", 4, g_sampleAdsMediumRectangle,
     AD_STACKED, 1, 1, -10, "Tahoma", -10, true},
    {9, "250 x 250 Square", 250, 250, "250x250_as", 3, g_sampleAdsSquare, AD_STACKED, 1, 1, -11,
     "Tahoma", -10, true},
    {10, "200 x 200 Small Square", 200, 200, "200x200_as", 2, g_sampleAdsSmallSquare, AD_STACKED, 1,
     1, -11, "Tahoma", -11, true},
    {11, "180 x 150 Small Rectangle", 180, 150, "180x150_as", 1, g_sampleAdsSmallRectangle,
     AD_SINGLE, 1, 1, -11, "Tahoma", -11, true},
    {12, "125 x 125 Button", 125, 125, "125x125_as", 1, g_sampleAdsButton, AD_SINGLE, 1, 1, -10,
     "Tahoma", -10, true},
    {13, "320 x 50 Mobile Banner", 320, 50, "320x50_as", 1, g_sampleAdsMobileBanner,
     AD_SIDE_BY_SIDE, 1, 1, -11, "Arial", -10, false},
    {14, "320 x 100 Large Mobile Banner", 320, 100, "320x100_as", 1, g_sampleAdsLargeMobileBanner,
     AD_SIDE_BY_SIDE, 1, 1, -11, "Arial", -10, false},
    {15, "300 x 600 Half Page", 300, 600, "300x600_as", 5, g_sampleAdsHalfPage, AD_STACKED, 1, 1,
     -12, "Tahoma", -11, false},
    {16, "970 x 90 Large Leaderboard", 970, 90, "970x90_as", 4, g_sampleAdsLargeLeaderboard,
     AD_SIDE_BY_SIDE, 4, 2, -11, "Arial", -10, false},
    {17, "970 x 250 Billboard", 970, 250, "970x250_as", 4, g_sampleAdsBillboard, AD_STACKED, 1, 1,
     -10, "Tahoma", -10, false},
};

const AdFormat *GetAdFormat(int nCode)
{
    if (nCode < 1 || nCode > AD_FORMAT_COUNT)
        return nullptr;
    return &s_formats[nCode - 1];
}

bool IsHorizontalAdFormat(int nCode)
{
    const AdFormat *pFormat = GetAdFormat(nCode);
    return pFormat && pFormat->nArrangement == AD_SIDE_BY_SIDE;
}

bool IsSingleAdFormat(int nCode)
{
    const AdFormat *pFormat = GetAdFormat(nCode);
    return pFormat && pFormat->nArrangement == AD_SINGLE;
}

bool HasClassicAdCode(int nCode)
{
    const AdFormat *pFormat = GetAdFormat(nCode);
    return !pFormat || pFormat->bClassicCode;
}

const char *GetAdFormatCode(const AdSenseInfo *pInfo)
{
    static char szCode[40];
    if (!pInfo)
        return "N/A";
    snprintf(szCode, sizeof(szCode), "%dx%d_as", pInfo->nWidth, pInfo->nHeight);
    return szCode;
}

static void MakeAdFont(LOGFONTA *plf, const char *szFace, LONG nHeight, LONG nWeight,
                       BYTE nUnderline)
{
    memset(plf, 0, sizeof(*plf));
    plf->lfHeight = nHeight;
    plf->lfWeight = nWeight;
    plf->lfUnderline = nUnderline;
    plf->lfCharSet = ANSI_CHARSET;
    CopyText(plf->lfFaceName, szFace);
}

void GetAdTitleFont(int nCode, LOGFONTA *plf)
{
    const AdFormat *pFormat = GetAdFormat(nCode);
    if (!pFormat)
        pFormat = GetAdFormat(1);
    MakeAdFont(plf, "Verdana", pFormat->nTitleHeight, FW_BOLD, 1);
}

void GetAdTextFont(int nCode, LOGFONTA *plf)
{
    const AdFormat *pFormat = GetAdFormat(nCode);
    if (!pFormat)
        pFormat = GetAdFormat(1);
    MakeAdFont(plf, pFormat->szTextFace, pFormat->nTextHeight, FW_NORMAL, 0);
}

void GetAdURLFont(LOGFONTA *plf)
{
    MakeAdFont(plf, "Arial", -10, FW_NORMAL, 0);
}

void GetAdLabelFont(LOGFONTA *plf)
{
    MakeAdFont(plf, "Arial", -10, FW_NORMAL, 1);
}
