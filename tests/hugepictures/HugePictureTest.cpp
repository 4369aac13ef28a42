// Pictures far over the library's pixel limit, in every format it reads, and pictures whose
// header lies about their size: each is turned away (or read at its true small size) at
// once, and the process never holds much more memory than before, even for a moment.
// The suite runs in a process of its own, as its measure is the process's peak.
#include "HugePictures.h"

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/TemplateDraw.h"
#include "PictraUtil.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <psapi.h>

#include <functional>

using namespace testsupport;
namespace hp = hugepictures;

namespace {

const SIZE_T kAllowedGrowth = 64u * 1024 * 1024;

// Peaks and present values of the process's private memory and working set. On Windows the
// private peak is the one that counts; Wine's private figures are present values only, while
// its working-set peak is a true high-water mark of touched memory.
struct MemoryFigures {
    SIZE_T nPrivate, nPeakPrivate, nWorkingSet, nPeakWorkingSet;
};

MemoryFigures Measure()
{
    PROCESS_MEMORY_COUNTERS_EX pmc = {};
    pmc.cb = sizeof pmc;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&pmc),
                         sizeof pmc);
    return {pmc.PrivateUsage, pmc.PeakPagefileUsage, pmc.WorkingSetSize, pmc.PeakWorkingSetSize};
}

// A file as pieces, each written a number of times: the file is never whole in memory, so
// writing it costs nothing the measure could see.
struct Piece {
    std::string bytes;
    size_t nTimes;
};
using Pieces = std::vector<Piece>;

const size_t kMegabyte = 1024 * 1024;
const size_t kBigMegabytes = 70;  // data beyond the allowed growth

Pieces Whole(const std::string &bytes)
{
    return {{bytes, 1}};
}

Pieces Trailing(const std::string &bytes)
{
    return {{bytes, 1}, {std::string(kMegabyte, '\0'), kBigMegabytes}};
}

Pieces Cut(const std::string &bytes, size_t n)
{
    return Whole(bytes.substr(0, n));
}

// A GIF whose frame follows a comment of about 70 megabytes.
Pieces GifWithComment()
{
    const std::string gif = hp::Gif(16, 16, 16, 16);
    const size_t nScreen = 13 + 12;  // header, screen and colour table
    std::string block(1, '\xFF');
    block += std::string(255, 'c');
    const size_t nBlocks = kBigMegabytes * kMegabyte / 255;
    return {{gif.substr(0, nScreen) + "\x21\xFE", 1},
            {block, nBlocks},
            {std::string(1, '\0') + gif.substr(nScreen), 1}};
}

// Run-length TGA rows repeat, so a huge one is a header and one row many times.
Pieces HugeTga(int nSize)
{
    const std::string row = hp::Tga(nSize, 1).substr(18);
    std::string header = hp::Tga(nSize, 1).substr(0, 18);
    header.replace(14, 2, hp::Le16(nSize));
    return {{header, 1}, {row, static_cast<size_t>(nSize)}};
}

struct PictureCase {
    const char *name;  // also the file name: its extension picks the reader
    std::function<Pieces()> make;
    int nTrueSize;  // the size it loads at; 0 when it must be refused
};

