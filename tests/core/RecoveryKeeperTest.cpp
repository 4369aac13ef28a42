// The recovery copy of the main window's template without a window: which tick writes it,
// which removes it, and when it outlives the window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "AdTemplate/AdSenseTemplate.h"
#include "RecoveryFile.h"
#include "TestSupport.h"
#include "main/RecoveryKeeper.h"

using namespace testsupport;

namespace {

// Builds the path of this process's own recovery copy in the folder. Every check below looks only
// at this path, so a copy stored under another process ID would go unseen.
std::string OwnCopy(const std::string &folder)
{
    return RecoveryFile::CopyPathFor(folder.c_str(), GetCurrentProcessId());
}

}  // namespace

TEST(RecoveryKeeper, ATickWritesAModifiedTemplateRemovesAnUnmodifiedOneAndWaitsForADrag)
{
    // bCopyBefore puts a copy on disk before the tick, so that a tick that removes it can be seen.
    // bCopyAfter says whether the copy exists after one tick. For example, in "unmodified while
    // dragging" the copy exists, the template is unmodified, and the tick during the drag leaves
    // the copy in place.
    struct Case {
        const char *szName;
        bool bStarted;
        bool bModified;
        bool bDragging;
        bool bCopyBefore;
        bool bCopyAfter;
    } cases[] = {
        {"modified", true, true, false, false, true},
        {"unmodified", true, false, false, true, false},
        {"modified while dragging", true, true, true, false, false},
        {"unmodified while dragging", true, false, true, true, true},
        {"not started", false, true, false, false, false},
    };
    const std::string folder = MakeScratchFolder("recovery_keeper_ticks");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.szName);
        AdSenseTemplate t;
        t.New();
        RecoveryKeeper keeper;
        // An unstarted keeper has no folder, so in "not started" even a modified template leaves
        // no copy.
        if (c.bStarted)
            keeper.Start(folder.c_str());
        if (c.bCopyBefore) {
            // The flag is set first because WriteNow writes nothing for an unmodified template, as
            // the last test shows.
            t.SetModified(true);
            keeper.WriteNow(&t);
            ASSERT_TRUE(FileExists(OwnCopy(folder)));
        }
        t.SetModified(c.bModified);
        keeper.OnTick(&t, c.bDragging);
        EXPECT_EQ(FileExists(OwnCopy(folder)), c.bCopyAfter);
        // Each case removes its copy, so the next case starts with none in the shared folder.
        keeper.Remove();
        EXPECT_FALSE(FileExists(OwnCopy(folder)));
    }
}

TEST(RecoveryKeeper, TheCopyOutlivesTheWindowOnlyWhenKept)
{
    const std::string folder = MakeScratchFolder("recovery_keeper_end");
    AdSenseTemplate t;
    t.New();
    t.SetModified(true);
    for (bool bKeep : {false, true}) {
        SCOPED_TRACE(bKeep ? "kept" : "not kept");
        RecoveryKeeper keeper;
        keeper.Start(folder.c_str());
        keeper.WriteNow(&t);
        keeper.SetKeepAtEnd(bKeep);
        // Destroying the window deletes the copy unless SetKeepAtEnd(true) was called before it.
        keeper.OnWindowDestroyed();
        EXPECT_EQ(FileExists(OwnCopy(folder)), bKeep);
    }
    // Deletes the copy left by the "kept" pass.
    RecoveryFile(folder.c_str()).Remove();
}

TEST(RecoveryKeeper, AnUnmodifiedTemplateIsNeverWrittenNow)
{
    const std::string folder = MakeScratchFolder("recovery_keeper_now");
    AdSenseTemplate t;
    t.New();
    RecoveryKeeper keeper;
    keeper.Start(folder.c_str());
    keeper.WriteNow(&t);
    // With a null template, neither WriteNow nor OnTick writes a copy.
    keeper.WriteNow(nullptr);
    keeper.OnTick(nullptr, false);
    EXPECT_FALSE(FileExists(OwnCopy(folder)));
    // Nothing found to offer: no question, nothing restored.
    EXPECT_FALSE(keeper.Offer(nullptr, &t));
}
