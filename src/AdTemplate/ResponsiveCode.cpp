/*
 * Builds one block of page code that serves a set of two or three templates across screen widths.
 * CheckSet first rejects a set the code cannot serve and words the reason. MakeResponsiveCode then
 * lays out each template and names the set's classes by a hash of its pictures and widths. It
 * writes a base rule for the narrowest template and one min-width media query for each wider one,
 * with every CSS line built by Format and StepRules and ended with CR LF.
 */
#include "AdTemplate/ResponsiveCode.h"

#include "AdTemplate/AdCodeParts.h"
#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "misc/WinUtil.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

namespace {

// The file's base name, used both to name a template in a message and to test two templates for
// one picture file.
std::string BaseName(AdSenseTemplate &tpl)
{
    char szName[AD_PATH_SIZE];
    GetFileBaseName(tpl.GetFilePath(), szName, sizeof(szName));
    return szName;
}

std::string FieldText(const char *szField)
{
    // strnlen stops at AD_ID_SIZE - 1, so a field with no terminator in its buffer still gives
    // bounded text.
    return std::string(szField, strnlen(szField, AD_ID_SIZE - 1));
}

// The reason a set cannot have one code, or empty.
std::string CheckSet(const ResponsiveStep *pSteps, size_t nCount)
{
    if (!pSteps || nCount < RESPONSIVE_MIN_STEPS || nCount > RESPONSIVE_MAX_STEPS)
        return "Pick two or three templates.";
    for (size_t i = 0; i < nCount; i++)
        if (!pSteps[i].pTemplate || !pSteps[i].pTemplate->GetAdSense())
            return "Every template of the set needs its ad unit.";
    // For i == 1 the bound is 0, because the first template's width is never read. Widths (any,
    // 468, 728) pass, while (any, 0, 728) and (any, 728, 468) fail.
    for (size_t i = 1; i < nCount; i++) {
        const int nBelow = i == 1 ? 0 : pSteps[i - 1].nMinScreenWidth;
        if (pSteps[i].nMinScreenWidth <= nBelow)
            return "Each template must start at a wider screen than the one before it.";
    }
    // Every template is compared with the first, so the message names the first template and the
    // one that differs from it.
    const AdSenseInfo &first = *pSteps[0].pTemplate->GetAdSense()->GetInfo();
    for (size_t i = 1; i < nCount; i++) {
        const AdSenseInfo &other = *pSteps[i].pTemplate->GetAdSense()->GetInfo();
        AdIdDifference difference;
        if (!SameAdUnitIds(first, other, &difference))
            return "The templates differ in their " + std::string(difference.szWhat) + ": \"" +
                   FieldText(difference.szA) + "\" in " + BaseName(*pSteps[0].pTemplate) + ", \"" +
                   FieldText(difference.szB) + "\" in " + BaseName(*pSteps[i].pTemplate) +
                   ". One ad unit serves every width.";
    }
    // The comparison ignores case, so "Banner" and "banner" count as one name.
    for (size_t i = 0; i < nCount; i++)
        for (size_t j = i + 1; j < nCount; j++)
            if (_stricmp(BaseName(*pSteps[i].pTemplate).c_str(),
                         BaseName(*pSteps[j].pTemplate).c_str()) == 0)
                return "Two templates of the set are named \"" + BaseName(*pSteps[i].pTemplate) +
                       "\": their pictures would be one file.";
    return std::string();
}

// The attribute lets the compiler check the arguments against the format string.
std::string Format(const char *szFormat, ...) __attribute__((format(printf, 1, 2)));

std::string Format(const char *szFormat, ...)
{
    // Each call's text must fit in 511 characters, because vsnprintf writes no further than the
    // buffer.
    char sz[512];
    va_list args;
    va_start(args, szFormat);
    vsnprintf(sz, sizeof(sz), szFormat, args);
    va_end(args);
    return sz;
}

// The rules of one template: the wrapper is its picture, padded so that exactly the ad's
// size is left where the placeholder lies; the ad takes the unit's size.
std::string StepRules(const std::string &cls, const AdCodeLayout &layout, const AdSenseInfo &info,
                      const char *szIndent)
{
    // The layout's sizes and paddings are printed with %lld and the unit's size with %d. The
    // paddings go in CSS order: top, right, bottom, left.
    return Format("%s.%s_box { width:%lldpx; height:%lldpx; padding:%lldpx %lldpx %lldpx %lldpx; "
                  "background-image:url(\"%s\") }\r\n",
                  szIndent, cls.c_str(), layout.nWidth, layout.nHeight, layout.nPadTop,
                  layout.nPadRight, layout.nPadBottom, layout.nPadLeft, layout.picture.c_str()) +
           Format("%s.%s_ad { width:%dpx; height:%dpx }\r\n", szIndent, cls.c_str(), info.nWidth,
                  info.nHeight);
}

// A class name of this set's own, so that two sets on one page keep their rules apart.
std::string ClassName(const AdCodeLayout *pLayouts, const ResponsiveStep *pSteps, size_t nCount)
{
    // Each byte of every step's picture and width text is xored into the hash, which is then
    // multiplied. The same pictures at the same widths therefore always give the same name.
    unsigned nHash = 2166136261u;
    auto mix = [&nHash](const std::string &text) {
        for (unsigned char c : text)
            nHash = (nHash ^ c) * 16777619u;
    };
    for (size_t i = 0; i < nCount; i++)
        mix(pLayouts[i].picture + Format("@%d;", i ? pSteps[i].nMinScreenWidth : 0));
    return Format("ornamo_%08x", nHash);
}

}  // namespace

