/*
 * Implements the ad-unit placeholder: its settings, the sample ads copied in from a format, and
 * the GDI fonts and brushes it draws with. UpdateGdi rebuilds those handles from m_info, and Reset
 * and SetFormat call it after changing the format.
 */
#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdFormats.h"
#include "misc/GdiUtil.h"
#include "misc/WinUtil.h"
#include <string.h>

void AdSenseInfo::SetDefaults()
{
    // Zeroing first leaves the channel and ad-unit IDs empty, because only the publisher ID is
    // copied in.
    memset(this, 0, sizeof(*this));
    CopyText(szPubID, "pub-1234567890123456");
    nFormat = 1;
    nWidth = 728;
    nHeight = 90;
    // A COLORREF holds 0x00BBGGRR, so these literals are in blue, green, red order; ColorToHex
    // writes them out as red, green, blue.
    crBorder = 0x996633;
    crTitle = 0xFF0000;
    crBG = 0xFFFFFF;
    crText = 0x000000;
    crURL = 0x008000;
}

AdSense::AdSense()
    : AdObj(OBJ_ADSENSE), m_info{}, m_ads{}, m_nAdCount(0), m_hTitleFont(nullptr),
      m_hTextFont(nullptr), m_hURLFont(nullptr), m_hLabelFont(nullptr), m_hBorderBrush(nullptr),
      m_hBGBrush(nullptr), m_reserved{}
{
    Reset();
}

AdSense::~AdSense()
{
    ReleaseGdi();
}

void AdSense::ReleaseGdi()
{
    ReleaseGdiObject(m_hTitleFont);
    ReleaseGdiObject(m_hTextFont);
    ReleaseGdiObject(m_hURLFont);
    ReleaseGdiObject(m_hLabelFont);
    ReleaseGdiObject(m_hBorderBrush);
    ReleaseGdiObject(m_hBGBrush);
}

bool AdSense::Reset()
{
    m_info.SetDefaults();
    // SetDefaults runs first, so the fonts are rebuilt for format 1; the ads are cleared but not
    // loaded, which leaves m_nAdCount at 0 until SetFormat runs.
    ReleaseGdi();
    UpdateGdi();
    SetName("AdSense Content");
    m_nAdCount = 0;
    memset(m_ads, 0, sizeof(m_ads));
    m_reserved.Clear();
    return true;
}

bool AdSense::SetFormat(int nFormat)
{
    const AdFormat *pFormat = GetAdFormat(nFormat);
    bool bKnown = pFormat != nullptr;
    if (bKnown) {
        memset(m_ads, 0, sizeof(m_ads));
        // Copies at most AD_MAX_ADS records; any further ads in a format are dropped.
        int nCount = pFormat->nAdCount < AD_MAX_ADS ? pFormat->nAdCount : AD_MAX_ADS;
        memcpy(m_ads, pFormat->pAds, nCount * sizeof(SampleAd));
        m_nAdCount = nCount;
        m_info.nFormat = pFormat->nCode;
        m_info.nWidth = pFormat->nWidth;
        m_info.nHeight = pFormat->nHeight;
    }
    // This runs for an unknown code too and resizes to the width and height already held; for
    // example, left 10 with width 728 gives right 738.
    m_rcPos.right = m_rcPos.left + m_info.nWidth;
    m_rcPos.bottom = m_rcPos.top + m_info.nHeight;
    UpdateGdi();
    return bKnown;
}

const char *AdSense::GetFormatName() const
{
    const AdFormat *pFormat = GetAdFormat(m_info.nFormat);
    return pFormat ? pFormat->szCaption : "N/A";
}

void AdSense::UpdateGdi()
{
    LOGFONTA lf;
    GetAdTitleFont(m_info.nFormat, &lf);
    ReleaseGdiObject(m_hTitleFont);
    m_hTitleFont = CreateFontIndirectA(&lf);
    GetAdTextFont(m_info.nFormat, &lf);
    ReleaseGdiObject(m_hTextFont);
    m_hTextFont = CreateFontIndirectA(&lf);
    GetAdURLFont(&lf);
    ReleaseGdiObject(m_hURLFont);
    m_hURLFont = CreateFontIndirectA(&lf);
    GetAdLabelFont(&lf);
    ReleaseGdiObject(m_hLabelFont);
    m_hLabelFont = CreateFontIndirectA(&lf);
    ReleaseGdiObject(m_hBorderBrush);
    m_hBorderBrush = CreateSolidBrush(m_info.crBorder);
    ReleaseGdiObject(m_hBGBrush);
    m_hBGBrush = CreateSolidBrush(m_info.crBG);
}

int AdSense::GetAdCount() const
{
    if (m_nAdCount < 0)
        return 0;
    return m_nAdCount > AD_MAX_ADS ? AD_MAX_ADS : m_nAdCount;
}
