#pragma once
#include "AdTemplate/AdObj.h"

#include <memory>
#include <string>

// A picture: drawn from the object's private copy of its picture file.
//
// A template file names the picture's path and may carry no picture bytes, in which case the
// object keeps the stored path. Such a path can name any file of the machine, so the object
// draws and saves only a copy the program made itself in its Temp folder during this run
// (HasOwnCopy): loading a file unpacks into one, and the image dialog copies a chosen
// picture into one. Any other path stays in the object and in the file it is saved to, but
// is never drawn, embedded or copied. The check lives here, in the object whose path came
// from the file, so that the canvases, the preview and the export all inherit it.
class Pictra : public AdObj {
public:
    Pictra();
    ~Pictra() override;
    bool Load(CxFile *pFile) override;
    bool Save(CxFile *pFile) override;
    bool Reset() override;
    bool Draw(HDC hDC, bool bNoOutline) override;

    // A file named without its bytes: saves read it when they come.
    void SetFile(const char *szFile);
    void SetExt(const char *szExt);
    // A copy together with the bytes it was written from. The object (and every clone of
    // it) keeps them, so its saves never depend on the copy staying as it was: a cleanup
    // tool or a user may delete or change anything under the Temp folder.
    void SetPicture(const char *szFile, std::shared_ptr<const std::string> pBytes);
    const std::shared_ptr<const std::string> &GetBytes() const { return m_pBytes; }
    // m_szFile is a picture copy the run's binding made (false without a binding).
    bool HasOwnCopy() const;
    // The object's own copy can no longer give its picture to a save: the object holds no
    // bytes of it, and the file cannot be read, is empty or is too large for the file format.
    bool IsPictureLost() const;

    char m_szFile[AD_PATH_SIZE];
    char m_szExt[AD_EXT_SIZE];
    AdReserved m_reserved;

private:
    std::shared_ptr<const std::string> m_pBytes;
};
