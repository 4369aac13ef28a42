// The size a picture's header names decides the bitmap the library draws into: a size read
// wrongly would crop or pad every picture of that kind, so each format's layout is checked,
// and every header that names no trustworthy size must send the caller to its slower way.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "AdTemplate/PictureHeader.h"
#include "TestSupport.h"

namespace {

// Builds a byte string from small ints, one char per value, so a value such as 0xFF becomes that
// single byte and the builders below can mix raw bytes with letters.
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

std::string BE32(unsigned long n)
{
    // Big-endian, most significant byte first: BE32(100) gives 00 00 00 64, the order PNG uses for
    // its chunk lengths and sizes.
    return Bytes({int(n >> 24 & 0xFF), int(n >> 16 & 0xFF), int(n >> 8 & 0xFF), int(n & 0xFF)});
}

std::string LE32(long n)
{
    // Going through unsigned long turns a negative height into its two's-complement bytes, so
    // LE32(-12) gives F4 FF FF FF, the form a top-down bitmap stores.
    const unsigned long u = static_cast<unsigned long>(n);
    return Bytes({int(u & 0xFF), int(u >> 8 & 0xFF), int(u >> 16 & 0xFF), int(u >> 24 & 0xFF)});
}

std::string Png(unsigned long nWidth, unsigned long nHeight, unsigned long nChunkLength = 13)
{
    // Signature, then a chunk whose length field is nChunkLength, the IHDR type, width, height,
    // five more header bytes and four placeholder CRC bytes: 33 bytes in all, so substr(0, 20)
    // keeps the width but cuts off the height. A length other than 13 changes only that one field.
    return Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}) + BE32(nChunkLength) + "IHDR" +
           BE32(nWidth) + BE32(nHeight) + Bytes({8, 6, 0, 0, 0}) + "crc.";
}

// A JPEG segment: marker, big-endian length (counting itself) and body.
std::string Segment(int nMarker, const std::string &body)
{
    // The length counts its own two bytes, so the 14-byte JFIF body below is written with length
    // 16; a body must stay at most 65533 bytes to fit in two bytes.
    const size_t n = body.size() + 2;
    return Bytes({0xFF, nMarker, int(n >> 8), int(n & 0xFF)}) + body;
}

std::string Frame(int nMarker, int nWidth, int nHeight)
{
    // One precision byte, then height before width, each big-endian; the whole segment is 13
    // bytes, so cutting it to 6 ends in the middle of the height.
    return Segment(nMarker, Bytes({8, nHeight >> 8, nHeight & 0xFF, nWidth >> 8, nWidth & 0xFF, 3,
                                   1, 0x22, 0}));
}

const std::string kSoi = Bytes({0xFF, 0xD8});
// The body holds zero bytes, so its length is given explicitly; built from the literal alone the
// string would stop at the first zero.
const std::string kJfif = Segment(0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
// Camera files put large blocks first: the frame header lies beyond the first 64 KB.
const std::string kBigExif = Segment(0xE1, "Exif" + std::string(65000, 'x')) +
                             Segment(0xE2, "ICC_PROFILE" + std::string(20000, 'y'));
// Table segments that carry no size, placed before the frame so the reader must step over whole
// segments to reach it.
const std::string kTables =
    Segment(0xDB, std::string(65, '\1')) + Segment(0xC4, std::string(29, '\2'));
const std::string kScan = Segment(0xDA, std::string(10, '\3'));

std::string Bmp(long nHeaderSize, long nWidth, long nHeight)
{
    // File header with pixel offset 54, then the info header's size field, which decides the
    // layout that follows.
    std::string s = "BM" + LE32(0) + LE32(0) + LE32(54) + LE32(nHeaderSize);
    if (nHeaderSize == 12)
        return s + Bytes({int(nWidth & 0xFF), int(nWidth >> 8), int(nHeight & 0xFF),
                          int(nHeight >> 8), 1, 0, 24, 0});
    // Any size other than 12 gets 32-bit width and height and is padded only to 40 bytes, so the
    // 124-byte case holds fewer bytes than its header names.
    return s + LE32(nWidth) + LE32(nHeight) + Bytes({1, 0, 24, 0}) + std::string(24, '\0');
}

struct HeaderCase {
    const char *name;
    std::string content;
    bool bSized;
    int nWidth, nHeight;
};

class PictureHeader : public ::testing::TestWithParam<HeaderCase> {};

}  // namespace

