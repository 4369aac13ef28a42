#pragma once
#include <windows.h>

class MainPages;
class TemplateHost;

// The preview page's five ad colours, kinds 1 to 5 in button order (border, background,
// title, text, URL): their swatches show the template's ad unit, and a colour picked in the
// colour dialog is stored into it as one change the user can take back.
class PreviewColors {
public:
    PreviewColors(TemplateHost *pHost, const MainPages *pPages) : m_pHost(pHost), m_pPages(pPages)
    {
    }

    // Shows (bStore false) or sets (bStore true) colour nKind; nothing without an ad unit.
    void Update(int nKind, COLORREF cr, bool bStore);
    // Every swatch shows the template's colour.
    void ShowAll();
    // The colour dialog for nKind, started at the unit's colour; OK stores its choice.
    void Pick(int nKind);

private:
    TemplateHost *m_pHost;
    const MainPages *m_pPages;
};
