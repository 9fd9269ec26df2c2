/*
 * Looks up an environment variable, answering null for a null name.
 */
#include "VORGetEnv.h"

#include <cstdlib>

const char* VORGetEnv(const char* iName) { return iName ? std::getenv(iName) : nullptr; }
