// The typed bag reps: each a tag of its own over its platform base, made only through CreateRep.
#include <gtest/gtest.h>

#include <functional>

#include "FramingTestSupport.h"
#include "VOR3DBoundingBoxRender.h"
#include "VORNuvAnnotatedProductBagRep.h"
#include "VORNuvAnnotationSetBagRep.h"
#include "VORNuvAnnotationSetLikeBagRep.h"
#include "VORNuvCaptureBagRep.h"
#include "VORNuvLayoutBagRep.h"
#include "VORNuvMBDBagRep.h"
#include "VORNuvSheetBagRep.h"
#include "VORNuvSupplementalGeometryBagRep.h"
#include "VORNuvSupportPlaneBagRep.h"

namespace {
// Checks a family of bag classes through one table: Make gives their factories a common signature,
// and the first test runs the same type questions over each row. The rows fall into two families,
// told apart by their root class, and the test derives from that root which platform bases a rep
// must and must not have. The second test then puts a bag of each family into one graph and
// renders it, to show that the tags keep the behaviour of their bases.
template <class T>
VOR3DBagRep* Make() {
  return T::CreateRep();
}
// One class under test. A new bag class is covered by adding a row to the table below.
struct Case {
  const char* name;
  std::function<VOR3DBagRep*()> create;
  // The direct base, compared exactly with the metaclass's base name.
  const char* base;
  // The top class of the row's family, which decides the expected platform bases; for the two top
  // classes it is their own name.
  const char* root;
  VORBaseUnknown* (*createItself)();
};
const Case kCases[] = {
    {"VORNuv3DBagRep", Make<VORNuv3DBagRep>, "VOR3DFilterBagRepWithToleranceScale", "VORNuv3DBagRep", &VORNuv3DBagRep::CreateItself},
    {"VORNuvAnnotatedProductBagRep", Make<VORNuvAnnotatedProductBagRep>, "VORNuv3DBagRep", "VORNuv3DBagRep",
     &VORNuvAnnotatedProductBagRep::CreateItself},
    {"VORNuvSupportPlaneBagRep", Make<VORNuvSupportPlaneBagRep>, "VORNuv3DBagRep", "VORNuv3DBagRep",
     &VORNuvSupportPlaneBagRep::CreateItself},
    {"VORNuv3DPLMBagRep", Make<VORNuv3DPLMBagRep>, "VOR3DFinalPLMBagRep", "VORNuv3DPLMBagRep", &VORNuv3DPLMBagRep::CreateItself},
    {"VORNuvAnnotationSetBagRep", Make<VORNuvAnnotationSetBagRep>, "VORNuv3DPLMBagRep", "VORNuv3DPLMBagRep",
     &VORNuvAnnotationSetBagRep::CreateItself},
    {"VORNuvAnnotationSetLikeBagRep", Make<VORNuvAnnotationSetLikeBagRep>, "VORNuv3DPLMBagRep", "VORNuv3DPLMBagRep",
     &VORNuvAnnotationSetLikeBagRep::CreateItself},
    {"VORNuvCaptureBagRep", Make<VORNuvCaptureBagRep>, "VORNuv3DPLMBagRep", "VORNuv3DPLMBagRep", &VORNuvCaptureBagRep::CreateItself},
    {"VORNuvLayoutBagRep", Make<VORNuvLayoutBagRep>, "VORNuv3DPLMBagRep", "VORNuv3DPLMBagRep", &VORNuvLayoutBagRep::CreateItself},
    {"VORNuvMBDBagRep", Make<VORNuvMBDBagRep>, "VORNuv3DPLMBagRep", "VORNuv3DPLMBagRep", &VORNuvMBDBagRep::CreateItself},
    {"VORNuvSheetBagRep", Make<VORNuvSheetBagRep>, "VORNuv3DPLMBagRep", "VORNuv3DPLMBagRep", &VORNuvSheetBagRep::CreateItself},
    {"VORNuvSupplementalGeometryBagRep", Make<VORNuvSupplementalGeometryBagRep>, "VORNuv3DPLMBagRep", "VORNuv3DPLMBagRep",
     &VORNuvSupplementalGeometryBagRep::CreateItself},
};
}  // namespace

