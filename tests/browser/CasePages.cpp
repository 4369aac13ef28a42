#include "CasePages.h"

#include <windows.h>
#include <stdio.h>

namespace {

const char kShowAdsAddress[] = "https://pagead2.googlesyndication.com/pagead/show_ads.js";
const char kAsyncAddress[] = "https://pagead2.googlesyndication.com/pagead/js/adsbygoogle.js";

std::string Replace(std::string text, const std::string &from, const std::string &to)
{
    // The search resumes after the inserted text, so a replacement that contains from is never
    // replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string WithStandIns(const std::string &code)
{
    return Replace(Replace(code, kShowAdsAddress, "standin/show_ads.js"), kAsyncAddress,
                   "standin/adsbygoogle.js");
}

bool Fail(const std::string &what)
{
    fprintf(stderr, "browser_cases: %s\n", what.c_str());
    return false;
}

std::string AnsiAsJson(const char *szText)
{
    wchar_t szWide[512] = L"";
    MultiByteToWideChar(CP_ACP, 0, szText, -1, szWide, 511);
    std::string json = "\"";
    for (const wchar_t *p = szWide; *p; p++) {
        const unsigned c = static_cast<unsigned>(*p);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            json += static_cast<char>(c);
        } else {
            char sz[8];
            snprintf(sz, sizeof(sz), "\\u%04x", c);
            json += sz;
        }
    }
    return json + "\"";
}
