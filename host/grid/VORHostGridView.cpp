/*
 * Answers a grid's questions about the view that owns it, mostly from public fields that may be
 * changed between calls. For clipping, and for the plane when no other object is set, the view
 * answers itself. CreateView makes the feature, and Of leads from it to this extension, where
 * those fields can be reached.
 */
#include "VORHostGridView.h"

#include "VORHostGridTypes.h"
#include "VORHostViewPositioning.h"
#include "VOROsmSUHandler.h"

VOR_IMPLEMENT_CLASS(VORHostGridView, DataExtension, VORIMelBansenOwnerPriv, "GridViewPlx")
VOR_REGISTER_BOA(0372, VORIMelBansenOwnerPriv, VORHostGridView)

VORHostGridView::VORHostGridView() : viewPositioning(VORHostViewPositioning::Create()) {}
VORHostGridView::~VORHostGridView() = default;

bool VORHostGridView::IsWoSValid(const VORBaseUnknown_var& iWOS) {
  // With simpleCheck set, the adapter's test decides alone and wosValid is ignored. Otherwise both
  // wosValid and a non-null iWOS are needed, so a null iWOS gives false even when wosValid is
  // true.
  return simpleCheck ? IsWoSSimpleValid(iWOS) : wosValid && iWOS;
}

// The view answers its own clipping and position plane through the host's other extensions.
VORBaseUnknown_var VORHostGridView::GetClipping() { return VORBaseUnknown_var(this); }
VORBaseUnknown_var VORHostGridView::GetViewPositioning() { return viewPositioning; }
VORBaseUnknown_var VORHostGridView::GetViewPlaneObject() {
  return viewPlaneObject ? viewPlaneObject : VORBaseUnknown_var(this);
}

VORBaseUnknown_var VORHostGridView::GetOwnerSpecObject() {
  return ownsSpecObject ? VORBaseUnknown_var(this) : VORBaseUnknown_var();
}

VORBaseUnknown_var VORHostGridView::CreateView(VORIContainer* iContainer, const char* iName) {
  // The type has to be defined before the handler can instantiate it by type and catalog name.
  if (FAILED(VORHostGridTypes::Define())) return nullptr;
  VORBaseUnknown_var view;
  VOROsmSUHandler(VORHostGridTypes::kGridViewType, "", VORHostGridTypes::kCatalog)
      .Instanciate(view, iContainer, VORUnicodeString(iName ? iName : "GridView"));
  return view;
}

VORHostGridView* VORHostGridView::Of(const VORBaseUnknown_var& iView) {
  VORIMelBansenOwnerPriv_var owner(iView);
  if (!owner || !owner->IsAKindOf("VORHostGridView")) return nullptr;
  return static_cast<VORHostGridView*>(owner._raw());
}
