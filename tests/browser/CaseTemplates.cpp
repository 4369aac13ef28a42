#include "CaseTemplates.h"

#include "AdTemplate/AdFormats.h"
#include "AdTemplate/AdObjects.h"
#include "AdTemplate/TemplateExport.h"
#include "CasePages.h"
#include "PictraUtil.h"

// The names are indexed by Variant, so their order must follow VARIANT_NONE, VARIANT_SIDES,
// VARIANT_NEGATIVE.
const char *const kVariantNames[] = {"none", "sides", "negative"};

// A picture with detail in both directions, so that a shifted background shows.
COLORREF Ornament(int x, int y)
{
    // At x=3, y=2 this gives red 61, green 52, and blue 60 because (3+2)/4 is odd. Blue switches
    // between 60 and 160 in diagonal bands four steps wide.
    return RGB(40 + (x * 7) % 200, 30 + (y * 11) % 180, ((x + y) / 4) % 2 ? 60 : 160);
}

namespace {

RECT Rect(LONG l, LONG t, LONG r, LONG b)
{
    RECT rc = {l, t, r, b};
    return rc;
}

void AddFrame(AdSenseTemplate &tpl, const RECT &rc, COLORREF crBack, COLORREF crLine)
{
    // The objects made here are not freed locally; each one is handed to tpl.Add.
    auto *pFrame = new AdFrame;
    pFrame->SetPos(&rc);
    pFrame->m_crBack = crBack;
    pFrame->m_crLine = crLine;
    tpl.Add(pFrame);
}

void AddText(AdSenseTemplate &tpl, const RECT &rc, const char *szText)
{
    auto *pText = new AdText;
    pText->SetPos(&rc);
    pText->SetText(szText);
    pText->m_crText = RGB(0, 40, 140);
    pText->m_crBack = RGB(250, 236, 180);
    tpl.Add(pText);
}

void AddPicture(AdSenseTemplate &tpl, const RECT &rc, const std::string &picture)
{
    auto *pImage = new Pictra;
    pImage->SetPos(&rc);
    pImage->SetFile(picture.c_str());
    pImage->SetExt(".bmp");
    tpl.Add(pImage);
}

}  // namespace

// The placeholder of format nFormat with the ornaments of the variant around it.
void BuildTemplate(AdSenseTemplate &tpl, int nFormat, Variant variant, const std::string &picture)
{
    // New runs first, so a reused template keeps no objects from an earlier case. VARIANT_NONE
    // stops after the format is set.
    tpl.New();
    AdSense *pAd = tpl.GetAdSense();
    pAd->SetFormat(nFormat);
    const AdFormat *pFormat = GetAdFormat(nFormat);
    const int w = pFormat->nWidth, h = pFormat->nHeight;
    if (variant == VARIANT_SIDES) {
        // Unequal distances on every side: the ad's place must not rely on centring.
        const RECT ad = Rect(40, 40, 40 + w, 40 + h);
        pAd->SetPos(&ad);
        // The frame reaches 6 left, 4 above, 9 right and 7 below the ad. For a 300x250 format, the
        // ad at (40,40)-(340,290) gets a frame of (34,36)-(349,297).
        AddFrame(tpl, Rect(ad.left - 6, ad.top - 4, ad.right + 9, ad.bottom + 7),
                 RGB(214, 232, 206), RGB(20, 90, 40));
        AddText(tpl, Rect(ad.left, ad.top - 26, ad.left + 120, ad.top - 4), "Our sponsors");
        // This slot is 30x50, the size of the ornament picture the browser cases write. It sits at
        // x 4 to 34, left of the frame.
        AddPicture(tpl, Rect(ad.left - 36, ad.top, ad.left - 6, ad.top + 50), picture);
        AddFrame(tpl, Rect(ad.right + 9, ad.top + 10, ad.right + 25, ad.bottom - 10),
                 RGB(90, 60, 20), RGB(90, 60, 20));
        AddText(tpl, Rect(ad.left + 10, ad.bottom + 7, ad.left + 110, ad.bottom + 25), "More");
    } else if (variant == VARIANT_NEGATIVE) {
        // The picture starts at negative coordinates, left of and above the plane's origin.
        AddPicture(tpl, Rect(-24, -18, 40, 30), picture);
        AddText(tpl, Rect(10 + w - 20, 10 + h - 10, 10 + w + 15, 10 + h + 12), "Ads");
    }
}

void SetMargins(AdSenseTemplate &tpl, int nMargin)
{
    tpl.SetMarginLeft(nMargin);
    tpl.SetMarginTop(nMargin);
    tpl.SetMarginRight(nMargin);
    tpl.SetMarginBottom(nMargin);
}

bool SaveWithPicture(PictraUtil &binding, AdSenseTemplate &tpl, const std::string &folder,
                     const std::string &name, int size[2])
{
    if (!tpl.SaveAs((folder + name + ".atp").c_str()))
        return Fail("cannot save " + name);
    const std::string jpeg = folder + "images\\" + name + ".jpg";
    if (!ExportTemplateImage(&tpl, jpeg.c_str(), 85))
        return Fail("cannot export " + jpeg);
    // The size is zeroed before the read-back, so a partial read cannot leave earlier values
    // behind.
    size[0] = size[1] = 0;
    if (!binding.GetImageSize(jpeg.c_str(), size))
        return Fail("cannot read back " + jpeg);
    return true;
}
