#pragma once
#include <windows.h>

// What the model needs of the image library: measuring and drawing picture files, writing a
// drawing as a JPEG file, and the private picture copies of the Temp folder. The binding
// implements it and whoever owns the binding installs it, so the model never learns which
// library (or which test's fake) answers.
class PictureLibrary {
public:
    // size receives width and height.
    virtual bool GetImageSize(const char *fileName, int *size) = 0;
    virtual bool DrawImageOnDC(const char *fileName, HDC dc, int x, int y) = 0;
    virtual bool CaptureDCtoJPEG(HDC dc, int left, int top, int right, int bottom,
                                 const char *fileName, int quality) = 0;
    // A new private copy in the Temp folder holding nSize bytes, claimed for the run; the
    // text lives until the next call. Empty when no copy could be written.
    virtual const char *MakeTempCopy(const char *ext, const void *pData, size_t nSize) = 0;
    // True when szFile is a copy MakeTempCopy made during the run.
    virtual bool IsOwnTempFile(const char *szFile) const = 0;
    // Deletes a copy the run made and gives its name up; nothing for any other path.
    virtual void DeleteTempFile(const char *szFile) = 0;

protected:
    ~PictureLibrary() = default;
};

// The library of the run, or null when none is installed: pictures then stay blank,
// templates load without their pictures and nothing is exported. Every caller copes with
// null.
PictureLibrary *GetPictureLibrary();
// The first library installed serves the run; installing another while one is installed
// changes nothing.
void InstallPictureLibrary(PictureLibrary *pLibrary);
// Uninstalls pLibrary when it is the installed one; its owner calls this before freeing it.
void RemovePictureLibrary(PictureLibrary *pLibrary);

// Installs a library for the life of the scope: a test fixture's binding, or a tool's.
class PictureLibraryScope {
public:
    explicit PictureLibraryScope(PictureLibrary *pLibrary) : m_pLibrary(pLibrary)
    {
        InstallPictureLibrary(pLibrary);
    }
    ~PictureLibraryScope() { RemovePictureLibrary(m_pLibrary); }
    PictureLibraryScope(const PictureLibraryScope &) = delete;
    PictureLibraryScope &operator=(const PictureLibraryScope &) = delete;

private:
    PictureLibrary *m_pLibrary;
};
