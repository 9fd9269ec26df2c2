/*
 * Creates domains on the heap, answering null when memory runs out.
 */
#include "VORDomain.h"

#include <new>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORDomain, Implementation, VORBaseUnknown)

VORDomain* VORDomain::Create(int iDimension) { return new (std::nothrow) VORDomain(iDimension); }
