// Only the main window keeps the recent templates: a dialog naming them must not compile.
#include "dialog/DialogBase.h"
#include "RecentFiles.h"
