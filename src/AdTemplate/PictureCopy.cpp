/*
 * Gives a picture object its own Temp-folder copy of a chosen file: the path's extension is taken,
 * the whole file is read into shared bytes, the library writes the copy from them, and the object
 * receives both.
 */
#include "AdTemplate/PictureCopy.h"

#include <string.h>

#include <memory>
#include <string>

#include "AdTemplate/Pictra.h"
#include "AdTemplate/PictureLibrary.h"
#include "misc/WinUtil.h"

const char *PictureExtensionOf(const char *szPath)
{
    const char *szName = szPath;
    for (const char *p = szPath; *p; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':')
            szName = p + 1;
    }
    // A dot in a folder name is ignored: for "C:\a.b\pic" the result is the end of the text.
    const char *szDot = strrchr(szName, '.');
    return szDot ? szDot : szName + strlen(szName);
}

bool CopyPictureInto(Pictra *pPicture, const char *szFile)
{
    PictureLibrary *pUtil = GetPictureLibrary();
    const char *szExt = PictureExtensionOf(szFile);
    // An extension the object cannot hold would name a copy the template cannot find again.
    if (!pPicture || !pUtil || strlen(szExt) >= AD_EXT_SIZE)
        return false;
    auto pBytes = std::make_shared<std::string>();
    if (!ReadWholeFile(szFile, pBytes.get()))
        return false;
    const char *szTemp = pUtil->MakeTempCopy(szExt, pBytes->data(), pBytes->size());
    if (!szTemp[0])
        return false;
    pPicture->SetPicture(szTemp, std::move(pBytes));
    pPicture->SetExt(szExt);
    return true;
}
