// One page code for a set of templates: per screen width the wrapper and the ad follow the
// template that serves that width, with the geometry of that template's own code; sets the
// code cannot serve are refused with the reason.
#include <gtest/gtest.h>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/ResponsiveCode.h"

#include <stdio.h>
#include <string.h>
#include <memory>
#include <string>
#include <vector>

namespace {

size_t Count(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

// A template of a format, named, with a frame that moves the placeholder off the picture's
// corner by unequal distances, and margins.
struct TemplateSpec {
    const char *szName;
    int nFormat;
    int nMargin;
};

std::unique_ptr<AdSenseTemplate> MakeTemplate(const TemplateSpec &spec)
{
    auto tpl = std::make_unique<AdSenseTemplate>();
    tpl->New();
    tpl->GetAdSense()->SetFormat(spec.nFormat);
    const RECT rcAd = *tpl->GetAdSense()->GetPos();
    auto *pFrame = new AdFrame;
    RECT rc = {rcAd.left - 6, rcAd.top - 4, rcAd.right + 9, rcAd.bottom + 7};
    pFrame->SetPos(&rc);
    tpl->Add(pFrame);
    tpl->SetMarginLeft(spec.nMargin);
    tpl->SetMarginTop(spec.nMargin);
    tpl->SetMarginRight(spec.nMargin);
    tpl->SetMarginBottom(spec.nMargin);
    tpl->SetFilePath((std::string("C:\\Sites\\") + spec.szName + ".atp").c_str());
    return tpl;
}

// What the template's own asynchronous code says of its table, cell and ad, as the rules
// of the responsive code must say it.
std::string RulesFromOwnCode(AdSenseTemplate &tpl)
{
    const std::string code = tpl.GetCode(AD_CODE_ASYNC);
    long long W = 0, H = 0, l = 0, t = 0, r = 0, b = 0;
    int w = 0, h = 0;
    char szPicture[260] = "";
    EXPECT_EQ(sscanf(code.c_str(), "<table width=\"%lld\" height=\"%lld\"", &W, &H), 2);
    const size_t nCell = code.find("background=\"");
    EXPECT_EQ(sscanf(code.c_str() + nCell, "background=\"%259[^\"]\"", szPicture), 1);
    const size_t nDiv = code.find("padding-left:");
    EXPECT_EQ(sscanf(code.c_str() + nDiv,
                     "padding-left:%lldpx;padding-top:%lldpx;padding-right:%lldpx;"
                     "padding-bottom:%lldpx",
                     &l, &t, &r, &b),
              4);
    const size_t nIns = code.find("width:", code.find("<ins"));
    EXPECT_EQ(sscanf(code.c_str() + nIns, "width:%dpx;height:%dpx", &w, &h), 2);
    char sz[640];
    snprintf(sz, sizeof(sz),
             "_box { width:%lldpx; height:%lldpx; padding:%lldpx %lldpx %lldpx %lldpx; "
             "background-image:url(\"%s\") }\r\n",
             W, H, t, r, b, l, szPicture);
    std::string rules = sz;
    snprintf(sz, sizeof(sz), "_ad { width:%dpx; height:%dpx }\r\n", w, h);
    return rules + sz;
}

// The rules that hold from a screen width up: the block of that media query, or the rules
// before the first query for the narrowest template.
std::string RulesFrom(const std::string &code, int nMinWidth)
{
    if (nMinWidth == 0) {
        const size_t nStart = code.find("_box { width:");
        return code.substr(nStart, code.find("@media") - nStart);
    }
    const std::string query = "@media (min-width:" + std::to_string(nMinWidth) + "px) {\r\n";
    const size_t nStart = code.find(query);
    if (nStart == std::string::npos)
        return std::string();
    const size_t nBody = nStart + query.size();
    return code.substr(nBody, code.find("}\r\n", code.find("_ad {", nBody)) + 3 - nBody);
}

// The rules without their indentation and the set's own class name, as RulesFromOwnCode
// writes them.
std::string WithoutClass(std::string rules, const std::string &code)
{
    const size_t nClass = code.find("<div class=\"") + strlen("<div class=\"");
    const std::string prefix = "." + code.substr(nClass, code.find("_box\"", nClass) - nClass);
    for (const std::string &what : {"  " + prefix, prefix})
        for (size_t at = rules.find(what); at != std::string::npos; at = rules.find(what, at))
            rules.erase(at, what.size());
    return rules;
}

}  // namespace

// Per width, the wrapper is the table of the template's own code: the same size, paddings
// and picture, and the ad the same size; the queries ascend from the narrowest.
TEST(ResponsiveCode, EachWidthHasTheGeometryOfItsTemplatesOwnCode)
{
    const struct {
        const char *szSet;
        std::vector<TemplateSpec> templates;
        std::vector<int> widths;  // the first is not read
    } kCases[] = {
        {"banner and leaderboard", {{"phone", 3, 0}, {"wide", 1, 3}}, {0, 768}},
        {"three sizes", {{"small", 12, 10}, {"box", 8, 0}, {"lead", 1, 5}}, {0, 360, 800}},
        {"equal formats, other margins", {{"a", 8, 0}, {"b", 8, 10}}, {0, 400}},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.szSet);
        std::vector<std::unique_ptr<AdSenseTemplate>> templates;
        std::vector<ResponsiveStep> steps;
        for (size_t i = 0; i < c.templates.size(); i++) {
            templates.push_back(MakeTemplate(c.templates[i]));
            steps.push_back({templates.back().get(), c.widths[i]});
        }
        std::string code, error;
        ASSERT_TRUE(MakeResponsiveCode(steps.data(), steps.size(), &code, &error)) << error;
        EXPECT_EQ(error, "");
        size_t nLastQuery = 0;
        for (size_t i = 0; i < steps.size(); i++) {
            const int nFrom = i == 0 ? 0 : c.widths[i];
            SCOPED_TRACE(nFrom);
            EXPECT_EQ(WithoutClass(RulesFrom(code, nFrom), code), RulesFromOwnCode(*templates[i]));
            if (i > 0) {
                const size_t nQuery =
                    code.find("@media (min-width:" + std::to_string(nFrom) + "px)");
                EXPECT_GT(nQuery, nLastQuery);
                nLastQuery = nQuery;
            }
        }
        EXPECT_EQ(Count(code, "@media"), steps.size() - 1);
    }
}

