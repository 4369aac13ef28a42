// What a long open or save tells the window that shows its progress: steps that only go
// forward, against a total that stays, up to the whole of the work.
#include "TemplateFileSupport.h"

#include "TestSupport.h"
#include "misc/Progress.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class RecordedProgress : public Progress {
public:
    void Step(long long nDone, long long nTotal) override { steps.push_back({nDone, nTotal}); }

    struct StepSeen {
        long long nDone, nTotal;
    };
    std::vector<StepSeen> steps;
};

void ExpectForwardSteps(const RecordedProgress &progress, long long nTotal, long long nLast)
{
    ASSERT_FALSE(progress.steps.empty());
    long long nPrevious = -1;
    for (const auto &step : progress.steps) {
        EXPECT_EQ(step.nTotal, nTotal);
        EXPECT_GT(step.nDone, nPrevious);
        EXPECT_LE(step.nDone, nTotal);
        nPrevious = step.nDone;
    }
    EXPECT_GE(nPrevious, nLast);
}

TEST(Progress, OpenReportsBytesReadAndSaveTheObjectsWritten)
{
    const std::string path = MakeScratchFolder("progress") + "many.atp";
    const int nTexts = 3000;
    AdSenseTemplate t;
    t.New();
    for (int i = 0; i < nTexts; ++i)
        t.Add(new AdText);
    RecordedProgress saving;
    ASSERT_TRUE(t.SaveAs(path.c_str(), &saving));
    ExpectForwardSteps(saving, nTexts, nTexts);

    const long long nSize = static_cast<long long>(ReadFileBytes(path).size());
    ASSERT_GT(nSize, 4 * 64 * 1024) << "big enough for several reports";
    AdSenseTemplate opened;
    RecordedProgress opening;
    ASSERT_TRUE(opened.Open(path.c_str(), &opening));
    // Reports come every few dozen kilobytes: the last lies within one such stretch of the end.
    ExpectForwardSteps(opening, nSize, nSize - 64 * 1024);
    EXPECT_GE(opening.steps.size(), 4u);
    EXPECT_EQ(opened.GetCount(), static_cast<unsigned>(nTexts + 1));
}

}  // namespace
