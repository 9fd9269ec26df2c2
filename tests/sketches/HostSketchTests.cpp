// The sample host's "clip by sketch": a circle sketch gives a circle profile, chained lines a polygon profile.
#include "SketchTestSupport.h"
#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORIPlxClipping.h"

TEST(HostSketchTest, ViewsAreClippedByTheOutlineOfASketch) {
  VORHostSketchDocument sketches;
  VORHostDocument layout("Layout");
  VORBaseUnknown_var view;
  ASSERT_EQ(S_OK, VORHostClippingView::CreateView(layout.Container(), "View", view));
  VORIPlxClipping_var clipping(view);

  VORBaseUnknown_var circle = sketches.CreateSketch();
  VORSkmGeometryFactory::AddCircle(circle, 10, 20, 5);
  ASSERT_EQ(S_OK, VORHostSketchDocument::ClipViewBySketch(view, circle));
  VORMathPoint2D center;
  double radius = 0;
  ASSERT_EQ(S_OK, clipping->GetClipCircle(center, radius));
  ExpectPoint2D({10, 20}, center);
  EXPECT_EQ(5, radius);
  VORIPlxClipping::ClippingProfileMode mode = VORIPlxClipping::None;
  clipping->GetClipProfileMode(mode);
  EXPECT_EQ(VORIPlxClipping::Circle, mode);

  // A closed chain whose last end meets the first within the tolerance: each corner once.
  VORBaseUnknown_var square = sketches.CreateLineSketch({0, 0, 40, 0, 40, 30, 40, 0, 40, 30, 0, 30, 0, 30, 0, 0.0001});
  ASSERT_EQ(S_OK, VORHostSketchDocument::ClipViewBySketch(view, square));
  VORListValVORMathPoint2D polygon;
  ASSERT_EQ(S_OK, clipping->GetClipPolygon(polygon));
  EXPECT_EQ(4, polygon.Size());
  clipping->GetClipProfileMode(mode);
  EXPECT_EQ(VORIPlxClipping::Polygon, mode);

  VORLogCapture log;
  EXPECT_EQ(E_FAIL, VORHostSketchDocument::ClipViewBySketch(view, sketches.CreateLineSketch({0, 0, 1, 0})));
  EXPECT_EQ(E_FAIL, VORHostSketchDocument::ClipViewBySketch(circle, square)) << "not a view";
}
