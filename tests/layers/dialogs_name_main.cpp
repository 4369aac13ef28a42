// Dialogs know the window that holds the template only as a TemplateHost: this must not compile.
#include "dialog/DialogBase.h"
#include "main/TfmMain.h"
