/*
 * Starts a program from the benchmark folder, waits for it and reads back the figures it wrote to
 * a results file named by the tag. RunChild builds the command line from Folder(), passes the
 * results path as the last argument, and deletes that file both before the start and after reading
 * it.
 */
#include "ChildProcess.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "BenchSupport.h"

namespace bench {

std::string Quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

Figures RunChild(const std::string &exeName, const std::string &args, const char *szTag,
                 unsigned timeoutMs)
{
    const std::string exe = Folder() + exeName;
    const std::string results = Folder() + "bench-results-" + szTag + ".txt";
    // A results file left by an earlier run would otherwise be read as this child's figures.
    DeleteFileA(results.c_str());
    std::string command = Quoted(exe) + " " + args + " " + Quoted(results);
    // CreateProcessA may write into its command line, so it gets a writable, zero-terminated copy.
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');

    // The child writes its complaints where this program writes its own.
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = GetStdHandle(STD_ERROR_HANDLE);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi = {};
    // Handles are inherited (TRUE) so the standard handles set above reach the child, which runs
    // with the benchmark folder as its current folder.
    if (!CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        Folder().c_str(), &si, &pi)) {
        std::fprintf(stderr, "could not start %s\n", exe.c_str());
        return Figures();
    }
    if (WaitForSingleObject(pi.hProcess, timeoutMs) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "%s %s took longer than %u s: ended\n", exeName.c_str(), szTag,
                     timeoutMs / 1000);
        TerminateProcess(pi.hProcess, 1);
        // Waits up to five seconds for the ended child before its handles are closed and its file
        // is read.
        WaitForSingleObject(pi.hProcess, 5000);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    Figures figures = ReadFigures(results);
    DeleteFileA(results.c_str());
    return figures;
}

}  // namespace bench
