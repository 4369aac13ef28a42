/*
 * Replaces the program's message box, file, colour and font dialogs and its shell call with
 * functions that record each request in the global g_prompts and answer from the script the test
 * put there. FakePromptScope clears that record, installs the fakes, and puts back the previous
 * functions when it ends.
 */
#include "FakePrompts.h"

#include <string.h>

testsupport::PromptFake g_prompts;

namespace testsupport {

namespace {

std::string Text(const char *sz)
{
    // A null text is recorded as an empty one.
    return sz ? sz : "";
}

// It walks the double-zero list one string at a time: "Pictures\0*.png\0\0" becomes
// "Pictures|*.png". A null filter gives "".
std::string FilterText(const char *szFilter)
{
    std::string text;
    for (const char *p = szFilter; p && *p; p += strlen(p) + 1)
        text += (text.empty() ? "" : "|") + std::string(p);
    return text;
}

int WINAPI FakeMessageBox(HWND hOwner, LPCSTR szText, LPCSTR szCaption, UINT uType)
{
    g_prompts.messages.push_back({hOwner, Text(szText), Text(szCaption), uType});
    // The hook runs after the message is recorded, so it can already see it.
    if (g_prompts.duringMessage)
        g_prompts.duringMessage();
    if (g_prompts.answers.empty())
        return g_prompts.defaultAnswer;
    const int nAnswer = g_prompts.answers.front();
    g_prompts.answers.pop_front();
    return nAnswer;
}

BOOL AnswerFileDialog(LPOPENFILENAMEA pofn, std::vector<PromptFake::FileDialog> &record,
                      std::deque<std::string> &paths)
{
    // The request is recorded before any answer, so a cancelled dialog is recorded too.
    record.push_back({pofn->hwndOwner, Text(pofn->lpstrTitle), FilterText(pofn->lpstrFilter),
                      Text(pofn->lpstrInitialDir), Text(pofn->lpstrDefExt), Text(pofn->lpstrFile),
                      pofn->Flags, pofn->nMaxFile});
    if (paths.empty())
        return FALSE;
    CopyText(pofn->lpstrFile, pofn->nMaxFile, paths.front().c_str());
    paths.pop_front();
    return TRUE;
}

BOOL WINAPI FakeOpen(LPOPENFILENAMEA pofn)
{
    return AnswerFileDialog(pofn, g_prompts.openDialogs, g_prompts.openPaths);
}

BOOL WINAPI FakeSave(LPOPENFILENAMEA pofn)
{
    return AnswerFileDialog(pofn, g_prompts.saveDialogs, g_prompts.savePaths);
}

BOOL WINAPI FakeChooseColor(LPCHOOSECOLORA pcc)
{
    // The offered colour is recorded before the result is overwritten.
    g_prompts.colorDialogs.push_back({pcc->rgbResult, pcc->Flags});
    if (g_prompts.colorOk)
        pcc->rgbResult = g_prompts.colorChosen;
    return g_prompts.colorOk;
}

BOOL WINAPI FakeChooseFont(LPCHOOSEFONTA pcf)
{
    g_prompts.fontDialogs.push_back({*pcf->lpLogFont, pcf->rgbColors, pcf->Flags});
    if (!g_prompts.fontOk)
        return FALSE;
    *pcf->lpLogFont = g_prompts.fontChosen;
    pcf->rgbColors = g_prompts.fontColorChosen;
    return TRUE;
}

HINSTANCE WINAPI FakeShellExecute(HWND hOwner, LPCSTR szVerb, LPCSTR szFile, LPCSTR szParameters,
                                  LPCSTR szDirectory, INT nShow)
{
    g_prompts.shellCalls.push_back(
        {hOwner, Text(szVerb), Text(szFile), Text(szParameters), Text(szDirectory), nShow});
    // Above 32: the platform's answer for a started program.
    return reinterpret_cast<HINSTANCE>(42);
}

}  // namespace

std::vector<std::string> PromptFake::Texts() const
{
    std::vector<std::string> texts;
    for (const Message &m : messages)
        texts.push_back(m.text);
    return texts;
}

std::vector<std::string> PromptFake::ShellTargets() const
{
    std::vector<std::string> targets;
    for (const ShellCall &call : shellCalls)
        targets.push_back(call.file);
    return targets;
}

// Clearing first means each scope starts with an empty record and the default answers.
FakePromptScope::FakePromptScope()
{
    g_prompts.Clear();
    const prompts::Functions fake = {FakeMessageBox, FakeOpen, FakeSave, FakeChooseColor,
                                     FakeChooseFont};
    m_previousPrompts = prompts::Install(fake);
    m_previousShell = SetShellExecuteFunction(FakeShellExecute);
}

FakePromptScope::~FakePromptScope()
{
    prompts::Install(m_previousPrompts);
    SetShellExecuteFunction(m_previousShell);
}

}  // namespace testsupport
