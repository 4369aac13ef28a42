// The program shares only imagelib/PictraExports.h with the image library: this must not compile.
#include "PictraUtil.h"
#include "imagelib/FCObjImage.h"
