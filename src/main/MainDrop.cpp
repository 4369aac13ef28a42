// The main window's share of drag and drop: what a drop of files from the shell becomes.
#include "main/TfmMain.h"

#include "dialog/ModalRun.h"
#include "dialog/Prompts.h"
#include "main/FileDrop.h"

// A template in the drop wins: it replaces the template on screen (after the question), so
// pictures dropped with it would land in the template it replaces and are left alone, as
// the other files are. Pictures alone go onto the editing canvas where they were dropped.
void TfmMain::OnDropFiles(HDROP hDrop)
{
    const filedrop::DroppedFiles drop = filedrop::Take(hDrop);
    // The code that opened a modal window goes on with the template when it ends.
    if (modalrun::IsRunning() || !FTemplate || drop.paths.empty())
        return;
    const filedrop::Sorted sorted = filedrop::Sort(drop.paths);
    if (!sorted.templates.empty()) {
        if (m_files.QuerySaveChanges(FileCommands::SaveBefore::OpenTemplate))
            OpenTemplate(sorted.templates.front().c_str());
        return;
    }
    std::vector<std::string> refused = sorted.others;
    if (!sorted.pictures.empty()) {
        POINT pt;
        if (GetActivePage() == PAGE_EDIT && filedrop::CanvasPoint(FAdEdit, m_hWnd, drop.pt, &pt))
            filedrop::PlacePictures(this, sorted.pictures, pt, &refused);
        else
            prompts::Error(m_hWnd, "Drop pictures on the editing canvas of the \"Edit Template\" "
                                   "page to add them to the template.");
    }
    filedrop::Refuse(m_hWnd, refused);
}
