/*
 * A notification carrying its sender and a render style number; Clone returns a new object with
 * the same two, or null when memory runs out.
 */
#include "VORCustomRenderStyleChanged.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORCustomRenderStyleChanged, Implementation, VORModify, "VORNull")

VORCustomRenderStyleChanged::VORCustomRenderStyleChanged(VORBaseUnknown* iSender, uint32_t iStyle)
    : VORModify(iSender, IID_VORBaseUnknown, 1), _style(iStyle) {}

VORCustomRenderStyleChanged::~VORCustomRenderStyleChanged() = default;

VORModelNotification* VORCustomRenderStyleChanged::Clone() const {
  return new (std::nothrow) VORCustomRenderStyleChanged(GetSender(), _style);
}
