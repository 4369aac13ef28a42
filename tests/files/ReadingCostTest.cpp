// What reading a template costs the system: the reader keeps its own place in the file,
// so the number of position questions does not grow with the template.
#include "TemplateFileSupport.h"

#include "ImportPatch.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace testsupport;

namespace {

int s_nPositionCalls = 0;

// Every C runtime function that asks a stream or a descriptor where it stands or moves it.
struct Real {
    decltype(&fgetpos) pFgetpos;
    decltype(&fsetpos) pFsetpos;
    decltype(&ftell) pFtell;
    decltype(&fseek) pFseek;
    decltype(&_ftelli64) pFtelli64;
    decltype(&_fseeki64) pFseeki64;
    decltype(&_lseeki64) pLseeki64;
    decltype(&_telli64) pTelli64;
} real;

int CountedFgetpos(FILE *f, fpos_t *p)
{
    ++s_nPositionCalls;
    return real.pFgetpos(f, p);
}
int CountedFsetpos(FILE *f, const fpos_t *p)
{
    ++s_nPositionCalls;
    return real.pFsetpos(f, p);
}
long CountedFtell(FILE *f)
{
    ++s_nPositionCalls;
    return real.pFtell(f);
}
int CountedFseek(FILE *f, long n, int whence)
{
    ++s_nPositionCalls;
    return real.pFseek(f, n, whence);
}
__int64 CountedFtelli64(FILE *f)
{
    ++s_nPositionCalls;
    return real.pFtelli64(f);
}
int CountedFseeki64(FILE *f, __int64 n, int whence)
{
    ++s_nPositionCalls;
    return real.pFseeki64(f, n, whence);
}
__int64 CountedLseeki64(int fd, __int64 n, int whence)
{
    ++s_nPositionCalls;
    return real.pLseeki64(fd, n, whence);
}
__int64 CountedTelli64(int fd)
{
    ++s_nPositionCalls;
    return real.pTelli64(fd);
}

struct Counted {
    const char *szName;
    void **ppReal;
    void *pCounted;
};

#define COUNTED(name, member, counted)                                                             \
    {                                                                                              \
        name, reinterpret_cast<void **>(&real.member), reinterpret_cast<void *>(&counted)          \
    }
const Counted kCounted[] = {
    COUNTED("fgetpos", pFgetpos, CountedFgetpos),
    COUNTED("fsetpos", pFsetpos, CountedFsetpos),
    COUNTED("ftell", pFtell, CountedFtell),
    COUNTED("fseek", pFseek, CountedFseek),
    COUNTED("_ftelli64", pFtelli64, CountedFtelli64),
    COUNTED("_fseeki64", pFseeki64, CountedFseeki64),
    COUNTED("_lseeki64", pLseeki64, CountedLseeki64),
    COUNTED("_telli64", pTelli64, CountedTelli64),
};
#undef COUNTED

// Counts, for its life, the position calls this program makes into the C runtime.
class PositionCallCounter {
public:
    PositionCallCounter()
    {
        s_nPositionCalls = 0;
        for (const Counted &c : kCounted)
            for (const char *szDll : {"msvcrt.dll", "ucrtbase.dll"})
                if (void *pOld = importpatch::Redirect(szDll, c.szName, c.pCounted))
                    *c.ppReal = pOld;
    }
    ~PositionCallCounter()
    {
        for (const Counted &c : kCounted)
            for (const char *szDll : {"msvcrt.dll", "ucrtbase.dll"})
                if (*c.ppReal)
                    importpatch::Redirect(szDll, c.szName, *c.ppReal);
    }
    PositionCallCounter(const PositionCallCounter &) = delete;
    PositionCallCounter &operator=(const PositionCallCounter &) = delete;

    int Calls() const { return s_nPositionCalls; }
};

void AddTexts(AdSenseTemplate &t, int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        AdText *pText = new AdText;
        RECT rc = {i % 700, i % 90, i % 700 + 40, i % 90 + 12};
        pText->SetPos(&rc);
        ASSERT_TRUE(t.Add(pText));
    }
}

TEST(ReadingCost, OpeningAsksForTheFilePositionAFixedNumberOfTimes)
{
    const std::string path = MakeScratchFolder("reading_cost") + "many.atp";
    AdSenseTemplate written;
    written.New();
    AddTexts(written, 1000);
    ASSERT_TRUE(written.SaveAs(path.c_str()));

    AdSenseTemplate t;
    int nCalls = 0;
    {
        PositionCallCounter counter;
        ASSERT_TRUE(t.Open(path.c_str()));
        nCalls = counter.Calls();
    }
    EXPECT_EQ(t.GetCount(), 1001u);
    // Measuring the file takes a few; a question per field would take thousands.
    EXPECT_LE(nCalls, 8);
    // The records arrived in step: the last one read is the last one written, and current.
    EXPECT_EQ(t.GetLast()->m_rcPos.left, 999 % 700);
    EXPECT_EQ(t.GetCurrent(), t.GetLast());
}

}  // namespace
