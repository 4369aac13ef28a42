#pragma once
// The main window with frames to cut, copy, paste and order: shared by the tests of the
// commands on the current object.
#include "MainWindowFixture.h"

#include "AdTemplate/AdObjects.h"

class ObjectCommandsTest : public MainWindowTest {
public:
    HWND Canvas() const { return m_pForm->GetAdEdit()->GetHandle(); }
    // A frame, named as Insert names it, added on top and current.
    AdObj *AddFrame(const RECT &rc)
    {
        auto *pFrame = new AdFrame;
        pFrame->SetName(Tpl()->MakeName(OBJ_FRAME));
        pFrame->SetPos(&rc);
        EXPECT_TRUE(Tpl()->Add(pFrame));
        m_pForm->FillObjectList();
        m_pForm->RefreshViews();
        return pFrame;
    }
    // The template's objects, the ad unit included.
    int Count()
    {
        int n = 0;
        for (AdObj *p = Tpl()->GetFirst(); p; p = Tpl()->GetNext())
            ++n;
        return n;
    }
};
