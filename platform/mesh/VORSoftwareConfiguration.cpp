/*
 * Creates the configuration object on the heap, answering null when memory runs out.
 */
#include "VORSoftwareConfiguration.h"

#include <new>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORSoftwareConfiguration, Implementation, VORBaseUnknown)

VORSoftwareConfiguration* VORSoftwareConfiguration::Create() { return new (std::nothrow) VORSoftwareConfiguration; }
