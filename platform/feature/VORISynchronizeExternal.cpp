#include "VORISynchronizeExternal.h"

VOR_IMPLEMENT_INTERFACE(VORISynchronizeExternal, VORBaseUnknown, "1F6B9D24-7C3A-4E58-B2D1-0A9E4C7F3B16")
