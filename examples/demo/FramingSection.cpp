// The view framing section of the example: a view box filled from the drawing's drafting standard, its six
// projection planes and the views around the primary one; then a layout view whose frame mini box is printed
// before and after a part of its scene moves, with the notice its observer hears.
#include <cstdio>

#include "DemoSections.h"
#include "VORHostFramingDocument.h"
#include "VORIAlias.h"
#include "VORHostLayoutView.h"
#include "VORIMel2DBoxAutoObservable.h"
#include "VORMelViewBoxToolbox.h"
#include "VORTrace.h"

// Hears the 2D-box notices of the view for the example.
class DemoBoxObserver : public VORIMel2DBoxAutoObserver {
  VOR_DECLARE_CLASS(DemoBoxObserver)
 public:
  // The notice carries no box, only its sender, so a listener that needs the new extent has to ask
  // the view again, as PrintLayoutView does after the move.
  HRESULT On2DBoxAutoChanged(VORBaseUnknown* iSender) override {
    ++heard;
    std::printf("    the observer hears that the 2D box of %s may have changed\n", __VORMelAliasName(iSender));
    return S_OK;
  }
  // Counts every notice received; PrintLayoutView prints it once the observer has been taken off.
  int heard = 0;
};
VOR_IMPLEMENT_CLASS(DemoBoxObserver, Implementation, VORIMel2DBoxAutoObserver)

namespace {
void PrintPlane(const char* iLabel, const VORMathPlane& iPlane) {
  const VORMathPoint& o = iPlane.GetOrigin();
  const VORMathVector& u = iPlane.GetFirstDirection();
  const VORMathVector& v = iPlane.GetSecondDirection();
  const VORMathVector n = iPlane.GetNormal();
  // Adding 0.0 turns a negative zero into a plain zero, so a computed component prints as 0 and
  // not as -0.
  std::printf("    %-10s origin (%6.3g, %6.3g, %6.3g)  u (%6.3g, %6.3g, %6.3g)  v (%6.3g, %6.3g, %6.3g)  normal (%6.3g, %6.3g, %6.3g)\n",
              iLabel, o.x, o.y, o.z, u.x + 0.0, u.y + 0.0, u.z + 0.0, v.x, v.y, v.z, n.x + 0.0, n.y + 0.0, n.z + 0.0);
}

// Takes ownership of iBox and deletes it after printing, so a caller can pass a fresh result
// straight in and must not use it afterwards. Null is accepted and gives a line of its own.
void PrintBox(const char* iLabel, VOR2DBoundingBox* iBox) {
  if (!iBox) {
    std::printf("  %s: no frame mini box\n", iLabel);
    return;
  }
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  iBox->GetParameter(xmin, xmax, ymin, ymax);
  std::printf("  %s: x %g to %g, y %g to %g\n", iLabel, xmin, xmax, ymin, ymax);
  delete iBox;
}

void PrintViewBox(VORHostFramingDocument& iDocument) {
  VORIMelViewBox* raw = nullptr;
  if (FAILED(VORMelViewBoxToolbox::CreateOvoViewBoxParam(&raw))) return;
  VORIMelViewBox_var box;
  box.Attach(raw);
  HRESULT rc = box->SetViewBoxFromStandard(iDocument.Container());
  NuvViewType primary = NuvViewType1, top = NuvViewType1;
  box->GetViewBoxRefViews(primary, top);
  // The words "corner at the origin" are fixed text. They hold because PrintFramingSection passes
  // 0, 0, 0 as the origin, so changing those arguments means changing this line too.
  std::printf("  box from the standard: %s, primary view %d, top view %d, corner at the origin\n", VORResultText(rc),
              primary, top);
  std::printf("  the six projection planes:\n");
  // Counts through the view types as integers, which relies on the six enumerators having
  // consecutive values.
  for (int type = NuvViewType1; type <= NuvViewType6; ++type) {
    VORMathPlane plane;
    char label[16];
    std::snprintf(label, sizeof label, "view %d", type);
    if (SUCCEEDED(VORMelViewBoxToolbox::GetPlaneFromProjectionType(box, static_cast<NuvViewType>(type), plane)))
      PrintPlane(label, plane);
  }
  // Indexed by the numeric value of NuvViewSide, so the order of these names has to follow the
  // enumeration from 0 to 4.
  static const char* const kSides[] = {"top", "bottom", "left", "right", "isometric"};
  std::printf("  around the primary view:\n");
  for (int side = 0; side <= 4; ++side) {
    NuvViewType related = NuvViewType1;
    VORMathPlane plane;
    // Compares with S_OK instead of using FAILED, so a side answered with S_FALSE is skipped as
    // well.
    if (VORMelViewBoxToolbox::GetRelatedViewProp(box, primary, static_cast<VORNuvViewEnum::NuvViewSide>(side), related,
                                                 plane) != S_OK)
      continue;
    char label[32];
    std::snprintf(label, sizeof label, "%s %d", kSides[side], related);
    PrintPlane(label, plane);
  }
  // Changes the box itself, so it comes after the planes above, which describe the box with its
  // first primary view. Both reference views are read again because either may be different now.
  rc = VORMelViewBoxToolbox::SelectPrimaryView(box, VORNuvViewEnum::NuvViewSideLeft);
  box->GetViewBoxRefViews(primary, top);
  std::printf("  the left view made primary: %s, primary view %d, top view %d\n", VORResultText(rc), primary, top);
}

void PrintLayoutView(VORHostFramingDocument& iDocument) {
  VORHostLayoutView view(iDocument, "Front view");
  if (!view.IsValid()) {
    std::printf("  the layout view could not be made\n");
    return;
  }
  view.AddPart({{0, 0, 0}, {40, 25, 10}});
  // In model coordinates the two parts span x -5 to 40 and y 0 to 35. The move puts the second at
  // x 45 to 55, y 0 to 5, so together they then span x 0 to 55 and y 0 to 25.
  view.AddPart({{-5, 30, 0}, {5, 35, 5}});
  VORVar<DemoBoxObserver> observer;
  observer.Attach(new DemoBoxObserver);
  VORIMel2DBoxAutoObservable_var observable(view.View());
  // Registered after both parts are added, so the count covers the move and not the building of
  // the scene.
  if (observable) observable->Add2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var(observer));
  PrintBox("frame mini box of the view", view.GetFrameMiniBox());
  std::printf("  the second part moves by (50, -30, 0):\n");
  // Part indexes start at 0, so 1 is the part added second.
  view.MovePart(1, {50, -30, 0});
  PrintBox("frame mini box after the move", view.GetFrameMiniBox());
  // The observer is declared after the view and so is destroyed before it; taking it off here ends
  // the registration while both still exist.
  if (observable) observable->Remove2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var(observer));
  std::printf("  notices heard: %d\n", observer->heard);
}
}  // namespace

void PrintFramingSection() {
  std::printf("== View framing ==\n");
  VORHostFramingDocument document("Framing drawing");
  // Primary view 1 (PrimaryView 0), first direction +X, second +Y, origin at a corner, 100 x 60 x 40.
  document.SetViewBoxStandard("ViewsSet.ViewsBox.", 0, 0, 2, 1, 0, 0, 0, 100, 60, 40);
  PrintViewBox(document);
  PrintLayoutView(document);
}
