#pragma once

// Routes this test program's own calls of a DLL function through a replacement, by patching
// the program's import table: how a test counts or watches what the code under test asks of
// the system. Calls made inside system DLLs are not seen.
namespace importpatch {

// Points every import of szFunction from szDll (either compared without regard to case) at
// pNew. Answers the function the slots held before, or null when the program imports no
// such function, in which case nothing changes.
void *Redirect(const char *szDll, const char *szFunction, void *pNew);

}  // namespace importpatch
