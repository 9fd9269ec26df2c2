/*
 * Logs the grid switches and take-overs asked of a window and lists the views it shows. Views are
 * held by weak references, which become handles only while a question is answered.
 */
#include "VORHostGridWindow.h"

#include "VORIMelBansenOwnerObserver.h"
#include "VORISpecObject.h"

VOR_IMPLEMENT_CLASS(VORHostGridWindow, Implementation, VORIMelGridManager)
VOR_REGISTER_TIE(0373, VORIMelBansenOwnerObserver, VORHostGridWindow)

VORHostGridWindow::VORHostGridWindow() = default;
VORHostGridWindow::~VORHostGridWindow() = default;

VORVar<VORHostGridWindow> VORHostGridWindow::Create() {
  VORVar<VORHostGridWindow> window;
  // Attach takes over the reference the new object starts with instead of adding one.
  window.Attach(new VORHostGridWindow);
  return window;
}

void VORHostGridWindow::UseWindowGrid(int iUse) { calls.push_back("window " + std::to_string(iUse)); }
void VORHostGridWindow::UseBansenGrid(int iUse) { calls.push_back("view grid " + std::to_string(iUse)); }

void VORHostGridWindow::GetBansenOwners(VORListValVORBaseUnknown_var& oOwners) {
  // The list is emptied first so that entries from an earlier use do not mix with the shown views.
  oOwners.RemoveAll();
  for (const VORBaseUnknown_WR& owner : shown) oOwners.Append(owner.Get());
}

void VORHostGridWindow::ApplyBansenGrid(const VORIMelBansenOwner_var& iOwner) {
  VORISpecObject_var view(iOwner);
  // A view named "Front" is logged as "apply Front"; an owner without VORISpecObject, or a null
  // one, as "apply ?".
  calls.push_back("apply " + (view ? std::string(view->GetName().ConvertToChar()) : std::string("?")));
}
