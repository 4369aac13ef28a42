#include <gtest/gtest.h>

#include "AdTemplate/AdKinds.h"
#include "AdTemplate/Pictra.h"
#include "AdTemplate/PictraDrawCache.h"
#include "PictraUtil.h"
#include "PixelCanvas.h"
#include "RenderEnvironment.h"
#include "TestSupport.h"

#include <string>
#include <vector>

namespace {

COLORREF Gradient(int x, int y)
{
    return RGB(x * 8, y * 8, 128);
}

COLORREF Green(int, int)
{
    return RGB(0, 160, 0);
}

class PictureDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(render::Binding(), nullptr);
        ASSERT_GE(render::LibraryDrawCalls(), 0) << "the stand-in library is not loaded";
        ClearPictureCache();
        m_strFile = render::OwnCopyName(".bmp");
        ASSERT_TRUE(WriteBmp(m_strFile, 20, 12, Gradient));
        m_image.SetFile(m_strFile.c_str());
        m_image.m_rcPos = {10, 15, 60, 45};
    }
    void TearDown() override { ClearPictureCache(); }

    std::string m_strFile;
    Pictra m_image;
};

}  // namespace

TEST_F(PictureDraw, DrawsAtItsNaturalSizeFromTheTopLeftCorner)
{
    PixelCanvas canvas(100, 80);
    ASSERT_TRUE(m_image.Draw(canvas.DC(), true));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(canvas.At(10 + x, 15 + y), Gradient(x, y)) << x << "," << y;
    // Not stretched to the rectangle, nothing outside the picture.
    EXPECT_TRUE(canvas.IsWhite(30, 20));
    EXPECT_TRUE(canvas.IsWhite(15, 27));
    EXPECT_TRUE(canvas.IsWhite(9, 15));
}

// A canvas repaints a moved picture where it drew: from its rectangle's corner at its own
// size, also where that reaches beyond a smaller rectangle. Before its first paint the size
// is not known, and the canvas must repaint everything.
TEST_F(PictureDraw, ItsDrawnBoundsAreItsOwnSizeOnceDrawn)
{
    m_image.m_rcPos = {10, 15, 18, 19};
    RECT rc;
    EXPECT_FALSE(GetDrawnBounds(m_image, &rc));
    PixelCanvas canvas(100, 80);
    ASSERT_TRUE(m_image.Draw(canvas.DC(), true));
    ASSERT_TRUE(GetDrawnBounds(m_image, &rc));
    const RECT rcOwnSize = {10, 15, 30, 27};
    EXPECT_TRUE(EqualRect(&rc, &rcOwnSize));
    m_image.m_rcPos = {10, 15, 60, 45};
    ASSERT_TRUE(GetDrawnBounds(m_image, &rc));
    EXPECT_TRUE(EqualRect(&rc, &m_image.m_rcPos));
    // Rewritten since: the next paint decodes it anew, at a size not known yet.
    ASSERT_TRUE(WriteBmp(m_strFile, 70, 50, Green));
    EXPECT_FALSE(GetDrawnBounds(m_image, &rc));
}

TEST_F(PictureDraw, PaintsOverItsOutline)
{
    PixelCanvas canvas(100, 80);
    m_image.SetSelected(true);
    m_image.Draw(canvas.DC(), false);
    // The outline's top-left is under the picture; its right side and handles remain.
    EXPECT_EQ(canvas.At(10, 15), Gradient(0, 0));
    EXPECT_EQ(canvas.At(11, 14), RGB(0, 0, 0));
    EXPECT_TRUE(canvas.AllOf({60, 20, 61, 40}, RGB(0, 0, 0)));
    EXPECT_TRUE(canvas.AllOf({58, 43, 62, 47}, RGB(0, 0, 0)));
}

TEST_F(PictureDraw, DecodesOnceAndCopiesTheSamePixelsAfterwards)
{
    PixelCanvas direct(100, 80), first(100, 80), later(100, 80);
    ASSERT_TRUE(render::Binding()->DrawImageOnDC(m_strFile.c_str(), direct.DC(), 10, 15));
    const long drawsBefore = render::LibraryDrawCalls();
    const long sizesBefore = render::LibrarySizeCalls();
    m_image.Draw(first.DC(), true);
    EXPECT_EQ(render::LibraryDrawCalls() - drawsBefore, 1);
    EXPECT_EQ(render::LibrarySizeCalls() - sizesBefore, 0) << "the first paint measures by drawing";
    for (int i = 0; i < 20; ++i) {
        later.Clear();
        m_image.Draw(later.DC(), true);
    }
    EXPECT_EQ(render::LibraryDrawCalls() - drawsBefore, 1);
    EXPECT_EQ(render::LibrarySizeCalls() - sizesBefore, 0);
    EXPECT_TRUE(first.SameAs(direct));
    EXPECT_TRUE(later.SameAs(direct));
    EXPECT_EQ(GetPictureCacheCount(), 1);
}

