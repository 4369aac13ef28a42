#pragma once
#include <memory>
#include <string>
#include <vector>

#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/ResponsiveCode.h"

// The templates of Tools > Responsive Code, each opened from its file into a place of its
// own, the narrowest first, with the screen width each but the first serves from.
class ResponsiveSet {
public:
    static const int kPlaces = RESPONSIVE_MAX_STEPS;

    // Opens the template file into a place; false, and the place unchanged, for a file that
    // is not a readable template.
    bool Open(int nPlace, const char *szFile);
    void Clear(int nPlace);
    AdSenseTemplate *Get(int nPlace) const;
    // The width the place's template is proposed to serve from: its picture's width, so a
    // screen that shows it is never narrower than it.
    int ProposedWidth(int nPlace) const;
    void SetWidth(int nPlace, int nWidth);
    int GetWidth(int nPlace) const;

    // The templates picked, in place order, with their widths.
    std::vector<ResponsiveStep> Steps() const;
    // The code of the templates picked, in place order; false with the reason otherwise.
    bool MakeCode(std::string *pCode, std::string *pError) const;
    // Each template's picture written as images\<base name>.jpg in szFolder (ending in a
    // backslash), where the code looks for it; answers the first file that failed, or empty.
    std::string ExportPictures(const std::string &folder) const;

private:
    bool IsPlace(int nPlace) const { return nPlace >= 0 && nPlace < kPlaces; }

    std::unique_ptr<AdSenseTemplate> m_templates[kPlaces];
    int m_nWidths[kPlaces] = {};
};
