#pragma once
#include <string>
#include <vector>

#include "BenchResults.h"
#include "BenchTemplates.h"

namespace bench {

// What one run of the template benchmark measured.
struct TemplateFigures {
    TemplateSpec spec;
    Figures figures;
};

struct BenchRun {
    bool bQuick = false;
    // S, M, L and P, in that order.
    std::vector<TemplateFigures> templates;
    // The templates without pictures and their open medians.
    int nSmallerOpenObjects = 0;
    int nLargerOpenObjects = 0;
    double smallerOpenMs = -1;
    double largerOpenMs = -1;
    // Process creation to the first painted window, medians over nStarts starts each.
    int nStarts = 0;
    double firstPaintMs = -1;
    double bareFirstPaintMs = -1;
    // A window of the main window's controls alone, without the program's own work.
    double controlsFirstPaintMs = -1;
};

// The table, the ratios each with its limit and PASS or FAIL, and how many edits of each
// kind fit in one 60 Hz frame, on standard output.
void PrintReport(const BenchRun &run);

}  // namespace bench
