/*
 * Tests the layout checks on templates built without a window. LayoutTemplate makes a new template
 * whose ad unit has a chosen format and position, then adds pictures, frames and texts by
 * rectangle. Each test calls one check (FindAlignedPictures, FindAdLabels, FindClickAppeals or
 * FindCoveredAds) or CheckLayout, which answers the findings of all checks in order. A finding
 * names its object and carries a rule, a problem and advice. The helpers turn findings into object
 * lists to compare and into readable text for failure messages.
 */
#include <gtest/gtest.h>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/LayoutCheck.h"
#include "AdTemplate/LayoutGeometry.h"
#include "AdTemplate/LayoutWords.h"

#include <limits.h>

#include <string>
#include <vector>

// The layout check read without a window: each check with its table of cases, the near
// misses that must stay quiet among them.

namespace {

// White, used for the ad unit's border and background and for frames that stand for a plain page.
const COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

// A template whose ad unit has format nFormat at (x, y), in the given border and background
// colours, with nothing else in it.
class LayoutTemplate {
public:
    // The position is given as an empty rectangle at (x, y), and the size comes from the format.
    // As the cases show, format 1 at (10, 10) spans 10..738 across and 10..100 down.
    LayoutTemplate(int nFormat = 1, int x = 10, int y = 10)
    {
        m_template.New();
        AdSense *pAd = m_template.GetAdSense();
        RECT rc = {x, y, x, y};
        pAd->SetPos(&rc);
        pAd->SetFormat(nFormat);
    }
    AdSenseTemplate *Get() { return &m_template; }
    AdSense *Ad() { return m_template.GetAdSense(); }
    // Both colours go straight into the info block; UpdateGdi follows so the unit's drawing
    // objects match them.
    void SetColors(COLORREF crBorder, COLORREF crBG)
    {
        Ad()->GetInfo()->crBorder = crBorder;
        Ad()->GetInfo()->crBG = crBG;
        Ad()->UpdateGdi();
    }
    // Sets the rectangle and name, then hands the new object to the template and answers what Add
    // answers.
    AdObj *Add(AdObj *pObj, const RECT &rc, const char *szName)
    {
        pObj->SetPos(&rc);
        pObj->SetName(szName);
        return m_template.Add(pObj);
    }
    AdObj *Picture(const RECT &rc, const char *szName = "Picture")
    {
        return Add(new Pictra, rc, szName);
    }
    // Fill and line get the same colour, so the frame reads as one flat area of crFill.
    AdObj *Frame(const RECT &rc, COLORREF crFill = kWhite, const char *szName = "Frame")
    {
        auto *pFrame = new AdFrame;
        pFrame->m_crBack = crFill;
        pFrame->m_crLine = crFill;
        return Add(pFrame, rc, szName);
    }
    AdObj *Text(const RECT &rc, const char *szText, const char *szName = "Text")
    {
        auto *pText = new AdText;
        pText->SetText(szText);
        return Add(pText, rc, szName);
    }
    // The preview's boxes of the ads.
    RECT AdBox(int i)
    {
        layoutgeo::AdSpans spans;
        EXPECT_TRUE(layoutgeo::GetAdSpans(Ad(), &spans));
        return spans.rcAd[i];
    }

private:
    AdSenseTemplate m_template;
};

// The flagged objects in finding order, so a test compares which objects were flagged and in what
// order.
std::vector<const AdObj *> Objects(const std::vector<LayoutFinding> &findings)
{
    std::vector<const AdObj *> objects;
    for (const LayoutFinding &f : findings)
        objects.push_back(f.pObj);
    return objects;
}

// One "name: problem" line per finding, printed when an expectation fails.
std::string Describe(const std::vector<LayoutFinding> &findings)
{
    std::string text;
    for (const LayoutFinding &f : findings)
        text += std::string(f.pObj->GetName()) + ": " + f.problem + "\n";
    return text;
}

// A rectangle case: szWhat traces it, rc places the object, and bWarns says whether the check must
// flag it.
struct RectCase {
    const char *szWhat;
    RECT rc;
    bool bWarns;
};

}  // namespace

