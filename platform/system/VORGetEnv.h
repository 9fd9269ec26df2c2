// Environment variables: a variable is defined when VORGetEnv answers non-null.
#pragma once
#include "VORBaseUnknown.h"

VOR_EXPORT const char* VORGetEnv(const char* iName);
