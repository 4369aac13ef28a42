#include "AdTemplate/AdCodeParts.h"

#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/CodeEscape.h"
#include "misc/WinUtil.h"

#include <string.h>

namespace {

const char kAsyncAdScriptAddress[] =
    "https://pagead2.googlesyndication.com/pagead/js/adsbygoogle.js";

// The IDs may come from a file without their terminator: read at most their field.
const size_t kIDMax = AD_ID_SIZE - 1;

}  // namespace

const char kAsyncPushScript[] =
    "<script>(adsbygoogle = window.adsbygoogle || []).push({});</script>";

bool GetAdCodeLayout(AdSenseTemplate &tpl, AdCodeLayout *pLayout)
{
    const AdSense *pAdSense = tpl.GetAdSense();
    if (!pAdSense || !pLayout)
        return false;
    RECT rcPic;
    tpl.GetPictureRect(&rcPic);
    const RECT &rcAd = pAdSense->m_rcPos;
    pLayout->nWidth = (long long)rcPic.right - rcPic.left;
    pLayout->nHeight = (long long)rcPic.bottom - rcPic.top;
    pLayout->nPadLeft = (long long)rcAd.left - rcPic.left;
    pLayout->nPadTop = (long long)rcAd.top - rcPic.top;
    pLayout->nPadRight = (long long)rcPic.right - rcAd.right;
    pLayout->nPadBottom = (long long)rcPic.bottom - rcAd.bottom;
    char szName[AD_PATH_SIZE];
    GetFileBaseName(tpl.GetFilePath(), szName, sizeof(szName));
    // Percent-encoded: a '#', '%' or space in a template's name would otherwise cut or
    // change the address, and a letter outside ASCII must reach the server as UTF-8,
    // whatever the encoding of the page.
    pLayout->picture = "images/" + PercentEncode(szName, sizeof(szName)) + ".jpg";
    return true;
}

std::string AsyncLoaderScript(const AdSenseInfo &info)
{
    // In the script's address the ID is a query value; in the ins it is an attribute.
    return std::string("<script async src=\"") + kAsyncAdScriptAddress + "?client=ca-" +
           PercentEncode(info.szPubID, kIDMax) + "\" crossorigin=\"anonymous\"></script>";
}

std::string AdUnitIdAttributes(const AdSenseInfo &info)
{
    std::string attributes = " data-ad-client=\"ca-" + EscapeAttribute(info.szPubID, kIDMax) + "\"";
    if (info.szAdUnitID[0])
        attributes += " data-ad-slot=\"" + EscapeAttribute(info.szAdUnitID, kIDMax) + "\"";
    if (info.szChannelID[0])
        attributes += " data-ad-channel=\"" + EscapeAttribute(info.szChannelID, kIDMax) + "\"";
    return attributes;
}

bool SameAdUnitIds(const AdSenseInfo &a, const AdSenseInfo &b, AdIdDifference *pDifference)
{
    const struct {
        const char *szWhat;
        const char *szA, *szB;
    } kIds[] = {{"publisher ID", a.szPubID, b.szPubID},
                {"channel ID", a.szChannelID, b.szChannelID},
                {"ad unit ID", a.szAdUnitID, b.szAdUnitID}};
    for (const auto &id : kIds)
        if (strncmp(id.szA, id.szB, kIDMax) != 0) {
            if (pDifference)
                *pDifference = AdIdDifference{id.szWhat, id.szA, id.szB};
            return false;
        }
    return true;
}
