#pragma once
#include <map>
#include <string>

// The figures one measuring process hands to the process that prints the table: named
// numbers, written as "name value" lines to a file the parent names.
namespace bench {

using Figures = std::map<std::string, double>;

// The names of the figures, shared by the measuring children and the table.
namespace figure {
const char *const kRedraw = "redraw";
const char *const kDragMove = "drag_move";
const char *const kDragMove400 = "drag_move_400";
const char *const kDragWhole = "drag_whole";
const char *const kNudge = "nudge";
const char *const kUndo = "undo";
const char *const kDialogOk = "dialog_ok";
const char *const kDialogTrip = "dialog_trip";
const char *const kDialogCancel = "dialog_cancel";
const char *const kOpen = "open";
const char *const kRead = "read";
const char *const kDecode = "decode";
const char *const kSave = "save";
const char *const kExport = "export";
const char *const kPeakBytes = "peak_bytes";
const char *const kPrompts = "prompts";
const char *const kFirstPaint = "first_paint";
}  // namespace figure

bool WriteFigures(const std::string &path, const Figures &figures);
// Empty when the file is missing or holds nothing.
Figures ReadFigures(const std::string &path);

// A figure, or a negative number when it is missing.
double Get(const Figures &figures, const std::string &name);

}  // namespace bench
