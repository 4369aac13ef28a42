// Templates whose publisher, channel and ad unit IDs hold what a damaged, hand-made or borrowed file
// may hold. Each ID, were it pasted raw, would run ran(), break the script or come back
// changed in one of the two code forms.
#include "UntrustedCases.h"

#include "CasePages.h"

#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "TestSupport.h"

#include <windows.h>
#include <stdio.h>
#include <string.h>

namespace {

const char *const kIDs[] = {
    "pub-1\";ran();//",                // a quote ends the script string
    "</script><script>ran()//",        // closes the script element
    "pub-1\\\";ran();//",              // a backslash takes away the quote's escape
    "pub-1\r\nx\ny",                   // line breaks end the script string
    "pub-1\xE2\x80\xA8x",              // U+2028 in UTF-8 bytes
    "pub-1\"><script>ran()</script>",  // a quote ends the attribute
    "pub-1>x",
    "pub-&amp;&lt;1&",  // must not be read as character references
    "Caf\xE9 1",        // a letter outside ASCII
};

// The code pasted into a page that declares its encoding and counts what must not happen.
std::string Page(const std::string &code, const char *szCharset)
{
    return std::string("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"") + szCharset +
           "\">\r\n<script>var foreignRuns = 0, pageErrors = 0;\r\n"
           "function ran() { foreignRuns++; }\r\n"
           "addEventListener('error', function () { pageErrors++; });</script>\r\n"
           "</head>\r\n<body>\r\n" +
           WithStandIns(code) + "</body>\r\n</html>\r\n";
}

}  // namespace

bool WriteUntrustedCases(const std::string &folder)
{
    const struct {
        const char *szName;
        AdCodeStyle nStyle;
    } forms[] = {{"show_ads", AD_CODE_SHOW_ADS}, {"async", AD_CODE_ASYNC}};
    std::string manifest;
    for (size_t i = 0; i < sizeof(kIDs) / sizeof(kIDs[0]); i++) {
        const std::string page = "untrusted-" + std::to_string(i);
        AdSenseTemplate tpl;
        tpl.New();
        AdSenseInfo &info = *tpl.GetAdSense()->GetInfo();
        if (strlen(kIDs[i]) >= sizeof(info.szPubID))
            return Fail(page + ": the ID does not fit its field");
        strcpy(info.szPubID, kIDs[i]);
        strcpy(info.szChannelID, kIDs[i]);
        strcpy(info.szAdUnitID, kIDs[i]);
        tpl.SetFilePath((folder + page + ".atp").c_str());
        for (const auto &form : forms) {
            const std::string code = tpl.GetCode(form.nStyle);
            for (const char *szCharset : {"utf-8", "windows-1252"}) {
                const std::string file = page + "." + form.szName + "." + szCharset + ".html";
                if (!testsupport::WriteFileBytes(folder + file, Page(code, szCharset)))
                    return Fail("cannot write " + file);
            }
        }
        manifest += (manifest.empty() ? "  {\"page\": \"" : ",\n  {\"page\": \"") + page +
                    "\", \"id\": " + AnsiAsJson(kIDs[i]) + "}";
    }
    if (!testsupport::WriteFileBytes(folder + "untrusted.json", "[\n" + manifest + "\n]\n"))
        return Fail("cannot write untrusted.json");
    return true;
}
