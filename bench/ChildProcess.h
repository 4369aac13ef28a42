#pragma once
#include <string>

#include "BenchResults.h"

namespace bench {

// Runs a program of the benchmark's folder with the arguments given (each quoted) plus a
// results file of its own as the last one, waits for it at most timeoutMs (ending it when it
// takes longer), and answers the figures it wrote; empty when it wrote none. Each child has a
// peak memory, a start and a Temp folder history of its own.
Figures RunChild(const std::string &exeName, const std::string &args, const char *szTag,
                 unsigned timeoutMs);

// A text as one quoted argument of a command line (paths here hold no quotes).
std::string Quoted(const std::string &text);

}  // namespace bench
