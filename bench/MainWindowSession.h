#pragma once
#include <windows.h>

#include "main/TfmMain.h"

class AdObj;

namespace bench {

// The real main window as the program starts it, for measurements made through the
// messages a user causes: shown maximised and painted, with a new template. Every message
// box and common dialog is answered at once and counted, so that a measurement never waits
// for a person; a count above zero means some step did not do what it was meant to.
class MainWindowSession {
public:
    MainWindowSession();
    ~MainWindowSession();
    MainWindowSession(const MainWindowSession &) = delete;
    MainWindowSession &operator=(const MainWindowSession &) = delete;

    // False without a display.
    bool Create();
    TfmMain &Form() { return m_form; }
    HWND Main() const { return m_form.GetHandle(); }
    HWND Canvas() const;

    // What the message loop does between two of the user's messages: handles what is
    // queued and paints every window that waits for it. Mouse messages in the queue are
    // dropped: the benchmark sends its own, and the still pointer's would click anywhere.
    void Settle();
    // Scrolls the editing canvas to the template's top-left corner, as with the scroll
    // bars' thumbs.
    void ScrollHome();
    // The middle of the part of the object the canvas shows, in the canvas's client
    // coordinates; false when none of it is in view.
    bool VisiblePointOf(const AdObj *pObj, POINT *pptClient) const;
    // Scrolls home and clicks the template's first picture, as a user makes it current.
    // Null when no picture is there or the click did not make it current; else the picture
    // and, in pptClient, the point on the canvas where it was clicked.
    AdObj *ClickFirstPicture(POINT *pptClient);

    static int PromptsAnswered();

private:
    TfmMain m_form;
};

}  // namespace bench