// Leaderboard at (10, 10): ads at x 12..193, 193..374, 374..555, 555..736, y 11..84.
TEST(LayoutCheck, PictureOrFrameLinedUpWithOneAdOfALeaderboard)
{
    // Against the first ad at 12..193: 17..193 is 5 off and stays quiet. The second ad is
    // 193..374, so 189..378, 4 off at each end, warns. The unit ends at y 100: a top at 120 is 20
    // below and warns, 121 does not. 12..374 spans two ads and matches neither alone.
    const RectCase cases[] = {
        {"full-width banner above", {10, 0, 738, 8}, false},
        {"exactly over the first ad", {12, 0, 193, 8}, true},
        {"over the second ad, ends 4 off", {189, 0, 378, 8}, true},
        {"over the first ad, one end 5 off", {17, 0, 193, 8}, false},
        {"under the last ad, 20 below", {555, 120, 736, 130}, true},
        {"under the last ad, 21 below", {555, 121, 736, 130}, false},
        {"beside the left end, as tall as the ads (all four share it)", {0, 11, 8, 84}, false},
        {"over two ads", {12, 0, 374, 8}, false},
    };
    for (const RectCase &c : cases) {
        SCOPED_TRACE(c.szWhat);
        // Each case runs twice, as a picture and as a white frame, and both must be judged alike.
        for (bool bFrame : {false, true}) {
            LayoutTemplate t;
            AdObj *pObj = bFrame ? t.Frame(c.rc) : t.Picture(c.rc);
            const auto findings = FindAlignedPictures(t.Get(), false, AD_CODE_SHOW_ADS);
            EXPECT_EQ(findings.size(), c.bWarns ? 1u : 0u) << bFrame << "\n" << Describe(findings);
            if (c.bWarns && findings.size() == 1) {
                EXPECT_EQ(findings[0].pObj, pObj);
                EXPECT_EQ(findings[0].nRule, RULE_ALIGNED_PICTURE);
            }
        }
    }
}

TEST(LayoutCheck, ThumbnailsOneBesideEachAd)
{
    struct Case {
        const char *szWhat;
        std::vector<RECT> thumbs;
        size_t nWarnings;
    } cases[] = {
        {"four thumbnails each over one ad",
         {{30, 0, 170, 8}, {210, 0, 350, 8}, {390, 0, 530, 8}, {570, 0, 710, 8}},
         4},
        {"three thumbnails over three of four ads",
         {{30, 0, 170, 8}, {210, 0, 350, 8}, {390, 0, 530, 8}},
         0},
        {"four thumbnails, two over the same ad",
         {{30, 0, 90, 8}, {110, 0, 170, 8}, {390, 0, 530, 8}, {570, 0, 710, 8}},
         0},
        {"four thumbnails, one across two ads",
         {{30, 0, 170, 8}, {300, 0, 400, 8}, {400, 0, 530, 8}, {570, 0, 710, 8}},
         0},
        {"four thumbnails, one too far away",
         {{30, 0, 170, 8}, {210, 0, 350, 8}, {390, 0, 530, 8}, {570, -30, 710, -12}},
         0},
    };
    // Thumbnails warn only as a full set: four, one over each ad, all close enough. Three of four,
    // two over one ad, one across two ads, or one too far away gives no warning at all.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.szWhat);
        LayoutTemplate t;
        for (const RECT &rc : c.thumbs)
            t.Picture(rc);
        const auto findings = FindAlignedPictures(t.Get(), false, AD_CODE_SHOW_ADS);
        EXPECT_EQ(findings.size(), c.nWarnings) << Describe(findings);
    }
}

