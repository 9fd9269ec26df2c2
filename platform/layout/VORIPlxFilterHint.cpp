// Identifier of the hint that comes with a batch of filter objects.
#include "VORIPlxFilterHint.h"

VOR_IMPLEMENT_INTERFACE(VORIPlxFilterHint, VORBaseUnknown, "3C7E5B40-21A0-4F1E-8B30-00504C584680")
