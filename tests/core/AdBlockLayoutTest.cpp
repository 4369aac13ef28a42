/*
 * Checks the geometry GetAdBlockLayout computes for an AdSense unit: the unit and label
 * rectangles, the label's DrawText flags and colour, and for each ad its box, its height and the
 * rectangles and parts of its text lines. Each test builds a Unit, which places the ad at a point,
 * picks a format and lays it out at once. Tests that change the ad afterwards call Lay again,
 * because the layout is only recomputed there. The expected numbers are traced by hand for the
 * horizontal formats (ads side by side, label at the bottom right) and the stacked ones (ads under
 * a left-aligned label, sharing the height by their line counts). Further tests cover the line
 * count, the label colour, out-of-range counts, unterminated fields and extreme int sizes.
 */
#include <gtest/gtest.h>

#include "AdTemplate/AdBlockLayout.h"
#include "AdTemplate/AdFormats.h"
#include "AdTemplate/AdSense.h"
#include "RectPrinter.h"

#include <limits.h>
#include <string.h>

#include <string>

using testsupport::ExpectRect;

namespace {

// Keeps an ad and its layout together so a test can change the ad and lay it out again. The layout
// reflects the ad only as it was at the last Lay call.
struct Unit {
    AdSense ad;
    AdBlockLayout layout;

    Unit(int nFormat, int x0, int y0)
    {
        // A zero-size rectangle at the corner. The tests expect the unit's extent to come from the
        // format's size: format 1 at (10,10) gives rcUnit 10,10..738,100.
        RECT rc = {x0, y0, x0, y0};
        ad.SetPos(&rc);
        ad.SetFormat(nFormat);
        Lay();
    }
    // EXPECT rather than ASSERT, so a failed layout still lets the caller's checks run and report
    // the layout fields.
    void Lay() { EXPECT_TRUE(GetAdBlockLayout(&ad, &layout)); }
};

}  // namespace

TEST(AdBlockLayout, LeaderboardSideBySideWithLabelAtBottomRight)
{
    Unit u(1, 10, 10);
    const AdBlockLayout &l = u.layout;
    // The label is the bottom 15 pixels of the 90-pixel unit: 100 - 15 = 85.
    ExpectRect(l.rcUnit, 10, 10, 738, 100);
    ExpectRect(l.rcLabel, 10, 85, 738, 100);
    EXPECT_TRUE(l.uLabelFormat & DT_RIGHT);
    EXPECT_EQ(l.uLabelFormat & (DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER),
              (UINT)(DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER));
    // Four ads across at 181 pixels give 724, and the first box starts at 12, so the last one ends
    // at 736, inside the right edge at 738.
    EXPECT_EQ(l.nAdWidth, 181);
    ASSERT_EQ(l.nAds, 4);
    // The tallest ad decides: 1 title and 3 text lines.
    EXPECT_EQ(l.nTotalLines, 4);
    // The lefts step by exactly the ad width, so neighbouring boxes touch with no gap.
    const LONG lefts[] = {12, 193, 374, 555};
    for (int i = 0; i < 4; i++) {
        // Each box runs from one pixel under the unit's top (11) to one pixel above the label's
        // top (84).
        ExpectRect(l.ads[i].rcBox, lefts[i], 11, lefts[i] + 181, 84);
        EXPECT_EQ(l.ads[i].nAdHeight, 74);
    }
    // Horizontal ads start their lines at the top of the shrunk box.
    const AdBoxLayout &first = l.ads[0];
    ASSERT_EQ(first.nLines, 3);
    // Lines sit 2 pixels inside the box (12 + 2 = 14, 11 + 2 = 13, 193 - 2 = 191). Each line is 14
    // tall and the next starts 15 below it.
    ExpectRect(first.line[0].rc, 14, 13, 191, 27);
    ExpectRect(first.line[1].rc, 14, 28, 191, 42);
    ExpectRect(first.line[2].rc, 14, 43, 191, 57);
    EXPECT_EQ(first.line[0].nPart, AD_PART_TITLE);
    EXPECT_EQ(first.line[1].nPart, AD_PART_TEXT);
    // The line's text is the sample ad's own title, and its length matches the sample text, so the
    // drawing code needs no copy.
    EXPECT_STREQ(first.line[0].szText, u.ad.m_ads[0].szTitle[0]);
    EXPECT_EQ(first.line[2].nLength, (int)strlen(u.ad.m_ads[0].szText[1]));
}

