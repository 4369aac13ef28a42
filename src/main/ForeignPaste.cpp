/*
 * Builds new objects from what other programs put on the clipboard. Picture bytes become a Pictra
 * backed by a Temp copy that the picture library makes. A packed DIB can first be wrapped in a BMP
 * file header, and a single checked line of text becomes an AdText sized to its measured text.
 */
#include "main/ForeignPaste.h"

#include <cstring>
#include <memory>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/PictureLibrary.h"
#include "TextFont.h"

AdObj *NewPictureObject(const std::string &bytes, const char *szExt)
{
    PictureLibrary *pLibrary = GetPictureLibrary();
    // An extension too long for the object's field is refused before any file is made.
    if (!pLibrary || bytes.empty() || strlen(szExt) >= AD_EXT_SIZE)
        return nullptr;
    // The bytes go into a shared string that is handed to the picture along with its Temp copy.
    auto pBytes = std::make_shared<std::string>(bytes);
    const std::string copy = pLibrary->MakeTempCopy(szExt, pBytes->data(), pBytes->size());
    int size[2] = {0, 0};
    // The copy must exist, fit the path field and be readable by the library with two positive
    // sides; otherwise any copy that was made is deleted, so no Temp file is left behind.
    if (copy.empty() || copy.size() >= AD_PATH_SIZE ||
        !pLibrary->GetImageSize(copy.c_str(), size) || size[0] <= 0 || size[1] <= 0) {
        if (!copy.empty())
            pLibrary->DeleteTempFile(copy.c_str());
        return nullptr;
    }
    auto *pPicture = new Pictra;
    pPicture->SetPicture(copy.c_str(), std::move(pBytes));
    pPicture->SetExt(szExt);
    // The object's rectangle is the image's natural size, placed at the origin.
    const RECT rc = {0, 0, size[0], size[1]};
    pPicture->SetPos(&rc);
    return pPicture;
}

std::string BitmapFileOfDib(const std::string &dib)
{
    BITMAPINFOHEADER header;
    // The DIB must hold at least a header; the upper bound keeps the file size written below
    // within a DWORD.
    if (dib.size() < sizeof(header) || dib.size() > 0x7FFFFFFF - sizeof(BITMAPFILEHEADER))
        return std::string();
    memcpy(&header, dib.data(), sizeof(header));
    // biSize may exceed BITMAPINFOHEADER for the longer header kinds, but not the data itself; a
    // bit count of 0 or above 32 is refused.
    if (header.biSize < sizeof(header) || header.biSize > dib.size() || header.biBitCount == 0 ||
        header.biBitCount > 32)
        return std::string();
    // The pixels follow the header, the colour masks of a bit-field DIB with the short header
    // and the colour table.
    size_t nOffset = header.biSize;
    // Only the short header has the three masks after it; a longer header holds them within
    // biSize.
    if (header.biCompression == BI_BITFIELDS && header.biSize == sizeof(header))
        nOffset += 3 * sizeof(DWORD);
    size_t nColors = header.biClrUsed;
    // An unstated palette size with 8 bits or fewer means 2 to the power of the bit count entries:
    // 4 bits give 16 colours, which is 64 bytes.
    if (nColors == 0 && header.biBitCount <= 8)
        nColors = size_t(1) << header.biBitCount;
    if (nColors > 256)
        return std::string();
    nOffset += nColors * sizeof(RGBQUAD);
    // At least one byte of pixels must follow: a 40-byte header with 256 colours ends at 40 + 1024
    // = 1064, so the DIB must be longer than that.
    if (nOffset >= dib.size())
        return std::string();
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfSize = static_cast<DWORD>(sizeof(file) + dib.size());
    // bfOffBits counts from the start of the file, so the size of the file header is added to the
    // offset within the DIB.
    file.bfOffBits = static_cast<DWORD>(sizeof(file) + nOffset);
    std::string bytes(reinterpret_cast<const char *>(&file), sizeof(file));
    return bytes + dib;
}

bool TextLineOf(const std::string &text, std::string *pLine)
{
    std::string line = text;
    // At most one trailing \n and then one \r are dropped: "abc\r\n" becomes "abc", while
    // "abc\n\n" still holds a break and is refused.
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // When the line is refused, *pLine is left unchanged.
    if (line.empty() || line.size() > kMaxPastedText ||
        line.find_first_of("\r\n") != std::string::npos)
        return false;
    *pLine = line;
    return true;
}

AdObj *NewTextObject(const std::string &line)
{
    auto *pText = new AdText;
    pText->SetText(line.c_str());
    int cx = 0, cy = 0;
    // The box is the measured size of the text in the font a new text object starts with.
    MeasureText(&pText->m_lf, pText->m_szText, &cx, &cy);
    const RECT rc = {0, 0, cx, cy};
    pText->SetPos(&rc);
    return pText;
}
