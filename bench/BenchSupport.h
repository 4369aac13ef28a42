#pragma once
#include <string>
#include <vector>

// What the benchmark programs share: a clock, their own folder and picture files that make
// the image library do real work.
namespace bench {

// Milliseconds from an arbitrary start, with the performance counter's resolution.
double Now();

// Milliseconds per call of f: after one warm-up call, the best of five batches that share
// budgetMs, since a busy machine only ever makes a batch slower.
template <class F>
double TimePerCall(F f, double budgetMs)
{
    f();
    double best = 1e30;
    for (int batch = 0; batch < 5; batch++) {
        int calls = 0;
        const double start = Now();
        double elapsed = 0;
        do {
            f();
            calls++;
            elapsed = Now() - start;
        } while (elapsed < budgetMs / 5 || calls < 3);
        if (elapsed / calls < best)
            best = elapsed / calls;
    }
    return best;
}
// How long a measurement may go on: calls are repeated until budgetMs has passed and at
// least minCalls were made, and stop at maxCalls. Calls that take seconds stop short of
// minCalls once capMs has passed (after one call at least), so that a slow template keeps
// the whole run within minutes.
struct Effort {
    double budgetMs;
    int minCalls;
    int maxCalls;
    double capMs;
};

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values);

// Milliseconds one call of f takes.
template <class F>
double Elapsed(F f)
{
    const double start = Now();
    f();
    return Now() - start;
}

// Median of the milliseconds f reports for itself, over as many calls as effort allows. f
// times only what it measures, so that setting up the next call (an untimed redo before the
// next undo) does not count, though it does use the budget.
template <class F>
double MedianOf(F f, const Effort &effort)
{
    std::vector<double> samples;
    const double start = Now();
    for (;;) {
        samples.push_back(f());
        const int nCalls = static_cast<int>(samples.size());
        const double elapsed = Now() - start;
        if (nCalls >= effort.maxCalls || elapsed >= effort.capMs)
            break;
        if (nCalls >= effort.minCalls && elapsed >= effort.budgetMs)
            break;
    }
    return Median(samples);
}

// GDI+ started for the benchmark's lifetime (WritePicture needs it).
class GdiplusSession {
public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession &) = delete;
    GdiplusSession &operator=(const GdiplusSession &) = delete;

private:
    unsigned long long m_nToken = 0;
};

// Folder of the running program, with a trailing backslash.
std::string Folder();
// A photo-like picture (smooth gradients with some noise) written as JPEG or PNG through
// GDI+, which the caller has started. Pictures of one size differ by their seed.
bool WritePicture(const std::string &file, int w, int h, bool bPng, unsigned nSeed = 0);

}  // namespace bench