TEST(AdBlockLayout, BannerAndHalfBanner)
{
    Unit banner(2, 10, 10);
    // Two banner ads share 468 - 2 = 466 pixels, 233 each. The half banner gets 234 - 2 = 232 for
    // its single ad.
    EXPECT_EQ(banner.layout.nAdWidth, 233);
    ASSERT_EQ(banner.layout.nAds, 2);
    // The box bottom 54 is the unit bottom 70, less the 15-pixel label, less one.
    ExpectRect(banner.layout.ads[0].rcBox, 11, 11, 244, 54);
    ExpectRect(banner.layout.ads[1].rcBox, 244, 11, 477, 54);

    Unit half(3, 0, 0);
    EXPECT_EQ(half.layout.nAdWidth, 232);
    ASSERT_EQ(half.layout.nAds, 1);
    ExpectRect(half.layout.ads[0].rcBox, 1, 1, 233, 44);
}

TEST(AdBlockLayout, SingleAdFormatsSitUnderTheLabel)
{
    Unit button(12, 0, 0);
    const AdBlockLayout &l = button.layout;
    // Single-ad formats put the label across the top, left-aligned, and the box starts right under
    // it at 15.
    ExpectRect(l.rcLabel, 0, 0, 125, 15);
    EXPECT_EQ(l.uLabelFormat & (DT_RIGHT | DT_CENTER), 0u);  // left-aligned
    ASSERT_EQ(l.nAds, 1);
    // The box is inset one pixel on the left, right and bottom of the 125-pixel unit.
    ExpectRect(l.ads[0].rcBox, 1, 15, 124, 124);
    // 2 titles, 4 texts and a URL: 7 lines centred in the 105-pixel inner box.
    const AdBoxLayout &box = l.ads[0];
    EXPECT_EQ(box.nLineCount, 7);
    ASSERT_EQ(box.nLines, 7);
    // Centring counts 14 pixels per line, although the lines step 15 apart: (105 - 98) / 2 = 3, so
    // the first line starts at 17 + 3 = 20.
    int nStart = (105 - 7 * 14) / 2;
    EXPECT_EQ(box.line[0].rc.top, 17 + nStart);
    EXPECT_EQ(box.line[0].rc.bottom, 17 + nStart + 14);
    EXPECT_EQ(box.line[6].nPart, AD_PART_URL);
    EXPECT_EQ(box.line[6].rc.top, 17 + nStart + 6 * 15);

    Unit small(11, 5, 5);
    // Format 11 at (5,5) follows the same rule: the box starts under the label at 5 + 15 = 20 and
    // is inset by one pixel elsewhere.
    ExpectRect(small.layout.ads[0].rcBox, 6, 20, 184, 154);
}

