// Sets of two and three templates sharing one page code: per set, each template saved as
// <name>.atp with its picture exported as images\<name>.jpg (the names the code refers
// to), each serving from its own picture's width up, and the set's code pasted into pages
// of two encodings with the ad script swapped for the local stand-in.
#include "ResponsiveCases.h"

#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/ResponsiveCode.h"
#include "CasePages.h"
#include "CaseTemplates.h"
#include "PictraUtil.h"
#include "TestSupport.h"
#include "misc/WinUtil.h"

#include <stdio.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct SetMember {
    const char *szName;  // ANSI
    int nFormat;
    Variant variant;
    int nMargin;
    // A sample the build makes, taken as it is (format, variant and margin unused).
    const char *szSample = nullptr;
};

// Narrowest first: the travel leaderboard with its phone version as the samples ship them,
// and a leaderboard, a medium rectangle and a large mobile banner.
const struct {
    const char *szId;
    std::vector<SetMember> members;
} kSets[] = {
    {"resp-two",
     {{"Leaderboard phone", 0, VARIANT_NONE, 0, "leaderboard-phone.atp"},
      {"Leaderboard", 0, VARIANT_NONE, 0, "leaderboard.atp"}}},
    {"resp-three",
     {{"Caf\xE9 small", 14, VARIANT_NONE, 0},
      {"Caf\xE9 box", 8, VARIANT_NEGATIVE, 3},
      {"Caf\xE9 wide", 1, VARIANT_SIDES, 10}}},
};

// The samples the build makes, in the program folder beside the tests.
std::string SamplePath(const char *szName)
{
    return std::string(GetProgramFolder()) + "..\\..\\..\\program\\Samples\\" + szName;
}

std::string Page(const std::string &code, const char *szCharset)
{
    return std::string("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"") + szCharset +
           "\">\r\n<meta name=\"viewport\" content=\"width=device-width\">\r\n"
           "<style>body { margin: 0; background: #00c0c0; }</style>\r\n"
           "</head>\r\n<body>\r\n" +
           WithStandIns(code) + "</body>\r\n</html>\r\n";
}

// Saves and exports one member; appends its manifest entry.
bool WriteMember(PictraUtil &binding, const std::string &folder, const SetMember &member,
                 const std::string &picture, AdSenseTemplate &tpl, std::string *pEntries)
{
    if (member.szSample) {
        if (!tpl.Open(SamplePath(member.szSample).c_str()))
            return Fail(std::string("cannot open the sample ") + member.szSample);
    } else {
        BuildTemplate(tpl, member.nFormat, member.variant, picture);
        SetMargins(tpl, member.nMargin);
    }
    int size[2];
    if (!SaveWithPicture(binding, tpl, folder, member.szName, size))
        return false;
    RECT rcPic;
    tpl.GetPictureRect(&rcPic);
    const RECT &rcAd = *tpl.GetAdSense()->GetPos();
    char sz[400];
    snprintf(sz, sizeof(sz),
             "%s{\"name\": %s, \"picture\": [%ld, %ld], \"ad\": [%ld, %ld, %ld, %ld], "
             "\"jpeg\": [%d, %d]}",
             pEntries->empty() ? "" : ", ", AnsiAsJson(member.szName).c_str(),
             rcPic.right - rcPic.left, rcPic.bottom - rcPic.top, rcAd.left - rcPic.left,
             rcAd.top - rcPic.top, rcAd.right - rcPic.left, rcAd.bottom - rcPic.top, size[0],
             size[1]);
    *pEntries += sz;
    return true;
}

}  // namespace

bool WriteResponsiveCases(PictraUtil &binding, const std::string &folder,
                          const std::string &picture)
{
    std::string manifest;
    for (const auto &set : kSets) {
        std::vector<std::unique_ptr<AdSenseTemplate>> templates;
        std::vector<ResponsiveStep> steps;
        std::string members, widths;
        for (const SetMember &member : set.members) {
            templates.push_back(std::make_unique<AdSenseTemplate>());
            if (!WriteMember(binding, folder, member, picture, *templates.back(), &members))
                return false;
            // Each serves from its own picture's width, as the program proposes.
            int nWidth = 0;
            templates.back()->GetPictureSize(&nWidth, nullptr);
            steps.push_back({templates.back().get(), steps.empty() ? 0 : nWidth});
            widths += (widths.empty() ? "" : ", ") + std::to_string(steps.back().nMinScreenWidth);
        }
        std::string code, error;
        if (!MakeResponsiveCode(steps.data(), steps.size(), &code, &error))
            return Fail(std::string(set.szId) + ": " + error);
        for (const char *szCharset : {"utf-8", "windows-1252"}) {
            const std::string page = std::string(set.szId) + "." + szCharset + ".html";
            if (!testsupport::WriteFileBytes(folder + page, Page(code, szCharset)))
                return Fail("cannot write " + page);
        }
        manifest += std::string(manifest.empty() ? "  " : ",\n  ") + "{\"id\": \"" + set.szId +
                    "\", \"from\": [" + widths + "], \"templates\": [" + members + "]}";
    }
    if (!testsupport::WriteFileBytes(folder + "responsive.json", "[\n" + manifest + "\n]\n"))
        return Fail("cannot write responsive.json");
    return true;
}
