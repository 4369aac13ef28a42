/*
 * Builds a one-colour PNG entirely by hand. The picture rows are RGB bytes, each row prefixed by a
 * filter byte. They are wrapped in a zlib stream of uncompressed stored blocks, and the whole is
 * written as IHDR, IDAT and IEND chunks, each with a big-endian length and a CRC over type and
 * data.
 */
#include "PngBytes.h"

namespace testsupport {

namespace {

std::string Be32(unsigned long n)
{
    return {(char)(n >> 24), (char)(n >> 16), (char)(n >> 8), (char)n};
}

unsigned long Crc(const std::string &bytes)
{
    unsigned long c = 0xFFFFFFFFul;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320ul ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFul;
}

std::string Chunk(const char *szType, const std::string &data)
{
    const std::string body = szType + data;
    return Be32(data.size()) + body + Be32(Crc(body));
}

// A zlib stream of stored blocks.
std::string Stored(const std::string &raw)
{
    std::string z("\x78\x01", 2);
    size_t nPos = 0;
    do {
        // A stored block holds at most 65535 bytes; its length is written little-endian followed
        // by its one's complement. An empty picture still yields one final empty block, since the
        // do-while runs once.
        const size_t n = raw.size() - nPos < 65535 ? raw.size() - nPos : 65535;
        const bool bLast = nPos + n == raw.size();
        z += (char)(bLast ? 1 : 0);
        z += (char)(n & 0xFF);
        z += (char)(n >> 8);
        z += (char)(~n & 0xFF);
        z += (char)((~n >> 8) & 0xFF);
        z += raw.substr(nPos, n);
        nPos += n;
    } while (nPos < raw.size());
    // The stream ends with the Adler-32 of the raw bytes, written big-endian.
    unsigned long a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return z + Be32((b << 16) | a);
}

}  // namespace

std::string PngBytes(int nWidth, int nHeight, COLORREF cr)
{
    std::string raw;
    for (int y = 0; y < nHeight; ++y) {
        raw += '\0';  // filter: none
        for (int x = 0; x < nWidth; ++x) {
            raw += (char)GetRValue(cr);
            raw += (char)GetGValue(cr);
            raw += (char)GetBValue(cr);
        }
    }
    std::string header = Be32(nWidth) + Be32(nHeight) + std::string("\x08\x02\x00\x00\x00", 5);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    return png + Chunk("IHDR", header) + Chunk("IDAT", Stored(raw)) + Chunk("IEND", "");
}

}  // namespace testsupport
