/*
 * Checks the HTML that AdSenseTemplate::GetCode writes for a template in two forms. The classic
 * show_ads.js form is compared byte for byte with the text ExpectedCode builds from a CodeValues
 * set. The asynchronous adsbygoogle form is selected with AD_CODE_ASYNC. Each test starts from
 * New(), which gives a 728x90 unit named noname at 10,10 with a fixed publisher ID and colours,
 * then moves the unit, adds ornaments through AddAt or sets margins. The table size and the four
 * paddings must put the ad exactly on its place in the exported picture. GetPictureRect and
 * GetPictureSize are checked against those same numbers.
 */
#include <gtest/gtest.h>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"

#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

namespace {

// W and H are the table size, and pl, pt, pr, pb are the paddings. The defaults are the values
// New() produces, so a test only sets what it changes.
struct CodeValues {
    int W, H;
    const char *szName;
    int pl, pt, pr, pb;
    const char *szPubID = "pub-1234567890123456";
    int nWidth = 728, nHeight = 90;
    const char *szFormat = "728x90_as";
    const char *szChannel = "";
    const char *szBorder = "336699", *szBG = "ffffff", *szLink = "0000ff", *szText = "000000",
               *szURL = "008000";
};

// The expected page code, written out line by line.
std::string ExpectedCode(const CodeValues &v)
{
    char sz[4096];
    // The arguments follow the placeholders from top to bottom; W appears twice because the table
    // and its cell share the width.
    snprintf(sz, sizeof(sz),
             "<table width=\"%d\" height=\"%d\" cellpadding=\"0\" cellspacing=\"0\">\r\n"
             "  <tr>\r\n"
             "    <td width=\"%d\" background=\"images/%s.jpg\">\r\n"
             "      <div align=\"center\" "
             "style=\"padding-left:%dpx;padding-top:%dpx;padding-right:%dpx;padding-bottom:%dpx;"
             "line-height:0\">\r\n"
             "      <script type=\"text/javascript\"><!--\r\n"
             "        google_ad_client = \"%s\";\r\n"
             "        google_ad_width = %d;\r\n"
             "        google_ad_height = %d;\r\n"
             "        google_ad_format = \"%s\";\r\n"
             "        google_ad_type = \"text\";\r\n"
             "        google_ad_channel = \"%s\";\r\n"
             "        google_color_border = \"%s\";\r\n"
             "        google_color_bg = \"%s\";\r\n"
             "        google_color_link = \"%s\";\r\n"
             "        google_color_text = \"%s\";\r\n"
             "        google_color_url = \"%s\";\r\n"
             "      //--></script>\r\n"
             "      <script type=\"text/javascript\" "
             "src=\"https://pagead2.googlesyndication.com/pagead/show_ads.js\"></script>\r\n"
             "      </div>\r\n"
             "    </td>\r\n"
             "  </tr>\r\n"
             "</table>\r\n",
             v.W, v.H, v.W, v.szName, v.pl, v.pt, v.pr, v.pb, v.szPubID, v.nWidth, v.nHeight,
             v.szFormat, v.szChannel, v.szBorder, v.szBG, v.szLink, v.szText, v.szURL);
    return sz;
}

// Positions an object before handing it to the template, and returns it so a caller can keep
// working with it.
template <class T>
T *AddAt(AdSenseTemplate &t, T *pObj, LONG l, LONG top, LONG r, LONG b)
{
    RECT rc = {l, top, r, b};
    pObj->SetPos(&rc);
    t.Add(pObj);
    return pObj;
}

}  // namespace

