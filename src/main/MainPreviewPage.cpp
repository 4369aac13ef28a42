// The preview page: its ad colours (kept by PreviewColors) and the preview in the browser.
#include "main/TfmMain.h"

#include <string>

#include "AdPreview.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "BrowserPreview.h"
#include "dialog/Prompts.h"
#include "misc/WinUtil.h"

// Both colour calls only hand over to m_previewColors, which keeps the ad colours of the preview
// page.
void TfmMain::UpdateAdColor(int nKind, COLORREF cr, bool bStore)
{
    m_previewColors.Update(nKind, cr, bStore);
}
void TfmMain::ShowAdColors()
{
    m_previewColors.ShowAll();
}

// Writes the template as a page into the Temp folder under the program's folder and opens it; with
// no template nothing happens.
void TfmMain::miViewBrowserClick()
{
    if (!FTemplate)
        return;
    const std::string folder = std::string(GetProgramFolder()) + "Temp\\";
    const std::string page = WriteBrowserPreview(FTemplate, folder.c_str());
    // An empty path means the page could not be written: the user is told, and nothing is opened.
    if (page.empty()) {
        prompts::Error(m_hWnd, "The browser preview could not be written to the Temp folder.");
        return;
    }
    ShellOpen(page.c_str());
}
