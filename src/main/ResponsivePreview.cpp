/*
 * Builds a browser preview of a ResponsiveSet's code. WriteResponsivePreview makes the code,
 * exports each template's picture and draws one sample-ads JPEG per step. PreviewCode then
 * rewrites the code into an inner page, and FramesPage shows that page in three fixed-width
 * iframes. If any step fails, the answer is empty, even if earlier files were already written.
 */
#include "main/ResponsivePreview.h"

#include <string.h>

#include "AdTemplate/AdSenseTemplate.h"
#include "BrowserPreview.h"
#include "main/ResponsiveSet.h"

const char kResponsivePreviewName[] = "preview-responsive.html";
const char kResponsivePreviewPageName[] = "preview-responsive-page.html";

namespace {

// Paired by index with kScreenNames, so 360 px is Phone. It is the frame width, not the browser
// window's, that the code's media queries see.
const int kScreenWidths[] = {360, 768, 1280};
const char *const kScreenNames[] = {"Phone", "Tablet", "Desktop"};

// Step 2 gives preview-ads-2.jpg. PreviewCode's style rules and the files written by
// WriteResponsivePreview both get their names here, so they match.
std::string SampleAdsName(size_t nStep)
{
    return "preview-ads-" + std::to_string(nStep) + ".jpg";
}

// The set's code with the ad script taken out and the ins made a box of the same class,
// whose background is the sample ads of the template serving the width: the wrapper,
// paddings and queries stay the code's own, so the preview places the ads as a
// publisher's page would.
std::string PreviewCode(const std::string &code, const std::vector<ResponsiveStep> &steps)
{
    // Only the first wrapper div, the first ins and the first closing ins are used; code that
    // lacks any of them gives an empty answer.
    const size_t nClass = code.find("<div class=\"");
    const size_t nIns = code.find("<ins ");
    const size_t nInsEnd = code.find("</ins>");
    if (nClass == std::string::npos || nIns == std::string::npos || nInsEnd == std::string::npos)
        return std::string();
    const size_t nName = nClass + strlen("<div class=\"");
    // The class is the div's class without its _box suffix: for class "orn_box", cls is "orn" and
    // the sample box gets class orn_ad.
    const std::string cls = code.substr(nName, code.find("_box\"", nName) - nName);
    std::string page = code.substr(0, nIns) + "<span class=\"" + cls +
                       "_ad\" style=\"display:inline-block\"></span>" +
                       code.substr(nInsEnd + strlen("</ins>"));
    // No script of AdSense's runs in the preview.
    for (size_t at = page.find("<script"); at != std::string::npos; at = page.find("<script")) {
        // Each pass erases one script, through its closing tag and line break, and searches again
        // from the start. A script not closed that way fails the whole preview.
        const size_t nEnd = page.find("</script>\r\n", at);
        if (nEnd == std::string::npos)
            return std::string();
        page.erase(at, nEnd + strlen("</script>\r\n") - at);
    }
    // The first step's ads are the default, and each later step overrides them from its minimum
    // width. With widths 0, 728 and 1024, the 768 px frame shows preview-ads-1.jpg.
    std::string samples =
        "<style>\r\n." + cls + "_ad { background-image:url(\"" + SampleAdsName(0) + "\") }\r\n";
    for (size_t i = 1; i < steps.size(); i++)
        samples += "@media (min-width:" + std::to_string(steps[i].nMinScreenWidth) + "px) { ." +
                   cls + "_ad { background-image:url(\"" + SampleAdsName(i) + "\") } }\r\n";
    return samples + "</style>\r\n" + page;
}

std::string FramesPage()
{
    std::string frames;
    for (size_t i = 0; i < sizeof(kScreenWidths) / sizeof(kScreenWidths[0]); i++) {
        const std::string width = std::to_string(kScreenWidths[i]);
        frames += "<div style=\"display:inline-block;vertical-align:top;margin:0 12px 12px 0\">"
                  "<p style=\"font:13px/16px sans-serif;margin:4px 0\">" +
                  std::string(kScreenNames[i]) + ", " + width + " px</p>\r\n<iframe src=\"" +
                  kResponsivePreviewPageName + "\" width=\"" + width +
                  "\" height=\"640\" style=\"border:1px solid #888\"></iframe></div>\r\n";
    }
    return "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n"
           "<title>Ornamo responsive preview</title>\r\n</head>\r\n"
           "<body style=\"white-space:nowrap\">\r\n"
           "<p style=\"font:13px/16px sans-serif\">One code at three screen widths. The ads are "
           "samples drawn by Ornamo in your ad colours; on your site AdSense shows real ads in "
           "their place.</p>\r\n" +
           frames + "</body>\r\n</html>\r\n";
}

}  // namespace

std::string WriteResponsivePreview(const ResponsiveSet &set, const char *szFolder)
{
    if (!szFolder)
        return std::string();
    const std::string folder = szFolder;
    std::string code;
    const std::vector<ResponsiveStep> steps = set.Steps();
    // ExportPictures answers the path of the file that failed, so any non-empty answer is a
    // failure.
    if (!set.MakeCode(&code, nullptr) || !set.ExportPictures(folder).empty())
        return std::string();
    // Sample files are indexed by position in steps, the same vector PreviewCode builds its media
    // rules from.
    for (size_t i = 0; i < steps.size(); i++)
        if (!WriteSampleAds(steps[i].pTemplate->GetAdSense(), (folder + SampleAdsName(i)).c_str()))
            return std::string();
    const std::string inner = PreviewCode(code, steps);
    if (inner.empty())
        return std::string();
    const std::string innerPage =
        "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n"
        "<style>body { margin: 0 }</style>\r\n</head>\r\n<body>\r\n" +
        inner + "</body>\r\n</html>\r\n";
    const std::string path = folder + kResponsivePreviewName;
    // The inner page is written first, so the frames page exists only when the page its frames
    // load was written too.
    if (!WriteText(folder + kResponsivePreviewPageName, innerPage) ||
        !WriteText(path, FramesPage()))
        return std::string();
    return path;
}
