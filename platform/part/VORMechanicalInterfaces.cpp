/*
 * Defines the identities of six mechanical modeler interfaces, each derived directly from
 * VORBaseUnknown.
 */
#include "VORClassMacros.h"
#include "VORIMf3DBehavior.h"
#include "VORIMmiMechanicalFeature.h"
#include "VORIInputDescription.h"
#include "VORIParentChildrenList.h"
#include "VORIMmiAbsorptionServices.h"
#include "VORIMmiRepresentedChildrenAccess.h"

// QueryInterface matches on these identifiers, so each must be unique and stay the same for all
// code that uses it. The six differ only in their last two digits, 10 to 15.
VOR_IMPLEMENT_INTERFACE(VORIMf3DBehavior, VORBaseUnknown, "A51C0E10-6F2B-4C31-9E7A-505254000010")
VOR_IMPLEMENT_INTERFACE(VORIMmiMechanicalFeature, VORBaseUnknown, "A51C0E10-6F2B-4C31-9E7A-505254000011")
VOR_IMPLEMENT_INTERFACE(VORIInputDescription, VORBaseUnknown, "A51C0E10-6F2B-4C31-9E7A-505254000012")
VOR_IMPLEMENT_INTERFACE(VORIParentChildrenList, VORBaseUnknown, "A51C0E10-6F2B-4C31-9E7A-505254000013")
VOR_IMPLEMENT_INTERFACE(VORIMmiAbsorptionServices, VORBaseUnknown, "A51C0E10-6F2B-4C31-9E7A-505254000014")
VOR_IMPLEMENT_INTERFACE(VORIMmiRepresentedChildrenAccess, VORBaseUnknown, "A51C0E10-6F2B-4C31-9E7A-505254000015")
