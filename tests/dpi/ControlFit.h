#pragma once
#include <windows.h>

#include <string>
#include <vector>

// What a person would see as broken in a window at any DPI: a label, button or check box
// too narrow or too low for its text in its own font, and two controls lying on each other.
namespace controlfit {

// One fault a line: the control's class, ID and text, and what is wrong.
// Looks at every visible control below hWindow (pages and panels included). Group boxes,
// tab controls and text-less frames hold other controls on purpose and take no part in the
// overlap check; their titles must still fit.
std::vector<std::string> Faults(HWND hWindow);

}  // namespace controlfit
