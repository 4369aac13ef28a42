/*
 * Checks that drawing a picture, exporting a drawing as JPEG and telling the program's own
 * temporary copies apart all go through whichever picture library is installed, using a fake that
 * draws a fixed red block and records what it was asked. With no library the drawing stays white
 * and export fails; with the fake installed through a scope, its block lands at the drawing
 * position and export hands it the painted DC and size. A second test covers installing twice and
 * removing the wrong library.
 */
#include "AdTemplate/PictraDrawCache.h"
#include "AdTemplate/Pictra.h"
#include "AdTemplate/PictureLibrary.h"
#include "AdTemplate/TemplateExport.h"
#include "TestSupport.h"
#include "misc/GdiScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A library of the test's own: it draws every picture as a 4 x 3 red block, writes no file
// and owns one Temp name; it counts what the model asked of it.
class FakeLibrary : public PictureLibrary {
public:
    bool GetImageSize(const char *, int *size) override
    {
        // Every picture claims 4 x 3, the same size as the block drawn below.
        size[0] = 4;
        size[1] = 3;
        return true;
    }
    bool DrawImageOnDC(const char *, HDC dc, int x, int y) override
    {
        ++nDraws;
        // Drawn at (5, 6) the block covers x 5..8 and y 6..8, so pixel (6, 7) is red and (9, 7),
        // one past the right edge, stays white.
        const RECT rc = {x, y, x + 4, y + 3};
        gdi::GdiObject<HBRUSH> red(CreateSolidBrush(RGB(255, 0, 0)));
        return FillRect(dc, &rc, red.Get()) != 0;
    }
    bool CaptureDCtoJPEG(HDC dc, int, int, int right, int bottom, const char *fileName,
                         int) override
    {
        ++nCaptures;
        // Recording the top-left pixel shows whether the export callback painted onto the very DC
        // handed to the library.
        crCaptured = GetPixel(dc, 0, 0);
        nCapturedWidth = right;
        nCapturedHeight = bottom;
        strCapturedFile = fileName;
        return true;
    }
    const char *MakeTempCopy(const char *, const void *, size_t) override { return kOwnName; }
    bool IsOwnTempFile(const char *szFile) const override
    {
        // Only this one fixed name counts as the program's own copy; the first test checks
        // HasOwnCopy against exactly this name and a file that is not it.
        return std::string(szFile) == kOwnName;
    }
    void DeleteTempFile(const char *) override {}

    static constexpr const char *kOwnName = "C:\\Temp\\temp001.png";
    int nDraws = 0;
    int nCaptures = 0;
    COLORREF crCaptured = CLR_INVALID;
    int nCapturedWidth = 0, nCapturedHeight = 0;
    std::string strCapturedFile;
};

COLORREF PixelAfterDrawing(const std::string &file, int x, int y)
{
    gdi::WindowDC screen(nullptr);
    gdi::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.Get(), 16, 16));
    gdi::MemoryDC memory(screen.Get());
    gdi::SelectScope select(memory.Get(), bitmap.Get());
    const RECT rc = {0, 0, 16, 16};
    // White first, so any pixel the library did not paint reads back as white.
    FillRect(memory.Get(), &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawPictureFile(file.c_str(), memory.Get(), 5, 6);
    return GetPixel(memory.Get(), x, y);
}

}  // namespace

// The model reaches pictures only through the library its owner installed.
TEST(PictureLibrary, TheModelDrawsExportsAndOwnsCopiesThroughTheInstalledLibrary)
{
    ASSERT_EQ(nullptr, GetPictureLibrary());
    const std::string file = testsupport::MakeScratchFolder("picturelibrary") + "any.png";
    ASSERT_TRUE(testsupport::WriteFileBytes(file, "not read by the fake"));
    ClearPictureCache();
    // No library: nothing is drawn, nothing exported, no copy is the program's own.
    EXPECT_EQ(RGB(255, 255, 255), PixelAfterDrawing(file, 6, 7));
    EXPECT_FALSE(WriteDrawingAsJpeg(
        8, 8, [](HDC) { return true; }, "out.jpg", 75));

    FakeLibrary fake;
    {
        PictureLibraryScope installed(&fake);
        EXPECT_EQ(&fake, GetPictureLibrary());
        EXPECT_EQ(RGB(255, 0, 0), PixelAfterDrawing(file, 6, 7));
        EXPECT_EQ(RGB(255, 255, 255), PixelAfterDrawing(file, 9, 7));
        // Two drawings of the same file reached the library only once.
        EXPECT_EQ(1, fake.nDraws);

        auto paintGreen = [](HDC hDC) {
            return SetPixel(hDC, 0, 0, RGB(0, 255, 0)) != CLR_INVALID;
        };
        // An 8 x 5 drawing must arrive as right 8 and bottom 5, with the callback's green pixel
        // already on the captured DC.
        EXPECT_TRUE(WriteDrawingAsJpeg(8, 5, paintGreen, "out.jpg", 75));
        EXPECT_EQ(1, fake.nCaptures);
        EXPECT_EQ(RGB(0, 255, 0), fake.crCaptured);
        EXPECT_EQ(8, fake.nCapturedWidth);
        EXPECT_EQ(5, fake.nCapturedHeight);
        EXPECT_EQ("out.jpg", fake.strCapturedFile);

        Pictra picture;
        picture.SetFile(FakeLibrary::kOwnName);
        EXPECT_TRUE(picture.HasOwnCopy());
        picture.SetFile(file.c_str());
        EXPECT_FALSE(picture.HasOwnCopy());
    }
    // Leaving the scope takes the fake out again.
    EXPECT_EQ(nullptr, GetPictureLibrary());
    ClearPictureCache();
}

// The first library installed serves the run; only its owner takes it out again.
TEST(PictureLibrary, ASecondInstallChangesNothingAndOnlyTheInstalledOneIsRemoved)
{
    FakeLibrary first, second;
    InstallPictureLibrary(&first);
    // The second install is ignored while the first is in place, and removing the second or
    // nullptr leaves the first installed.
    InstallPictureLibrary(&second);
    EXPECT_EQ(&first, GetPictureLibrary());
    RemovePictureLibrary(&second);
    EXPECT_EQ(&first, GetPictureLibrary());
    RemovePictureLibrary(nullptr);
    EXPECT_EQ(&first, GetPictureLibrary());
    RemovePictureLibrary(&first);
    EXPECT_EQ(nullptr, GetPictureLibrary());
}