TEST_F(PictureDraw, ARewrittenFileIsDrawnAgain)
{
    PixelCanvas canvas(100, 80);
    m_image.Draw(canvas.DC(), true);
    // A different size and content: the file's stamp changes even within one clock tick.
    ASSERT_TRUE(WriteBmp(m_strFile, 30, 6, Green));
    canvas.Clear();
    m_image.Draw(canvas.DC(), true);
    EXPECT_EQ(canvas.At(10, 15), RGB(0, 160, 0));
    EXPECT_EQ(canvas.At(39, 20), RGB(0, 160, 0));
    EXPECT_TRUE(canvas.IsWhite(10, 21));
    EXPECT_EQ(GetPictureCacheCount(), 1);
}

TEST_F(PictureDraw, MissingOrBrokenFilesLeaveOnlyTheOutline)
{
    const std::string broken = render::OwnCopyName(".bmp");
    ASSERT_TRUE(testsupport::WriteFileBytes(broken, "BM not really a bitmap"));
    // The run holds its copies, so a cleanup tool cannot delete one; it can still empty it.
    const std::string emptied = render::OwnCopyName(".bmp");
    ASSERT_TRUE(testsupport::WriteFileBytes(emptied, ""));
    // A header naming 20 x 12 pixels that are not there: the bitmap made for them goes.
    std::string header("BM", 2);
    header.resize(54, '\0');
    header[14] = 40;
    header[18] = 20;
    header[22] = 12;
    const std::string headerOnly = render::OwnCopyName(".bmp");
    ASSERT_TRUE(testsupport::WriteFileBytes(headerOnly, header));
    for (const std::string &file : {broken, emptied, headerOnly, std::string()}) {
        PixelCanvas canvas(100, 80);
        m_image.SetFile(file.c_str());
        EXPECT_TRUE(m_image.Draw(canvas.DC(), true)) << file;
        EXPECT_TRUE(canvas.AllOf({0, 0, 100, 80}, RGB(255, 255, 255))) << file;
        m_image.Draw(canvas.DC(), false);
        EXPECT_GT(canvas.CountOf({0, 0, 100, 80}, RGB(0, 0, 0)), 0) << file;
    }
    // A broken file is not decoded again on every paint.
    for (const std::string &file : {broken, headerOnly}) {
        m_image.SetFile(file.c_str());
        PixelCanvas canvas(100, 80);
        const long before = render::LibrarySizeCalls() + render::LibraryDrawCalls();
        m_image.Draw(canvas.DC(), true);
        m_image.Draw(canvas.DC(), true);
        EXPECT_EQ(render::LibrarySizeCalls() + render::LibraryDrawCalls(), before) << file;
    }
}

// Pictures of 4 x 4 pixels, 64 bytes each once kept.
class PictureBudget : public PictureDraw {
protected:
    void SetUp() override
    {
        PictureDraw::SetUp();
        m_nSavedBudget = GetPictureCacheBudget();
        SetPictureCacheBudget(kBudgetPictures * 64);
        for (int i = 0; i < kPictures; ++i) {
            m_files.push_back(render::OwnCopyName(".bmp"));
            ASSERT_TRUE(WriteBmp(m_files.back(), 4, 4, Green));
        }
    }
    void TearDown() override
    {
        SetPictureCacheBudget(m_nSavedBudget);
        PictureDraw::TearDown();
    }
    // One paint of the whole template: every picture in list order. Answers how many of
    // them the library decoded.
    long PaintAll()
    {
        PixelCanvas canvas(10, 10);
        const long before = render::LibraryDrawCalls();
        for (const std::string &file : m_files) {
            m_image.SetFile(file.c_str());
            m_image.Draw(canvas.DC(), true);
        }
        return render::LibraryDrawCalls() - before;
    }
    long PaintOne(const std::string &file)
    {
        PixelCanvas canvas(10, 10);
        const long before = render::LibraryDrawCalls();
        m_image.SetFile(file.c_str());
        m_image.Draw(canvas.DC(), true);
        return render::LibraryDrawCalls() - before;
    }

    static constexpr int kPictures = 5, kBudgetPictures = 3;
    long long m_nSavedBudget = 0;
    std::vector<std::string> m_files;
};

TEST_F(PictureBudget, PaintsInListOrderDecodeOnlyWhatDoesNotFit)
{
    EXPECT_EQ(PaintAll(), kPictures);
    // The two that found no room are drawn from their files; the three kept stay kept,
    // paint after paint (evicting the oldest would decode all five every time).
    for (int nPaint = 0; nPaint < 3; ++nPaint)
        EXPECT_EQ(PaintAll(), kPictures - kBudgetPictures) << nPaint;
    EXPECT_EQ(GetPictureCacheCount(), kPictures);  // two of them remembered without pixels
}