TEST(LayoutCheck, StackedAndSingleAdsLineUpAlongTheirSides)
{
    // A wide skyscraper stacks five ads: a picture beside one of them lines up with it; a
    // picture above, as wide as the unit, lines up with all five and none alone.
    LayoutTemplate sky(5, 10, 10);
    // The third ad's box. "Beside" spans its height at x 0..6, left of the unit. "Above" spans the
    // whole width and so matches no single ad.
    const RECT ad2 = sky.AdBox(2);
    AdObj *pBeside = sky.Picture({0, ad2.top, 6, ad2.bottom}, "Beside");
    sky.Picture({10, 0, 170, 8}, "Above");
    EXPECT_EQ(Objects(FindAlignedPictures(sky.Get(), false, AD_CODE_SHOW_ADS)),
              std::vector<const AdObj *>{pBeside});

    // A button holds one ad: a picture beside it, as tall as the ad, lines up with it.
    LayoutTemplate button(12, 10, 10);
    // A single-ad unit: a picture as tall as the ad box lines up with it, and one as tall as the
    // whole unit does not.
    const RECT ad = button.AdBox(0);
    AdObj *pRight = button.Picture({140, ad.top, 200, ad.bottom});
    button.Picture({140, 10, 200, 135}, "As tall as the unit, label included");
    EXPECT_EQ(Objects(FindAlignedPictures(button.Get(), false, AD_CODE_SHOW_ADS)),
              std::vector<const AdObj *>{pRight});
}

TEST(LayoutCheck, TextsThatReadAsLabelsOrInviteClicks)
{
    // bLabel says FindAdLabels must flag the text, bAppeal that FindClickAppeals must. "Sponsored
    // Links", in any case and with a colon, stays quiet, as does "ADVERTISEMENTS" below the unit.
    // "Helpful Links" 50 pixels above is too far. The long "Sponsored links" sentence is flagged
    // as both a label and an appeal.
    struct Case {
        const char *szText;
        RECT rc;
        bool bLabel, bAppeal;
    } cases[] = {
        {"Island Hopper", {10, -20, 300, -2}, false, false},
        {"Sponsored Links", {10, -20, 300, -2}, false, false},
        {"sponsored links:", {10, -20, 300, -2}, false, false},
        {"ADVERTISEMENTS", {600, 102, 738, 118}, false, false},
        {"Helpful Links", {10, -20, 300, -2}, true, false},
        {"Our partners", {740, 10, 800, 30}, true, false},
        {"Advertisement", {10, -20, 300, -2}, true, false},
        {"Helpful Links", {10, -60, 300, -40}, false, false},  // 50 pixels away
        {"Recommended for you", {10, 120, 300, 130}, true, false},
        {"Sponsored links keep the Nook open", {10, 108, 738, 126}, true, true},
        {"Please click the ads", {10, 400, 300, 420}, false, true},
        {"Support us!", {10, 400, 300, 420}, false, true},
        {"Visit our sponsors", {10, 400, 300, 420}, false, true},
        {"Keep this blog open", {10, 400, 300, 420}, false, true},
        {"Quick Tips", {10, -20, 300, -2}, false, false},
        {"The clicker game", {10, 400, 300, 420}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.szText);
        LayoutTemplate t;
        AdObj *pText = t.Text(c.rc, c.szText);
        const auto labels = FindAdLabels(t.Get());
        const auto appeals = FindClickAppeals(t.Get());
        EXPECT_EQ(labels.size(), c.bLabel ? 1u : 0u) << Describe(labels);
        EXPECT_EQ(appeals.size(), c.bAppeal ? 1u : 0u) << Describe(appeals);
        for (const LayoutFinding &f : labels)
            EXPECT_TRUE(f.pObj == pText && f.nRule == RULE_AD_LABEL);
        for (const LayoutFinding &f : appeals)
            EXPECT_TRUE(f.pObj == pText && f.nRule == RULE_CLICK_APPEAL);
    }
}

