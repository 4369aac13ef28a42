#pragma once
#include <string>

#include "BenchSupport.h"

// The measuring processes the template benchmark starts, one per template, so that each has
// a peak memory and a Temp folder history of its own. Each writes its figures to results and
// answers the process's exit code.
namespace bench {

// Everything measured on one template: the edits, save and export, open and its parts, and
// the peak private bytes from just before the first open to the end.
int RunTemplateChild(const std::string &path, const std::string &results, const Effort &effort);

// Opening each template file, named open_0, open_1... in the order given.
int RunOpenChild(const std::string *pPaths, int nPaths, const std::string &results,
                 const Effort &effort);

}  // namespace bench
