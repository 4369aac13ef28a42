#pragma once
#include <string>

#include "dialog/DialogBase.h"
#include "main/ResponsiveSet.h"

struct AppSettings;

// "Responsive Code": two or three saved templates, the narrowest first, and the screen
// width each wider one serves from; shows their one page code with each template's
// layout-check count, copies and saves it (with every template's picture beside it) and
// previews it in the browser at three widths. The set is remembered in the settings.
class TfmResponsiveCode : public DialogBase {
public:
    explicit TfmResponsiveCode(AppSettings *pSettings);

protected:
    void OnInitDialog() override;
    void OnCommand(int nId, int nNotifyCode, HWND hControl) override;

private:
    void btnBrowseClick(int nPlace);
    void btnClearClick();
    void btnCopyClick();
    void btnSaveClick();
    void btnPreviewClick();
    // Shows a place's file, width and layout-check count.
    void ShowPlace(int nPlace);
    // The code of the set as it now stands, or why there is none.
    void UpdateCode();
    void Remember();

    AppSettings *m_pSettings;
    ResponsiveSet m_set;
    std::string m_code;
    // While the dialog fills its own fields, their changes are not the user's.
    bool m_bFilling = false;
};
