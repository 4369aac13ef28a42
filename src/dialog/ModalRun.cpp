#include "dialog/ModalRun.h"

namespace modalrun {

namespace {
// Everything runs on the one user-interface thread.
int s_nDepth = 0;
}  // namespace

Scope::Scope()
{
    ++s_nDepth;
}
Scope::~Scope()
{
    --s_nDepth;
}

bool IsRunning()
{
    return s_nDepth > 0;
}

}  // namespace modalrun
