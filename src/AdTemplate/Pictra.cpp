#include "AdTemplate/Pictra.h"
#include "AdTemplate/PictureLibrary.h"
#include "misc/WinUtil.h"

Pictra::Pictra() : AdObj(OBJ_IMAGE), m_szFile{}, m_szExt{}, m_reserved{}
{
    Reset();
}

// A picture holds no GDI objects: it is drawn straight from its file.
Pictra::~Pictra() = default;

bool Pictra::Reset()
{
    m_szFile[0] = 0;
    m_pBytes.reset();
    m_reserved.Clear();
    return true;
}

void Pictra::SetFile(const char *szFile)
{
    CopyText(m_szFile, szFile);
    m_pBytes.reset();
}

void Pictra::SetPicture(const char *szFile, std::shared_ptr<const std::string> pBytes)
{
    CopyText(m_szFile, szFile);
    m_pBytes = std::move(pBytes);
}

void Pictra::SetExt(const char *szExt)
{
    CopyText(m_szExt, szExt);
}

bool Pictra::HasOwnCopy() const
{
    const PictureLibrary *pUtil = GetPictureLibrary();
    return pUtil && pUtil->IsOwnTempFile(m_szFile);
}

bool Pictra::IsPictureLost() const
{
    const PictureLibrary *pUtil = GetPictureLibrary();
    if (m_pBytes || !pUtil || !pUtil->IsOwnTempFile(m_szFile))
        return false;
    // Sharing as the library's readers share, so that a file being read elsewhere still counts.
    HANDLE hFile = CreateFileA(m_szFile, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return true;
    // An empty copy is one cut short after it was written: copies are made with their bytes.
    LARGE_INTEGER size = {};
    const bool bReadable =
        GetFileSizeEx(hFile, &size) && size.QuadPart > 0 && size.QuadPart <= 0x7FFFFFFF;
    CloseHandle(hFile);
    return !bReadable;
}