TEST(AdCode, DefaultTemplateByteForByte)
{
    AdSenseTemplate t;
    t.New();
    const std::string code = t.GetCode();
    // The default unit fills the picture, so all four paddings are zero.
    CodeValues v{728, 90, "noname", 0, 0, 0, 0};
    EXPECT_EQ(code, ExpectedCode(v));
    // The same text spelled out, independent of the helper above.
    const char szLiteral[] =
        "<table width=\"728\" height=\"90\" cellpadding=\"0\" cellspacing=\"0\">\r\n"
        "  <tr>\r\n"
        "    <td width=\"728\" background=\"images/noname.jpg\">\r\n"
        "      <div align=\"center\" "
        "style=\"padding-left:0px;padding-top:0px;padding-right:0px;padding-bottom:0px;line-height:"
        "0\">\r\n"
        "      <script type=\"text/javascript\"><!--\r\n"
        "        google_ad_client = \"pub-1234567890123456\";\r\n"
        "        google_ad_width = 728;\r\n"
        "        google_ad_height = 90;\r\n"
        "        google_ad_format = \"728x90_as\";\r\n"
        "        google_ad_type = \"text\";\r\n"
        "        google_ad_channel = \"\";\r\n"
        "        google_color_border = \"336699\";\r\n"
        "        google_color_bg = \"ffffff\";\r\n"
        "        google_color_link = \"0000ff\";\r\n"
        "        google_color_text = \"000000\";\r\n"
        "        google_color_url = \"008000\";\r\n"
        "      //--></script>\r\n"
        "      <script type=\"text/javascript\" "
        "src=\"https://pagead2.googlesyndication.com/pagead/show_ads.js\"></script>\r\n"
        "      </div>\r\n"
        "    </td>\r\n"
        "  </tr>\r\n"
        "</table>\r\n";
    EXPECT_EQ(code, szLiteral);
    // Every line ends in CR LF and there is no bare LF.
    size_t nLines = 0;
    // Every LF must follow a CR; i > 0 guards the look-back at the first byte.
    for (size_t i = 0; i < code.size(); i++) {
        if (code[i] == '\n') {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(code[i - 1], '\r');
            nLines++;
        }
    }
    // Five opening lines, eleven google_ lines, the two script lines and four closing lines make
    // 22.
    EXPECT_EQ(nLines, 22u);
}

TEST(AdCode, OrnamentsMovePaddingsAndSize)
{
    AdSenseTemplate t;
    t.New();
    // The unit is moved to 30,40 and keeps its 728x90 size, so it ends at 758,130.
    RECT rcUnit = {30, 40, 758, 130};
    t.GetAdSense()->SetPos(&rcUnit);
    // A text 20 pixels left of and 30 above the unit, ending at its right and bottom.
    AddAt(t, new AdText, 10, 10, 758, 130);
    // The picture spans 10..758 by 10..130, giving 748 x 120. The paddings are 30 - 10 = 20 on the
    // left and 40 - 10 = 30 on top.
    CodeValues v{748, 120, "noname", 20, 30, 0, 0};
    EXPECT_EQ(std::string(t.GetCode()), ExpectedCode(v));
}

TEST(AdCode, EnclosingFrameGivesEqualPaddings)
{
    AdSenseTemplate t;
    t.New();
    AddAt(t, new AdFrame, 8, 8, 740, 102);
    // The frame reaches 2 pixels past the unit at 10,10..738,100 on every side: 732 x 94 with
    // paddings of 2.
    CodeValues v{732, 94, "noname", 2, 2, 2, 2};
    EXPECT_EQ(std::string(t.GetCode()), ExpectedCode(v));
}

