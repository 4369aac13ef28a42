#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/AdCodeParts.h"
#include "AdTemplate/AdFormats.h"
#include "AdTemplate/AdSense.h"
#include "AdTemplate/CodeEscape.h"
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

// Served over https: a page loaded over https refuses a plain-http script.
static const char kAdScriptAddress[] = "https://pagead2.googlesyndication.com/pagead/show_ads.js";

const char *ColorToHex(COLORREF cr)
{
    static char szHex[8];
    snprintf(szHex, sizeof(szHex), "%02x%02x%02x", GetRValue(cr), GetGValue(cr), GetBValue(cr));
    return szHex;
}

namespace {

// Appends formatted text to a fixed buffer; whatever does not fit is cut, never overrun.
class CodeWriter {
public:
    CodeWriter(char *szBuf, size_t nCapacity) : m_szBuf(szBuf), m_nCapacity(nCapacity)
    {
        m_szBuf[0] = 0;
    }

    void Write(const char *szFormat, ...)
    {
        if (m_nUsed + 1 >= m_nCapacity)
            return;
        va_list args;
        va_start(args, szFormat);
        int n = vsnprintf(m_szBuf + m_nUsed, m_nCapacity - m_nUsed, szFormat, args);
        va_end(args);
        if (n < 0)
            return;
        m_nUsed += (size_t)n;
        if (m_nUsed >= m_nCapacity)
            m_nUsed = m_nCapacity - 1;
    }

private:
    char *m_szBuf;
    size_t m_nCapacity;
    size_t m_nUsed = 0;
};

// The IDs may come from a file without their terminator: read at most their field.
const size_t kIDMax = AD_ID_SIZE - 1;

// The classic ad code: settings in script variables, then the script that writes the ad
// frame where it stands.
void WriteShowAdsScript(CodeWriter &code, const AdSenseInfo &info)
{
    // The IDs are checked only where the user types them; a file may hold anything.
    code.Write("      <script type=\"text/javascript\"><!--\r\n");
    code.Write("        google_ad_client = \"%s\";\r\n",
               EscapeScriptString(info.szPubID, kIDMax).c_str());
    code.Write("        google_ad_width = %d;\r\n", info.nWidth);
    code.Write("        google_ad_height = %d;\r\n", info.nHeight);
    code.Write("        google_ad_format = \"%s\";\r\n", GetAdFormatCode(&info));
    code.Write("        google_ad_type = \"text\";\r\n");
    code.Write("        google_ad_channel = \"%s\";\r\n",
               EscapeScriptString(info.szChannelID, kIDMax).c_str());
    code.Write("        google_color_border = \"%s\";\r\n", ColorToHex(info.crBorder));
    code.Write("        google_color_bg = \"%s\";\r\n", ColorToHex(info.crBG));
    code.Write("        google_color_link = \"%s\";\r\n", ColorToHex(info.crTitle));
    code.Write("        google_color_text = \"%s\";\r\n", ColorToHex(info.crText));
    code.Write("        google_color_url = \"%s\";\r\n", ColorToHex(info.crURL));
    code.Write("      //--></script>\r\n");
    code.Write("      <script type=\"text/javascript\" src=\"%s\"></script>\r\n", kAdScriptAddress);
}

// The asynchronous ad code: the script loads without blocking the page and fills the ins
// element, which already holds the ad's place at its exact size.
void WriteAsyncAdScript(CodeWriter &code, const AdSenseInfo &info)
{
    code.Write("      %s\r\n", AsyncLoaderScript(info).c_str());
    code.Write(
        "      <ins class=\"adsbygoogle\" style=\"display:inline-block;width:%dpx;height:%dpx\"%s"
        "></ins>\r\n",
        info.nWidth, info.nHeight, AdUnitIdAttributes(info).c_str());
    code.Write("      %s\r\n", kAsyncPushScript);
}

}  // namespace

AdCodeStyle AdSenseTemplate::GetCodeStyle(AdCodeStyle nWanted) const
{
    if (m_pAdSense && !HasClassicAdCode(m_pAdSense->m_info.nFormat))
        return AD_CODE_ASYNC;
    return nWanted;
}

const char *AdSenseTemplate::GetCode(AdCodeStyle nStyle)
{
    CodeWriter code(m_szCode, sizeof(m_szCode));
    // Without a placeholder there is no ad to place.
    if (!m_pAdSense)
        return m_szCode;

    // The table is the exported picture, and the paddings are the placeholder's distances
    // from the picture's edges: they leave exactly the ad's size in the middle, so the ad
    // lands on the placeholder whatever the margins. Browsers in standards mode ignore
    // unitless lengths, hence px; line-height 0 keeps the line box as tall as the ad, where
    // a text line would add a gap for descenders below it.
    AdCodeLayout layout;
    GetAdCodeLayout(*this, &layout);
    const AdSenseInfo &info = m_pAdSense->m_info;

    code.Write("<table width=\"%lld\" height=\"%lld\" cellpadding=\"0\" cellspacing=\"0\">\r\n",
               layout.nWidth, layout.nHeight);
    code.Write("  <tr>\r\n");
    code.Write("    <td width=\"%lld\" background=\"%s\">\r\n", layout.nWidth,
               layout.picture.c_str());
    code.Write("      <div align=\"center\" style=\"padding-left:%lldpx;padding-top:%lldpx;"
               "padding-right:%lldpx;padding-bottom:%lldpx;line-height:0\">\r\n",
               layout.nPadLeft, layout.nPadTop, layout.nPadRight, layout.nPadBottom);
    if (GetCodeStyle(nStyle) == AD_CODE_ASYNC)
        WriteAsyncAdScript(code, info);
    else
        WriteShowAdsScript(code, info);
    code.Write("      </div>\r\n");
    code.Write("    </td>\r\n");
    code.Write("  </tr>\r\n");
    code.Write("</table>\r\n");
    return m_szCode;
}
