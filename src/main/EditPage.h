#pragma once
#include <windows.h>

#include "AdEdit.h"
#include "main/ObjectListView.h"

class AdObj;
class ChangeRecorder;
class EditCommands;
class MainPages;
class StatusLine;
class TemplateHost;

// The edit page: its lists of ad formats and of the template's objects, and what the
// editing canvas reports (selections, drags, keys). The insert, delete and details
// commands belong to EditCommands.
class EditPage : public AdEditOwner {
public:
    EditPage(TemplateHost *pHost, const MainPages *pPages, ChangeRecorder *pChanges,
             EditCommands *pCommands)
        : m_pHost(pHost), m_pPages(pPages), m_pChanges(pChanges), m_pCommands(pCommands)
    {
    }
    EditPage(const EditPage &) = delete;
    EditPage &operator=(const EditPage &) = delete;

    void SetCanvas(AdEdit *pEdit) { m_pEdit = pEdit; }
    // Where the current object's name, place and size are shown (null: nowhere).
    void SetStatusLine(StatusLine *pStatus) { m_pStatus = pStatus; }
    // The status line shows the current object as it is now.
    void ShowCurrentObject();
    void FillAdFormatList();
    // The list shows the format of the template on screen.
    void ShowAdFormat();
    // The user picked a format from the list.
    void TakeAdFormat();
    void FillObjectList();
    void SelectObjectInList(AdObj *pObj);
    // The user picked an object from the list: it becomes the current one.
    void TakeCurrentObject();
    // The object becomes current, in the list and on the canvas.
    void MakeCurrent(AdObj *pObj);

    // AdEditOwner
    void OnObjectSelected(AdEdit *pSender, AdObj *pObj) override;
    void OnObjectDoubleClick(AdEdit *pSender, AdObj *pObj) override;
    void OnObjectDragged(AdEdit *pSender, AdObj *pObj) override;
    void OnDragBegin(AdEdit *pSender, AdObj *pObj) override;
    void OnDragEnd(AdEdit *pSender, bool bCancelled) override;
    void OnCanvasKey(AdEdit *pSender, UINT nKey, bool bShift) override;
    // The canvas's menu of the object commands; they reach the main window as the Edit
    // menu's do, greyed alike.
    void OnContextMenu(AdEdit *pSender, POINT ptScreen) override;

private:
    // Moves the current object by dx, dy within the template's plane; a series of moves of
    // one object is one step.
    void NudgeCurrent(int dx, int dy);
    // Makes the next (nStep 1) or previous (-1) object in list order current, round the end.
    void SelectAdjacentObject(int nStep);
    HWND Control(int nId) const;

    TemplateHost *m_pHost;
    const MainPages *m_pPages;
    ChangeRecorder *m_pChanges;
    EditCommands *m_pCommands;
    AdEdit *m_pEdit = nullptr;
    StatusLine *m_pStatus = nullptr;
    ObjectListView m_objectList;
    // Whether the template was modified when the drag under way began.
    bool m_bModifiedBeforeDrag = false;
};
