/*
 * Property dialog for a frame object. Loading fills name, position, line width, line and back
 * colours, line style and round corner. OK checks the name, then writes every field back. The
 * round-corner check box turns the radius edit on and off, and an unchecked box stores a radius of
 * 0.
 */
#include "TfmFrameProp.h"

#include "AdTemplate/AdFrame.h"
#include "dialog/ColorPanel.h"
#include "dialog/DialogFields.h"
#include "dialog/LineStyleList.h"
#include "resource.h"

namespace {
// The round-corner radius is bounded 0 to 20 and the name to AD_NAME_SIZE - 1 characters. Each
// colour button is paired with the panel that shows its colour.
const FormDialog::ControlTable kControls = {
    {{IDC_PROP_LEFT, 0, 0},
     {IDC_PROP_TOP, 0, 0},
     {IDC_PROP_WIDTH, 0, 0},
     {IDC_PROP_HEIGHT, 0, 0},
     {IDC_FRAME_ROUNDCORNER, 0, 20},
     {IDC_PROP_LINEWIDTH, 0, 0}},
    {{IDC_PROP_NAME, AD_NAME_SIZE - 1}},
    {{IDC_PROP_LINECOLOR, IDC_PROP_COLOR}, {IDC_PROP_BGCOLORBTN, IDC_PROP_BGCOLOR}}};
}  // namespace

TfmFrameProp::TfmFrameProp() : ObjectDialog(IDD_FRAMEPROP, kControls)
{
}

void TfmFrameProp::OnInitDialog()
{
    ObjectDialog::OnInitDialog();
    linestyle::Fill(GetHandle(), IDC_PROP_LINETYPE);
}

bool TfmFrameProp::TransferObject(bool bToObject)
{
    auto *pFrame = static_cast<AdFrame *>(FObject);
    if (!pFrame)
        return false;
    HWND hDlg = GetHandle();
    if (!bToObject) {
        ShowName();
        ShowPosition(*pFrame->GetPos());
        fields::SetInt(hDlg, IDC_PROP_LINEWIDTH, pFrame->m_nLineWidth);
        colorpanel::SetColor(hDlg, IDC_PROP_COLOR, pFrame->m_crLine);
        colorpanel::SetColor(hDlg, IDC_PROP_BGCOLOR, pFrame->m_crBack);
        linestyle::Select(hDlg, IDC_PROP_LINETYPE, pFrame->m_nLineStyle);
        // Only a positive radius counts as rounded; any other value shows as an unchecked box with
        // 0 in the edit.
        const bool bRound = pFrame->m_nRoundCorner > 0;
        fields::SetChecked(hDlg, IDC_FRAME_ROUNDCHECK, bRound);
        fields::SetInt(hDlg, IDC_FRAME_ROUNDCORNER, bRound ? pFrame->m_nRoundCorner : 0);
        // Called after the check box is set, so the radius edit's enabled state follows the loaded
        // frame.
        cbRoundCornerClick();
        return true;
    }
    // The name is checked before anything is stored, so a refusal leaves the frame unchanged.
    if (!HasName())
        return fields::Refuse(hDlg, "Invalid frame object name.", 0);
    StoreName();
    RECT rc = ReadPosition();
    pFrame->SetPos(&rc);
    // An unchecked box stores 0 whatever the edit holds. A checked box with 0 also gives square
    // corners.
    pFrame->m_nRoundCorner = fields::IsChecked(hDlg, IDC_FRAME_ROUNDCHECK)
                                 ? fields::GetInt(hDlg, IDC_FRAME_ROUNDCORNER)
                                 : 0;
    pFrame->m_nLineWidth = fields::GetInt(hDlg, IDC_PROP_LINEWIDTH);
    pFrame->m_nLineStyle = linestyle::SelectedCode(hDlg, IDC_PROP_LINETYPE);
    pFrame->m_crLine = colorpanel::GetColor(hDlg, IDC_PROP_COLOR);
    pFrame->m_crBack = colorpanel::GetColor(hDlg, IDC_PROP_BGCOLOR);
    return true;
}

void TfmFrameProp::OnControl(int nId, int nNotifyCode)
{
    if (nId == IDC_FRAME_ROUNDCHECK && nNotifyCode == BN_CLICKED)
        cbRoundCornerClick();
}

void TfmFrameProp::cbRoundCornerClick()
{
    EnableWindow(Item(IDC_FRAME_ROUNDCORNER), fields::IsChecked(GetHandle(), IDC_FRAME_ROUNDCHECK));
}
