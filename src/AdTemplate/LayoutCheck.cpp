/*
 * Reads a template for four kinds of layout finding, each worded as one problem sentence and one
 * piece of advice. Geometry comes from layoutgeo and word lists from LayoutWords. CheckLayout runs
 * the aligned-picture check first with plain advice. Only when that check finds something does it
 * ask AdUnitBlendsIn, which has to draw the surroundings, and then reruns the check with border
 * advice. Label, click-appeal and covered-ad findings follow in that order. Every walk over the
 * template uses GetFirst/GetNext, which take no cursor of their own, so the walks run one after
 * another and never nest.
 */
#include "AdTemplate/LayoutCheck.h"

#include <stdio.h>

#include <algorithm>
#include <set>

#include "AdTemplate/AdBlockLayout.h"
#include "AdTemplate/AdObjects.h"
#include "AdTemplate/LayoutWords.h"
#include "AdTemplate/LayoutGeometry.h"

namespace {

// The noun that problem and advice sentences use for an object; any type not listed here is called
// "object".
const char *KindWord(const AdObj *pObj)
{
    switch (pObj->GetType()) {
    case OBJ_IMAGE: return "picture";
    case OBJ_TEXT: return "text";
    case OBJ_LINE: return "line";
    case OBJ_FRAME: return "frame";
    default: return "object";
    }
}

// Pictures and frames are what make the thumbnails-beside-ads pattern.
bool IsPictureOrFrame(const AdObj *pObj)
{
    return pObj->GetType() == OBJ_IMAGE || pObj->GetType() == OBJ_FRAME;
}

// Objects the page shows: a shadow shows nothing but its editing outline.
bool IsShownObject(const AdObj *pObj, const AdObj *pAdUnit)
{
    // Leaving out the ad unit keeps FindCoveredAds from testing the unit against itself.
    return pObj != pAdUnit && pObj->GetType() != OBJ_SHADOW;
}

std::string Quoted(const char *szText)
{
    return std::string("\"") + szText + "\"";
}

// Used instead of kMoveAdvice when the unit blends into the page, since moving the picture alone
// would not set the ads apart.
const char kBorderAdvice[] =
    "A line or a small gap does not set the ads apart: give them a visible border (a border "
    "colour unlike their background) or ad colours that stand out from the page, as AdSense "
    "itself suggests.";
// Appended only for the AD_CODE_ASYNC code style.
const char kAsyncColorNote[] =
    " The asynchronous ad code takes its colours from your AdSense account: set them there.";
// Its one %s takes a KindWord noun.
const char kMoveAdvice[] =
    "Move the %s away from the ad unit or change its size, so that it no longer lines up "
    "with an ad.";

std::string AlignedAdvice(const AdObj *pObj, bool bAdBlendsIn, AdCodeStyle nStyle)
{
    if (bAdBlendsIn)
        return std::string(kBorderAdvice) + (nStyle == AD_CODE_ASYNC ? kAsyncColorNote : "");
    // The buffer holds the whole format plus 16 bytes, more than the longest KindWord ("picture")
    // adds, so snprintf never cuts the sentence short.
    char szAdvice[sizeof(kMoveAdvice) + 16];
    snprintf(szAdvice, sizeof(szAdvice), kMoveAdvice, KindWord(pObj));
    return szAdvice;
}

// The objects beside one edge of the unit that line up with the ads along it.
void FindAlignedBeside(AdSenseTemplate *pTemplate, const layoutgeo::AdSpans &ads,
                       layoutgeo::Edge nEdge, std::vector<AdObj *> *pAligned)
{
    // onePerAd holds objects whose stretch of the edge overlaps exactly one ad, and adsTaken holds
    // which ads those were; two objects beside the same ad make the set smaller than the list.
    std::vector<AdObj *> onePerAd;
    std::set<int> adsTaken;
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext()) {
        if (!IsPictureOrFrame(pObj) ||
            !layoutgeo::IsBesideEdge(*pObj->GetPos(), ads.rcUnit, nEdge, kLayoutNearDistance))
            continue;
        const layoutgeo::Span span = layoutgeo::SpanAlong(*pObj->GetPos(), nEdge);
        // First way of lining up: both ends match a single ad. For ads stacked at y 0-90 and
        // 100-190, a picture beside the left edge at y 2-88 matches the first ad, since |2-0| and
        // |88-90| are both within kLayoutAlignSlack (4).
        if (layoutgeo::CountMatchingAds(ads, nEdge, span, kLayoutAlignSlack) == 1)
            pAligned->push_back(pObj);
        // An object may be pushed here as well as above; FindAlignedPictures removes the
        // duplicates.
        const int nAd = layoutgeo::OnlyOverlappedAd(ads, nEdge, span);
        if (nAd >= 0) {
            onePerAd.push_back(pObj);
            adsTaken.insert(nAd);
        }
    }
    // As many objects as ads, each beside one ad of its own: thumbnails beside the ads.
    if (ads.nAds >= 2 && onePerAd.size() == static_cast<size_t>(ads.nAds) &&
        adsTaken.size() == onePerAd.size())
        pAligned->insert(pAligned->end(), onePerAd.begin(), onePerAd.end());
}

}  // namespace