TEST_P(PictureHeader, NamesTheSizeTheDecoderDrawsOrNone)
{
    const HeaderCase &c = GetParam();
    // The case name is also the file name, so every instance writes its own file.
    const std::string path = testsupport::MakeScratchFolder("picture_header") + c.name;
    ASSERT_TRUE(testsupport::WriteFileBytes(path, c.content));
    HANDLE hFile = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    // Read from the start, wherever the handle was left.
    SetFilePointer(hFile, 0, nullptr, FILE_END);
    // Starting at -1 means a reader that reports a size without writing one fails the comparison.
    int nWidth = -1, nHeight = -1;
    const bool bSized = ReadPictureHeaderSize(hFile, &nWidth, &nHeight);
    CloseHandle(hFile);
    // When no size is expected the outputs are not compared at all.
    ASSERT_EQ(c.bSized, bSized);
    if (c.bSized) {
        EXPECT_EQ(c.nWidth, nWidth);
        EXPECT_EQ(c.nHeight, nHeight);
    }
}

// A top-down bitmap's negative height is sized by its magnitude, the lowest height has no positive
// counterpart and must be refused, and GIF and TIFF headers are not read for a size. Each instance
// is named by its case name, so names stay unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Formats, PictureHeader,
    ::testing::Values(
        HeaderCase{"png", Png(100, 37), true, 100, 37},
        HeaderCase{"png_not_ihdr_first", Png(100, 37, 12), false, 0, 0},
        HeaderCase{"png_cut_short", Png(100, 37).substr(0, 20), false, 0, 0},
        HeaderCase{"png_zero_width", Png(0, 37), false, 0, 0},
        HeaderCase{"png_absurd", Png(0x80000000UL, 2), false, 0, 0},
        HeaderCase{"jpeg_baseline", kSoi + kJfif + kTables + Frame(0xC0, 320, 240) + kScan, true,
                   320, 240},
        HeaderCase{"jpeg_progressive_after_big_exif",
                   kSoi + kBigExif + kTables + Frame(0xC2, 4000, 3000) + kScan, true, 4000, 3000},
        HeaderCase{"jpeg_fill_bytes", kSoi + Bytes({0xFF, 0xFF}) + Frame(0xC1, 7, 9), true, 7, 9},
        // Huffman tables (C4) share the frame markers' range and carry no size.
        HeaderCase{"jpeg_tables_only", kSoi + kTables + kScan, false, 0, 0},
        HeaderCase{"jpeg_zero_length_segment", kSoi + Bytes({0xFF, 0xE0, 0, 0}), false, 0, 0},
        HeaderCase{"jpeg_cut_in_frame", kSoi + Frame(0xC0, 320, 240).substr(0, 6), false, 0, 0},
        HeaderCase{"bmp", Bmp(40, 20, 12), true, 20, 12},
        HeaderCase{"bmp_top_down", Bmp(40, 20, -12), true, 20, 12},
        HeaderCase{"bmp_v5_header", Bmp(124, 640, 480), true, 640, 480},
        HeaderCase{"bmp_core_header", Bmp(12, 300, 2), true, 300, 2},
        HeaderCase{"bmp_lowest_height", Bmp(40, 20, -2147483647L - 1), false, 0, 0},
        HeaderCase{"bmp_unknown_header", Bmp(16, 20, 12), false, 0, 0},
        HeaderCase{"gif", std::string("GIF89a\x0A\0\x0A\0", 10) + std::string(20, '\0'), false, 0,
                   0},
        HeaderCase{"tiff", std::string("II*\0", 4) + std::string(20, '\0'), false, 0, 0},
        HeaderCase{"empty", "", false, 0, 0}),
    [](const ::testing::TestParamInfo<HeaderCase> &info) { return std::string(info.param.name); });
