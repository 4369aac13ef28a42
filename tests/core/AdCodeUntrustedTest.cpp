// The page code of templates whose IDs and names hold what the ID edits would refuse: a
// hand-made or damaged file, or one from someone else. Whatever they hold, the code keeps
// its shape; the browser suite shows the same in a real page.
#include <gtest/gtest.h>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "TestSupport.h"

#include <string.h>
#include <string>

namespace {

// Counts every match, overlaps included, because each search resumes one character after the last
// hit: Count("aaa", "aa") is 2.
size_t Count(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

// The cast to unsigned char matters: where char is signed, a high byte would be negative and never
// reach 0x80.
bool IsAscii(const std::string &text)
{
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    return true;
}

}  // namespace

// Each hostile text goes into all three ID fields at once. Both code styles must then hold exactly
// as many line breaks, quotes, angle brackets and script closings as the code built from valid
// IDs.
TEST(AdCodeUntrusted, IDsNeverLeaveTheirStringOrAttribute)
{
    // Quote and script breakouts, backslash tricks, raw line breaks, bytes above 0x7F, attribute
    // breakouts, ready-made character references and a lone apostrophe.
    const char *const kIDs[] = {
        "pub-1\";x();//",
        "</script><script>x()//",
        "pub-1\\\";x();//",
        "pub-1\\",
        "pub-1\r\nx();//",
        "pub-1\xE2\x80\xA8x",
        "pub-1\"><script>x()</script>",
        "pub-1\" onload=\"x()",
        "pub-1>x",
        "pub-&amp;&lt;1&",
        "pub-1'",
        "Caf\xE9",
    };
    AdSenseTemplate t;
    t.New();
    AdSenseInfo &info = *t.GetAdSense()->GetInfo();
    // Valid channel and ad unit IDs are set before the reference code is built, so the reference
    // has every ID field filled in.
    strcpy(info.szChannelID, "12345678901");
    strcpy(info.szAdUnitID, "1234567890");
    // The clean code of each style is built once, before any hostile ID, and each later result is
    // measured against it.
    struct Shape {
        AdCodeStyle nStyle;
        std::string clean;
    } shapes[] = {{AD_CODE_SHOW_ADS, t.GetCode(AD_CODE_SHOW_ADS)},
                  {AD_CODE_ASYNC, t.GetCode(AD_CODE_ASYNC)}};
    for (const char *szID : kIDs) {
        // szPubID must hold the text and its terminator, so the length has to stay below the
        // buffer size.
        ASSERT_LT(strlen(szID), sizeof(info.szPubID)) << szID;
        strcpy(info.szPubID, szID);
        strcpy(info.szChannelID, szID);
        strcpy(info.szAdUnitID, szID);
        for (const Shape &shape : shapes) {
            const std::string code = t.GetCode(shape.nStyle);
            // Any nonzero style is labelled async; the label only tags failure messages.
            const std::string what = std::string(szID) + (shape.nStyle ? " async" : " classic");
            // Bytes above 0x7F in an ID must reach the code escaped, so the whole page code stays
            // ASCII.
            EXPECT_TRUE(IsAscii(code)) << what;
            // Line breaks, quotes and tags are the code's own, as many as with valid IDs.
            for (const char *szMark : {"\r", "\n", "\"", "<", ">", "'"})
                EXPECT_EQ(Count(code, szMark), Count(shape.clean, szMark)) << what << szMark;
            // Both styles close exactly two script elements of their own; an ID holding a script
            // closing must not add a third.
            EXPECT_EQ(Count(code, "</script>"), 2u) << what;
            // Every '&' starts a character reference of the code's own.
            for (size_t at = code.find('&'); at != std::string::npos; at = code.find('&', at + 1)) {
                const std::string from = code.substr(at, 6);
                EXPECT_TRUE(from == "&quot;" || from.compare(0, 5, "&amp;") == 0 ||
                            from.compare(0, 4, "&lt;") == 0 || from.compare(0, 4, "&gt;") == 0 ||
                            from.compare(0, 2, "&#") == 0)
                    << what;
            }
        }
    }
}

TEST(AdCodeUntrusted, PictureAddressIsPercentEncoded)
{
    const struct {
        const char *szFile;
        const char *szLine;
    } cases[] = {
        {"C:\\Sites\\blue.atp", "background=\"images/blue.jpg\">\r\n"},
        {"C:\\Sites\\Blue-Ads_v2.final.atp", "background=\"images/Blue-Ads_v2.final.jpg\">\r\n"},
        {"C:\\Sites\\Shop #1.atp", "background=\"images/Shop%20%231.jpg\">\r\n"},
        {"C:\\Sites\\a%41b.atp", "background=\"images/a%2541b.jpg\">\r\n"},
        {"C:\\Sites\\Tom & Jerry #1 100%.atp",
         "background=\"images/Tom%20%26%20Jerry%20%231%20100%25.jpg\">\r\n"},
        {"C:\\Sites\\\"><b>.atp", "background=\"images/%22%3E%3Cb%3E.jpg\">\r\n"},
    };
    for (const auto &c : cases) {
        AdSenseTemplate t;
        t.New();
        t.SetFilePath(c.szFile);
        for (AdCodeStyle nStyle : {AD_CODE_SHOW_ADS, AD_CODE_ASYNC}) {
            const std::string code = t.GetCode(nStyle);
            // Both styles share this table cell. Its width of 728 comes from the format a new
            // template starts with.
            const std::string line = "    <td width=\"728\" " + std::string(c.szLine);
            EXPECT_NE(code.find(line), std::string::npos) << c.szFile << "\n" << code;
        }
    }
}

// Such a file opens as before, its IDs as they were; only the code escapes them.
TEST(AdCodeUntrusted, FilesWithSuchIDsStillOpen)
{
    // IDs the edits would refuse are written straight into the template and saved, then read back
    // and compared unchanged; only the generated code escapes them.
    const std::string file = testsupport::MakeScratchFolder("untrusted") + "borrowed.atp";
    const char szPub[] = "pub-1\";x();//";
    const char szChannel[] = "</script>";
    const char szAdUnit[] = "1\"><script>x()</script>";
    {
        AdSenseTemplate t;
        t.New();
        strcpy(t.GetAdSense()->GetInfo()->szPubID, szPub);
        strcpy(t.GetAdSense()->GetInfo()->szChannelID, szChannel);
        strcpy(t.GetAdSense()->GetInfo()->szAdUnitID, szAdUnit);
        ASSERT_TRUE(t.SaveAs(file.c_str()));
    }
    AdSenseTemplate t;
    t.New();
    ASSERT_TRUE(t.Open(file.c_str()));
    EXPECT_STREQ(t.GetAdSense()->GetInfo()->szPubID, szPub);
    EXPECT_STREQ(t.GetAdSense()->GetInfo()->szChannelID, szChannel);
    EXPECT_STREQ(t.GetAdSense()->GetInfo()->szAdUnitID, szAdUnit);
    // In the async attribute the quote becomes &quot; and the angle brackets become &gt; and &lt;.
    EXPECT_NE(std::string(t.GetCode(AD_CODE_ASYNC))
                  .find(" data-ad-slot=\"1&quot;&gt;&lt;script&gt;x()&lt;/script&gt;\""),
              std::string::npos)
        << t.GetCode(AD_CODE_ASYNC);
    const std::string code = t.GetCode();
    EXPECT_NE(code.find("google_ad_client = \"pub-1\\u0022;x();//\";\r\n"), std::string::npos);
    EXPECT_NE(code.find("google_ad_channel = \"\\u003c/script\\u003e\";\r\n"), std::string::npos);
}