// Returns an empty string for a value outside the enum.
const char *GetLayoutRuleText(LayoutRule nRule)
{
    switch (nRule) {
    case RULE_ALIGNED_PICTURE:
        return "Images must not be lined up with ads so that they seem to belong together.";
    case RULE_AD_LABEL:
        return "Ads may be labelled only \"Advertisements\" or \"Sponsored Links\".";
    case RULE_CLICK_APPEAL: return "A page must not invite visitors to click its ads.";
    case RULE_COVERED_AD: return "Nothing may cover or hide an ad.";
    }
    return "";
}

std::string LayoutWarningCount(size_t nFindings)
{
    if (nFindings == 0)
        return "No layout warnings";
    return std::to_string(nFindings) + (nFindings == 1 ? " layout warning" : " layout warnings");
}

std::vector<LayoutFinding> FindAlignedPictures(AdSenseTemplate *pTemplate, bool bAdBlendsIn,
                                               AdCodeStyle nStyle)
{
    std::vector<LayoutFinding> findings;
    layoutgeo::AdSpans ads;
    // A unit whose ad block cannot be laid out gives no findings from this check.
    if (!pTemplate || !layoutgeo::GetAdSpans(pTemplate->GetAdSense(), &ads))
        return findings;
    std::vector<AdObj *> aligned;
    // Each edge adds its own matches, so one object can be collected several times.
    for (int nEdge = 0; nEdge < layoutgeo::EDGE_COUNT; ++nEdge)
        FindAlignedBeside(pTemplate, ads, static_cast<layoutgeo::Edge>(nEdge), &aligned);
    // Template order, each object once, whichever edges and ways it lines up.
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext()) {
        if (std::find(aligned.begin(), aligned.end(), pObj) == aligned.end())
            continue;
        // The walk in template order reports each collected object once, however many edges or
        // ways matched it.
        findings.push_back({pObj, RULE_ALIGNED_PICTURE,
                            std::string("The ") + KindWord(pObj) +
                                " lines up with the ads beside it, so it looks like part of them.",
                            AlignedAdvice(pObj, bAdBlendsIn, nStyle)});
    }
    return findings;
}

std::vector<LayoutFinding> FindAdLabels(AdSenseTemplate *pTemplate)
{
    std::vector<LayoutFinding> findings;
    AdSense *pAdUnit = pTemplate ? pTemplate->GetAdSense() : nullptr;
    if (!pAdUnit)
        return findings;
    const RECT rcUnit = layoutgeo::Normalized(*pAdUnit->GetPos());
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext()) {
        // IsNear is false for a text that overlaps the unit, so only texts outside it within
        // kLayoutNearDistance (20) count.
        if (pObj->GetType() != OBJ_TEXT ||
            !layoutgeo::IsNear(*pObj->GetPos(), rcUnit, kLayoutNearDistance))
            continue;
        // The cast holds because the type was checked as OBJ_TEXT just above.
        const char *szText = static_cast<AdText *>(pObj)->m_szText;
        const std::string word = FindAdLabelWord(szText);
        // "Sponsored Links" contains label words but is itself allowed, so it is skipped. "Our
        // sponsors" gives the word "sponsors" and becomes a finding.
        if (word.empty() || IsAllowedAdLabel(szText))
            continue;
        findings.push_back(
            {pObj, RULE_AD_LABEL,
             "The text " + Quoted(szText) + " stands next to the ad unit and reads as a label " +
                 "of the ads (\"" + word + "\").",
             "Label the ads exactly \"Advertisements\" or \"Sponsored Links\", or reword the "
             "text or move it away from the ad unit."});
    }
    return findings;
}

