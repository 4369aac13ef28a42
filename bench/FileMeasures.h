#pragma once
#include <string>

#include "BenchResults.h"
#include "BenchSupport.h"

namespace bench {

class MainWindowSession;

// Save and export of the template the session has open (medians):
//   save    the main window writing the template to a file of its own beside path, to the
//           views repainted
//   export  the background JPEG as File > Export Template Image writes it once its dialog
//           is confirmed with the dialog's quality
bool MeasureSaveAndExport(MainWindowSession &session, const std::string &path, const Effort &effort,
                          Figures *pFigures);

// Opening the template file at path and its parts (medians):
//   open    TfmMain::OpenTemplate, each time over a new template, to the views repainted
//   read    reading the file into a template of no window (AdSenseTemplate::Open)
//   decode  the image library drawing each picture file of the template once
// The third part of an open, one full redraw, is measured with the edits.
bool MeasureOpen(MainWindowSession &session, const std::string &path, const Effort &effort,
                 Figures *pFigures);

// Only the open, for the templates without pictures.
bool MeasureOpenOnly(MainWindowSession &session, const std::string &path, const Effort &effort,
                     double *pMs);

}  // namespace bench
