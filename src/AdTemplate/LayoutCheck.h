#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "AdTemplate/AdSenseTemplate.h"

class AdObj;
class AdSense;

// What the layout check reads a template for: the AdSense placement rules a decoration can
// break. Each check is a plain function of the template; nothing is ever refused because
// of a finding.

// How far from the ad unit's edge an object still stands next to it.
const int kLayoutNearDistance = 20;
// How far an object's ends may be from an ad's and still line up with it.
const int kLayoutAlignSlack = 4;
// How far (per colour channel) colours may differ and still look alike.
const int kLayoutColorSlack = 16;

enum LayoutRule {
    RULE_ALIGNED_PICTURE,  // pictures lined up with ads
    RULE_AD_LABEL,         // labels other than the two allowed
    RULE_CLICK_APPEAL,     // invitations to click
    RULE_COVERED_AD,       // objects the ad hides or seems covered by
};

struct LayoutFinding {
    AdObj *pObj;
    LayoutRule nRule;
    std::string problem;  // what is wrong, in one sentence
    std::string advice;   // what to change
};

// The AdSense rule a finding touches, in one sentence.
const char *GetLayoutRuleText(LayoutRule nRule);

// Every finding, in template order within each check (checks 1, 2, 3 in turn). The code
// form only words the advice: the asynchronous tag takes its colours from the account.
std::vector<LayoutFinding> CheckLayout(AdSenseTemplate *pTemplate,
                                       AdCodeStyle nStyle = AD_CODE_SHOW_ADS);

// "No layout warnings", "1 layout warning", "2 layout warnings".
std::string LayoutWarningCount(size_t nFindings);

// Check 1: pictures and frames next to the ad unit that line up with one individual ad of
// those the preview draws (both ends within kLayoutAlignSlack), or that stand one beside
// each ad, as many as there are ads. bAdBlendsIn chooses the advice (AdUnitBlendsIn).
std::vector<LayoutFinding> FindAlignedPictures(AdSenseTemplate *pTemplate, bool bAdBlendsIn,
                                               AdCodeStyle nStyle);
// Check 2: texts next to the ad unit that read as its label but are not one of the two
// allowed labels; texts anywhere that invite clicks.
std::vector<LayoutFinding> FindAdLabels(AdSenseTemplate *pTemplate);
std::vector<LayoutFinding> FindClickAppeals(AdSenseTemplate *pTemplate);
// Check 3: objects inside the ad unit or across its edge; one that encloses the whole unit
// (a panel or border behind it) is not a finding.
std::vector<LayoutFinding> FindCoveredAds(AdSenseTemplate *pTemplate);

// True when nothing sets the ads apart from the page: the unit's border colour is its
// background colour, and the background picture right around the unit looks alike too.
bool AdUnitBlendsIn(AdSenseTemplate *pTemplate);
