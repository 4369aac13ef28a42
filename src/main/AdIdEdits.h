#pragma once
#include <string>

class TemplateHost;

// The code page's edits of the ad unit's IDs, in this order.
enum AdIdField { AD_ID_PUBLISHER = 0, AD_ID_CHANNEL = 1, AD_ID_AD_UNIT = 2, AD_ID_FIELD_COUNT = 3 };

// What the ID edits need of the page that shows them: the main window in the program, a
// fake in tests.
class AdIdEditsView {
public:
    virtual std::string GetIdText(AdIdField field) = 0;
    virtual void SetIdText(AdIdField field, const char *szText) = 0;
    // An ID of the template changed: the code on the page follows.
    virtual void OnIdTakenOver() = 0;

protected:
    ~AdIdEditsView() = default;
};

// The publisher, channel and ad unit ID edits and their checks. What the user types stays in the
// edit until it is taken over: when the focus leaves the edit for another control, and
// before anything that saves, closes or takes a step back. An ID that fails its rule is
// refused with a message and the template keeps its own; one that passes is an edit of the
// template, a step that can be undone.
class AdIdEdits {
public:
    AdIdEdits(TemplateHost *pHost, AdIdEditsView *pView) : m_pHost(pHost), m_pView(pView) {}

    // The edits show the template's IDs.
    void Show();
    // Each edit whose text passes its rule and differs from the template's ID is taken
    // over; a refused one is left in its edit without a message.
    void TakeOverValid();
    // The focus left the edit of field for another control of the window.
    void OnExit(AdIdField field);
    // Takes over what was typed into the edits and not yet checked, refusing with a
    // message what fails its rule.
    void CommitPending();

private:
    // Checks one edit and takes its text over when it passes; false after a refusal.
    bool TakeOver(AdIdField field, bool bReportRefusal);

    TemplateHost *m_pHost;
    AdIdEditsView *m_pView;
    // The checks never run inside one another: a refusal's message box lets messages in.
    bool m_bChecking = false;
};