bool MakeResponsiveCode(const ResponsiveStep *pSteps, size_t nCount, std::string *pCode,
                        std::string *pError)
{
    std::string error = CheckSet(pSteps, nCount);
    // *pError is written on success too, as empty text.
    if (pError)
        *pError = error;
    if (!error.empty())
        return false;
    // The array is sized for the largest set; only the first nCount entries are filled, a count
    // that CheckSet has bounded.
    AdCodeLayout layouts[RESPONSIVE_MAX_STEPS];
    for (size_t i = 0; i < nCount; i++)
        GetAdCodeLayout(*pSteps[i].pTemplate, &layouts[i]);
    // CheckSet has made every unit's IDs equal, so the first template's info serves the loader
    // script and the ID attributes at all widths. Only the unit's size is read per step.
    const AdSenseInfo &info = *pSteps[0].pTemplate->GetAdSense()->GetInfo();
    const std::string cls = ClassName(layouts, pSteps, nCount);

    // The paddings are inside the wrapper's size, as the table cell's are inside the
    // table's; line-height 0 keeps the line box as tall as the ad, as in the table's code.
    std::string code = "<style>\r\n";
    code += Format(".%s_box { box-sizing:border-box; background-repeat:no-repeat; "
                   "line-height:0; text-align:left }\r\n",
                   cls.c_str());
    // The narrowest template's rules stand outside any query. Each later query has the same
    // selectors and comes later in the style, so from its width up it overrides the rules before
    // it.
    code += StepRules(cls, layouts[0], info, "");
    for (size_t i = 1; i < nCount; i++) {
        const AdSenseInfo &stepInfo = *pSteps[i].pTemplate->GetAdSense()->GetInfo();
        code += Format("@media (min-width:%dpx) {\r\n", pSteps[i].nMinScreenWidth);
        code += StepRules(cls, layouts[i], stepInfo, "  ");
        code += "}\r\n";
    }
    code += "</style>\r\n";
    code += AsyncLoaderScript(info) + "\r\n";
    code += "<div class=\"" + cls + "_box\">\r\n";
    code += "  <ins class=\"adsbygoogle " + cls + "_ad\" style=\"display:inline-block\"" +
            AdUnitIdAttributes(info) + "></ins>\r\n";
    code += std::string("  ") + kAsyncPushScript + "\r\n";
    code += "</div>\r\n";
    if (pCode)
        *pCode = code;
    return true;
}
