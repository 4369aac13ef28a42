// The model reaches pictures through its PictureLibrary, never the binding: this must not compile.
#include "AdTemplate/PictureLibrary.h"
#include "PictraUtil.h"
