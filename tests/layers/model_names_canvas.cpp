// The model draws on any HDC and knows no canvas: this must not compile.
#include "AdTemplate/AdObj.h"
#include "canvas/HitTest.h"
