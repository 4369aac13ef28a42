#pragma once
#include <windows.h>

struct AppSettings;
class AdSenseTemplate;
class ChangeRecorder;
class RecoveryKeeper;

// What the file commands need of the window that holds the template: the main window in
// the program, a small fake in tests.
class FileCommandsHost {
public:
    virtual AdSenseTemplate *GetTemplate() = 0;
    // The owner of every question, message and file dialog.
    virtual HWND GetOwnerWindow() = 0;
    virtual void RefreshViews() = 0;
    virtual void FillObjectList() = 0;
    // The template's ad colours on the preview page.
    virtual void ShowAdColors() = 0;
    // What was typed into the ID edits and not yet checked is taken over (or refused).
    virtual void CommitPendingIds() = 0;
    // An open or a save of szPath: the recent list and the shell hear of it.
    virtual void NoteRecentFile(const char *szPath) = 0;
    // Where a long open or save shows its progress; null for none.
    virtual HWND GetStatusBar() const = 0;

protected:
    ~FileCommandsHost() = default;
};

// New, Open, Save, Save As and the question before a modified template is replaced or the
// program ends. The one template is replaced in place; its undo history starts again and
// its recovery copy goes whenever the file and the template agree.
class FileCommands {
public:
    // What would replace a modified template: the question names it.
    enum class SaveBefore { Exit, NewTemplate, OpenTemplate };

    FileCommands(FileCommandsHost *pHost, ChangeRecorder *pChanges, RecoveryKeeper *pRecovery,
                 const AppSettings *pSettings)
        : m_pHost(pHost), m_pChanges(pChanges), m_pRecovery(pRecovery), m_pSettings(pSettings)
    {
    }

    // Saves a modified template when the user wants to; false when the command that asked
    // must not go on (Cancel, or a save that was cancelled or failed).
    bool QuerySaveChanges(SaveBefore before);

    void NewTemplate();
    bool OpenTemplate(const char *szPath);
    // The open dialog, after the question; true when a template was opened.
    bool OpenChosen();
    // True when the template was written (or had nothing to write under a name).
    bool SaveTemplate();
    bool SaveTemplateAs();
    // szPath null or empty: the template's own file.
    bool WriteTemplate(const char *szPath);

private:
    FileCommandsHost *m_pHost;
    ChangeRecorder *m_pChanges;
    RecoveryKeeper *m_pRecovery;
    const AppSettings *m_pSettings;
};
