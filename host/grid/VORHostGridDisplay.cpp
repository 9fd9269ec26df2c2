/*
 * Records each display request as a short text and replies with one preset result, so the requests
 * made for a grid can be read back in order. The overrides share the call list and the answer;
 * nothing is drawn. A caller gets from a grid to this object through Of.
 */
#include "VORHostGridDisplay.h"

VOR_IMPLEMENT_CLASS(VORHostGridDisplay, DataExtension, VORIMelBansenVisuPriv, "BansenPlx", "BansenExternalWOS")
VOR_REGISTER_BOA(0371, VORIMelBansenVisuPriv, VORHostGridDisplay)

VORHostGridDisplay::VORHostGridDisplay() = default;
VORHostGridDisplay::~VORHostGridDisplay() = default;

HRESULT VORHostGridDisplay::InitDisplay(const VORIMelBansenDisplayEditor_var& iEditor) {
  calls.push_back(iEditor ? "init editor" : "init none");
  return answer;
}

HRESULT VORHostGridDisplay::Display() {
  calls.push_back("display");
  return answer;
}

HRESULT VORHostGridDisplay::Hide() {
  calls.push_back("hide");
  return answer;
}

HRESULT VORHostGridDisplay::Refresh() {
  calls.push_back("refresh");
  return answer;
}

VORHostGridDisplay* VORHostGridDisplay::Of(const VORBaseUnknown_var& iGrid) {
  VORIMelBansenVisuPriv_var display(iGrid);
  // Another class may answer the same interface, and static_cast checks nothing, so the class is
  // tested before the cast.
  if (!display || !display->IsAKindOf("VORHostGridDisplay")) return nullptr;
  return static_cast<VORHostGridDisplay*>(display._raw());
}
