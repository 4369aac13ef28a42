/*
 * Prints a BenchRun to standard output in a fixed order: a table with one column per template,
 * ratios checked against limits with PASS or FAIL, the window system's share, edits per 60 Hz
 * frame, and a closing legend. Each figure is looked up by name through Get, which gives a
 * negative number when it is missing. Every printer shows a negative value as "-", and every ratio
 * with a missing numerator or a zero or negative denominator as "n/a" or "-". Labels take 44
 * left-aligned characters and cells 12, so the rows line up. In the ratios, template 0 is taken as
 * S and template 3 as P.
 */
#include "BenchReport.h"

#include <cstdio>
#include <functional>

namespace bench {

namespace {

// One frame at 60 Hz: 1000 / 60 is about 16.67 ms, printed in the frame title as 16.7.
const double kFrameMs = 1000.0 / 60;
// A label, then one column per template.
const char kLabel[] = "%-44s";
// Two decimals in 12 columns, so 3.456 prints as "        3.46". kText has the same width, so "-"
// and template names fall in the same columns.
const char kCell[] = "%12.2f";
const char kText[] = "%12s";
// A decimal megabyte (1,000,000 bytes), as the legend states.
const double kMegabyte = 1000.0 * 1000.0;

// szFigure is the key looked up in a template's Figures.
struct Row {
    const char *szLabel;
    const char *szFigure;
};

// kRedraw appears twice: once as its own row, and once more as the last of the three parts of
// open.
const Row kTimeRows[] = {
    {"full redraw (no kept scene)", figure::kRedraw},
    {"drag step (one move within a drag)", figure::kDragMove},
    {"drag step at 400 % (a template pixel)", figure::kDragMove400},
    {"drag: press, move, release", figure::kDragWhole},
    {"nudge (arrow key)", figure::kNudge},
    {"undo (Edit > Undo of a nudge)", figure::kUndo},
    {"dialog OK (OK to views repainted)", figure::kDialogOk},
    {"dialog round trip (Details to repainted)", figure::kDialogTrip},
    {"dialog Cancel (no change; to repainted)", figure::kDialogCancel},
    {"open (OpenTemplate to repainted)", figure::kOpen},
    {"  reading the file", figure::kRead},
    {"  decoding each picture once", figure::kDecode},
    {"  one full redraw", figure::kRedraw},
};

// Printed after the "sum of the three parts" row, so that the sum sits directly under the open
// parts.
const Row kAfterOpenRows[] = {
    {"save (WriteTemplate to repainted)", figure::kSave},
    {"export (template JPEG, quality 85)", figure::kExport},
};

// The edits whose count per frame is shown.
const Row kEditRows[] = {
    {"drag step", figure::kDragMove},
    {"nudge", figure::kNudge},
    {"undo", figure::kUndo},
    {"dialog OK", figure::kDialogOk},
};

// Gives -1 when any part is missing, so a partial sum is never shown as the whole. For example,
// read 2 + decode 10 + redraw 5 gives 17.
double OpenParts(const Figures &f)
{
    const double read = Get(f, figure::kRead), decode = Get(f, figure::kDecode),
                 redraw = Get(f, figure::kRedraw);
    return read < 0 || decode < 0 || redraw < 0 ? -1 : read + decode + redraw;
}

void PrintCell(double value, const char *szFormat)
{
    // Missing figures are negative, since Get returns -1. They print as a right-aligned "-" in the
    // same width.
    if (value < 0)
        std::printf(kText, "-");
    else
        std::printf(szFormat, value);
}

// value maps one template's figures to a number. This lets one printer serve stored figures,
// derived sums and unit conversions alike. There is one cell per template, in run order.
void PrintRow(const BenchRun &run, const char *szLabel,
              const std::function<double(const Figures &)> &value, const char *szFormat = kCell)
{
    std::printf(kLabel, szLabel);
    for (const TemplateFigures &t : run.templates)
        PrintCell(value(t.figures), szFormat);
    std::printf("\n");
}

void PrintFigureRow(const BenchRun &run, const Row &row)
{
    // The name becomes a std::string once, instead of on each per-template call to Get.
    const std::string name = row.szFigure;
    // The lambda captures name by reference. PrintRow calls it only within this call, while name
    // still exists.
    PrintRow(run, row.szLabel, [&](const Figures &f) { return Get(f, name); });
}

// A row of texts about each template.
void PrintSpecRow(const BenchRun &run, const char *szLabel,
                  const std::function<std::string(const TemplateSpec &)> &text)
{
    std::printf(kLabel, szLabel);
    for (const TemplateFigures &t : run.templates)
        std::printf(kText, text(t.spec).c_str());
    std::printf("\n");
}

void PrintNames(const BenchRun &run, const char *szLabel)
{
    PrintSpecRow(run, szLabel, [](const TemplateSpec &spec) { return std::string(spec.szName); });
}

// A figure that is not a template's.
void PrintSingle(const std::string &label, double value)
{
    std::printf(kLabel, label.c_str());
    PrintCell(value, kCell);
    std::printf("\n");
}

// Column headers first: name, object count, picture count and picture size per template. Then the
// timed rows, the derived rows, and the run-wide single figures.
void PrintTable(const BenchRun &run)
{
    PrintNames(run, "template");
    PrintSpecRow(run, "  objects",
                 [](const TemplateSpec &spec) { return std::to_string(spec.nObjects); });
    PrintSpecRow(run, "  pictures",
                 [](const TemplateSpec &spec) { return std::to_string(spec.nPictures); });
    PrintSpecRow(run, "  each of", [](const TemplateSpec &spec) {
        return std::to_string(spec.nPictureWidth) + " x " + std::to_string(spec.nPictureHeight);
    });
    for (const Row &row : kTimeRows)
        PrintFigureRow(run, row);
    // The function pointer converts to the std::function parameter. The row is -1, shown as "-",
    // wherever a part is missing.
    PrintRow(run, "  sum of the three parts", &OpenParts);
    for (const Row &row : kAfterOpenRows)
        PrintFigureRow(run, row);
    PrintRow(run, "peak memory, MB (peak private - before open)", [](const Figures &f) {
        const double bytes = Get(f, figure::kPeakBytes);
        // For example, 250,000,000 bytes shows as 250.00.
        return bytes < 0 ? -1 : bytes / kMegabyte;
    });
    // A count, so it uses no decimals. A missing count still prints "-".
    PrintRow(
        run, "message boxes answered (should be 0)",
        [](const Figures &f) { return Get(f, figure::kPrompts); }, "%12.0f");

    // The open times without pictures belong to the run, not to a template, so each fills a single
    // cell.
    PrintSingle("open, " + std::to_string(run.nSmallerOpenObjects) + " objects, no pictures",
                run.smallerOpenMs);
    PrintSingle("open, " + std::to_string(run.nLargerOpenObjects) + " objects, no pictures",
                run.largerOpenMs);
    std::printf("process start to first painted window, median of %d starts:\n", run.nStarts);
    PrintSingle("  the main window (maximised, all painted)", run.firstPaintMs);
    PrintSingle("  a bare window with the same imports", run.bareFirstPaintMs);
    PrintSingle("  the main window's controls alone", run.controlsFirstPaintMs);
}

// A template's figure by its name in the run.
double FigureOf(const BenchRun &run, size_t nTemplate, const char *szFigure)
{
    // An index past the end gives -1, like a missing figure. Ratios that involve a template the
    // run lacks therefore print n/a.
    return nTemplate < run.templates.size() ? Get(run.templates[nTemplate].figures, szFigure) : -1;
}

void PrintRatio(const std::string &label, double numerator, double denominator, double limit)
{
    std::printf("%-58s", label.c_str());
    // A zero denominator also lands here, so there is no division by zero. The limit is still
    // printed for reference.
    if (numerator < 0 || denominator <= 0) {
        std::printf("%9s  <= %5.1f  n/a\n", "-", limit);
        return;
    }
    const double ratio = numerator / denominator;
    // For example, 2.4 / 2.0 = 1.20, which is within 1.5, so PASS.
    std::printf("%9.2f  <= %5.1f  %s\n", ratio, limit, ratio <= limit ? "PASS" : "FAIL");
}

void PrintRatios(const BenchRun &run)
{
    std::printf("\nDone when (ratios of this run)                                ratio   limit\n");
    // Template 0 is S, by the order BenchRun keeps.
    PrintRatio("S: drag step / full redraw", FigureOf(run, 0, figure::kDragMove),
               FigureOf(run, 0, figure::kRedraw), 1.5);
    // Each template's edits are weighed against that template's own drag step.
    for (size_t i = 0; i < run.templates.size(); ++i) {
        const std::string name = std::string(run.templates[i].spec.szName) + ": ";
        const double drag = FigureOf(run, i, figure::kDragMove);
        PrintRatio(name + "nudge / drag step", FigureOf(run, i, figure::kNudge), drag, 1.5);
        PrintRatio(name + "undo / drag step", FigureOf(run, i, figure::kUndo), drag, 3);
        PrintRatio(name + "dialog OK / drag step", FigureOf(run, i, figure::kDialogOk), drag, 3);
    }
    // The zoomed canvas draws from what it kept, as at 100 %: on many objects (L) and on
    // photos resampled to the zoom (P).
    for (size_t i = 0; i < run.templates.size(); ++i) {
        const std::string name = run.templates[i].spec.szName;
        // Only the templates named L or P get the zoom ratio.
        if (name == "L" || name == "P")
            PrintRatio(name + ": drag step at 400 % / drag step at 100 %",
                       FigureOf(run, i, figure::kDragMove400), FigureOf(run, i, figure::kDragMove),
                       1.5);
    }
    // Starts at 1, so S is not compared with itself.
    for (size_t i = 1; i < run.templates.size(); ++i) {
        const std::string name = run.templates[i].spec.szName;
        PrintRatio(name + " / S: drag step", FigureOf(run, i, figure::kDragMove),
                   FigureOf(run, 0, figure::kDragMove), 2);
        PrintRatio(name + " / S: nudge", FigureOf(run, i, figure::kNudge),
                   FigureOf(run, 0, figure::kNudge), 2);
    }
    // When any part is missing, OpenParts gives -1. As a denominator, that prints n/a.
    for (size_t i = 0; i < run.templates.size(); ++i)
        PrintRatio(std::string(run.templates[i].spec.szName) +
                       ": open / (reading + decoding + one full redraw)",
                   FigureOf(run, i, figure::kOpen), OpenParts(run.templates[i].figures), 1.5);
    PrintRatio("open " + std::to_string(run.nLargerOpenObjects) + " / open " +
                   std::to_string(run.nSmallerOpenObjects) + " objects",
               run.largerOpenMs, run.smallerOpenMs, 12);
    PrintRatio("first painted window / bare window", run.firstPaintMs, run.bareFirstPaintMs, 1.5);
    if (run.templates.size() > 3) {
        const TemplateSpec &p = run.templates[3].spec;
        // Four bytes per decoded pixel. For example, 3 pictures of 2000 x 1500 give 4 * 2000 *
        // 1500 * 3 = 36,000,000 bytes, labelled 36 MB.
        const double decoded = 4.0 * p.nPictureWidth * p.nPictureHeight * p.nPictures;
        PrintRatio(std::string(p.szName) + ": peak memory / its decoded photos (" +
                       std::to_string(static_cast<int>(decoded / kMegabyte)) + " MB)",
                   FigureOf(run, 3, figure::kPeakBytes), decoded, 2);
    }
}

// What the window system asks before the program does anything, beside the ratios it weighs
// on: closing a dialog that changed nothing, and a window of the program's controls.
void PrintWindowSystemShare(const BenchRun &run)
{
    // These rows carry no limit and no PASS or FAIL, only the ratio.
    std::printf("\nThe window system's share (for reading; no limit)                 ratio\n");
    for (size_t i = 0; i < run.templates.size(); ++i) {
        const double cancel = FigureOf(run, i, figure::kDialogCancel);
        const double drag = FigureOf(run, i, figure::kDragMove);
        std::printf(
            "%-58s",
            (std::string(run.templates[i].spec.szName) + ": dialog Cancel / drag step").c_str());
        // Uses the same missing-value rule as PrintRatio, applied through PrintCell's "-".
        PrintCell(cancel < 0 || drag <= 0 ? -1 : cancel / drag, "%9.2f");
        std::printf("\n");
    }
    std::printf("%-58s", "controls alone / bare window");
    PrintCell(run.controlsFirstPaintMs < 0 || run.bareFirstPaintMs <= 0
                  ? -1
                  : run.controlsFirstPaintMs / run.bareFirstPaintMs,
              "%9.2f");
    std::printf("\n");
}

void PrintFrames(const BenchRun &run)
{
    std::printf("\n");
    char szTitle[64];
    // The buffer of 64 holds "Edits in one 60 Hz frame (16.7 ms)" with room to spare.
    std::snprintf(szTitle, sizeof(szTitle), "Edits in one 60 Hz frame (%.1f ms)", kFrameMs);
    // The title goes in the label column of a row of template names, which heads this section.
    PrintNames(run, szTitle);
    for (const Row &row : kEditRows) {
        const std::string name = row.szFigure;
        PrintRow(run, row.szLabel, [&](const Figures &f) {
            const double ms = Get(f, name);
            // A zero or missing time gives "-" instead of dividing by zero. For example, a 2 ms
            // nudge gives 16.67 / 2 = 8.33 per frame.
            return ms > 0 ? kFrameMs / ms : -1;
        });
    }
}

}  // namespace

void PrintReport(const BenchRun &run)
{
    // bQuick only adds a note to the heading. The sections below print the same either way.
    std::printf("Template benchmark%s: medians in ms. Every edit goes through the real main\n"
                "window as a user's messages and is timed until every window has repainted.\n\n",
                run.bQuick ? " (quick run: fewer repeats)" : "");
    PrintTable(run);
    PrintRatios(run);
    PrintWindowSystemShare(run);
    PrintFrames(run);
    std::printf(
        "\nEach figure is the median of at least three calls (one in a quick run), more\n"
        "while 1.5 s last, fewer when calls take seconds: none starts after 5 s.\n"
        "What the rows time (each template measured in a process of its own):\n"
        "  full redraw: AdEdit::ForgetScene, then the editing canvas invalidated and painted,\n"
        "    after a paint that decoded the pictures.\n"
        "  drag step: one WM_MOUSEMOVE a pixel further right within a drag of the first\n"
        "    picture and the paint it causes; the press before the moves is not timed.\n"
        "  nudge: WM_KEYDOWN of the right arrow key on the canvas. undo: IDM_EDIT_UNDO of a\n"
        "    nudge, each followed by an untimed redo.\n"
        "  dialog OK: the picture's dialog, its left moved a pixel, from BN_CLICKED of OK to\n"
        "    every window repainted; the round trip adds opening the dialog from Details.\n"
        "    dialog Cancel: the same dialog's Cancel with nothing changed, to repainted.\n"
        "  open: TfmMain::OpenTemplate, after New, to every window repainted; its parts:\n"
        "    AdSenseTemplate::Open alone, the library drawing each picture file once, and\n"
        "    the full redraw above.\n"
        "  save: TfmMain::WriteTemplate to a new file. export: WriteTemplatePicture as File >\n"
        "    Export Template Image writes after its dialog.\n"
        "  peak memory: PeakPagefileUsage at the end less PrivateUsage before the first open\n"
        "    (MB of 1,000,000 bytes).\n"
        "  first painted window: process creation to the window shown and painted, children\n"
        "    included, each program in a new process. The controls alone: the menu, the\n"
        "    three pages from the program's dialog templates, tabs, status bar and buttons,\n"
        "    laid out and painted, without settings, canvases, image library or template.\n");
}

}  // namespace bench