std::vector<PictureCase> Cases()
{
    return {
        {"rgb20000.png", [] { return Whole(hp::Png(20000, 20000, 2, 8)); }, 0},
        {"rgba32000.png", [] { return Whole(hp::Png(32000, 32000, 6, 8)); }, 0},
        {"palette32000.png", [] { return Whole(hp::Png(32000, 32000, 3, 8)); }, 0},
        {"deep20000.png", [] { return Whole(hp::Png(20000, 20000, 2, 16)); }, 0},
        {"grey20000.jpg", [] { return Whole(hp::Jpeg(20000, 20000)); }, 0},
        {"grey32000.jpeg", [] { return Whole(hp::Jpeg(32000, 32000)); }, 0},
        {"frame20000.gif", [] { return Whole(hp::Gif(20000, 20000, 20000, 20000)); }, 0},
        {"frame32000.gif", [] { return Whole(hp::Gif(32000, 32000, 32000, 32000)); }, 0},
        {"rgb20000.tif", [] { return Whole(hp::Tiff(20000, 20000)); }, 0},
        {"rgb32000.tiff", [] { return Whole(hp::Tiff(32000, 32000)); }, 0},
        {"grey20000.tga", [] { return HugeTga(20000); }, 0},
        {"grey32000.tga", [] { return HugeTga(32000); }, 0},
        {"rgb20000.bmp", [] { return Whole(hp::Bmp(20000, 20000, true)); }, 0},
        {"rgb32000.bmp", [] { return Whole(hp::Bmp(32000, 32000, true)); }, 0},
        // GDI+ goes by the content, not by the name.
        {"png-named.jpg", [] { return Whole(hp::Png(20000, 20000, 2, 8)); }, 0},
        {"bmp-named.png", [] { return Whole(hp::Bmp(32000, 32000, true)); }, 0},
        // Headers that claim a huge picture over a few bytes, or are cut short.
        {"cut32000.png", [] { return Cut(hp::Png(32000, 32000, 2, 8), 100); }, 0},
        {"halfof20000.png",
         [] {
             std::string s = hp::Png(20000, 20000, 2, 8);
             return Cut(s, s.size() / 2);
         },
         0},
        {"cut32000.jpg", [] { return Cut(hp::Jpeg(32000, 32000), 400); }, 0},
        {"cut32000.tif", [] { return Cut(hp::Tiff(32000, 32000), 300); }, 0},
        {"header32000.tga", [] { return Cut(HugeTga(32000)[0].bytes, 18); }, 0},
        {"cutheader.bmp", [] { return Cut(hp::Bmp(16, 16, false), 20); }, 0},
        // A small screen with a huge frame, and a huge screen round a small frame.
        {"hugeframe.gif", [] { return Whole(hp::Gif(16, 16, 32000, 32000)); }, 0},
        {"hugescreen.gif", [] { return Whole(hp::Gif(32000, 32000, 16, 16)); }, 0},
        // Small pictures with far more data than their header asks for.
        {"comment.gif", [] { return GifWithComment(); }, 0},
        {"trailing.png", [] { return Trailing(hp::Png(16, 16, 2, 8)); }, 16},
        {"trailing.jpg", [] { return Trailing(hp::Jpeg(16, 16)); }, 16},
        {"trailing.tif", [] { return Trailing(hp::Tiff(16, 16)); }, 16},
        {"trailing.bmp", [] { return Trailing(hp::Bmp(16, 16, false)); }, 16},
        {"trailing.tga", [] { return Trailing(hp::Tga(16, 16)); }, 16},
    };
}

bool WritePieces(const std::string &path, const Pieces &pieces)
{
    FILE *fp = fopen(path.c_str(), "wb");
    bool bOk = fp != nullptr;
    for (const Piece &piece : pieces)
        for (size_t i = 0; bOk && i < piece.nTimes; i++)
            bOk = fwrite(piece.bytes.data(), 1, piece.bytes.size(), fp) == piece.bytes.size();
    return fp && fclose(fp) == 0 && bOk;
}

}  // namespace

class HugePictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = MakeScratchFolder("huge_pictures");
        CreateDirectoryA((ExeFolder() + "Temp").c_str(), nullptr);
        ASSERT_TRUE(m_binding.IsLoaded());
    }
    // Each file is written and its bytes freed before anything is measured.
    std::string WriteCase(const PictureCase &c)
    {
        const std::string path = m_folder + c.name;
        EXPECT_TRUE(WritePieces(path, c.make())) << c.name;
        return path;
    }

    PictraUtil m_binding;
    PictureLibraryScope m_pictures{&m_binding};
    std::string m_folder;
};