// Today's sizes lay out their ads as the older format of their shape: the mobile banners
// as the half banner (one ad across, label at the bottom right), the large leaderboard as
// the leaderboard (four columns), the half page and the billboard as the skyscrapers and
// rectangles (stacked under the label, sharing the height by their lines). Every line of
// their sample ads stays inside its box.
TEST(AdBlockLayout, TodaysFormatsFollowTheOlderFormatOfTheirShape)
{
    // One row per format. bLabelAtBottom selects which label rule is checked, and boxes lists the
    // expected rectangle of each ad.
    const struct Case {
        int nFormat;
        bool bLabelAtBottom;
        int nAdWidth;
        int nAds;
        RECT boxes[AD_MAX_ADS];
    } cases[] = {
        {13, true, 318, 1, {{1, 1, 319, 34}}},
        {14, true, 318, 1, {{1, 1, 319, 84}}},
        {15,
         false,
         298,
         5,
         {{1, 15, 299, 139},
          {1, 140, 299, 243},
          {1, 244, 299, 368},
          {1, 369, 299, 472},
          {1, 473, 299, 597}}},
        {16,
         true,
         242,
         4,
         {{2, 1, 244, 74}, {244, 1, 486, 74}, {486, 1, 728, 74}, {728, 1, 970, 74}}},
        {17,
         false,
         968,
         4,
         {{1, 15, 969, 81}, {1, 82, 969, 131}, {1, 132, 969, 198}, {1, 199, 969, 248}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("format " + std::to_string(c.nFormat));
        Unit u(c.nFormat, 0, 0);
        const AdBlockLayout &l = u.layout;
        // Sizes are read from the ad's own info, so the rectangle checks need no table of format
        // sizes.
        const int W = u.ad.m_info.nWidth, H = u.ad.m_info.nHeight;
        ExpectRect(l.rcUnit, 0, 0, W, H);
        if (c.bLabelAtBottom) {
            ExpectRect(l.rcLabel, 0, H - AD_LABEL_HEIGHT, W, H);
            EXPECT_TRUE(l.uLabelFormat & DT_RIGHT);
        } else {
            ExpectRect(l.rcLabel, 0, 0, W, AD_LABEL_HEIGHT);
            EXPECT_EQ(l.uLabelFormat & (DT_RIGHT | DT_CENTER), 0u);
        }
        EXPECT_EQ(l.nAdWidth, c.nAdWidth);
        ASSERT_EQ(l.nAds, c.nAds);
        for (int i = 0; i < c.nAds; i++) {
            const AdBoxLayout &box = l.ads[i];
            ExpectRect(box.rcBox, c.boxes[i].left, c.boxes[i].top, c.boxes[i].right,
                       c.boxes[i].bottom);
            ASSERT_GT(box.nLines, 0);
            // The 2-pixel inset between box and lines must hold for every sample ad, including the
            // first and last line.
            EXPECT_GE(box.line[0].rc.top, box.rcBox.top + 2) << "ad " << i;
            EXPECT_LE(box.line[box.nLines - 1].rc.bottom, box.rcBox.bottom - 2) << "ad " << i;
        }
    }
}

TEST(AdBlockLayout, StackedAdsShareHeightByLineCount)
{
    Unit sky(4, 0, 0);
    const AdBlockLayout &l = sky.layout;
    ExpectRect(l.rcLabel, 0, 0, 120, 15);
    EXPECT_EQ(l.uLabelFormat & (DT_RIGHT | DT_CENTER), 0u);
    ASSERT_EQ(l.nAds, 4);
    int nTotal = 0;
    for (int i = 0; i < 4; i++)
        nTotal += GetSampleAdLineCount(&sky.ad.m_ads[i]);
    EXPECT_EQ(l.nTotalLines, nTotal);
    EXPECT_EQ(nTotal, 7 + 8 + 8 + 6);
    LONG nTop = 15;
    for (int i = 0; i < 4; i++) {
        // Skyscraper trace: (600 - 15 - 4) = 581, and 581 * 7 / 29 = 140.24 gives 140. The 4
        // reserves one pixel per ad for the gaps.
        int nHeight = (int)((600.0 - 15 - 4) * l.ads[i].nLineCount / nTotal);
        EXPECT_EQ(l.ads[i].nAdHeight, nHeight) << i;
        ExpectRect(l.ads[i].rcBox, 1, nTop, 119, nTop + nHeight);
        // Each box starts one pixel below the previous one's bottom: 15, 156, 317, 478.
        nTop += nHeight + 1;
    }
    // The heights and the 1-pixel gaps never run past the unit.
    EXPECT_LE(l.ads[3].rcBox.bottom, 600);
}

// Heights worked out by hand: the share is cut towards zero, never rounded (111.5, 74.57,
// 55.93 and 49.5 below), and each box starts one pixel under the one before.
TEST(AdBlockLayout, StackedHeightsAreTruncatedShares)
{
    // heights and tops list the expected values ad by ad. For format 4 they follow from 581 * {7,
    // 8, 8, 6} / 29, truncated.
    struct Case {
        int nFormat;
        int nAds;
        int heights[4];
        int tops[4];
    } cases[] = {
        {4, 4, {140, 160, 160, 120}, {15, 156, 317, 478}},
        {6, 2, {111, 111}, {15, 127}},
        {7, 4, {74, 55, 74, 55}, {15, 90, 146, 221}},
        {8, 4, {66, 49, 49, 66}, {15, 82, 132, 182}},
    };
    for (const Case &c : cases) {
        Unit u(c.nFormat, 0, 0);
        ASSERT_EQ(u.layout.nAds, c.nAds) << c.nFormat;
        for (int i = 0; i < c.nAds; i++) {
            EXPECT_EQ(u.layout.ads[i].nAdHeight, c.heights[i]) << c.nFormat << " ad " << i;
            EXPECT_EQ(u.layout.ads[i].rcBox.top, c.tops[i]) << c.nFormat << " ad " << i;
            EXPECT_EQ(u.layout.ads[i].rcBox.bottom, c.tops[i] + c.heights[i])
                << c.nFormat << " ad " << i;
        }
    }
}

// Stacked and single ads centre their lines in the shrunk box; the start is cut towards
// zero, also when the lines do not fit and it turns negative.
TEST(AdBlockLayout, LinesAreCentredInTheInnerBox)
{
    Unit sky(4, 0, 0);
    // Ad 0: box 15..155, inner 17..153 (136 pixels), 7 lines: (136 - 98) / 2 = 19.
    const AdBoxLayout &first = sky.layout.ads[0];
    ASSERT_EQ(first.nLines, 7);
    // Box 1..119 shrunk by 2 gives 3..117; the first line's top is the inner top 17 plus the start
    // 19.
    ExpectRect(first.line[0].rc, 3, 36, 117, 50);
    ExpectRect(first.line[1].rc, 3, 51, 117, 65);
    // The second line is still a title, so this sample ad uses both title lines.
    EXPECT_EQ(first.line[1].nPart, AD_PART_TITLE);
    EXPECT_EQ(first.line[2].nPart, AD_PART_TEXT);
    EXPECT_EQ(first.line[6].nPart, AD_PART_URL);
    // Ad 3: box 478..598, inner 480..596 (116 pixels), 6 lines: (116 - 84) / 2 = 16.
    EXPECT_EQ(sky.layout.ads[3].line[0].rc.top, 496);

    Unit button(12, 0, 0);
    // The height is changed after construction, so the layout must be redone before checking.
    button.ad.m_info.nHeight = 41;  // box 15..40, inner 17..38: 21 pixels for 7 lines
    button.Lay();
    // (21 - 98) / 2 = -38.5 becomes -38, not -39.
    EXPECT_EQ(button.layout.ads[0].line[0].rc.top, 17 - 38);
    EXPECT_EQ(button.layout.ads[0].line[0].rc.bottom, 17 - 38 + 14);
}

TEST(AdBlockLayout, LineCountStopsAtFirstEmptyLine)
{
    // Zero-initialised, so every title, text and the URL starts empty.
    SampleAd ad = {};
    EXPECT_EQ(GetSampleAdLineCount(&ad), 0);
    strcpy(ad.szTitle[1], "orphan title");  // after an empty first title: not counted
    strcpy(ad.szText[0], "one");
    strcpy(ad.szText[2], "after a gap");
    // Only szText[0] counts: the empty szText[1] stops the text lines, so "after a gap" is not
    // counted.
    EXPECT_EQ(GetSampleAdLineCount(&ad), 1);
    strcpy(ad.szURL, "www.x.example");
    // The URL adds a line even though the titles are empty.
    EXPECT_EQ(GetSampleAdLineCount(&ad), 2);
    // A null ad counts as zero lines instead of failing.
    EXPECT_EQ(GetSampleAdLineCount(nullptr), 0);
}

TEST(AdBlockLayout, AdsWithoutLinesShareTheHeightEqually)
{
    Unit sky(5, 0, 0);
    // Clearing every sample ad makes the total line count zero, which forces the equal-share case.
    memset(sky.ad.m_ads, 0, sizeof(sky.ad.m_ads));
    sky.Lay();
    const AdBlockLayout &l = sky.layout;
    EXPECT_EQ(l.nTotalLines, 0);
    ASSERT_EQ(l.nAds, 5);
    // (600 - 15 - 5) / 5 = 116, so the tops are 15, 132, 249 and so on, and the last box ends at
    // 599.
    const int nHeight = (600 - 15 - 5) / 5;
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(l.ads[i].nAdHeight, nHeight) << i;
        EXPECT_EQ(l.ads[i].rcBox.top, 15 + i * (nHeight + 1)) << i;
    }
    EXPECT_LE(l.ads[4].rcBox.bottom, 600);
}

TEST(AdBlockLayout, BadAdCountAndFullFieldsStayInside)
{
    Unit u(1, 0, 0);
    // 99 exceeds the array, and the layout clamps it to AD_MAX_ADS.
    u.ad.m_nAdCount = 99;
    // A title that fills its field without a terminator must give a length of AD_TITLE_SIZE, not a
    // run past the field.
    memset(u.ad.m_ads[0].szTitle[0], 'T', AD_TITLE_SIZE);  // no terminator
    u.Lay();
    EXPECT_EQ(u.layout.nAds, AD_MAX_ADS);
    EXPECT_EQ(u.layout.ads[0].line[0].nLength, AD_TITLE_SIZE);
    u.ad.m_nAdCount = -3;
    u.Lay();
    // A negative count gives no ads at all.
    EXPECT_EQ(u.layout.nAds, 0);
    // Either pointer being null makes the call return false.
    EXPECT_FALSE(GetAdBlockLayout(nullptr, &u.layout));
    EXPECT_FALSE(GetAdBlockLayout(&u.ad, nullptr));
}

TEST(AdBlockLayout, DrawingOffsetMovesEverything)
{
    Unit u(2, 10, 10);
    // The offset moves the unit drawn at (10,10) to (0,15), and every box and the label follow it
    // by the same amount.
    u.ad.SetOffset(-10, 5);
    u.Lay();
    ExpectRect(u.layout.rcUnit, 0, 15, 468, 75);
    ExpectRect(u.layout.ads[0].rcBox, 1, 16, 234, 59);
    ExpectRect(u.layout.rcLabel, 0, 60, 468, 75);
}

TEST(AdBlockLayout, LabelColourThreshold)
{
    struct Case {
        COLORREF crBorder;
        COLORREF crLabel;
    } cases[] = {
        {0xC0C0C0, 0x000000}, {0xFFFFFF, 0x000000},
        {0xA1A1A1, 0x000000}, {0xA0FFFF, 0xFFFFFF},  // blue byte exactly 160
        {0xFFA0FF, 0xFFFFFF}, {0xFFFFA0, 0xFFFFFF},
        {0x996633, 0xFFFFFF}, {0x000000, 0xFFFFFF},
    };
    // COLORREF stores bytes as 0x00BBGGRR. The cases pin the threshold: all three bytes at 161
    // give black, while any one byte at 160 gives white.
    for (const Case &c : cases)
        EXPECT_EQ(GetAdLabelColor(c.crBorder), c.crLabel) << std::hex << c.crBorder;
    Unit u(1, 0, 0);
    u.ad.m_info.crBorder = 0xC0C0C0;
    // The same colour rule reaches the layout's crLabel through GetAdBlockLayout.
    u.Lay();
    EXPECT_EQ(u.layout.crLabel, 0x000000u);
}

// A damaged or hand-made file may store any int as a size or corner. The layout must come
// out without overflow: every measure at least zero, every box and line the right way
// round, the stacked boxes and each ad's lines in order down the unit.
TEST(AdBlockLayout, AbsurdSizesAndCornersKeepTheLayoutInOrder)
{
    const int kMax = INT_MAX, kMin = INT_MIN;
    struct Case {
        int nWidth, nHeight;
        RECT rcPos;
        int nOffsetX, nOffsetY;
    } cases[] = {
        {kMax, kMax, {0, 0, 10, 10}, 0, 0},
        {kMin, kMin, {0, 0, 10, 10}, 0, 0},
        {kMax, kMin, {kMax - 5, kMax - 5, kMax, kMax}, 0, 0},
        {kMin, kMax, {kMin, kMin, kMin + 5, kMin + 5}, 0, 0},
        {kMax, kMax, {kMax - 1, kMax - 1, kMax, kMax}, kMax, kMax},
        {kMax, kMax, {kMin, kMin, kMax, kMax}, kMin, kMin},
        {1, 16, {kMax - 20, kMin, kMax, kMin + 20}, 0, 0},
        {-5, 0, {100, 100, 0, 0}, 0, 0},
    };
    // The formats cover horizontal rows (1, 16), stacked columns (4, 15, 17), a single ad (11) and
    // a mobile banner (13).
    const int formats[] = {1, 4, 11, 13, 15, 16, 17};
    for (int nFormat : formats) {
        for (const Case &c : cases) {
            Unit u(nFormat, 0, 0);
            u.ad.m_info.nWidth = c.nWidth;
            u.ad.m_info.nHeight = c.nHeight;
            u.ad.m_rcPos = c.rcPos;
            // Offsets are added to corners already at the int limits, testing sums that would
            // overflow.
            u.ad.SetOffset(c.nOffsetX, c.nOffsetY);
            u.Lay();
            const AdBlockLayout &l = u.layout;
            const std::string what = "format " + std::to_string(nFormat) + ", size " +
                                     std::to_string(c.nWidth) + " x " + std::to_string(c.nHeight) +
                                     ", corner " + std::to_string(c.rcPos.left);
            EXPECT_GE(l.nAdWidth, 0) << what;
            EXPECT_LE(l.rcLabel.top, l.rcLabel.bottom) << what;
            // Even with absurd sizes, each format keeps its ads and each ad keeps at least one
            // line.
            ASSERT_GT(l.nAds, 0) << what;
            for (int i = 0; i < l.nAds; i++) {
                const AdBoxLayout &box = l.ads[i];
                EXPECT_GE(box.nAdHeight, 0) << what << " ad " << i;
                EXPECT_LE(box.rcBox.left, box.rcBox.right) << what << " ad " << i;
                EXPECT_LE(box.rcBox.top, box.rcBox.bottom) << what << " ad " << i;
                // Stacked formats must keep their boxes ordered from top to bottom.
                if (i > 0 && (nFormat == 4 || nFormat == 15 || nFormat == 17)) {
                    EXPECT_GE(box.rcBox.top, l.ads[i - 1].rcBox.bottom) << what << " ad " << i;
                }
                // Horizontal formats must keep their boxes ordered from left to right.
                if (i > 0 && (nFormat == 1 || nFormat == 16)) {
                    EXPECT_GE(box.rcBox.left, l.ads[i - 1].rcBox.left) << what << " ad " << i;
                }
                ASSERT_GT(box.nLines, 0) << what << " ad " << i;
                for (int k = 0; k < box.nLines; k++) {
                    const RECT &rc = box.line[k].rc;
                    EXPECT_LE(rc.left, rc.right) << what << " ad " << i << " line " << k;
                    EXPECT_LE(rc.top, rc.bottom) << what << " ad " << i << " line " << k;
                    if (k > 0) {
                        // Each line must start no higher than the bottom of the line before it.
                        EXPECT_GE(rc.top, box.line[k - 1].rc.bottom) << what << " ad " << i;
                    }
                }
            }
        }
    }
}