TEST(LayoutCheck, WordsAreWholeAndListedPhrasesAllowGaps)
{
    // Words come out lower-cased, split at hyphens, punctuation and runs of spaces.
    EXPECT_EQ(SplitIntoWords("Sponsored-links, keep  the Nook open!"),
              (std::vector<std::string>{"sponsored", "links", "keep", "the", "nook", "open"}));
    // "keep the lights of this nook open" puts five words between "keep" and "open" and is not
    // matched. "keep the Nook open" has two between and matches as "keep ... open".
    EXPECT_EQ(FindClickAppeal("keep the lights of this nook open"), "");  // five words between
    EXPECT_EQ(FindClickAppeal("keep the Nook open"), "keep ... open");
    EXPECT_EQ(FindAdLabelWord("Sponsors"), "sponsors");
    // Whole words only: "Adventures" finds no label word.
    EXPECT_EQ(FindAdLabelWord("Adventures"), "");
    EXPECT_TRUE(IsAllowedAdLabel(" Sponsored   LINKS "));
    // Only the allowed phrase itself passes, with spaces and case ignored; one more word makes it
    // a plain label again.
    EXPECT_FALSE(IsAllowedAdLabel("Sponsored Links here"));
    EXPECT_EQ(FindClickAppeal(nullptr), "");
}

TEST(LayoutCheck, ObjectsInsideOrAcrossTheAdUnit)
{
    // Against the unit at 10..738 by 10..100: anything reaching inside it, or crossing it, is
    // flagged. A rectangle enclosing it with a gap, one exactly its own, or one touching its right
    // edge from outside is not.
    const RectCase cases[] = {
        {"a frame enclosing the unit with a gap on every side", {0, 0, 748, 110}, false},
        {"a frame exactly the unit", {10, 10, 738, 100}, false},
        {"a picture under the unit's corner", {700, 80, 760, 120}, true},
        {"a picture inside the unit", {100, 20, 200, 40}, true},
        {"a picture touching the right edge from outside", {738, 10, 760, 100}, false},
        {"a picture across the whole unit, but not as high", {0, 20, 748, 40}, true},
    };
    for (const RectCase &c : cases) {
        SCOPED_TRACE(c.szWhat);
        LayoutTemplate t;
        AdObj *pObj = t.Picture(c.rc);
        const auto findings = FindCoveredAds(t.Get());
        EXPECT_EQ(Objects(findings),
                  c.bWarns ? std::vector<const AdObj *>{pObj} : std::vector<const AdObj *>{});
    }
    // Every kind the page shows counts; a shadow shows nothing there.
    LayoutTemplate kinds;
    AdObj *pText = kinds.Text({100, 20, 200, 40}, "Inside");
    // The shadow lies over the same rectangle as the text and is not flagged. The line crossing at
    // y 50 is, so only the text and the line come back, in the order they were added.
    kinds.Add(new AdShadow, {100, 20, 200, 40}, "Shadow");
    AdObj *pLine = kinds.Add(new AdLine, {0, 50, 800, 51}, "Line");
    EXPECT_EQ(Objects(FindCoveredAds(kinds.Get())), (std::vector<const AdObj *>{pText, pLine}));
}

