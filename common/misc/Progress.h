#pragma once

// Told how far a long operation has come, so that whoever runs it can show the progress and
// keep its window answering. Step is called often: it must cost next to nothing while there
// is nothing to show.
class Progress {
public:
    // nDone of nTotal units of work (bytes read, objects written or drawn).
    virtual void Step(long long nDone, long long nTotal) = 0;

protected:
    ~Progress() = default;
};
