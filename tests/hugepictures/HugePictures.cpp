#include "HugePictures.h"

#include <cstdint>
#include <vector>

namespace hugepictures {

std::string Le16(unsigned v)
{
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
}

std::string Le32(unsigned v)
{
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}

std::string Be32(unsigned v)
{
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
}

namespace {

// Bits packed from the least significant end, as Deflate and GIF's LZW pack them.
class LsbBits {
public:
    void Put(unsigned value, int n)
    {
        for (int i = 0; i < n; i++) {
            if (m_nBit == 0)
                m_out.push_back(0);
            if (value & (1u << i))
                m_out.back() |= static_cast<char>(1 << m_nBit);
            m_nBit = (m_nBit + 1) & 7;
        }
    }
    // A Huffman code goes most significant bit first.
    void PutCode(unsigned code, int n)
    {
        for (int i = n - 1; i >= 0; i--)
            Put((code >> i) & 1, 1);
    }
    bool Aligned() const { return m_nBit == 0; }
    // Whole zero bytes; only where the bits are aligned.
    void AppendZeroBytes(unsigned long long nBytes) { m_out.append(nBytes, '\0'); }
    std::string &Out() { return m_out; }

private:
    std::string m_out;
    int m_nBit = 0;
};

uint32_t Crc32(const std::string &bytes)
{
    static uint32_t table[256];
    if (!table[1])
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t c = i;
            for (int k = 0; k < 8; k++)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string PngChunk(const char *type, const std::string &data)
{
    const std::string body = type + data;
    return Be32(static_cast<unsigned>(data.size())) + body + Be32(Crc32(body));
}

}  // namespace

std::string ZeroZlib(unsigned long long n)
{
    // One dynamic block whose literal/length code is 285 (a run of 258) -> "0", literal 0 ->
    // "10", end -> "11", and whose one distance code (1) is "0": a run costs two zero bits.
    LsbBits bits;
    bits.Put(1, 1);   // last block
    bits.Put(2, 2);   // dynamic Huffman
    bits.Put(29, 5);  // 286 literal/length codes
    bits.Put(0, 5);   // 1 distance code
    bits.Put(14, 4);  // 18 code length codes
    // Code length code lengths, in their fixed order 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1:
    // 18 -> "0", 2 -> "10", 0 -> "110", 1 -> "111". (Three-bit codes keep the bit count even,
    // so that the runs below reach a byte boundary.)
    const int order[18] = {0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 3};
    for (int len : order)
        bits.Put(len, 3);
    auto zeros = [&bits](int nCount) {  // code length 0, nCount (11..138) times
        bits.PutCode(0, 1);
        bits.Put(nCount - 11, 7);
    };
    bits.PutCode(2, 2);  // literal 0: length 2
    zeros(138);
    zeros(116);
    bits.PutCode(6, 3);  // literals 1..255 have length 0
    bits.PutCode(2, 2);  // 256: length 2
    zeros(28);           // 257..284
    bits.PutCode(7, 3);  // 285: length 1
    bits.PutCode(7, 3);  // distance 0: length 1

    unsigned long long nLeft = n;
    if (nLeft > 0) {
        bits.PutCode(2, 2);  // the first zero, which every run repeats
        nLeft--;
    }
    unsigned long long nRuns = nLeft / 258;
    nLeft %= 258;
    while (nRuns > 0 && !bits.Aligned()) {
        bits.Put(0, 2);
        nRuns--;
    }
    bits.AppendZeroBytes(nRuns / 4);  // four runs to a byte
    bits.Put(0, 2 * static_cast<int>(nRuns % 4));
    for (; nLeft > 0; nLeft--)
        bits.PutCode(2, 2);
    bits.PutCode(3, 2);  // end of block

    // Adler-32 of zeros: the first sum stays 1, the second grows by 1 per byte.
    const unsigned adler = static_cast<unsigned>((n % 65521) << 16 | 1);
    return std::string("\x78\x01", 2) + bits.Out() + Be32(adler);
}

std::string Png(int nWidth, int nHeight, int nColorType, int nDepth)
{
    const int nChannels[7] = {1, 0, 3, 1, 2, 0, 4};
    const unsigned long long nRow =
        1 + (static_cast<unsigned long long>(nWidth) * nChannels[nColorType] * nDepth + 7) / 8;
    std::string ihdr = Be32(nWidth) + Be32(nHeight);
    ihdr += static_cast<char>(nDepth);
    ihdr += static_cast<char>(nColorType);
    ihdr += std::string(3, '\0');
    std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", ihdr);
    if (nColorType == 3)
        png += PngChunk("PLTE", std::string(3, '\0'));
    // Every row: filter 0 and black pixels, all zero bytes.
    return png + PngChunk("IDAT", ZeroZlib(nRow * nHeight)) + PngChunk("IEND", "");
}

std::string Jpeg(int nWidth, int nHeight)
{
    auto segment = [](int marker, const std::string &body) {
        return std::string{'\xFF', static_cast<char>(marker),
                           static_cast<char>((body.size() + 2) >> 8),
                           static_cast<char>(body.size() + 2)} +
               body;
    };
    std::string jpeg("\xFF\xD8", 2);
    jpeg += segment(0xDB, std::string(1, '\0') + std::string(64, '\1'));  // quantisation table 0
    jpeg += segment(0xC0, std::string{8, static_cast<char>(nHeight >> 8),
                                      static_cast<char>(nHeight), static_cast<char>(nWidth >> 8),
                                      static_cast<char>(nWidth), 1, 1, 0x11, 0});
    // One code of one bit in each table: DC difference 0, and the end of the block.
    std::string one(16, '\0');
    one[0] = 1;
    jpeg += segment(0xC4, std::string(1, '\x00') + one + std::string(1, '\0'));
    jpeg += segment(0xC4, std::string(1, '\x10') + one + std::string(1, '\0'));
    jpeg += segment(0xDA, std::string{1, 1, 0, 0, 63, 0});
    // Two zero bits per 8 x 8 block, the last byte padded with ones.
    const unsigned long long nBlocks =
        static_cast<unsigned long long>((nWidth + 7) / 8) * ((nHeight + 7) / 8);
    jpeg.append(nBlocks / 4, '\0');
    if (nBlocks % 4)
        jpeg += static_cast<char>(0xFF >> (2 * (nBlocks % 4)));
    return jpeg + "\xFF\xD9";
}

std::string Gif(int nScreenWidth, int nScreenHeight, int nWidth, int nHeight)
{
    std::string gif =
        "GIF89a" + Le16(nScreenWidth) + Le16(nScreenHeight) + "\x81" + std::string(2, '\0');
    gif += std::string(12, '\0');  // four black entries
    gif += "\x2C" + Le16(0) + Le16(0) + Le16(nWidth) + Le16(nHeight) + std::string(1, '\0');
    gif += '\x02';  // LZW minimum code size

    // LZW of one colour: each code stands for a run one longer than the code before it, so the
    // table only ever holds runs. The table starts again (a clear code) once it is full.
    const unsigned kClear = 4, kEnd = 5;
    LsbBits bits;
    std::vector<unsigned> runCode(4097);
    unsigned long long nLeft = static_cast<unsigned long long>(nWidth) * nHeight;
    int nBits = 3;
    unsigned nNext = 6, nLongest = 1;
    bits.Put(kClear, nBits);
    while (nLeft > 0) {
        const unsigned nRun = nLeft < nLongest ? static_cast<unsigned>(nLeft) : nLongest;
        bits.Put(nRun == 1 ? 0 : runCode[nRun], nBits);
        nLeft -= nRun;
        if (nLeft == 0)
            break;
        if (nRun + 1 > nLongest) {
            runCode[nRun + 1] = nNext;
            nLongest = nRun + 1;
        }
        // The decoder learns each entry one code later, hence "greater than", not "equal".
        if (++nNext > (1u << nBits) && nBits < 12)
            nBits++;
        if (nNext == 4096) {
            bits.Put(kClear, nBits);
            nBits = 3, nNext = 6, nLongest = 1;
        }
    }
    bits.Put(kEnd, nBits);
    const std::string &data = bits.Out();
    for (size_t i = 0; i < data.size(); i += 255) {
        const size_t n = data.size() - i < 255 ? data.size() - i : 255;
        gif += static_cast<char>(n);
        gif += data.substr(i, n);
    }
    return gif + std::string(1, '\0') + "\x3B";
}

std::string Tiff(int nWidth, int nHeight)
{
    const std::string strip = ZeroZlib(3ULL * nWidth * nHeight);
    const int nEntries = 10;
    const unsigned nBitsAt = 8 + 2 + 12 * nEntries + 4, nStripAt = nBitsAt + 6;
    auto entry = [](int tag, int type, unsigned count, unsigned value) {
        return Le16(tag) + Le16(type) + Le32(count) +
               (type == 3 && count == 1 ? Le16(value) + Le16(0) : Le32(value));
    };
    std::string tiff = "II*" + std::string(1, '\0') + Le32(8) + Le16(nEntries);
    tiff += entry(256, 4, 1, nWidth) + entry(257, 4, 1, nHeight) + entry(258, 3, 3, nBitsAt);
    tiff += entry(259, 3, 1, 8) + entry(262, 3, 1, 2) + entry(273, 4, 1, nStripAt);
    tiff += entry(277, 3, 1, 3) + entry(278, 4, 1, nHeight) +
            entry(279, 4, 1, static_cast<unsigned>(strip.size()));
    tiff += entry(284, 3, 1, 1) + Le32(0);
    return tiff + Le16(8) + Le16(8) + Le16(8) + strip;
}

std::string Tga(int nWidth, int nHeight)
{
    std::string tga = std::string(2, '\0') + "\x0B" + std::string(9, '\0') + Le16(nWidth) +
                      Le16(nHeight) + "\x08\x20";
    std::string row;
    for (int x = 0; x < nWidth; x += 128)
        row += std::string{static_cast<char>(0x80 | ((nWidth - x < 128 ? nWidth - x : 128) - 1)),
                           '\0'};
    tga.reserve(tga.size() + row.size() * nHeight);
    for (int y = 0; y < nHeight; y++)
        tga += row;
    return tga;
}

std::string Bmp(int nWidth, int nHeight, bool bHeaderOnly)
{
    const unsigned long long nPixels = ((nWidth * 24ULL + 31) / 32) * 4 * nHeight;
    std::string bmp = "BM" + Le32(static_cast<unsigned>(54 + nPixels)) + Le32(0) + Le32(54);
    bmp += Le32(40) + Le32(nWidth) + Le32(nHeight) + Le16(1) + Le16(24) + std::string(24, '\0');
    return bHeaderOnly ? bmp : bmp + std::string(static_cast<size_t>(nPixels), '\0');
}

}  // namespace hugepictures