// One ad unit, one request: one loader, one ins, one push, and nothing hides an ad.
TEST(ResponsiveCode, OneAdUnitForEveryWidth)
{
    auto phone = MakeTemplate({"phone", 12, 0});
    auto wide = MakeTemplate({"wide", 1, 0});
    strcpy(phone->GetAdSense()->GetInfo()->szChannelID, "12345678901");
    strcpy(wide->GetAdSense()->GetInfo()->szChannelID, "12345678901");
    const ResponsiveStep steps[] = {{phone.get(), 0}, {wide.get(), 760}};
    std::string code;
    ASSERT_TRUE(MakeResponsiveCode(steps, 2, &code, nullptr));
    EXPECT_EQ(Count(code, "<ins"), 1u);
    EXPECT_EQ(Count(code, "adsbygoogle.js?client=ca-pub-1234567890123456\""), 1u);
    EXPECT_EQ(Count(code, ".push({})"), 1u);
    EXPECT_EQ(Count(code, "data-ad-client=\"ca-pub-1234567890123456\" "
                          "data-ad-channel=\"12345678901\"></ins>"),
              1u);
    EXPECT_EQ(Count(code, "display:none"), 0u);
    EXPECT_EQ(Count(code, "visibility"), 0u);
    EXPECT_EQ(Count(code, "show_ads.js"), 0u);
}

// The picture addresses are the names the export writes, encoded as the single code does.
TEST(ResponsiveCode, PictureNamesArePercentEncoded)
{
    const struct {
        const char *szName;  // ANSI
        const char *szAddress;
    } kCases[] = {
        {"Tom & Jerry #1 100%", "url(\"images/Tom%20%26%20Jerry%20%231%20100%25.jpg\")"},
        {"Caf\xE9", "url(\"images/Caf%C3%A9.jpg\")"},
        {"a\"b) c", "url(\"images/a%22b%29%20c.jpg\")"},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.szAddress);
        auto named = MakeTemplate({c.szName, 3, 0});
        auto other = MakeTemplate({"other", 1, 0});
        const ResponsiveStep steps[] = {{named.get(), 0}, {other.get(), 700}};
        std::string code;
        ASSERT_TRUE(MakeResponsiveCode(steps, 2, &code, nullptr));
        EXPECT_NE(code.find(c.szAddress), std::string::npos) << code;
    }
}

