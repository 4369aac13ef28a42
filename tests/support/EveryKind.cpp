/*
 * Builds one template in which every stored field of every object kind differs from its default,
 * and turns any object into a flat list of named, printed fields so that two objects can be
 * compared entry by entry. FillEveryKind sets the fields through the objects' own setters and
 * members. StoredFields walks the same fields in a fixed order, with the kind's label as a prefix
 * on each name. ExpectSameStoredFields pairs the two lists by position, so both sides must list
 * their fields in the same order for a comparison to mean anything.
 */
#include "EveryKind.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"

namespace testkinds {

namespace {

// The name StoredFields gives a picture's path when KindLabel returns "Pictra" for its kind; it is
// the one entry skipped under WITHOUT_PICTURE_PATH.
const char kPicturePath[] = "Pictra.m_szFile";

// Each seed gives its own values, so a field copied from the wrong object shows up. Seed 2 gives
// dwValue[i] = 0x02020202 + i, and every szText[i] holds the single letter 'a' + i.
void SetReserved(AdReserved &reserved, DWORD dwSeed)
{
    for (int i = 0; i < AD_RESERVED_VALUES; ++i)
        reserved.dwValue[i] = dwSeed * 0x01010101u + i;
    for (int i = 0; i < AD_RESERVED_TEXTS; ++i) {
        reserved.szText[i][0] = static_cast<char>('a' + i);
        reserved.szText[i][1] = '\0';
    }
}

// Every title, text and URL line of all five sample ads, each its own text.
void FillSampleAds(AdSense &ad)
{
    // Each printed line is built here first and then copied into the ad's field.
    char sz[AD_TITLE_SIZE];
    for (int i = 0; i < AD_MAX_ADS; ++i) {
        SampleAd &sample = ad.m_ads[i];
        for (int j = 0; j < AD_TITLE_LINES; ++j) {
            // For example, ad 2 gets the lines "Title 2.0", "Title 2.1" and so on, so every line
            // differs from all the others.
            snprintf(sz, sizeof(sz), "Title %d.%d", i, j);
            strcpy(sample.szTitle[j], sz);
        }
        for (int j = 0; j < AD_TEXT_LINES; ++j) {
            snprintf(sz, sizeof(sz), "Text %d.%d", i, j);
            strcpy(sample.szText[j], sz);
        }
        snprintf(sz, sizeof(sz), "www.site%d.example", i);
        strcpy(sample.szURL, sz);
    }
    // The full count, because ListAdUnit lists only the ads below GetAdCount.
    ad.m_nAdCount = AD_MAX_ADS;
}

void FillAdUnit(AdSense &ad)
{
    // This comes before the rectangle, which is derived from the width and height the format sets:
    // the unit spans from (12, 14) to (12 + nWidth, 14 + nHeight).
    ad.SetFormat(7);  // a size of its own
    const RECT rc = {12, 14, 12 + ad.m_info.nWidth, 14 + ad.m_info.nHeight};
    ad.SetPos(&rc);
    ad.SetName("Ad unit");
    strcpy(ad.m_info.szPubID, "pub-9876543210987654");
    strcpy(ad.m_info.szChannelID, "12345678901");
    strcpy(ad.m_info.szAdUnitID, "1029384756");
    ad.m_info.crBorder = 0x010203;
    ad.m_info.crTitle = 0x040506;
    ad.m_info.crBG = 0x070809;
    ad.m_info.crText = 0x0A0B0C;
    ad.m_info.crURL = 0x0D0E0F;
    FillSampleAds(ad);
    SetReserved(ad.m_reserved, 1);
    // As the ad unit's dialog does after changing colours.
    ad.UpdateGdi();
}

// It sets the name and position before the template takes the object, and returns the object so
// that the caller can go on setting the fields of its own kind.
template <class Kind>
Kind *AddNamed(AdSenseTemplate &t, Kind *pObj, const char *szName, RECT rc)
{
    pObj->SetName(szName);
    pObj->SetPos(&rc);
    t.Add(pObj);
    return pObj;
}

// It collects (name, value) pairs, with each name prefixed by the kind label and a dot, as in
// "AdText.m_szText". Integers are printed in decimal: a colour of 0x010203 becomes "66051".
class FieldList {
public:
    explicit FieldList(const char *szKind) : m_kind(szKind) {}
    void Add(const char *szName, long long nValue) { Add(szName, std::to_string(nValue)); }
    void Add(const char *szName, const std::string &value)
    {
        // The pairs keep the order of the calls, which is the order ExpectSameStoredFields
        // compares them in.
        m_fields.emplace_back(m_kind + "." + szName, value);
    }
    void AddText(const char *szName, const char *szValue)
    {
        // Quoting the text keeps an empty text visible in a failure as ''.
        Add(szName, "'" + std::string(szValue) + "'");
    }
    void AddReserved(const AdReserved &reserved)
    {
        for (int i = 0; i < AD_RESERVED_VALUES; ++i)
            Add(("m_reserved.dwValue[" + std::to_string(i) + "]").c_str(), reserved.dwValue[i]);
        for (int i = 0; i < AD_RESERVED_TEXTS; ++i)
            AddText(("m_reserved.szText[" + std::to_string(i) + "]").c_str(), reserved.szText[i]);
    }
    // It moves the list out, so it is meant to be called once, as the last step.
    Fields Take() { return std::move(m_fields); }

private:
    std::string m_kind;
    Fields m_fields;
};

void ListAdUnit(const AdSense &a, FieldList &f)
{
    f.AddText("m_info.szPubID", a.m_info.szPubID);
    f.AddText("m_info.szChannelID", a.m_info.szChannelID);
    f.AddText("m_info.szAdUnitID", a.m_info.szAdUnitID);
    // The format and size are listed alongside the colours, so a copy that keeps the colours but
    // loses the format still fails.
    f.Add("m_info.nFormat", a.m_info.nFormat);
    f.Add("m_info.nWidth", a.m_info.nWidth);
    f.Add("m_info.nHeight", a.m_info.nHeight);
    f.Add("m_info.crBorder", a.m_info.crBorder);
    f.Add("m_info.crTitle", a.m_info.crTitle);
    f.Add("m_info.crBG", a.m_info.crBG);
    f.Add("m_info.crText", a.m_info.crText);
    f.Add("m_info.crURL", a.m_info.crURL);
    f.Add("m_nAdCount", a.m_nAdCount);
    // The ads beyond the count are left out, so two units with different counts give lists of
    // different lengths.
    for (int i = 0; i < a.GetAdCount(); ++i) {
        const std::string ad = "m_ads[" + std::to_string(i) + "].";
        for (int j = 0; j < AD_TITLE_LINES; ++j)
            f.AddText((ad + "szTitle[" + std::to_string(j) + "]").c_str(), a.m_ads[i].szTitle[j]);
        for (int j = 0; j < AD_TEXT_LINES; ++j)
            f.AddText((ad + "szText[" + std::to_string(j) + "]").c_str(), a.m_ads[i].szText[j]);
        f.AddText((ad + "szURL").c_str(), a.m_ads[i].szURL);
    }
    f.AddReserved(a.m_reserved);
}

void ListText(const AdText &a, FieldList &f)
{
    f.AddText("m_szText", a.m_szText);
    f.Add("m_crText", a.m_crText);
    f.Add("m_crBack", a.m_crBack);
    f.Add("m_nAlign", a.m_nAlign);
    f.Add("m_lf.lfHeight", a.m_lf.lfHeight);
    f.Add("m_lf.lfWeight", a.m_lf.lfWeight);
    f.Add("m_lf.lfItalic", a.m_lf.lfItalic);
    f.Add("m_lf.lfUnderline", a.m_lf.lfUnderline);
    f.Add("m_lf.lfStrikeOut", a.m_lf.lfStrikeOut);
    f.Add("m_lf.lfCharSet", a.m_lf.lfCharSet);
    f.AddText("m_lf.lfFaceName", a.m_lf.lfFaceName);
    f.AddReserved(a.m_reserved);
}

void ListLine(const AdLine &a, FieldList &f)
{
    f.Add("m_nWidth", a.m_nWidth);
    f.Add("m_nStyle", a.m_nStyle);
    f.Add("m_crLine", a.m_crLine);
    f.Add("m_ptStart.x", a.m_ptStart.x);
    f.Add("m_ptStart.y", a.m_ptStart.y);
    f.Add("m_ptEnd.x", a.m_ptEnd.x);
    f.Add("m_ptEnd.y", a.m_ptEnd.y);
    f.AddReserved(a.m_reserved);
}

void ListFrame(const AdFrame &a, FieldList &f)
{
    f.Add("m_nFrameType", a.m_nFrameType);
    f.Add("m_crBack", a.m_crBack);
    f.Add("m_nLineWidth", a.m_nLineWidth);
    f.Add("m_nLineStyle", a.m_nLineStyle);
    f.Add("m_nRoundCorner", a.m_nRoundCorner);
    f.Add("m_crLine", a.m_crLine);
    f.AddText("m_szExtra", a.m_szExtra);
    f.Add("m_crExtra1", a.m_crExtra1);
    f.Add("m_crExtra2", a.m_crExtra2);
    f.Add("m_nExtra", a.m_nExtra);
    f.AddReserved(a.m_reserved);
}

// Any type outside the table is labelled "?", so its fields still get names such as "?.m_szName"
// instead of failing here.
const char *KindLabel(int nType)
{
    static const char *const kLabels[] = {"AdSense", "Pictra",   "AdText",
                                          "AdLine",  "AdShadow", "AdFrame"};
    const int nCount = static_cast<int>(sizeof(kLabels) / sizeof(kLabels[0]));
    return nType >= 0 && nType < nCount ? kLabels[nType] : "?";
}

}  // namespace

void FillEveryKind(AdSenseTemplate &t, const std::string &picturePath)
{
    FillAdUnit(*t.GetAdSense());
    // Four different margins, so that a left margin swapped with a right one shows up.
    t.SetMarginLeft(1);
    t.SetMarginRight(2);
    t.SetMarginTop(3);
    t.SetMarginBottom(4);

    // A negative left edge checks that signed coordinates survive.
    Pictra *pPic = AddNamed(t, new Pictra, "Picture A", RECT{-5, 6, 70, 80});
    pPic->SetFile(picturePath.c_str());
    pPic->SetExt(".png");
    SetReserved(pPic->m_reserved, 2);

    AdText *pText = AddNamed(t, new AdText, "Caption", RECT{100, 110, 300, 130});
    pText->SetText("Hello, template");
    pText->SetFaceName("Arial");
    pText->m_lf.lfHeight = -17;
    pText->m_lf.lfWeight = 700;
    pText->m_lf.lfItalic = 1;
    pText->m_lf.lfUnderline = 1;
    pText->m_lf.lfStrikeOut = 1;
    pText->m_lf.lfCharSet = EASTEUROPE_CHARSET;  // 238: a byte value above 127
    pText->m_crText = 0x112233;
    pText->m_crBack = 0x445566;
    pText->m_nAlign = 3;
    SetReserved(pText->m_reserved, 3);

    AdLine *pLine = AddNamed(t, new AdLine, "Rule", RECT{-1, 2, 400, 500});
    pLine->m_nWidth = 3;
    pLine->m_nStyle = 4;
    pLine->m_crLine = 0x778899;
    // The line's ends match the corners of its rectangle.
    pLine->SetStart(-1, 2);
    pLine->SetEnd(400, 500);
    SetReserved(pLine->m_reserved, 4);

    AdShadow *pShadow = AddNamed(t, new AdShadow, "Shade", RECT{5, 6, 7, 8});
    pShadow->m_nValue = 0xFEDCBA98u;
    SetReserved(pShadow->m_reserved, 5);

    // m_nExtra below has its top bit set, which checks that the full 32-bit value survives.
    AdFrame *pFrame = AddNamed(t, new AdFrame, "Box", RECT{20, 30, 40, 50});
    pFrame->m_nFrameType = 2;
    pFrame->m_crBack = 0xAABBCC;
    pFrame->m_nLineWidth = 5;
    pFrame->m_nLineStyle = 2;
    pFrame->m_nRoundCorner = 12;
    pFrame->m_crLine = 0xDDEEFF;
    strcpy(pFrame->m_szExtra, "extra text");
    pFrame->m_crExtra1 = 0x123456;
    pFrame->m_crExtra2 = 0x654321;
    pFrame->m_nExtra = 0x80000001u;
    SetReserved(pFrame->m_reserved, 6);
}

Fields StoredFields(const AdObj &obj)
{
    // Every kind shares the name and rectangle, which come before the fields of its own kind.
    FieldList f(KindLabel(obj.m_nType));
    f.AddText("m_szName", obj.m_szName);
    f.Add("m_rcPos.left", obj.m_rcPos.left);
    f.Add("m_rcPos.top", obj.m_rcPos.top);
    f.Add("m_rcPos.right", obj.m_rcPos.right);
    f.Add("m_rcPos.bottom", obj.m_rcPos.bottom);
    switch (obj.m_nType) {
    case OBJ_ADSENSE: ListAdUnit(static_cast<const AdSense &>(obj), f); break;
    case OBJ_IMAGE: {
        const auto &a = static_cast<const Pictra &>(obj);
        f.AddText("m_szFile", a.m_szFile);
        f.AddText("m_szExt", a.m_szExt);
        f.AddReserved(a.m_reserved);
        break;
    }
    case OBJ_TEXT: ListText(static_cast<const AdText &>(obj), f); break;
    case OBJ_LINE: ListLine(static_cast<const AdLine &>(obj), f); break;
    case OBJ_SHADOW: {
        const auto &a = static_cast<const AdShadow &>(obj);
        f.Add("m_nValue", a.m_nValue);
        f.AddReserved(a.m_reserved);
        break;
    }
    case OBJ_FRAME: ListFrame(static_cast<const AdFrame &>(obj), f); break;
    // An unknown kind fails the test but still returns its shared fields.
    default: ADD_FAILURE() << "no field list for kind " << obj.m_nType;
    }
    return f.Take();
}

void ExpectSameStoredFields(const AdObj &expected, const AdObj &actual, PicturePath path)
{
    // ASSERT_EQ leaves the function on a mismatch, because the field lists of two different kinds
    // cannot be paired.
    ASSERT_EQ(expected.m_nType, actual.m_nType);
    // Each failure below then names the object it came from.
    SCOPED_TRACE(expected.m_szName);
    const Fields e = StoredFields(expected);
    const Fields a = StoredFields(actual);
    EXPECT_EQ(e.size(), a.size()) << "different numbers of sample ads";
    // The loop stops at the shorter list, so a difference in length is reported once above and
    // never reads past the end of a list.
    for (size_t i = 0; i < e.size() && i < a.size(); ++i) {
        if (path == WITHOUT_PICTURE_PATH && e[i].first == kPicturePath)
            continue;
        EXPECT_EQ(e[i].second, a[i].second) << e[i].first;
    }
    // These font members are not among the listed fields, so they are checked against zero on
    // their own.
    if (actual.m_nType == OBJ_TEXT) {
        // Not stored: they stay as construction made them.
        const LOGFONTA &lf = static_cast<const AdText &>(actual).m_lf;
        EXPECT_EQ(lf.lfWidth, 0);
        EXPECT_EQ(lf.lfEscapement, 0);
        EXPECT_EQ(lf.lfOrientation, 0);
        EXPECT_EQ(lf.lfOutPrecision, 0);
        EXPECT_EQ(lf.lfClipPrecision, 0);
        EXPECT_EQ(lf.lfQuality, 0);
        EXPECT_EQ(lf.lfPitchAndFamily, 0);
    }
}

}  // namespace testkinds
