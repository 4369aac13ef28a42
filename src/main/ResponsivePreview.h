#pragma once
#include <string>

class ResponsiveSet;

// The names the responsive preview's pages take in their folder.
extern const char kResponsivePreviewName[];
extern const char kResponsivePreviewPageName[];

// Writes a page that shows the set's code at a phone's, a tablet's and a desktop's screen
// width side by side, into szFolder (ending in a backslash): three frames of those widths,
// each loading one page of the code, whose ad is a picture of the sample ads of the template
// that serves the frame's width. Every template's picture goes to images\ beside them, as
// the code names it. Answers the page's full path; empty when the set has no code or a file
// could not be written.
std::string WriteResponsivePreview(const ResponsiveSet &set, const char *szFolder);
