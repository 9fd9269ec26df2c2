// The grid section of the example: a layout view gets its grid from a working support through its grid owner,
// shows it, and a window follows the view's grid; the grid answers the support's plane and whether it is usable.
#include <cstdio>

#include "DemoSections.h"
#include "VORHostDocument.h"
#include "VORHostGridDisplay.h"
#include "VORHostGridView.h"
#include "VORHostGridWindow.h"
#include "VORIMelBansenOwner.h"
#include "VORHostWorkingSupport.h"
#include "VORIMelBansenPriv.h"
#include "VORMelBansenToolbox.h"
#include "VORTrace.h"

namespace {
void PrintPlane(const char* iLabel, const VORMathPlane& iPlane) {
  const VORMathPoint& o = iPlane.GetOrigin();
  const VORMathVector& u = iPlane.GetFirstDirection();
  const VORMathVector& v = iPlane.GetSecondDirection();
  std::printf("  %s: origin (%g, %g, %g) directions (%g, %g, %g) (%g, %g, %g)\n", iLabel, o.GetX(), o.GetY(),
              o.GetZ(), u.GetX(), u.GetY(), u.GetZ(), v.GetX(), v.GetY(), v.GetZ());
}
}  // namespace

void PrintGridSection() {
  std::printf("== Grid display ==\n");
  VORHostDocument document("GridDemo");
  VORBaseUnknown_var view = VORHostGridView::CreateView(document.Container());
  VORIMelBansenOwnerPriv_var owner(view);
  // A view without the owner interface has nothing to show, so the section ends before a support
  // or a window is made.
  if (!owner) {
    std::printf("  the view owns no grid\n");
    return;
  }
  // A grid on the plane z = 5 with the x and y axes as its directions.
  VORBaseUnknown_var support = VORHostWorkingSupport::Create(
      document.Container(), VORHostWorkingSupport::CartesianGrid(VORMathPoint(0, 0, 5), VORMathVector(1, 0, 0),
                                                                 VORMathVector(0, 1, 0)));
  VORIMelBansenOwner_var gridOwner(view);
  VORVar<VORHostGridWindow> window = VORHostGridWindow::Create();
  window->active = view;
  std::printf("  window follows the view: %s\n", VORResultText(window->AddBansen(view)));
  // One after the other: the working support first, then the shown flag.
  HRESULT wosSet = gridOwner->SetWOS(support);
  HRESULT shownSet = gridOwner->SetBansenShowMode(true);
  // The results are kept in variables because C++ leaves the order of evaluating function
  // arguments open; with both calls written inside printf, the grid could be shown before it had
  // its support.
  std::printf("  working support set: %s, grid shown: %s\n", VORResultText(wosSet), VORResultText(shownSet));
  // Asked for only after the support and the shown flag are set; if the owner still has no grid by
  // then, the section stops here.
  VORIMelBansenPriv_var grid(owner->GetBansen());
  if (!grid) {
    std::printf("  no grid was created\n");
    return;
  }
  VORMathPlane plane;
  // The code is printed with the other answers, and the plane is printed whatever it says; after a
  // failure the values may be just those of a default plane.
  HRESULT rc = grid->GetWOSPlane(plane);
  std::printf("  grid stored: %s, shown: %s, usable grid: %s, plane: %s\n", owner->GetBansen() ? "yes" : "no",
              grid->IsShown() ? "yes" : "no", grid->TestWOSGridType() ? "yes" : "no", VORResultText(rc));
  PrintPlane("working-support plane", plane);
  VORMathPlane turned;
  // The first direction is +y and the second -x, a quarter turn about z that leaves the normal at
  // +z. This plane is parallel to the support's but lies 5 below it, so the question covers the
  // offset as well as the turn.
  turned.Set(VORMathPoint(0, 0, 0), VORMathVector(0, 1, 0), VORMathVector(-1, 0, 0));
  std::printf("  compatible with a view plane turned by a quarter: %s\n",
              VORMelBansenToolbox::CheckPlanesCompatibility(turned, plane) ? "yes" : "no");
  std::printf("  the window was asked:");
  // Lists the calls the window has recorded up to this point, in the order it stored them.
  for (const std::string& call : window->calls) std::printf(" %s;", call.c_str());
  std::printf("\n");
  // Comes after the listing, so whatever the window records while letting go of the view does not
  // appear in it.
  window->RemoveBansen(view);
  std::printf("  asked of the drawing module:");
  // The display is looked up from the grid and may be absent; the heading and the line end are
  // printed either way.
  if (VORHostGridDisplay* display = VORHostGridDisplay::Of(grid))
    for (const std::string& call : display->calls) std::printf(" %s;", call.c_str());
  std::printf("\n");
}
