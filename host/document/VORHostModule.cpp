// The host's own registration table, for the host classes that extend its feature types.
#include "VORClassMacros.h"

VOR_DEFINE_MODULE()
