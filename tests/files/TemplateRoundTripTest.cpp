/*
 * Checks that an AdSenseTemplate written with SaveAs and read back with Open keeps its margins,
 * every object's stored fields, its ad unit, current object and selection, and that saving the
 * reread template writes the same bytes again. Each test works in its own scratch folder: it
 * builds a template, saves it, and sometimes patches the saved bytes with the Int32 and Text
 * encoders before reopening, to reach fields that have no setter or to plant junk values. Reading
 * a picture turns its stored path into a fresh copy in the Temp folder, so the byte-for-byte
 * checks leave pictures out.
 */
#include "TemplateFileSupport.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <cstring>

using namespace testsupport;

namespace {

// Bytes that cross the copy's internal step size, so a picture is not copied in one piece.
std::string PictureBytes(size_t n)
{
    // A linear congruential step seeded with 12345 keeps the state, and each character takes bits
    // 16 to 23 of it, so the bytes look random but are the same on every run.
    std::string s(n, '\0');
    unsigned x = 12345;
    for (char &c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return s;
}

bool StartsWith(const std::string &text, const std::string &head)
{
    // compare is 0 only when the first head.size() characters equal head; a text shorter than head
    // never matches, and an empty head always does.
    return text.compare(0, head.size(), head) == 0;
}

TEST(TemplateRoundTrip, EveryKindComesBackWithAllItsFields)
{
    std::string folder = MakeScratchFolder("roundtrip_all");
    const std::string picture = PictureBytes(40000);
    AdSenseTemplate original;
    original.New();
    // The picture passed in becomes object 1, which the cast further down relies on.
    FillEveryKind(original, OwnPictureCopy(".png", picture));
    std::string path = folder + "every kind.atp";
    ASSERT_TRUE(original.SaveAs(path.c_str()));

    AdSenseTemplate reread;
    reread.New();
    ASSERT_TRUE(reread.Open(path.c_str()));
    EXPECT_EQ(reread.GetFilePath(), path);
    EXPECT_FALSE(reread.IsModified());
    EXPECT_EQ(reread.GetMarginLeft(), 1);
    EXPECT_EQ(reread.GetMarginRight(), 2);
    EXPECT_EQ(reread.GetMarginTop(), 3);
    EXPECT_EQ(reread.GetMarginBottom(), 4);

    // Objects lists the objects in template order, so index i of the saved and reread templates
    // must be the same object.
    std::vector<AdObj *> expected = Objects(original), actual = Objects(reread);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ExpectSameStoredFields(*expected[i], *actual[i], WITHOUT_PICTURE_PATH);
    EXPECT_EQ(reread.GetAdSense(), actual.front());
    EXPECT_EQ(reread.GetCurrent(), actual.back()) << "the last object read is current";
    EXPECT_TRUE(actual.back()->IsSelected());

    // The picture came back as a private copy in the Temp folder, named with its extension.
    const auto *pPic = static_cast<const Pictra *>(actual[1]);
    std::string copy = pPic->m_szFile;
    // The copy's name must start with "temp" inside the Temp folder, not keep the path it was
    // saved from.
    EXPECT_TRUE(StartsWith(copy, TempFolder() + "temp")) << copy;
    EXPECT_EQ(copy.substr(copy.size() - 4), ".png");
    // All 40000 bytes must match, not only the first chunk of the copy.
    EXPECT_EQ(ReadFileBytes(copy), picture);
}

TEST(TemplateRoundTrip, ReopenAndSaveReproducesTheFileByteForByte)
{
    // No picture here: reading one changes its stored path to the new copy.
    std::string folder = MakeScratchFolder("roundtrip_bytes");
    AdSenseTemplate t;
    t.New();
    FillEveryKind(t, "");
    // Object 1 is the picture; deleting it keeps every stored path unchanged by reading, so the
    // bytes can match.
    ASSERT_EQ(Objects(t)[1]->GetType(), OBJ_IMAGE);
    ASSERT_TRUE(t.Delete(Objects(t)[1]));
    ASSERT_TRUE(t.SaveAs((folder + "a.atp").c_str()));

    // The template's own reserved fields have no setter: give them values in the file.
    std::string bytes = ReadFileBytes(folder + "a.atp");
    // The 4 bytes at offset 34 hold a reserved integer that a new template saves as 0; giving it
    // 0xCAFEF00D shows that Open keeps it and SaveAs writes it back.
    ASSERT_EQ(bytes.substr(34, 4), Int32(0));
    bytes.replace(34, 4, Int32(0xCAFEF00D));
    // The 4 bytes at 94 are replaced by the whole encoding of "z", so the file may grow here.
    bytes.replace(94, 4, Text("z"));  // the last reserved text
    ASSERT_TRUE(WriteFileBytes(folder + "b.atp", bytes));

    AdSenseTemplate reread;
    ASSERT_TRUE(reread.Open((folder + "b.atp").c_str()));
    ASSERT_TRUE(reread.SaveAs((folder + "c.atp").c_str()));
    // Equal bytes prove both planted reserved values survived the open and save.
    EXPECT_EQ(ReadFileBytes(folder + "c.atp"), bytes);
}

// Today's sizes are stored as the older ones are: format code, size and sample ads come
// back as saved, and the reopened template saves the same bytes again.
TEST(TemplateRoundTrip, TodaysFormatsComeBackAsSaved)
{
    const std::string folder = MakeScratchFolder("roundtrip_formats");
    const struct {
        int nFormat;
        int nWidth, nHeight, nAds;
    } cases[] = {{13, 320, 50, 1},
                 {14, 320, 100, 1},
                 {15, 300, 600, 5},
                 {16, 970, 90, 4},
                 {17, 970, 250, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE("format " + std::to_string(c.nFormat));
        AdSenseTemplate original;
        original.New();
        ASSERT_TRUE(original.GetAdSense()->SetFormat(c.nFormat));
        const std::string path = folder + "format" + std::to_string(c.nFormat) + ".atp";
        ASSERT_TRUE(original.SaveAs(path.c_str()));

        AdSenseTemplate reread;
        ASSERT_TRUE(reread.Open(path.c_str()));
        const AdSense &ad = *reread.GetAdSense();
        EXPECT_EQ(ad.m_info.nFormat, c.nFormat);
        EXPECT_EQ(ad.m_info.nWidth, c.nWidth);
        EXPECT_EQ(ad.m_info.nHeight, c.nHeight);
        // SetFormat also sizes the position rectangle, so the rectangle must span the format's
        // width and height.
        EXPECT_EQ(ad.m_rcPos.right - ad.m_rcPos.left, c.nWidth);
        EXPECT_EQ(ad.m_rcPos.bottom - ad.m_rcPos.top, c.nHeight);
        ASSERT_EQ(ad.m_nAdCount, c.nAds);
        // Only the first nAds sample ads are compared.
        EXPECT_EQ(memcmp(ad.m_ads, original.GetAdSense()->m_ads, c.nAds * sizeof(SampleAd)), 0);
        ExpectSameStoredFields(*original.GetAdSense(), ad, WITHOUT_PICTURE_PATH);
        const std::string again = folder + "again.atp";
        ASSERT_TRUE(reread.SaveAs(again.c_str()));
        // Saving the reread template must give exactly the file it was read from.
        EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(path));
    }
}

TEST(TemplateRoundTrip, TextFontByteFieldsKeepTheirLowByte)
{
    std::string folder = MakeScratchFolder("roundtrip_lf");
    AdSenseTemplate t;
    t.New();
    AdText *pText = new AdText;
    pText->SetName("Text 1");
    pText->m_lf.lfItalic = 1;
    pText->m_lf.lfUnderline = 1;
    t.Add(pText);
    ASSERT_TRUE(t.SaveAs((folder + "lf.atp").c_str()));

    // A writer that left junk in the upper bytes of a 4-byte field still means the low byte.
    std::string bytes = ReadFileBytes(folder + "lf.atp");
    // The font fields as saved: weight 400, italic 1, underline 1, strike-out 0, charset 0, then
    // the face name, so the italic field starts at at + 4.
    std::string fields = Int32(400) + Int32(1) + Int32(1) + Int32(0) + Int32(0) + Text("Verdana");
    size_t at = bytes.find(fields);
    ASSERT_NE(at, std::string::npos);
    // 0x7F000101 still has 0x01 in its low byte, so italic must read back as 1 and the upper bytes
    // be dropped.
    bytes.replace(at + 4, 4, Int32(0x7F000101));
    ASSERT_TRUE(WriteFileBytes(folder + "junk.atp", bytes));

    AdSenseTemplate reread;
    ASSERT_TRUE(reread.Open((folder + "junk.atp").c_str()));
    const auto *pRead = static_cast<const AdText *>(reread.GetLast());
    ASSERT_EQ(pRead->GetType(), OBJ_TEXT);
    EXPECT_EQ(pRead->m_lf.lfItalic, 1);
    EXPECT_EQ(pRead->m_lf.lfUnderline, 1);
    EXPECT_EQ(pRead->m_lf.lfStrikeOut, 0);
    EXPECT_EQ(pRead->m_lf.lfCharSet, 0);
    // The height and text a new AdText carries must come through untouched by the patched field
    // before them.
    EXPECT_EQ(pRead->m_lf.lfHeight, -12);
    EXPECT_STREQ(pRead->m_szText, "New Text");
}

TEST(TemplateRoundTrip, MissingPictureIsStoredEmptyAndKeepsItsPath)
{
    std::string folder = MakeScratchFolder("roundtrip_missing");
    std::string gone = folder + "deleted.jpg";
    AdSenseTemplate t;
    t.New();
    Pictra *pPic = new Pictra;
    pPic->SetName("Image 1");
    pPic->SetFile(gone.c_str());
    pPic->SetExt(".jpg");
    t.Add(pPic);
    AdShadow *pShadow = new AdShadow;
    pShadow->SetName("Shadow 1");
    t.Add(pShadow);
    ASSERT_TRUE(t.SaveAs((folder + "missing.atp").c_str()));
    std::string bytes = ReadFileBytes(folder + "missing.atp");
    // The missing file's path and extension are stored, followed by a zero 4-byte value and no
    // picture bytes.
    EXPECT_NE(bytes.find(Text(gone) + Text(".jpg") + Int32(0)), std::string::npos);

    AdSenseTemplate reread;
    ASSERT_TRUE(reread.Open((folder + "missing.atp").c_str()));
    std::vector<AdObj *> objects = Objects(reread);
    // Three objects: the ad unit, the picture and the shadow.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_STREQ(static_cast<Pictra *>(objects[1])->m_szFile, gone.c_str());
    ASSERT_EQ(objects[2]->GetType(), OBJ_SHADOW);
    // A shadow value of 6 after the empty picture shows that reading stayed in step with the
    // fields that follow it.
    EXPECT_EQ(static_cast<AdShadow *>(objects[2])->m_nValue, 6u);
}

TEST(TemplateRoundTrip, SaveWritesToTheTemplatesOwnPath)
{
    std::string path = MakeScratchFolder("roundtrip_save") + "own.atp";
    AdSenseTemplate t;
    // SaveAs works on a template that never had New called on it.
    ASSERT_TRUE(t.SaveAs(path.c_str()));
    AdFrame *pFrame = new AdFrame;
    t.Add(pFrame);
    ASSERT_TRUE(t.IsModified());
    // Save writes to the path SaveAs set and clears the modified flag.
    ASSERT_TRUE(t.Save());
    EXPECT_FALSE(t.IsModified());
    EXPECT_EQ(t.GetFilePath(), path);

    AdSenseTemplate reread;
    ASSERT_TRUE(reread.Open(path.c_str()));
    // Two objects: the one the template starts with and the added frame.
    EXPECT_EQ(reread.GetCount(), 2u);
    // Opening by the template's own path works as well.
    ASSERT_TRUE(reread.Open(reread.GetFilePath()));
    EXPECT_EQ(reread.GetFilePath(), path);
}

}  // namespace
