// Writes the cases the browser suite renders, into scratch\browser beside this program:
// for every ad format, a template with no ornaments, one with ornaments on every side and
// one with an object left of and above the plane, each with margins 0, 3 and 10. Per case:
// the template file, its background picture (images\<id>.jpg, exported through the real
// image library) and one page per code form and document mode, whose ad scripts are
// swapped for local stand-ins. A few cases also get the program's browser preview, in
// preview\<id>\. Two more cases are saved under names an address must encode. Beside
// them, the templates whose IDs hold what a damaged file may hold (UntrustedCases.cpp).
// manifest.json lists the cases with what the checks need.
//
// Usage: browser_cases.exe   (prints the folder it wrote, exits 1 on any failure)
#include "AdTemplate/AdFormats.h"
#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "BrowserPreview.h"
#include "CasePages.h"
#include "CaseTemplates.h"
#include "ResponsiveCases.h"
#include "PictraUtil.h"
#include "PixelCanvas.h"
#include "TestSupport.h"
#include "UntrustedCases.h"

#include <stdio.h>
#include <string>
#include <vector>

namespace {

const int kMargins[] = {0, 3, 10};

// The cases that also get the browser preview: a wide, a tall and a small format, each
// with ornaments that move the placeholder away from the picture's corner.
const struct {
    int nFormat;
    Variant variant;
    int nMargin;
} kPreviewCases[] = {{1, VARIANT_SIDES, 3}, {5, VARIANT_NEGATIVE, 10}, {12, VARIANT_SIDES, 0}};

bool HasPreview(int nFormat, Variant variant, int nMargin)
{
    for (const auto &c : kPreviewCases)
        if (c.nFormat == nFormat && c.variant == variant && c.nMargin == nMargin)
            return true;
    return false;
}

// The code as a publisher pastes it into a page, with the ad scripts served from the
// stand-in folder instead of AdSense. The body has no margin and a colour no picture
// holds, so the table's edges show in the screenshot.
std::string Page(const std::string &id, const std::string &code, bool bStandards)
{
    std::string page = bStandards ? "<!DOCTYPE html>\r\n" : "";
    page += "<html>\r\n<head>\r\n<title>" + id +
            "</title>\r\n"
            "<style>body { margin: 0; background: #00c0c0; }</style>\r\n"
            "</head>\r\n<body>\r\n" +
            WithStandIns(code) + "</body>\r\n</html>\r\n";
    return page;
}

std::string RectJson(const RECT &rc)
{
    char sz[96];
    snprintf(sz, sizeof(sz), "[%ld, %ld, %ld, %ld]", rc.left, rc.top, rc.right, rc.bottom);
    return sz;
}

// Templates saved under names that an address must carry percent-encoded: their pictures
// are exported under these very names, as the export dialog proposes.
struct NamedCase {
    const char *szId;
    const char *szName;  // ANSI
};
const NamedCase kNamedCases[] = {{"name-tom", "Tom & Jerry #1 100%"}, {"name-cafe", "Caf\xE9"}};

// Writes one case; appends its manifest entry. The template is saved as <name>.atp, its
// picture exported as images\<name>.jpg; the pages are <id>.<form>.<mode>.html. Without a
// name of its own, a case's name is its id.
bool WriteCase(PictraUtil &binding, const std::string &folder, int nFormat, Variant variant,
               int nMargin, const std::string &picture, const NamedCase *pNamed,
               std::string *pManifest)
{
    char szId[64];
    snprintf(szId, sizeof(szId), "f%02d-%s-m%d", nFormat, kVariantNames[variant], nMargin);
    const std::string id = pNamed ? pNamed->szId : szId;
    const std::string name = pNamed ? pNamed->szName : szId;
    const std::string nameEntry = pNamed ? ", \"name\": " + AnsiAsJson(pNamed->szName) : "";

    AdSenseTemplate tpl;
    BuildTemplate(tpl, nFormat, variant, picture);
    SetMargins(tpl, nMargin);
    // Saved beside the pages: the code then names images/<name>.jpg.
    int size[2];
    if (!SaveWithPicture(binding, tpl, folder, name, size))
        return Fail("case " + id);

    const struct {
        const char *szName;
        AdCodeStyle nStyle;
    } forms[] = {{"show_ads", AD_CODE_SHOW_ADS}, {"async", AD_CODE_ASYNC}};
    for (const auto &form : forms) {
        const std::string code = tpl.GetCode(form.nStyle);
        for (bool bStandards : {true, false}) {
            const std::string page =
                id + "." + form.szName + (bStandards ? ".std" : ".quirks") + ".html";
            if (!testsupport::WriteFileBytes(folder + page, Page(id, code, bStandards)))
                return Fail("cannot write " + page);
        }
    }

    std::string preview;
    if (HasPreview(nFormat, variant, nMargin)) {
        const std::string previewFolder = folder + "preview\\" + id + "\\";
        CreateDirectoryA(previewFolder.c_str(), nullptr);
        if (WriteBrowserPreview(&tpl, previewFolder.c_str()).empty())
            return Fail("cannot write the browser preview of " + id);
        preview = ", \"preview\": \"preview/" + id + "/\"";
    }

    RECT rcPicture;
    tpl.GetPictureRect(&rcPicture);
    char szEntry[640];
    snprintf(szEntry, sizeof(szEntry),
             "%s  {\"id\": \"%s\", \"format\": %d, \"variant\": \"%s\", \"margin\": %d, "
             "\"picture\": %s, \"ad\": %s, \"jpeg\": [%d, %d]%s}",
             pManifest->empty() ? "" : ",\n", id.c_str(), nFormat, kVariantNames[variant], nMargin,
             RectJson(rcPicture).c_str(), RectJson(*tpl.GetAdSense()->GetPos()).c_str(), size[0],
             size[1], (preview + nameEntry).c_str());
    *pManifest += szEntry;
    return true;
}

}  // namespace

int main()
{
    PictraUtil binding;
    PictureLibraryScope pictures(&binding);
    if (!binding.IsLoaded()) {
        Fail("Pictra.dll is not beside the program");
        return 1;
    }
    const std::string folder = testsupport::MakeScratchFolder("browser");
    CreateDirectoryA((folder + "images").c_str(), nullptr);
    CreateDirectoryA((folder + "preview").c_str(), nullptr);
    const std::string picture = folder + "ornament.bmp";
    if (!WriteBmp(picture, 30, 50, Ornament)) {
        Fail("cannot write " + picture);
        return 1;
    }

    std::string manifest;
    for (int nFormat = 1; nFormat <= AD_FORMAT_COUNT; ++nFormat)
        for (Variant variant : {VARIANT_NONE, VARIANT_SIDES, VARIANT_NEGATIVE})
            for (int nMargin : kMargins)
                if (!WriteCase(binding, folder, nFormat, variant, nMargin, picture, nullptr,
                               &manifest))
                    return 1;
    for (const NamedCase &named : kNamedCases)
        if (!WriteCase(binding, folder, 1, VARIANT_SIDES, 3, picture, &named, &manifest))
            return 1;
    if (!WriteUntrustedCases(folder) || !WriteResponsiveCases(binding, folder, picture))
        return 1;
    if (!testsupport::WriteFileBytes(folder + "manifest.json", "[\n" + manifest + "\n]\n")) {
        Fail("cannot write the manifest");
        return 1;
    }
    printf("%s\n", folder.c_str());
    return 0;
}
