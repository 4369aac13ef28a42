/*
 * Checks that drawing the editor's objects creates and deletes GDI objects in balance, measured
 * with gdicount's live-object counter, which the first test checks against one pen and one font.
 * The drawing test warms each object's caches with one draw, takes a baseline, then draws every
 * kind ten thousand times with selection and the draw flag varying, and expects the count back at
 * the baseline. The other tests show that destroying the objects and then ClearPictureCache frees
 * everything, and that DrawCanvasObjects trims the picture cache to the pictures still in the
 * template. Each baseline is taken only after the picture cache has been cleared or warmed.
 */
#include <gtest/gtest.h>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/PictraDrawCache.h"
#include "GdiCounter.h"
#include "PictraUtil.h"
#include "PixelCanvas.h"
#include "RenderEnvironment.h"
#include "canvas/CanvasWindow.h"

namespace {

// Alternates two colours in 4x4 squares: (x / 4 + y / 4) odd gives the red shade, so (5, 0) gives
// 1 + 0 = 1, which is red, and (0, 0) is blue.
COLORREF Checker(int x, int y)
{
    return ((x / 4 + y / 4) & 1) ? RGB(200, 30, 30) : RGB(30, 30, 200);
}

}  // namespace

TEST(GdiCount, TheCounterSeesCreationAndDeletion)
{
    // Install must succeed before LiveObjects means anything; the two creations must then raise
    // the count by exactly 2, and the two deletions must bring it back.
    ASSERT_TRUE(gdicount::Install());
    const long before = gdicount::LiveObjects();
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    HFONT font = CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    EXPECT_EQ(gdicount::LiveObjects(), before + 2);
    DeleteObject(pen);
    DeleteObject(font);
    EXPECT_EQ(gdicount::LiveObjects(), before);
}

TEST(GdiCount, DrawingEveryKindTenThousandTimesKeepsTheCount)
{
    ASSERT_NE(render::Binding(), nullptr);
    const std::string picture = render::OwnCopyName(".bmp");
    ASSERT_TRUE(WriteBmp(picture, 24, 16, Checker));

    PixelCanvas canvas(200, 200);
    AdSense unit;
    unit.m_rcPos = {0, 0, 0, 0};
    unit.SetFormat(12);
    Pictra image;
    image.SetFile(picture.c_str());
    image.m_rcPos = {10, 10, 34, 26};
    AdText text;
    text.SetText("Counted & drawn");
    text.m_rcPos = {5, 50, 150, 70};
    AdLine line;
    line.SetStart(0, 0);
    line.SetEnd(150, 100);
    AdShadow shadow;
    shadow.m_rcPos = {20, 20, 60, 60};
    AdFrame frame;
    frame.m_rcPos = {30, 30, 120, 90};
    frame.m_nRoundCorner = 8;
    AdObj *objects[] = {&unit, &image, &text, &line, &shadow, &frame};

    // One round first: the caches each object keeps are built on the first draw.
    for (AdObj *p : objects) {
        p->SetSelected(true);
        p->Draw(canvas.DC(), false);
    }
    // The baseline is taken after the warm-up round, so caches built on the first draw are not
    // counted as leaks.
    const long before = gdicount::LiveObjects();
    const DWORD systemBefore = gdicount::SystemCount();
    for (AdObj *p : objects) {
        for (int i = 0; i < 10000; ++i) {
            // i & 1 flips the selection on every draw and (i & 2) flips the second Draw argument
            // every two draws, so all four combinations occur 2500 times each.
            p->SetSelected(i & 1);
            p->Draw(canvas.DC(), (i & 2) != 0);
        }
        // Checking after each kind names the type that leaked, instead of a single total at the
        // end.
        EXPECT_EQ(gdicount::LiveObjects(), before) << "type " << p->GetType();
    }
    // Where the system counts (Windows), it agrees.
    if (systemBefore) {
        EXPECT_EQ(gdicount::SystemCount(), systemBefore);
    }
    // Leaves the picture cache empty so the bitmap drawn here does not count against a later
    // test's baseline.
    ClearPictureCache();
}

TEST(GdiCount, ObjectsReleaseTheirCachesAndTheCacheItsBitmaps)
{
    const std::string picture = render::OwnCopyName(".bmp");
    ASSERT_TRUE(WriteBmp(picture, 8, 8, Checker));
    // Clearing before the baseline keeps bitmaps cached by earlier tests out of it.
    ClearPictureCache();
    const long before = gdicount::LiveObjects();
    {
        PixelCanvas canvas(50, 50);
        AdText text;
        AdLine line;
        AdFrame frame;
        AdSense unit;
        Pictra image;
        image.SetFile(picture.c_str());
        AdObj *objects[] = {&text, &line, &frame, &unit, &image};
        for (AdObj *p : objects)
            p->Draw(canvas.DC(), false);
        EXPECT_GT(gdicount::LiveObjects(), before);
    }
    // Leaving the block destroys the objects and their own caches, but the picture cache still
    // holds the bitmap until it is cleared; only after both does the count return to the baseline.
    ClearPictureCache();
    EXPECT_EQ(gdicount::LiveObjects(), before);
}

TEST(GdiCount, PicturesNoLongerInTheTemplateGiveTheirBitmapsBack)
{
    ClearPictureCache();
    AdSenseTemplate tpl;
    tpl.New();
    Pictra *pictures[3];
    for (int i = 0; i < 3; ++i) {
        const std::string file = render::OwnCopyName(".bmp");
        ASSERT_TRUE(WriteBmp(file, 16 + i, 16, Checker));
        pictures[i] = new Pictra;
        pictures[i]->SetFile(file.c_str());
        pictures[i]->m_rcPos = {10 + 40 * i, 120, 26 + 41 * i, 136};
        tpl.Add(pictures[i]);
    }
    PixelCanvas canvas(200, 200);
    const long before = gdicount::LiveObjects();
    // What a canvas does on each paint.
    auto paint = [&] { canvas::DrawCanvasObjects(&tpl, canvas.DC(), 0, 0, true, DRAW_LIST_ORDER); };
    paint();
    // Three files of different widths give three cache entries, one per picture.
    ASSERT_EQ(GetPictureCacheCount(), 3);
    const long withAll = gdicount::LiveObjects();
    ASSERT_GT(withAll, before);

    // A deleted picture, and one given another file: their bitmaps go at the next paint.
    ASSERT_TRUE(tpl.Delete(pictures[0]));
    const std::string other = render::OwnCopyName(".bmp");
    ASSERT_TRUE(WriteBmp(other, 8, 8, Checker));
    pictures[1]->SetFile(other.c_str());
    paint();
    EXPECT_EQ(GetPictureCacheCount(), 2);
    // The deleted picture's bitmap is dropped, and the renamed one's old bitmap is replaced by its
    // new one, so the net change is one fewer object and two entries.
    EXPECT_EQ(gdicount::LiveObjects(), withAll - 1);

    // A new template: none of the old pictures is drawn any more.
    tpl.New();
    paint();
    // After New the template holds no picture, so the next paint empties the cache and every
    // bitmap it made is gone.
    EXPECT_EQ(GetPictureCacheCount(), 0);
    EXPECT_EQ(gdicount::LiveObjects(), before);
}
