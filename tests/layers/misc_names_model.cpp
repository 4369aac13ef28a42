// misc knows nothing of the model: this must not compile.
#include "misc/CxList.h"
#include "AdTemplate/AdObj.h"
