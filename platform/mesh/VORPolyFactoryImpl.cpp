/*
 * Hands out VORPolyMeshImpl objects through the VORIPolyMesh interface, ignoring the option.
 */
#include "VORPolyFactoryImpl.h"

#include <new>

#include "VORPolyMeshImpl.h"

VORIPolyMesh* VORPolyFactoryImpl::CreateEmptyPolyMesh(int) { return new (std::nothrow) VORPolyMeshImpl; }