// Every maker gives a real picture: at a small size each loads with its own size. Loading
// them also brings in the decoders before anything is measured.
TEST_F(HugePictures, TheMakersGiveRealPictures)
{
    const std::vector<PictureCase> small = {
        {"small-rgb.png", [] { return Whole(hp::Png(300, 200, 2, 8)); }, 0},
        {"small-rgba.png", [] { return Whole(hp::Png(300, 200, 6, 8)); }, 0},
        {"small-palette.png", [] { return Whole(hp::Png(300, 200, 3, 8)); }, 0},
        {"small.jpg", [] { return Whole(hp::Jpeg(300, 200)); }, 0},
        {"small.gif", [] { return Whole(hp::Gif(300, 200, 300, 200)); }, 0},
        {"small.tif", [] { return Whole(hp::Tiff(300, 200)); }, 0},
        {"small.tga", [] { return Whole(hp::Tga(300, 200)); }, 0},
        {"small.bmp", [] { return Whole(hp::Bmp(300, 200, false)); }, 0},
    };
    for (const PictureCase &c : small) {
        int size[2] = {0, 0};
        EXPECT_TRUE(m_binding.GetImageSize(WriteCase(c).c_str(), size)) << c.name;
        EXPECT_EQ(300, size[0]) << c.name;
        EXPECT_EQ(200, size[1]) << c.name;
    }
}

TEST_F(HugePictures, AreRefusedThroughTheLibraryWithoutTheirMemory)
{
    const std::vector<PictureCase> cases = Cases();
    std::vector<std::string> paths;
    for (const PictureCase &c : cases)
        paths.push_back(WriteCase(c));
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateBitmap(64, 64, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bmp);

    const MemoryFigures before = Measure();
    for (size_t i = 0; i < cases.size(); i++) {
        const PictureCase &c = cases[i];
        int size[2] = {-1, -1};
        const bool bLoaded = m_binding.GetImageSize(paths[i].c_str(), size);
        EXPECT_EQ(c.nTrueSize != 0, bLoaded) << c.name;
        if (bLoaded) {
            EXPECT_EQ(c.nTrueSize, size[0]) << c.name;
        }
        EXPECT_EQ(bLoaded, m_binding.DrawImageOnDC(paths[i].c_str(), dc, 0, 0)) << c.name;
        const MemoryFigures after = Measure();
        EXPECT_LT(after.nPeakPrivate, before.nPrivate + kAllowedGrowth) << c.name;
        EXPECT_LT(after.nPeakWorkingSet, before.nWorkingSet + kAllowedGrowth) << c.name;
    }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

// The issue as the user met it: a template of a few megabytes holding huge pictures, opened
// and drawn as the program opens and draws it.
TEST_F(HugePictures, TemplatesHoldingThemOpenAndDrawWithoutTheirMemory)
{
    AdSenseTemplate original;
    original.New();
    const char *const names[] = {"rgba32000.png", "grey20000.jpg", "frame32000.gif",
                                 "rgb32000.tiff", "rgb32000.bmp"};
    for (const PictureCase &c : Cases()) {
        for (const char *name : names) {
            if (strcmp(c.name, name) != 0)
                continue;
            const char *ext = strrchr(c.name, '.');
            const std::string bytes = c.make()[0].bytes;
            std::string copy = m_binding.MakeTempCopy(ext, bytes.data(), bytes.size());
            ASSERT_FALSE(copy.empty());
            Pictra *p = new Pictra;
            p->SetFile(copy.c_str());
            p->SetExt(ext);
            const RECT rc = {0, 0, 100, 100};
            p->SetPos(&rc);
            original.Add(p);
        }
    }
    const std::string file = m_folder + "huge.atp";
    ASSERT_TRUE(original.SaveAs(file.c_str()));
    original.Clear();

    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateBitmap(800, 200, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bmp);
    const MemoryFigures before = Measure();
    {
        AdSenseTemplate opened;
        ASSERT_TRUE(opened.Open(file.c_str()));
        DrawTemplatePicture(&opened, dc);
        for (AdObj *p = opened.GetFirst(); p; p = opened.GetNext())
            p->Draw(dc, false);
    }
    const MemoryFigures after = Measure();
    EXPECT_LT(after.nPeakPrivate, before.nPrivate + kAllowedGrowth);
    EXPECT_LT(after.nPeakWorkingSet, before.nWorkingSet + kAllowedGrowth);
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}
