#pragma once
#include <string>

// Pictures of any size made in a few megabytes: every pixel is black, and each format's own
// compression squeezes such a picture to a tiny fraction of its decoded size. They are real,
// complete files that a decoder decodes whole.
namespace hugepictures {

// A zlib stream of n zero bytes, about 1 byte per kilobyte.
std::string ZeroZlib(unsigned long long n);

std::string Png(int nWidth, int nHeight, int nColorType, int nDepth);
// Grey, baseline.
std::string Jpeg(int nWidth, int nHeight);
// One frame of the given size on a logical screen of the given size.
std::string Gif(int nScreenWidth, int nScreenHeight, int nWidth, int nHeight);
// 24-bit RGB in one Deflate-compressed strip.
std::string Tiff(int nWidth, int nHeight);
// Run-length packed 8-bit grey.
std::string Tga(int nWidth, int nHeight);
// Uncompressed 24-bit: only the header when bHeaderOnly.
std::string Bmp(int nWidth, int nHeight, bool bHeaderOnly);

// Little-endian and big-endian fields.
std::string Le16(unsigned v);
std::string Le32(unsigned v);
std::string Be32(unsigned v);

}  // namespace hugepictures
