/*
 * A derived filter that does not override Keeps passes all points.
 */
#include "VORVisFilter.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORVisFilter, Implementation, VORBaseUnknown)

VORVisFilter::~VORVisFilter() = default;

int VORVisFilter::Keeps(const VORMathPointf&) const { return 1; }
