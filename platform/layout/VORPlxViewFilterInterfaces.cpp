// Identifiers of the layout application's interfaces around a view's filter and a layout's filter list.
#include "VORIFiltersObserver.h"
#include "VORIPlxViewVisuFilter.h"
#include "VORIPlxViewVisuFilterListener.h"
#include "VORIPlxVisuFilterFactory.h"

VOR_IMPLEMENT_INTERFACE(VORIPlxViewVisuFilter, VORBaseUnknown, "3C7E5B40-21A0-4F1E-8B30-00504C584620")
VOR_IMPLEMENT_INTERFACE(VORIPlxViewVisuFilterListener, VORBaseUnknown, "3C7E5B40-21A0-4F1E-8B30-00504C584621")
VOR_IMPLEMENT_INTERFACE(VORIPlxVisuFilterFactory, VORBaseUnknown, "3C7E5B40-21A0-4F1E-8B30-00504C584622")
VOR_IMPLEMENT_INTERFACE(VORIFiltersObserver, VORBaseUnknown, "3C7E5B40-21A0-4F1E-8B30-00504C584623")