TEST_F(PictureBudget, AMovedPictureMakesRoomAndIsNotDecodedAgain)
{
    PaintAll();
    const std::string &moved = m_files.back();  // found no room in the whole paint
    {
        MovingObjectPaint moving;
        EXPECT_EQ(PaintOne(moved), 1);
        EXPECT_EQ(PaintOne(moved), 0) << "kept now, at the cost of the least recently drawn";
        EXPECT_EQ(PaintOne(moved), 0);
    }
    EXPECT_EQ(PaintOne(moved), 0);
}

TEST_F(PictureBudget, ASmallerBudgetLetsGoAtOnceAndFreedRoomIsUsed)
{
    PaintAll();
    SetPictureCacheBudget(64);
    EXPECT_EQ(PaintOne(m_files[2]), 0) << "the most recently drawn of the kept three stays";
    EXPECT_EQ(PaintOne(m_files[0]), 1);
    // Deleting pictures frees their room for the ones drawn from their files so far.
    SetPictureCacheBudget(kPictures * 64);
    PaintAll();
    EXPECT_EQ(PaintAll(), 0);
}

TEST_F(PictureBudget, APictureLargerThanTheWholeBudgetIsDrawnWithoutBeingKept)
{
    SetPictureCacheBudget(63);
    MovingObjectPaint moving;
    EXPECT_EQ(PaintOne(m_files[0]), 1);
    EXPECT_EQ(PaintOne(m_files[0]), 1);
    PixelCanvas canvas(100, 80);
    m_image.SetFile(m_strFile.c_str());  // 20 x 12 gradient, drawn all the same
    ASSERT_TRUE(m_image.Draw(canvas.DC(), true));
    EXPECT_EQ(canvas.At(10 + 19, 15 + 11), Gradient(19, 11));
}

TEST_F(PictureDraw, NothingWithoutABinding)
{
    PixelCanvas canvas(100, 80);
    render::DropBinding();
    const bool bDrawn = m_image.Draw(canvas.DC(), true);
    render::RestoreBinding();
    EXPECT_TRUE(bDrawn);
    EXPECT_TRUE(canvas.AllOf({0, 0, 100, 80}, RGB(255, 255, 255)));
    EXPECT_EQ(GetPictureCacheCount(), 0);
}

TEST_F(PictureDraw, ABusyFileIsTriedAgainAtTheNextPaint)
{
    // Another program has the file open for writing (the run's own hold leaves it no
    // stronger claim than that).
    HANDLE hBusy = CreateFileA(m_strFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hBusy, INVALID_HANDLE_VALUE);
    PixelCanvas canvas(100, 80);
    m_image.Draw(canvas.DC(), true);
    EXPECT_TRUE(canvas.AllOf({0, 0, 100, 80}, RGB(255, 255, 255)));
    CloseHandle(hBusy);

    m_image.Draw(canvas.DC(), true);
    EXPECT_EQ(canvas.At(10, 15), Gradient(0, 0));
    EXPECT_EQ(canvas.At(29, 26), Gradient(19, 11));
    EXPECT_EQ(GetPictureCacheCount(), 1);
}

TEST_F(PictureDraw, DrawsOnlyCopiesTheProgramMade)
{
    // A path read from a template file may name any file; a valid picture elsewhere, or one
    // named like our copies but never claimed by this run, is not drawn.
    const std::string elsewhere = render::Scratch() + "elsewhere.bmp";
    const std::string unclaimed = testsupport::ExeFolder() + "Temp\\temp999999.bmp";
    for (const std::string &file : {elsewhere, unclaimed}) {
        ASSERT_TRUE(WriteBmp(file, 20, 12, Gradient));
        m_image.SetFile(file.c_str());
        const long callsBefore = render::LibraryDrawCalls() + render::LibrarySizeCalls();
        PixelCanvas canvas(100, 80);
        EXPECT_TRUE(m_image.Draw(canvas.DC(), true)) << file;
        EXPECT_TRUE(canvas.AllOf({0, 0, 100, 80}, RGB(255, 255, 255))) << file;
        EXPECT_EQ(render::LibraryDrawCalls() + render::LibrarySizeCalls(), callsBefore) << file;
        m_image.Draw(canvas.DC(), false);
        EXPECT_GT(canvas.CountOf({0, 0, 100, 80}, RGB(0, 0, 0)), 0) << "the outline remains";
    }
    DeleteFileA(unclaimed.c_str());
    EXPECT_EQ(GetPictureCacheCount(), 0);
}
