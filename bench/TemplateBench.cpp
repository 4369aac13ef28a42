// What every edit, open, save and export costs on templates of growing size and with large
// pictures, measured through the real main window, printed as one table with the ratios the
// program is held to. Run without arguments (or with --quick for fewer repeats); the
// program starts itself once per template to measure it, and starts first_paint_bench and
// bare_window_bench to time a start. Needs a display (Xvfb will do) and Pictra.dll beside it.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "BenchSupport.h"
#include "BenchTemplates.h"
#include "ChildProcess.h"
#include "PictraUtil.h"
#include "TemplateChildren.h"

namespace {

using namespace bench;

const TemplateSpec kTemplates[] = {
    {"S", 10, 3, 100, 100},
    {"M", 100, 33, 100, 100},
    {"L", 1000, 333, 100, 100},
    {"P", 10, 3, 4000, 3000},
};
const TemplateSpec kOpenTemplates[] = {
    {"10000", 10000, 0, 0, 0},
    {"100000", 100000, 0, 0, 0},
};

// Each figure is the median of at least three calls, more while 1.5 s last, fewer only when
// calls take seconds (none starts after 5 s); a quick run takes one call of each, more while
// 0.2 s last.
const Effort kFullEffort = {1500, 3, 30, 5000};
const Effort kQuickEffort = {200, 1, 10, 200};
const int kFullStarts = 7, kQuickStarts = 3;
// No measuring child may hang the run.
const unsigned kChildTimeoutMs = 300 * 1000;

const char kSelf[] = "template_bench.exe";
const char kTemplateMode[] = "--measure-template";
const char kOpenMode[] = "--measure-open";

std::string TemplatePath(const TemplateSpec &spec)
{
    return Folder() + "bench-" + spec.szName + ".atp";
}

void Progress(const char *szWhat, const char *szName)
{
    static const double start = Now();
    std::fprintf(stderr, "[%6.1f s] %s %s\n", (Now() - start) / 1000, szWhat, szName);
}

// The templates are written with a binding of their own, whose Temp copies go with it.
bool WriteTemplates()
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    CreateDirectoryA((Folder() + "Temp").c_str(), nullptr);
    bool bWritten = true;
    {
        PictraUtil binding;
        PictureLibraryScope pictures(&binding);
        for (const TemplateSpec &spec : kTemplates) {
            Progress("writing template", spec.szName);
            bWritten = bWritten && WriteBenchTemplate(spec, TemplatePath(spec));
        }
        for (const TemplateSpec &spec : kOpenTemplates) {
            Progress("writing template", spec.szName);
            bWritten = bWritten && WriteBenchTemplate(spec, TemplatePath(spec));
        }
    }
    Gdiplus::GdiplusShutdown(token);
    return bWritten;
}

// The main window's start, the bare window's and the controls' alone, in turn, so that a
// busier moment of the machine weighs on all alike; one start of each before, since the
// first start after the Wine server's own pays for loading what the next ones find ready.
void MedianStarts(int nStarts, double *pMainMs, double *pBareMs, double *pControlsMs)
{
    const char *const szExes[] = {"first_paint_bench.exe", "bare_window_bench.exe",
                                  "controls_window_bench.exe"};
    const int nExes = sizeof(szExes) / sizeof(szExes[0]);
    std::vector<double> starts[nExes];
    for (int i = -1; i < nStarts; ++i)
        for (int nExe = 0; nExe < nExes; ++nExe) {
            const double ms =
                Get(RunChild(szExes[nExe], "", "start", kChildTimeoutMs), figure::kFirstPaint);
            if (i >= 0 && ms >= 0)
                starts[nExe].push_back(ms);
        }
    double *const pMedians[nExes] = {pMainMs, pBareMs, pControlsMs};
    for (int nExe = 0; nExe < nExes; ++nExe)
        *pMedians[nExe] = starts[nExe].empty() ? -1 : Median(starts[nExe]);
}

int RunAll(bool bQuick)
{
    const char *szEffort = bQuick ? "quick" : "full";
    if (!WriteTemplates()) {
        std::fprintf(stderr, "could not write the templates (is Pictra.dll beside the bench?)\n");
        return 1;
    }
    BenchRun run;
    run.bQuick = bQuick;
    for (const TemplateSpec &spec : kTemplates) {
        Progress("measuring template", spec.szName);
        const std::string args =
            std::string(kTemplateMode) + " " + szEffort + " " + Quoted(TemplatePath(spec));
        run.templates.push_back(
            TemplateFigures{spec, RunChild(kSelf, args, spec.szName, kChildTimeoutMs)});
    }
    Progress("measuring open of", "10000 and 100000 objects");
    const Figures opens = RunChild(kSelf,
                                   std::string(kOpenMode) + " " + szEffort + " " +
                                       Quoted(TemplatePath(kOpenTemplates[0])) + " " +
                                       Quoted(TemplatePath(kOpenTemplates[1])),
                                   "open", kChildTimeoutMs);
    run.nSmallerOpenObjects = kOpenTemplates[0].nObjects;
    run.nLargerOpenObjects = kOpenTemplates[1].nObjects;
    run.smallerOpenMs = Get(opens, std::string(figure::kOpen) + "_0");
    run.largerOpenMs = Get(opens, std::string(figure::kOpen) + "_1");

    Progress("measuring", "starts");
    run.nStarts = bQuick ? kQuickStarts : kFullStarts;
    MedianStarts(run.nStarts, &run.firstPaintMs, &run.bareFirstPaintMs, &run.controlsFirstPaintMs);
    Progress("done", "");

    for (const TemplateSpec &spec : kTemplates)
        DeleteFileA(TemplatePath(spec).c_str());
    for (const TemplateSpec &spec : kOpenTemplates)
        DeleteFileA(TemplatePath(spec).c_str());
    PrintReport(run);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    // A measuring child: mode, effort, template paths, results file.
    if (argc >= 5 &&
        (std::strcmp(argv[1], kTemplateMode) == 0 || std::strcmp(argv[1], kOpenMode) == 0)) {
        const Effort &effort = std::strcmp(argv[2], "quick") == 0 ? kQuickEffort : kFullEffort;
        const std::vector<std::string> paths(argv + 3, argv + argc - 1);
        const std::string results = argv[argc - 1];
        if (std::strcmp(argv[1], kTemplateMode) == 0)
            return RunTemplateChild(paths[0], results, effort);
        return RunOpenChild(paths.data(), static_cast<int>(paths.size()), results, effort);
    }
    const bool bQuick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    if (argc > 1 && !bQuick) {
        std::fprintf(stderr, "usage: template_bench [--quick]\n");
        return 2;
    }
    return RunAll(bQuick);
}
