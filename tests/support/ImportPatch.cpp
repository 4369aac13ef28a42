/*
 * Finds each slot in the running program's own import directory that names a given DLL function
 * and overwrites it with a replacement. Redirect compares DLL and function names without regard to
 * case and skips imports by ordinal. It patches every matching slot under every descriptor for
 * that DLL, and answers the first original value it met.
 */
#include "ImportPatch.h"

#include <windows.h>

namespace importpatch {

namespace {

void Patch(void **ppSlot, void *pNew)
{
    DWORD old = 0;
    // The slot's page is made writable just around the one pointer write, and its earlier
    // protection is put back afterwards.
    VirtualProtect(ppSlot, sizeof(void *), PAGE_READWRITE, &old);
    *ppSlot = pNew;
    VirtualProtect(ppSlot, sizeof(void *), old, &old);
}

}  // namespace

void *Redirect(const char *szDll, const char *szFunction, void *pNew)
{
    auto *base = reinterpret_cast<BYTE *>(GetModuleHandleA(nullptr));
    auto *dos = reinterpret_cast<IMAGE_DOS_HEADER *>(base);
    auto *nt = reinterpret_cast<IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &dir =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress)
        return nullptr;
    void *pOld = nullptr;
    for (auto *imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(base + dir.VirtualAddress);
         imp->Name; ++imp) {
        if (_stricmp(reinterpret_cast<char *>(base + imp->Name), szDll) != 0)
            continue;
        auto *names = reinterpret_cast<IMAGE_THUNK_DATA *>(base + imp->OriginalFirstThunk);
        auto *slots = reinterpret_cast<IMAGE_THUNK_DATA *>(base + imp->FirstThunk);
        // OriginalFirstThunk lists the names and FirstThunk the live addresses, in the same order,
        // so both are stepped together; a zero entry ends the list.
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            auto *byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
            if (_stricmp(reinterpret_cast<char *>(byName->Name), szFunction) != 0)
                continue;
            void **ppSlot = reinterpret_cast<void **>(&slots->u1.Function);
            // Only the first match's old value is kept, so a DLL listed in two descriptors answers
            // the address from its first slot.
            if (!pOld)
                pOld = *ppSlot;
            Patch(ppSlot, pNew);
        }
    }
    return pOld;
}

}  // namespace importpatch