TEST(AdCode, MarginsGrowThePictureAndThePaddingsAlike)
{
    AdSenseTemplate t;
    t.New();
    AddAt(t, new AdFrame, 8, 8, 740, 102);
    t.SetMarginLeft(5);
    t.SetMarginRight(5);
    t.SetMarginTop(5);
    t.SetMarginBottom(5);
    // Margins of 5 around the frame at 8..740 give 3..745, which is 742 wide, with each padding 2
    // + 5 = 7.
    CodeValues v{742, 104, "noname", 7, 7, 7, 7};
    EXPECT_EQ(std::string(t.GetCode()), ExpectedCode(v));

    // Margins wider than the space left of the objects stop at the plane's edge; the
    // paddings follow the picture's edges, not the margins.
    t.SetMarginLeft(10);
    t.SetMarginTop(10);
    t.SetMarginRight(10);
    t.SetMarginBottom(10);
    // The left and top edges 8 - 10 would go below 0 and stop there, so those paddings are 10. The
    // right and bottom edges grow fully, to 750 and 112, giving paddings of 12.
    CodeValues cut{750, 112, "noname", 10, 10, 12, 12};
    EXPECT_EQ(std::string(t.GetCode()), ExpectedCode(cut));
}

// The table is the exported picture and the paddings leave exactly the ad in its middle,
// so the ad lands on the placeholder whatever the margins and wherever the objects lie.
TEST(AdCode, PaddingsPutTheAdOnItsPlaceInThePicture)
{
    struct Case {
        const char *szWhat;
        RECT rcOrnament;  // empty: none
        int margins[4];   // left, top, right, bottom
        RECT rcPicture;
    } cases[] = {
        {"unit alone", {0, 0, 0, 0}, {0, 0, 0, 0}, {10, 10, 738, 100}},
        {"unit alone, margins stop at 0", {0, 0, 0, 0}, {10, 10, 10, 10}, {0, 0, 748, 110}},
        {"unit alone, margins fit", {0, 0, 0, 0}, {3, 3, 3, 3}, {7, 7, 741, 103}},
        {"unequal margins", {0, 0, 0, 0}, {3, 3, 7, 7}, {7, 7, 745, 107}},
        {"enclosing frame", {8, 8, 740, 102}, {10, 10, 10, 10}, {0, 0, 750, 112}},
        {"ornament left of and above the plane",
         {-30, -15, 0, 5},
         {10, 10, 10, 10},
         {-30, -15, 748, 110}},
        {"ornament at 0", {0, 0, 20, 20}, {10, 10, 10, 10}, {0, 0, 748, 110}},
        {"ornament right and below", {700, 90, 900, 160}, {3, 3, 3, 3}, {7, 7, 903, 163}},
    };
    for (const Case &c : cases) {
        AdSenseTemplate t;
        t.New();
        // An empty ornament rectangle means no object is added.
        if (c.rcOrnament.right > c.rcOrnament.left)
            AddAt(t, new AdFrame, c.rcOrnament.left, c.rcOrnament.top, c.rcOrnament.right,
                  c.rcOrnament.bottom);
        t.SetMarginLeft(c.margins[0]);
        t.SetMarginTop(c.margins[1]);
        t.SetMarginRight(c.margins[2]);
        t.SetMarginBottom(c.margins[3]);
        RECT rc = {};
        ASSERT_TRUE(t.GetPictureRect(&rc));
        EXPECT_EQ(rc.left, c.rcPicture.left) << c.szWhat;
        EXPECT_EQ(rc.top, c.rcPicture.top) << c.szWhat;
        EXPECT_EQ(rc.right, c.rcPicture.right) << c.szWhat;
        EXPECT_EQ(rc.bottom, c.rcPicture.bottom) << c.szWhat;

        const int W = rc.right - rc.left, H = rc.bottom - rc.top;
        // Paddings measured from the unit at 10,10..738,100. Example: the ornament at -30,-15
        // gives a picture from -30,-15 to 748,110, so the paddings are 40, 25, 10 and 10.
        CodeValues v{W, H, "noname", 10 - rc.left, 10 - rc.top, rc.right - 738, rc.bottom - 100};
        EXPECT_EQ(std::string(t.GetCode()), ExpectedCode(v)) << c.szWhat;
        // The ad's own 728 x 90 plus its paddings must fill the picture exactly.
        EXPECT_EQ(v.pl + 728 + v.pr, W) << c.szWhat;
        EXPECT_EQ(v.pt + 90 + v.pb, H) << c.szWhat;
        int w = 0, h = 0;
        t.GetPictureSize(&w, &h);
        EXPECT_EQ(w, W) << c.szWhat;
        EXPECT_EQ(h, H) << c.szWhat;
    }
}

