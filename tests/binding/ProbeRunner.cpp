#include "ProbeRunner.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <sstream>

using namespace testsupport;

std::string FixturePath(const char *fileName)
{
    return ExeFolder() + "binding_fixtures\\" + fileName;
}

static std::string WorkingFolder(const std::string &folder)
{
    // The probe's current directory is a subfolder kept apart from its program folder, so a
    // library placed only here is in a different folder from one placed beside the probe.
    return folder + "cwd\\";
}

std::string PrepareProbeFolder(const ProbeSetup &setup)
{
    std::string folder = MakeScratchFolder(setup.caseName);
    // ADD_FAILURE does not stop the test, so the folder is still returned and the later RunProbe
    // reports that the probe could not start.
    if (!CopyFileA(FixturePath("binding_probe.exe").c_str(), (folder + "binding_probe.exe").c_str(),
                   FALSE))
        ADD_FAILURE() << "copying the probe into " << folder << " failed, error " << GetLastError();
    CreateDirectoryA((folder + "Temp").c_str(), nullptr);
    CreateDirectoryA(WorkingFolder(folder).c_str(), nullptr);

    std::string libraryFolder = setup.libraryInWorkingFolderOnly ? WorkingFolder(folder) : folder;
    std::string library = libraryFolder + "Pictra.dll";
    if (setup.libraryFile) {
        std::string source = setup.libraryFile;
        // A name with no backslash counts as a fixture name, so "x.dll" becomes ExeFolder() +
        // "binding_fixtures\x.dll". A name with a backslash is taken as a full path.
        if (source.find('\\') == std::string::npos)
            source = FixturePath(setup.libraryFile);
        CopyFileA(source.c_str(), library.c_str(), FALSE);
    } else if (setup.libraryBytes) {
        WriteFileBytes(library, setup.libraryBytes);
    }
    return folder;
}

ProbeRun RunProbe(const std::string &folder, const std::string &picture,
                  const std::vector<std::string> &extensions)
{
    ProbeRun run;
    run.folder = folder;
    std::string command = "\"" + folder + "binding_probe.exe\" \"" + picture + "\"";
    for (const std::string &ext : extensions)
        command += " \"" + ext + "\"";

    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    // A start refused once is tried again after a pause: a start that fails under a loaded
    // parallel run says nothing about the binding. Every other failure is reported with why.
    bool started = false;
    for (int attempt = 0; attempt < 2 && !started; ++attempt) {
        if (attempt > 0)
            Sleep(250);
        // CreateProcessA takes a writable command line, so every attempt gets its own
        // null-terminated copy.
        std::vector<char> line(command.begin(), command.end());
        line.push_back('\0');
        started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 WorkingFolder(folder).c_str(), &si, &pi);
        if (!started)
            run.failure +=
                "the probe did not start, error " + std::to_string(GetLastError()) + "; ";
    }
    if (!started)
        return run;
    DWORD waited = WaitForSingleObject(pi.hProcess, 30000);
    // Starting from 1 means a failed GetExitCodeProcess counts as a failure. After a timeout the
    // call reports the still-running code, which is nonzero, so the timeout message is chosen.
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (code != 0) {
        run.failure = waited == WAIT_TIMEOUT ? std::string("the probe did not end in 30 s")
                                             : "the probe ended with code " + std::to_string(code);
        return run;
    }

    std::istringstream report(ReadFileBytes(folder + "probe.txt"));
    std::string entry;
    while (std::getline(report, entry)) {
        // Only the first '=' splits a line, so "name=a=b" gives key "name" and value "a=b". Lines
        // without '=' are skipped.
        size_t eq = entry.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = entry.substr(0, eq), value = entry.substr(eq + 1);
        run.values[key] = value;
        if (key == "name")
            run.names.push_back(value);
    }
    // A report with no key=value line at all counts the same as a missing probe.txt.
    run.ok = !run.values.empty();
    if (!run.ok)
        run.failure = "the probe wrote no report";
    return run;
}