TEST(LayoutCheck, AdviceOnLinedUpPicturesFollowsTheColoursAroundTheAds)
{
    // bBorderAdvice: AdUnitBlendsIn must answer true, and the advice asks for a visible border
    // instead of moving the picture. bAccountNote: the advice mentions the AdSense account. "Alike
    // within 16" differs by at most 10 in any channel.
    struct Case {
        const char *szWhat;
        COLORREF crBorder, crBG, crAround;
        AdCodeStyle nStyle;
        bool bBorderAdvice, bAccountNote;
    } cases[] = {
        {"border, background and page alike", kWhite, kWhite, kWhite, AD_CODE_SHOW_ADS, true,
         false},
        {"alike within 16", RGB(250, 250, 240), kWhite, RGB(240, 245, 250), AD_CODE_SHOW_ADS, true,
         false},
        {"a visible border", RGB(0x33, 0x66, 0x99), kWhite, kWhite, AD_CODE_SHOW_ADS, false, false},
        {"a page colour unlike the ads", kWhite, kWhite, RGB(200, 220, 255), AD_CODE_SHOW_ADS,
         false, false},
        {"alike, asynchronous code", kWhite, kWhite, kWhite, AD_CODE_ASYNC, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.szWhat);
        LayoutTemplate t;
        t.SetColors(c.crBorder, c.crBG);
        // The panel encloses the unit, so its colour is the page the ads sit on.
        t.Frame({0, -20, 748, 110}, c.crAround, "Panel");
        // Lines up with the first ad at 12..193, just above it, so it is the one finding.
        t.Picture({12, -10, 193, 4}, "Thumbnail");
        EXPECT_EQ(AdUnitBlendsIn(t.Get()), c.bBorderAdvice);
        const auto findings = CheckLayout(t.Get(), c.nStyle);
        ASSERT_EQ(findings.size(), 1u) << Describe(findings);
        const std::string &advice = findings[0].advice;
        EXPECT_EQ(advice.find("visible border") != std::string::npos, c.bBorderAdvice) << advice;
        EXPECT_EQ(advice.find("Move the picture") != std::string::npos, !c.bBorderAdvice) << advice;
        EXPECT_EQ(advice.find("AdSense account") != std::string::npos, c.bAccountNote) << advice;
    }
}

// A deliberately bad template: one finding of each of checks 1 to 3, in that order, with the
// border advice (the ad unit is white on a white page).
TEST(LayoutCheck, BadTemplateGivesOneFindingOfEachCheck)
{
    // A leaderboard at (10, 30), ending at y 120. The thumbnail sits just above the first ad, the
    // label 6 below the unit, and the badge across its lower right corner.
    LayoutTemplate t(1, 10, 30);
    t.SetColors(kWhite, kWhite);
    AdObj *pThumb = t.Picture({12, 4, 193, 24}, "Thumbnail");
    AdObj *pLabel = t.Text({10, 126, 200, 142}, "Helpful Links", "Label");
    AdObj *pCorner = t.Picture({700, 100, 760, 140}, "Corner Badge");
    // CheckLayout is called without a style; findings come in check order: aligned picture, ad
    // label, covered ad.
    const auto findings = CheckLayout(t.Get());
    ASSERT_EQ(findings.size(), 3u) << Describe(findings);
    EXPECT_EQ(Objects(findings), (std::vector<const AdObj *>{pThumb, pLabel, pCorner}));
    EXPECT_EQ(findings[0].nRule, RULE_ALIGNED_PICTURE);
    EXPECT_NE(findings[0].advice.find("visible border"), std::string::npos);
    EXPECT_EQ(findings[1].nRule, RULE_AD_LABEL);
    EXPECT_EQ(findings[2].nRule, RULE_COVERED_AD);
    for (const LayoutFinding &f : findings) {
        EXPECT_FALSE(f.problem.empty());
        EXPECT_FALSE(f.advice.empty());
        EXPECT_STRNE(GetLayoutRuleText(f.nRule), "");
    }
}

TEST(LayoutCheck, WarningCountWords)
{
    EXPECT_EQ(LayoutWarningCount(0), "No layout warnings");
    EXPECT_EQ(LayoutWarningCount(1), "1 layout warning");
    EXPECT_EQ(LayoutWarningCount(2), "2 layout warnings");
}

TEST(LayoutCheck, DamagedGeometryNeverOverflows)
{
    LayoutTemplate t;
    // Rectangles spanning the whole int range, inverted, or near its ends must give no findings
    // and must not overflow. AdUnitBlendsIn is called only so that it runs on the same template.
    t.Picture({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, "Everywhere");
    t.Picture({INT_MAX, 0, INT_MIN, 8}, "Inverted");
    t.Frame({-2000000000, -2000000000, 2000000000, 2000000000}, kWhite, "Huge");
    t.SetColors(kWhite, kWhite);
    const auto findings = CheckLayout(t.Get());
    EXPECT_EQ(findings.size(), 0u) << Describe(findings);
    AdUnitBlendsIn(t.Get());
}
