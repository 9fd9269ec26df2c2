// Identifiers of the layout application's grid-owner interfaces.
#include "VORIMelBansenOwner.h"
#include "VORIMelBansenOwnerObservable.h"
#include "VORIMelBansenOwnerObserver.h"
#include "VORIMelBansenOwnerPriv.h"
#include "VORIMelBansenPriv.h"
#include "VORIMelBansenProperties.h"

// Each line ties an interface to its identifier. The six identifiers differ only in their last two
// digits, 01 to 06, and must stay distinct, because interfaces are told apart by them; a new
// interface needs a value not yet used here.
VOR_IMPLEMENT_INTERFACE(VORIMelBansenPriv, VORBaseUnknown, "3C7E5B40-21A0-4F1E-8B30-00504C584B01")
VOR_IMPLEMENT_INTERFACE(VORIMelBansenOwnerPriv, VORBaseUnknown, "3C7E5B40-21A0-4F1E-8B30-00504C584B02")
VOR_IMPLEMENT_INTERFACE(VORIMelBansenOwner, VORBaseUnknown, "3C7E5B40-21A0-4F1E-8B30-00504C584B03")
VOR_IMPLEMENT_INTERFACE(VORIMelBansenOwnerObservable, VORBaseUnknown, "3C7E5B40-21A0-4F1E-8B30-00504C584B04")
VOR_IMPLEMENT_INTERFACE(VORIMelBansenOwnerObserver, VORBaseUnknown, "3C7E5B40-21A0-4F1E-8B30-00504C584B05")
VOR_IMPLEMENT_INTERFACE(VORIMelBansenProperties, VORBaseUnknown, "3C7E5B40-21A0-4F1E-8B30-00504C584B06")