TEST(TypedBagReps, EachIsATagOfItsOwnOverItsBase) {
  for (const Case& c : kCases) {
    // The rep is taken into a pointer at once, so it is released even when a later check ends the
    // test.
    VORRepPtr<VOR3DBagRep> rep(c.create());
    ASSERT_TRUE(rep) << c.name;
    EXPECT_STREQ(c.name, rep->IsA());
    EXPECT_TRUE(rep->IsAKindOf(c.base)) << c.name;
    EXPECT_TRUE(rep->IsAKindOf(c.root)) << c.name;
    const bool plm = std::string(c.root) == "VORNuv3DPLMBagRep";
    // The families exclude each other: a PLM bag is a final PLM bag and no filter bag, and the
    // others are the reverse.
    EXPECT_EQ(plm, rep->IsAKindOf("VOR3DFinalPLMBagRep") != 0) << c.name;
    EXPECT_EQ(!plm, rep->IsAKindOf("VORNuv3DBagRep") != 0) << c.name;
    EXPECT_EQ(!plm, rep->IsAKindOf("VOR3DFilterBagRep") != 0) << c.name;
    const VORMetaClass* meta = rep->GetMetaObject();
    EXPECT_EQ(Implementation, meta->Kind()) << c.name;
    // IsAKindOf accepts any ancestor, so this check is what catches a class inserted between a bag
    // and its base.
    EXPECT_STREQ(c.base, meta->Base()->Name()) << c.name;
    EXPECT_STREQ("Mel3DInfrastructure", meta->Framework()) << c.name;
    EXPECT_EQ(nullptr, c.createItself()) << c.name;
  }
  EXPECT_EQ(VORNuvSheetBagRep::MetaObject()->Id(), VORNuvSheetBagRep::ClassId());
  EXPECT_STREQ("VORNuvSheetBagRep", VORNuvSheetBagRep::ClassName());
}

TEST(TypedBagReps, BehaveInTheSceneGraphAsTheirBase) {
  VORRepPtr<VORNuvSupportPlaneBagRep> plane(VORNuvSupportPlaneBagRep::CreateRep());
  VORRepPtr<VORNuvSheetBagRep> sheet(VORNuvSheetBagRep::CreateRep());
  VORRepPtr<VOR3DPointsRep> part(VOR3DPointsRep::CreateRep({{0, 0, 0}, {2, 1, 0}}));
  VORRepPtr<FramingHalfSpaceFilter> filter(new FramingHalfSpaceFilter(1));
  // The filter sits on the inner bag, since the sheet is of the PLM family and is no filter bag.
  EXPECT_EQ(S_OK, plane->AddFilter(filter.get()));
  plane->AddChild(part.get());
  sheet->AddChild(plane.get());
  EXPECT_EQ(1, plane->GetParentCount());
  VORSupport support(100, 100, nullptr);
  VOR3DBoundingBoxRender render(support, VORMathTransformation(), 0, false);
  render.SetFiltersApply(1);
  void* data = nullptr;
  render.DrawRepresentation(*sheet, 1, data);
  VORMathPointf lo, hi;
  ASSERT_EQ(1, render.GetBoundingBox(lo, hi));
  // The bound of 1 drops the point (2, 1, 0), leaving the origin as both corners; unfiltered, hi
  // would be (2, 1, 0).
  EXPECT_EQ(VORMathPointf(0, 0, 0), hi) << "the support plane's filter applies";
  // A copy takes over the child and answers the type name of the sheet class itself.
  VORNuvSheetBagRep copy(*sheet);
  EXPECT_EQ(1, copy.GetChildCount());
  EXPECT_STREQ("VORNuvSheetBagRep", copy.IsA());
}