TEST(AdCode, UnitSettingsAndColours)
{
    AdSenseTemplate t;
    t.New();
    AdSense *pAd = t.GetAdSense();
    // Format 8 is expected as a 300x250 unit in the code below.
    pAd->SetFormat(8);
    AdSenseInfo &info = *pAd->GetInfo();
    strcpy(info.szPubID, "pub-9876543210987654");
    strcpy(info.szChannelID, "12345678901");
    // COLORREF holds 0x00BBGGRR, so the hex text comes out red, green, blue: 0x00123456 gives
    // "563412".
    info.crBorder = 0x00123456;
    info.crBG = 0x00ABCDEF;
    info.crTitle = 0x000000FF;
    info.crText = 0x00FFFFFF;
    info.crURL = 0x00010203;
    CodeValues v{300, 250, "noname", 0, 0, 0, 0};
    v.szPubID = "pub-9876543210987654";
    v.nWidth = 300;
    v.nHeight = 250;
    v.szFormat = "300x250_as";
    v.szChannel = "12345678901";
    v.szBorder = "563412";
    v.szBG = "efcdab";
    v.szLink = "ff0000";
    v.szText = "ffffff";
    v.szURL = "030201";
    EXPECT_EQ(std::string(t.GetCode()), ExpectedCode(v));
}

TEST(AdCode, ColorToHexIsRedGreenBlue)
{
    struct Case {
        COLORREF cr;
        const char *szHex;
    } cases[] = {
        {0x00123456, "563412"}, {0x00996633, "336699"}, {0x00000000, "000000"},
        {0x00FFFFFF, "ffffff"}, {0xFF0000FF, "ff0000"},  // the high byte is not a colour
    };
    for (const Case &c : cases)
        EXPECT_STREQ(ColorToHex(c.cr), c.szHex);
}

TEST(AdAsyncCode, DefaultTemplateByteForByte)
{
    AdSenseTemplate t;
    t.New();
    const char szExpected[] =
        "<table width=\"728\" height=\"90\" cellpadding=\"0\" cellspacing=\"0\">\r\n"
        "  <tr>\r\n"
        "    <td width=\"728\" background=\"images/noname.jpg\">\r\n"
        "      <div align=\"center\" "
        "style=\"padding-left:0px;padding-top:0px;padding-right:0px;padding-bottom:0px;line-height:"
        "0\">\r\n"
        "      <script async "
        "src=\"https://pagead2.googlesyndication.com/pagead/js/"
        "adsbygoogle.js?client=ca-pub-1234567890123456\" crossorigin=\"anonymous\"></script>\r\n"
        "      <ins class=\"adsbygoogle\" style=\"display:inline-block;width:728px;height:90px\" "
        "data-ad-client=\"ca-pub-1234567890123456\"></ins>\r\n"
        "      <script>(adsbygoogle = window.adsbygoogle || []).push({});</script>\r\n"
        "      </div>\r\n"
        "    </td>\r\n"
        "  </tr>\r\n"
        "</table>\r\n";
    // The publisher ID gains a "ca-" prefix in both the script URL and the ins.
    EXPECT_EQ(std::string(t.GetCode(AD_CODE_ASYNC)), szExpected);
    // The classic form is still what GetCode gives without a style.
    EXPECT_NE(std::string(t.GetCode()).find("show_ads.js"), std::string::npos);
}

