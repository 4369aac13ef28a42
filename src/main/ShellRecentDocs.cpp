#include "main/ShellRecentDocs.h"

#include <objbase.h>
#include <shlobj.h>

#include <string>

namespace {

DWORD WINAPI TellShell(LPVOID pParam)
{
    std::string *pPath = static_cast<std::string *>(pParam);
    // The shell's call creates shortcuts through COM.
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    SHAddToRecentDocs(SHARD_PATHA, pPath->c_str());
    if (SUCCEEDED(hr))
        CoUninitialize();
    delete pPath;
    return 0;
}

}  // namespace

ShellRecentDocs &ShellRecentDocs::Instance()
{
    static ShellRecentDocs instance;
    return instance;
}

ShellRecentDocs::~ShellRecentDocs()
{
    WaitUntilTold(10000);
}

bool ShellRecentDocs::WaitUntilTold(DWORD nTimeoutMs)
{
    if (!m_hThread)
        return true;
    if (WaitForSingleObject(m_hThread, nTimeoutMs) != WAIT_OBJECT_0)
        return false;
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    return true;
}

void ShellRecentDocs::Add(const char *szPath)
{
    if (!szPath || !*szPath)
        return;
    // Notes come seconds apart at most; the one before has long been told.
    WaitUntilTold(INFINITE);
    std::string *pPath = new std::string(szPath);
    m_hThread = CreateThread(nullptr, 0, TellShell, pPath, 0, nullptr);
    if (!m_hThread) {
        // No thread to spare: tell the shell here rather than not at all.
        TellShell(pPath);
    }
}
