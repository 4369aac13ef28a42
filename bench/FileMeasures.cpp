/*
 * Times saving, exporting and opening the session's template, plus reading the file into a
 * template of no window and decoding its pictures, each as a median from MedianOf under the given
 * Effort. Success flags are carried across the repeats, so one failed repeat fails the whole
 * measure and prints one line with the path. Save and export write files beside the template and
 * delete them once both are timed.
 */
#include "FileMeasures.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "MainWindowSession.h"
#include "PictraUtil.h"
#include "TemplatePicture.h"

namespace bench {

namespace {

// The export dialog's own quality.
const int kExportQuality = 85;

bool Fail(const char *szWhat, const std::string &path)
{
    std::fprintf(stderr, "template bench: %s %s\n", szWhat, path.c_str());
    return false;
}

// path without its extension, followed by suffix.
std::string Beside(const std::string &path, const char *szSuffix)
{
    // For example "t.atp" with "-saved.atp" gives "t-saved.atp"; with no dot, npos keeps the whole
    // path and the suffix is appended.
    return path.substr(0, path.find_last_of('.')) + szSuffix;
}

// The picture files of a template read from a file: its own copies in Temp.
std::vector<std::string> PictureFiles(AdSenseTemplate &tpl)
{
    std::vector<std::string> files;
    // Only images holding their own copy are listed; other objects are never decoded here.
    for (AdObj *p = tpl.GetFirst(); p; p = tpl.GetNext())
        if (p->GetType() == OBJ_IMAGE && static_cast<Pictra *>(p)->HasOwnCopy())
            files.push_back(static_cast<Pictra *>(p)->m_szFile);
    return files;
}

// Each picture drawn once into a small bitmap: the library decodes the whole file whatever
// the target, and a target of the photo's size would only add to the peak memory.
double DecodeOnce(const std::vector<std::string> &files)
{
    PictraUtil *pBinding = PictraUtil::Get();
    HDC hScreen = GetDC(nullptr);
    HDC hMem = CreateCompatibleDC(hScreen);
    // Only 64 by 64 pixels, since the decode cost does not depend on the target.
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, 64, 64);
    HGDIOBJ hOld = SelectObject(hMem, hBitmap);
    // Only the drawing loop is timed; setting up and releasing the device contexts is not.
    const double ms = Elapsed([&] {
        for (const std::string &file : files)
            pBinding->DrawImageOnDC(file.c_str(), hMem, 0, 0);
    });
    SelectObject(hMem, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hMem);
    ReleaseDC(nullptr, hScreen);
    return ms;
}

}  // namespace

bool MeasureSaveAndExport(MainWindowSession &session, const std::string &path, const Effort &effort,
                          Figures *pFigures)
{
    const std::string saved = Beside(path, "-saved.atp");
    const std::string exported = Beside(path, "-export.jpg");
    bool bSaved = true, bExported = true;
    (*pFigures)[figure::kSave] = MedianOf(
        [&] {
            return Elapsed([&] {
                // The write comes before && so it runs on every repeat, even after an earlier one
                // failed.
                bSaved = session.Form().WriteTemplate(saved.c_str()) && bSaved;
                session.Settle();
            });
        },
        effort);
    (*pFigures)[figure::kExport] = MedianOf(
        [&] {
            return Elapsed([&] {
                bExported = WriteTemplatePicture(session.Form().GetTemplate(), exported.c_str(),
                                                 kExportQuality) &&
                            bExported;
            });
        },
        effort);
    DeleteFileA(saved.c_str());
    DeleteFileA(exported.c_str());
    return (bSaved || Fail("could not save", saved)) &&
           (bExported || Fail("could not export", exported));
}

bool MeasureOpenOnly(MainWindowSession &session, const std::string &path, const Effort &effort,
                     double *pMs)
{
    bool bOpened = true;
    *pMs = MedianOf(
        [&] {
            // Each open starts from a new template, and making that new template is kept out of
            // the time.
            session.Form().NewTemplate();
            session.Settle();
            return Elapsed([&] {
                bOpened = session.Form().OpenTemplate(path.c_str()) && bOpened;
                session.Settle();
            });
        },
        effort);
    return bOpened || Fail("could not open", path);
}

bool MeasureOpen(MainWindowSession &session, const std::string &path, const Effort &effort,
                 Figures *pFigures)
{
    if (!MeasureOpenOnly(session, path, effort, &(*pFigures)[figure::kOpen]))
        return false;
    AdSenseTemplate bare;
    bool bRead = true;
    (*pFigures)[figure::kRead] = MedianOf(
        [&] { return Elapsed([&] { bRead = bare.Open(path.c_str()) && bRead; }); }, effort);
    if (!bRead)
        return Fail("could not read", path);
    const std::vector<std::string> files = PictureFiles(bare);
    // With no picture files the library is never called, so its absence fails only when there is
    // something to decode; the decode figure then times an empty loop.
    if (!PictraUtil::Get() && !files.empty())
        return Fail("no image library to decode the pictures of", path);
    (*pFigures)[figure::kDecode] = MedianOf([&] { return DecodeOnce(files); }, effort);
    return true;
}

}  // namespace bench