// Everything but the script lines is the classic code's, byte for byte.
TEST(AdAsyncCode, SharesTheTableWithTheClassicCode)
{
    AdSenseTemplate t;
    t.New();
    t.GetAdSense()->SetFormat(4);
    AddAt(t, new AdFrame, -5, 2, 140, 700);
    t.SetMarginLeft(3);
    t.SetMarginTop(3);
    t.SetMarginRight(3);
    t.SetMarginBottom(3);
    // Splits at each CR LF; since the code ends with one, the loop stops after the last line.
    auto split = [](const std::string &code) {
        std::vector<std::string> lines;
        for (size_t i = 0; i < code.size();) {
            size_t end = code.find("\r\n", i);
            lines.push_back(code.substr(i, end - i));
            i = end + 2;
        }
        return lines;
    };
    const std::vector<std::string> classic = split(t.GetCode());
    const std::vector<std::string> async = split(t.GetCode(AD_CODE_ASYNC));
    // The asynchronous form replaces the classic form's 14 script lines (indices 4 to 17) with
    // three, so 22 lines become 11.
    ASSERT_EQ(classic.size(), 22u);
    ASSERT_EQ(async.size(), 11u);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(async[i], classic[i]);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(async[7 + i], classic[18 + i]);
    // Format 4 sets the ins to 120x600.
    EXPECT_EQ(async[5], "      <ins class=\"adsbygoogle\" style=\"display:inline-block;width:120px;"
                        "height:600px\" data-ad-client=\"ca-pub-1234567890123456\"></ins>");
}

TEST(AdAsyncCode, ChannelOnlyWhenSet)
{
    AdSenseTemplate t;
    t.New();
    AdSenseInfo &info = *t.GetAdSense()->GetInfo();
    strcpy(info.szPubID, "pub-9876543210987654");
    strcpy(info.szChannelID, "12345678901");
    std::string code = t.GetCode(AD_CODE_ASYNC);
    EXPECT_NE(code.find("adsbygoogle.js?client=ca-pub-9876543210987654\""), std::string::npos);
    // The channel attribute follows the client when a channel is set.
    EXPECT_NE(code.find(" data-ad-client=\"ca-pub-9876543210987654\" "
                        "data-ad-channel=\"12345678901\"></ins>\r\n"),
              std::string::npos);

    // Emptying the first byte is enough for the channel to count as unset.
    info.szChannelID[0] = 0;
    code = t.GetCode(AD_CODE_ASYNC);
    EXPECT_EQ(code.find("data-ad-channel"), std::string::npos);
    EXPECT_NE(code.find(" data-ad-client=\"ca-pub-9876543210987654\"></ins>\r\n"),
              std::string::npos);
}

// Both forms: the IDs may come from a file without their terminator.
TEST(AdCode, UnterminatedIDsAreCutToTheirFields)
{
    AdSenseTemplate t;
    t.New();
    AdSenseInfo &info = *t.GetAdSense()->GetInfo();
    // The fields are filled to their full size with no terminator.
    memset(info.szPubID, '7', sizeof(info.szPubID));
    memset(info.szChannelID, '8', sizeof(info.szChannelID));
    // The expected IDs are 31 characters long, and the closing quote after them in the search
    // shows that nothing further is written.
    const std::string pub(31, '7'), channel(31, '8');
    const std::string classic = t.GetCode();
    EXPECT_NE(classic.find("google_ad_client = \"" + pub + "\";\r\n"), std::string::npos);
    EXPECT_NE(classic.find("google_ad_channel = \"" + channel + "\";\r\n"), std::string::npos);
    const std::string async = t.GetCode(AD_CODE_ASYNC);
    EXPECT_NE(async.find("?client=ca-" + pub + "\""), std::string::npos);
    EXPECT_NE(async.find("data-ad-client=\"ca-" + pub + "\" data-ad-channel=\"" + channel +
                         "\"></ins>\r\n"),
              std::string::npos);
}

