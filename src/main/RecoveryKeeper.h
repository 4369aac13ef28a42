#pragma once
#include <windows.h>

#include <memory>

class AdSenseTemplate;
class RecoveryFile;

// The recovery copy of the main window's template: written at every tick of its timer
// while the template is modified, removed once it is not, and left behind for the next
// start only by a session that ended without the close question. At start-up it offers
// the copy an ended run left.
class RecoveryKeeper {
public:
    RecoveryKeeper();
    ~RecoveryKeeper();
    RecoveryKeeper(const RecoveryKeeper &) = delete;
    RecoveryKeeper &operator=(const RecoveryKeeper &) = delete;

    // szFolder ends with a backslash; nothing is written before.
    void Start(const char *szFolder);
    // A tick of the timer. A drag in progress is left alone: the copy is taken at a tick
    // after it.
    void OnTick(AdSenseTemplate *pTemplate, bool bDragging);
    // The copy of a modified template written now, not at the next tick.
    void WriteNow(AdSenseTemplate *pTemplate);
    // New, Open, a successful save and a normal close leave no copy behind.
    void Remove();
    // bKeep: the session ends without the close question, and the copy stays for the
    // next start.
    void SetKeepAtEnd(bool bKeep) { m_bKeepAtEnd = bKeep; }
    // The window is going: the copy goes too, unless it is to be kept.
    void OnWindowDestroyed();

    // Offers the copy an ended run left, with hOwner owning the question; true when it was
    // restored into the template.
    bool Offer(HWND hOwner, AdSenseTemplate *pTemplate);

private:
    std::unique_ptr<RecoveryFile> m_pFile;
    bool m_bKeepAtEnd = false;
};