std::vector<LayoutFinding> FindClickAppeals(AdSenseTemplate *pTemplate)
{
    std::vector<LayoutFinding> findings;
    if (!pTemplate)
        return findings;
    // Unlike labels, appeals count anywhere in the template, with no nearness test.
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext()) {
        if (pObj->GetType() != OBJ_TEXT)
            continue;
        const char *szText = static_cast<AdText *>(pObj)->m_szText;
        // The appeal comes back as the list writes it, for example "keep ... open", and that form
        // is quoted in the problem sentence.
        const std::string appeal = FindClickAppeal(szText);
        if (appeal.empty())
            continue;
        findings.push_back({pObj, RULE_CLICK_APPEAL,
                            "The text " + Quoted(szText) +
                                " invites visitors to click the ads (\"" + appeal + "\").",
                            "Reword the text so that it asks for no clicks and no support through "
                            "the ads."});
    }
    return findings;
}

std::vector<LayoutFinding> FindCoveredAds(AdSenseTemplate *pTemplate)
{
    std::vector<LayoutFinding> findings;
    AdSense *pAdUnit = pTemplate ? pTemplate->GetAdSense() : nullptr;
    if (!pAdUnit)
        return findings;
    const RECT rcUnit = layoutgeo::Normalized(*pAdUnit->GetPos());
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext()) {
        if (!IsShownObject(pObj, pAdUnit))
            continue;
        const RECT rc = layoutgeo::Normalized(*pObj->GetPos());
        // For a unit at (100,100)-(400,350), a panel at (90,90)-(410,360) encloses it and is
        // skipped. A box at (380,120)-(420,140) crosses its edge and is reported. A box touching
        // the unit only along an edge does not overlap it, because right and bottom are exclusive.
        if (!layoutgeo::Overlaps(rc, rcUnit) || layoutgeo::Encloses(rc, rcUnit))
            continue;
        const std::string kind = KindWord(pObj);
        findings.push_back({pObj, RULE_COVERED_AD,
                            layoutgeo::Encloses(rcUnit, rc)
                                ? "The " + kind + " lies inside the ad unit: the ad will hide it."
                                : "The " + kind +
                                      " crosses the edge of the ad unit: the ad will seem to be "
                                      "covered by it, or to cover it.",
                            "Move the " + kind +
                                " out of the ad unit, or make it enclose the whole unit as a "
                                "border or a panel behind it."});
    }
    return findings;
}

std::vector<LayoutFinding> CheckLayout(AdSenseTemplate *pTemplate, AdCodeStyle nStyle)
{
    // A null template or one without an ad unit gives no findings at all.
    if (!pTemplate || !pTemplate->GetAdSense())
        return std::vector<LayoutFinding>();
    std::vector<LayoutFinding> findings = FindAlignedPictures(pTemplate, false, nStyle);
    // The colours decide the advice only when something is lined up: they take a drawing.
    if (!findings.empty() && AdUnitBlendsIn(pTemplate))
        findings = FindAlignedPictures(pTemplate, true, nStyle);
    // Checks are appended in a fixed order: labels, then click appeals, then covered ads.
    for (const std::vector<LayoutFinding> &part :
         {FindAdLabels(pTemplate), FindClickAppeals(pTemplate), FindCoveredAds(pTemplate)})
        findings.insert(findings.end(), part.begin(), part.end());
    return findings;
}
