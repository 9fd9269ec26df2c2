/*
 * Answers S_OK without looking at the object, so the walk goes on.
 */
#include "VORVisitorAdapter.h"

VOR_IMPLEMENT_CLASS(VORVisitorAdapter, Implementation, VORIVisitor, "VORNull")

HRESULT VORVisitorAdapter::Visit(VORBaseUnknown*, VORBaseUnknown*, void*) { return S_OK; }
