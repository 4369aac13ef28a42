// The canvases open no dialog: this must not compile.
#include "canvas/HitTest.h"
#include "dialog/DialogBase.h"
