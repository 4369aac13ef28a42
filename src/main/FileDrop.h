#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

class AdEdit;
class TemplateHost;

// Files dropped on the main window from the shell, and what becomes of them: a template
// opens, pictures dropped on the editing canvas become picture objects where they land.
namespace filedrop {

struct DroppedFiles {
    std::vector<std::string> paths;
    // Where the drop landed, in the client area of the window that took it.
    POINT pt;
};

// Reads a drop and hands it back to the shell (DragFinish), whatever it holds.
DroppedFiles Take(HDROP hDrop);

// A drop's files by what Ornamo makes of them: templates (by their .atp extension),
// pictures the image library can read, and the rest.
struct Sorted {
    std::vector<std::string> templates, pictures, others;
};
Sorted Sort(const std::vector<std::string> &paths);

// The template point under ptFrom, a client point of hFrom, when it lies in the template
// area of the shown editing canvas.
bool CanvasPoint(const AdEdit *pEdit, HWND hFrom, POINT ptFrom, POINT *pTemplate);

// A picture object for each file, at its natural size, the first with its top-left corner
// at ptAt and each next one to the right of the one before, in one undo step; the last one
// becomes current. The files that could not be copied are added to *pFailed.
void PlacePictures(TemplateHost *pHost, const std::vector<std::string> &pictures, POINT ptAt,
                   std::vector<std::string> *pFailed);

// Tells the user that these files are neither templates nor pictures.
void Refuse(HWND hOwner, const std::vector<std::string> &files);

}  // namespace filedrop
