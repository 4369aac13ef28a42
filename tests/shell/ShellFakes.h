#pragma once
#include <gtest/gtest.h>

#include "FakePrompts.h"

// The shell's tests run every dialog with the kit's stand-ins for the message box, the
// file dialogs and the shell (g_prompts); each test starts with an empty record.
namespace shellfakes {

class Installed : public ::testing::Test {
private:
    testsupport::FakePromptScope m_prompts;
};

}  // namespace shellfakes