// The classic script knows only the twelve sizes of its day: today's formats get the
// asynchronous tag whichever form is asked for, the older ones keep the form asked for.
TEST(AdAsyncCode, TodaysFormatsAlwaysGetTheAsynchronousTag)
{
    const struct {
        int nFormat;
        // bClassicKept marks the older formats that still honour a request for the classic form.
        const char *szIns;  // the size the ins holds the ad's place at
        bool bClassicKept;
    } cases[] = {
        {13, "width:320px;height:50px", false},  {14, "width:320px;height:100px", false},
        {15, "width:300px;height:600px", false}, {16, "width:970px;height:90px", false},
        {17, "width:970px;height:250px", false}, {1, "width:728px;height:90px", true},
        {12, "width:125px;height:125px", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("format " + std::to_string(c.nFormat));
        AdSenseTemplate t;
        t.New();
        ASSERT_TRUE(t.GetAdSense()->SetFormat(c.nFormat));
        const std::string async = t.GetCode(AD_CODE_ASYNC);
        EXPECT_NE(async.find(std::string("style=\"display:inline-block;") + c.szIns + "\""),
                  std::string::npos)
            << async;
        // GetCodeStyle reports which form GetCode will actually write for the style asked for.
        EXPECT_EQ(t.GetCodeStyle(AD_CODE_ASYNC), AD_CODE_ASYNC);
        EXPECT_EQ(t.GetCodeStyle(AD_CODE_SHOW_ADS),
                  c.bClassicKept ? AD_CODE_SHOW_ADS : AD_CODE_ASYNC);
        const std::string asked = t.GetCode(AD_CODE_SHOW_ADS);
        if (c.bClassicKept) {
            EXPECT_NE(asked.find("show_ads.js"), std::string::npos);
        } else {
            // When the classic form is refused, asking for it yields exactly the asynchronous
            // text.
            EXPECT_EQ(asked, async);
            EXPECT_EQ(asked.find("show_ads.js"), std::string::npos);
            EXPECT_EQ(asked.find("google_ad_format"), std::string::npos);
        }
    }
}

// The ad unit ID goes into the asynchronous tag as data-ad-slot, after the client, and only
// when there is one; the classic code has no place for it and stays as it was.
TEST(AdAsyncCode, AdUnitIdAsDataAdSlot)
{
    const struct {
        const char *szAdUnit;
        const char *szChannel;
        const char *szAttributes;  // the ins's data attributes, as written
    } cases[] = {
        {"", "", " data-ad-client=\"ca-pub-1234567890123456\"></ins>"},
        {"5555555555", "",
         " data-ad-client=\"ca-pub-1234567890123456\" data-ad-slot=\"5555555555\"></ins>"},
        {"5555555555", "12345678901",
         " data-ad-client=\"ca-pub-1234567890123456\" data-ad-slot=\"5555555555\" "
         "data-ad-channel=\"12345678901\"></ins>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.szAdUnit);
        AdSenseTemplate t;
        t.New();
        // Taken before the IDs change, as the reference for the unchanged classic code.
        const std::string classicBefore = t.GetCode(AD_CODE_SHOW_ADS);
        AdSenseInfo &info = *t.GetAdSense()->GetInfo();
        strcpy(info.szAdUnitID, c.szAdUnit);
        strcpy(info.szChannelID, c.szChannel);
        const std::string async = t.GetCode(AD_CODE_ASYNC);
        EXPECT_NE(async.find(c.szAttributes), std::string::npos) << async;
        const std::string classic = t.GetCode(AD_CODE_SHOW_ADS);
        // The classic code must not contain the unit ID; when the ID is empty, it checks instead
        // that no data-ad-slot attribute appears.
        EXPECT_EQ(classic.find(c.szAdUnit[0] ? c.szAdUnit : "data-ad-slot"), std::string::npos);
        // A channel does change the classic code through google_ad_channel, so the comparison only
        // holds with an empty channel.
        if (!c.szChannel[0]) {
            EXPECT_EQ(classic, classicBefore);
        }
    }
}
