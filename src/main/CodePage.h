#pragma once
#include <windows.h>

#include <string>

#include "AdTemplate/AdSenseTemplate.h"
#include "misc/GdiScope.h"
#include "main/AdIdEdits.h"

struct AppSettings;
class MainPages;
class TemplateHost;

// The code page: the template's code in the form the settings choose, the two ID edits
// with their checks, and copying and saving the code.
class CodePage : public AdIdEditsView {
public:
    // Posted to the main window by an ID edit that lost the focus to another control of
    // the window; wParam is the field. Posted rather than run at once: a message box in the
    // middle of a focus change would pull the focus about again.
    static const UINT WM_IDEDIT_EXIT = WM_APP + 1;

    CodePage(TemplateHost *pHost, const MainPages *pPages, AppSettings *pSettings);
    CodePage(const CodePage &) = delete;
    CodePage &operator=(const CodePage &) = delete;

    // The code's font and the ID edits' watch on the focus, once the pages exist.
    void Setup();
    AdIdEdits &IdEdits() { return m_idEdits; }
    // The code in the form the settings choose. While the page is hidden the code box takes
    // it only when it is shown or read (setting a long text costs more than an edit).
    void ShowCode();
    // Puts the latest code into the code box, if it does not hold it yet.
    void BringCodeBoxUpToDate();
    // The form the code takes: the settings' choice, or the asynchronous form for a format
    // the classic code cannot carry.
    AdCodeStyle GetCodeStyle() const;
    // The layout check's count beside the copy and save buttons.
    void ShowLayoutCount(size_t nFindings);
    // The check box and its note as the settings say.
    void ShowCodeForm();
    // The check box was clicked: the settings take its state.
    void TakeCodeForm();
    void CopyCode();
    void SaveCode();

    // AdIdEditsView
    std::string GetIdText(AdIdField field) override;
    void SetIdText(AdIdField field, const char *szText) override;
    void OnIdTakenOver() override;

private:
    static LRESULT CALLBACK CodeBoxProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR uIdSubclass, DWORD_PTR dwRefData);
    static LRESULT CALLBACK IdEditProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR uIdSubclass, DWORD_PTR dwRefData);
    HWND Control(int nId) const;
    // The note under the check box: shown with asynchronous code, saying why it is.
    void ShowCodeNote();

    TemplateHost *m_pHost;
    const MainPages *m_pPages;
    AppSettings *m_pSettings;
    AdIdEdits m_idEdits;
    // The code as last asked for, and the code the code box holds.
    std::string m_latestCode;
    std::string m_shownCode;
    bool m_bCodeShown = false;
    gdi::GdiObject<HFONT> m_hCodeFont;
    // The text each ID edit was last given, while it still holds it.
    std::string m_shownIds[AD_ID_FIELD_COUNT];
    bool m_bIdKnown[AD_ID_FIELD_COUNT] = {};
};