// A publisher ID that could end the attribute or open a script stays inside its attribute.
TEST(ResponsiveCode, HostileIDsStayInsideTheirAttribute)
{
    const char *const kIDs[] = {"pub-1\"><script>ran()</script>", "</style><script>ran()//",
                                "pub-1\r\n}x{"};
    for (const char *szID : kIDs) {
        SCOPED_TRACE(szID);
        auto a = MakeTemplate({"a", 3, 0});
        auto b = MakeTemplate({"b", 1, 0});
        strcpy(a->GetAdSense()->GetInfo()->szPubID, szID);
        strcpy(b->GetAdSense()->GetInfo()->szPubID, szID);
        const ResponsiveStep steps[] = {{a.get(), 0}, {b.get(), 700}};
        std::string code;
        ASSERT_TRUE(MakeResponsiveCode(steps, 2, &code, nullptr));
        EXPECT_EQ(Count(code, "<script"), 2u);
        EXPECT_EQ(Count(code, "</style>"), 1u);
        EXPECT_EQ(Count(code, "\n}x{"), 0u);
    }
}

// Sets one code cannot serve: the message says why, and names what differs.
TEST(ResponsiveCode, SetsItCannotServeAreRefusedWithTheReason)
{
    enum Change { NONE, OTHER_PUB, OTHER_CHANNEL, OTHER_AD_UNIT, SAME_NAME };
    const struct {
        const char *szCase;
        size_t nCount;
        std::vector<int> widths;
        Change change;
        std::vector<const char *> mentions;
    } kCases[] = {
        {"one template", 1, {0}, NONE, {"two or three"}},
        {"four templates", 4, {0, 400, 700, 900}, NONE, {"two or three"}},
        {"no width", 2, {0, 0}, NONE, {"wider screen"}},
        {"equal widths", 3, {0, 500, 500}, NONE, {"wider screen"}},
        {"falling widths", 3, {0, 800, 600}, NONE, {"wider screen"}},
        {"negative width", 2, {0, -5}, NONE, {"wider screen"}},
        {"publisher IDs",
         2,
         {0, 700},
         OTHER_PUB,
         {"publisher ID", "\"pub-1234567890123456\" in t0", "\"pub-9999999999999999\" in t1"}},
        {"channel IDs",
         3,
         {0, 400, 700},
         OTHER_CHANNEL,
         {"channel ID", "\"\" in t0", "\"11111111111\" in t2"}},
        {"ad unit IDs",
         2,
         {0, 700},
         OTHER_AD_UNIT,
         {"ad unit ID", "\"\" in t0", "\"1234567890\" in t1"}},
        {"one name twice", 2, {0, 700}, SAME_NAME, {"\"t0\"", "one file"}},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.szCase);
        std::vector<std::unique_ptr<AdSenseTemplate>> templates;
        std::vector<ResponsiveStep> steps;
        for (size_t i = 0; i < c.nCount; i++) {
            const std::string name = "t" + std::to_string(i);
            templates.push_back(MakeTemplate({name.c_str(), 3, 0}));
            steps.push_back({templates.back().get(), c.widths[i]});
        }
        AdSenseInfo &last = *templates.back()->GetAdSense()->GetInfo();
        if (c.change == OTHER_PUB)
            strcpy(last.szPubID, "pub-9999999999999999");
        if (c.change == OTHER_AD_UNIT)
            strcpy(last.szAdUnitID, "1234567890");
        if (c.change == OTHER_CHANNEL)
            strcpy(last.szChannelID, "11111111111");
        if (c.change == SAME_NAME)
            templates.back()->SetFilePath("D:\\Elsewhere\\T0.atp");
        std::string code = "untouched", error;
        EXPECT_FALSE(MakeResponsiveCode(steps.data(), steps.size(), &code, &error));
        EXPECT_EQ(code, "untouched");
        for (const char *szMention : c.mentions)
            EXPECT_NE(error.find(szMention), std::string::npos) << error;
    }
    EXPECT_FALSE(MakeResponsiveCode(nullptr, 2, nullptr, nullptr));
}
