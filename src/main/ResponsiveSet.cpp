/*
 * Holds up to kPlaces templates, each owned by its place, and one width per place. Places may stay
 * empty. Steps packs the filled places in place order, skipping gaps, and both MakeCode and the
 * preview work from that packed list. ExportPictures writes the pictures the generated code refers
 * to.
 */
#include "main/ResponsiveSet.h"

#include <windows.h>

#include <vector>

#include "AdTemplate/TemplateExport.h"
#include "misc/WinUtil.h"

namespace {

// The quality the export dialog proposes.
const int kJpegQuality = 85;

}  // namespace

bool ResponsiveSet::Open(int nPlace, const char *szFile)
{
    if (!IsPlace(nPlace) || !szFile || !IsTemplateFile(szFile))
        return false;
    // The template is opened fresh and moved in only after it opens, so a file that fails leaves
    // the place's previous template in place.
    auto tpl = std::make_unique<AdSenseTemplate>();
    if (!tpl->Open(szFile))
        return false;
    m_templates[nPlace] = std::move(tpl);
    return true;
}

void ResponsiveSet::Clear(int nPlace)
{
    // The place's width is kept and applies again to the next template opened there.
    if (IsPlace(nPlace))
        m_templates[nPlace].reset();
}

AdSenseTemplate *ResponsiveSet::Get(int nPlace) const
{
    return IsPlace(nPlace) ? m_templates[nPlace].get() : nullptr;
}

int ResponsiveSet::ProposedWidth(int nPlace) const
{
    // 0 for an empty place.
    int nWidth = 0;
    if (AdSenseTemplate *pTemplate = Get(nPlace))
        pTemplate->GetPictureSize(&nWidth, nullptr);
    return nWidth;
}

void ResponsiveSet::SetWidth(int nPlace, int nWidth)
{
    if (IsPlace(nPlace))
        m_nWidths[nPlace] = nWidth;
}

int ResponsiveSet::GetWidth(int nPlace) const
{
    return IsPlace(nPlace) ? m_nWidths[nPlace] : 0;
}

std::vector<ResponsiveStep> ResponsiveSet::Steps() const
{
    std::vector<ResponsiveStep> steps;
    // A gap does not shift widths: with places 0 and 2 filled, Steps gives two entries, the second
    // carrying m_nWidths[2].
    for (int i = 0; i < kPlaces; i++)
        if (m_templates[i])
            steps.push_back({m_templates[i].get(), m_nWidths[i]});
    return steps;
}

bool ResponsiveSet::MakeCode(std::string *pCode, std::string *pError) const
{
    const std::vector<ResponsiveStep> steps = Steps();
    return MakeResponsiveCode(steps.data(), steps.size(), pCode, pError);
}

std::string ResponsiveSet::ExportPictures(const std::string &folder) const
{
    const std::string images = folder + "images\\";
    // The result is not checked; a folder that already exists is fine, and any real failure shows
    // up as the first export failing.
    CreateDirectoryA(images.c_str(), nullptr);
    for (const auto &tpl : m_templates) {
        if (!tpl)
            continue;
        char szName[AD_PATH_SIZE];
        // The picture takes the template file's base name: a template saved as wide becomes
        // images\wide.jpg.
        GetFileBaseName(tpl->GetFilePath(), szName, sizeof(szName));
        const std::string path = images + szName + ".jpg";
        // Stops at the first failure; pictures already written stay on disk.
        if (!ExportTemplateImage(tpl.get(), path.c_str(), kJpegQuality))
            return path;
    }
    return std::string();
}
