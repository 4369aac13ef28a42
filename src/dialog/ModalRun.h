#pragma once

// Whether a modal window of the program is running: one of its own dialogs, a message box or
// a common dialog. The code that opened it goes on with what it held before as soon as the
// window ends, so nothing may tear the main window or its template down in the meantime.
namespace modalrun {

// Held for the length of one modal run; runs nest.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

bool IsRunning();

}  // namespace modalrun
