/*
 * Runs the measuring side of the template benchmark inside a child process. Each entry point opens
 * the real main window through MainWindowSession and runs the measurements in a fixed order. It
 * writes the figures, together with the count of prompts answered, to the results file. A failed
 * measurement skips the later ones, but the figures gathered so far are still written.
 */
#include "TemplateChildren.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>

#include "BenchResults.h"
#include "EditMeasures.h"
#include "FileMeasures.h"
#include "MainWindowSession.h"

namespace bench {

namespace {

// Private bytes: what the process holds that no other process shares. The peak is what
// Windows calls the peak page file usage.
PROCESS_MEMORY_COUNTERS_EX MemoryCounters()
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(),
                         reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&counters), sizeof(counters));
    return counters;
}

int Finish(const std::string &results, Figures &figures, bool bMeasured)
{
    // The prompt count goes into every results file, failed or not, so the parent can see whether
    // any step raised a dialog.
    figures[figure::kPrompts] = MainWindowSession::PromptsAnswered();
    if (!WriteFigures(results, figures)) {
        std::fprintf(stderr, "template bench: could not write %s\n", results.c_str());
        return 1;
    }
    // The figures are written even when a step failed, yet the exit code is still 1 in that case.
    return bMeasured ? 0 : 1;
}

}  // namespace

int RunTemplateChild(const std::string &path, const std::string &results, const Effort &effort)
{
    MainWindowSession session;
    if (!session.Create()) {
        std::fprintf(stderr, "template bench: no main window (is there a display?)\n");
        return 1;
    }
    Figures figures;
    const SIZE_T nBefore = MemoryCounters().PrivateUsage;
    bool bMeasured = session.Form().OpenTemplate(path.c_str());
    session.Settle();
    // The steps run in order (edits, then save and export, then open), and the first failure skips
    // the rest.
    bMeasured = bMeasured && MeasureEdits(session, effort, &figures) &&
                MeasureSaveAndExport(session, path, effort, &figures) &&
                MeasureOpen(session, path, effort, &figures);
    const SIZE_T nPeak = MemoryCounters().PeakPagefileUsage;
    // The peak is taken relative to the private bytes just before the open: a peak of 180 MB
    // against 50 MB before gives 130 MB. The guard keeps the unsigned subtraction from wrapping.
    figures[figure::kPeakBytes] = nPeak > nBefore ? static_cast<double>(nPeak - nBefore) : 0.0;
    return Finish(results, figures, bMeasured);
}

int RunOpenChild(const std::string *pPaths, int nPaths, const std::string &results,
                 const Effort &effort)
{
    MainWindowSession session;
    if (!session.Create()) {
        std::fprintf(stderr, "template bench: no main window (is there a display?)\n");
        return 1;
    }
    Figures figures;
    bool bMeasured = true;
    // Stops at the first failed open. Keys follow the order of pPaths: the first path's figure is
    // open_0.
    for (int i = 0; i < nPaths && bMeasured; ++i)
        bMeasured = MeasureOpenOnly(session, pPaths[i], effort,
                                    &figures[std::string(figure::kOpen) + "_" + std::to_string(i)]);
    return Finish(results, figures, bMeasured);
}

}  // namespace bench
