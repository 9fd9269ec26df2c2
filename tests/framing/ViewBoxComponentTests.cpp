// The view box as a component: its setters and getters, the toolbox's checks of a component's fields, and the
// turn of the box that makes a neighbour the primary view.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "FramingTestSupport.h"
#include "VORFillDictionary.h"
#include "VORLogCapture.h"
#include "VORMelViewBoxImpl.h"
#include "VORMelViewBoxToolbox.h"

namespace {
// Drives the view box from two sides: through the real component made by the toolbox, and through
// a fake whose fields and failures the test chooses. Snapshots taken with Read and compared with
// Same show whether a refused call left the box alone. The fake is needed for states the real
// setters would refuse, and it records the order of writes. Log captures are opened after the
// set-up, so they hold what the calls under test assert. The turning tests compare the planes of
// the six orthographic views before and after the primary view changes.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// These casts let the tests loop over plain numbers and pass values outside the enumerations.
NuvViewType View(int iType) { return static_cast<NuvViewType>(iType); }
VORNuvViewEnum::NuvViewSide Side(int iSide) { return static_cast<VORNuvViewEnum::NuvViewSide>(iSide); }
VORMelViewBoxDefs::NuvViewBoxDim Dim(int iDim) { return static_cast<VORMelViewBoxDefs::NuvViewBoxDim>(iDim); }

VORIMelViewBox_var NewViewBox() {
  VORIMelViewBox* raw = nullptr;
  // EXPECT and not ASSERT, because ASSERT needs a function returning void; callers that depend on
  // the box check the handle themselves.
  EXPECT_EQ(S_OK, VORMelViewBoxToolbox::CreateOvoViewBoxParam(&raw));
  VORIMelViewBox_var box;
  // The toolbox answers through a raw out-pointer, which is handed over to the handle here.
  box.Attach(raw);
  return box;
}

// A snapshot of what the component answers through its getters; dims is indexed by the dimension's
// number.
struct Fields {
  double dims[3];
  VORMathPoint origin;
  NuvViewType primary, top;
  VORMelViewBoxDefs::NuvViewBoxAxisMode mode;
  VORMath3x3Matrix axis;
};

Fields Read(VORIMelViewBox* iBox) {
  // Value-initialized, so a dimension that a getter does not write reads as 0 and not as garbage.
  Fields f{};
  for (int i = 0; i < 3; ++i) iBox->GetViewBoxDim(Dim(i), f.dims[i]);
  iBox->GetViewBoxAxisPos(f.origin);
  iBox->GetViewBoxRefViews(f.primary, f.top);
  iBox->GetViewBoxMode(f.mode);
  iBox->GetViewBoxAxis(f.axis);
  return f;
}

// Exact comparison fits because stored values are read back, not computed. It also catches a NaN
// that slipped into a dimension, since NaN is unequal even to itself.
bool Same(const Fields& iA, const Fields& iB) {
  return iA.dims[0] == iB.dims[0] && iA.dims[1] == iB.dims[1] && iA.dims[2] == iB.dims[2] && iA.origin == iB.origin &&
         iA.primary == iB.primary && iA.top == iB.top && iA.mode == iB.mode && iA.axis == iB.axis;
}

// Three different dimensions make a mix-up of axes visible in the results. Origin and axis are not
// touched, so on a new box they stay at (0, 0, 0) and the identity.
void SetExample(VORIMelViewBox* iBox, VORMelViewBoxDefs::NuvViewBoxAxisMode iMode) {
  iBox->SetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDimFrontRear, 10);
  iBox->SetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDimRightLeft, 20);
  iBox->SetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDimTopBottom, 30);
  iBox->SetViewBoxRefViews(NuvViewType1, NuvViewType4);
  iBox->SetViewBoxMode(iMode);
}
}  // namespace

TEST(ViewBoxComponent, IsMadeByTheToolboxWithTheDefaultBoxAndNotByTheRuntime) {
  VORIMelViewBox_var box = NewViewBox();
  ASSERT_TRUE(box);
  Fields f = Read(box);
  EXPECT_EQ(VORMathPoint(0, 0, 0), f.origin);
  // As dimensions cannot be negative, a sum of 0 means that each one is 0.
  EXPECT_EQ(0.0, f.dims[0] + f.dims[1] + f.dims[2]);
  EXPECT_EQ(NuvViewType1, f.primary);
  EXPECT_EQ(NuvViewType4, f.top);
  EXPECT_TRUE(f.axis.IsIdentity());
  EXPECT_EQ(VORMelViewBoxDefs::NuvViewBoxAxisCenter, f.mode);
  // The caller holds a TIE object for the interface, not the implementation itself, which the
  // metaclass kind below confirms.
  EXPECT_TRUE(box->IsAKindOf("TIEVORIMelViewBoxVORMelViewBoxImpl"));
  EXPECT_EQ(nullptr, VORMelViewBoxImpl::CreateItself());
  const VORDictionaryBinding* binding = VORFillDictionary::Find("VORMelViewBoxImpl", VORIMelViewBox::ClassId());
  ASSERT_NE(nullptr, binding);
  EXPECT_EQ(TIEKind, box->GetMetaObject()->Kind());
  VORLogCapture log;
  EXPECT_EQ(E_UNEXPECTED, VORMelViewBoxToolbox::CreateOvoViewBoxParam(nullptr));
  EXPECT_TRUE(log.Saw("ON POINTER :  [File:"));
}

TEST(ViewBoxComponent, SettersRefuseBadValuesWithTheirCodesAndLeaveTheBox) {
  // Bad values give E_UNEXPECTED, a dimension number out of range gives E_FAIL with another text.
  // The two axis cases with finite numbers fail differently: the first has a row of length 2, the
  // mirrored one has unit rows but determinant -1. The reading case turns its result into S_OK if
  // the output 7 was changed, so it also fails when the getter writes before refusing.
  struct Case {
    const char* what;
    std::function<HRESULT(VORIMelViewBox*)> call;
    HRESULT expected;
    const char* assertion;  // part of the assertion text
  } cases[] = {
      {"negative dimension", [](VORIMelViewBox* b) { return b->SetViewBoxDim(Dim(0), -1.0); }, E_UNEXPECTED, "BOOL IS FALSE"},
      {"dimension not a number", [](VORIMelViewBox* b) { return b->SetViewBoxDim(Dim(1), kNaN); }, E_UNEXPECTED, "BOOL IS FALSE"},
      {"dimension 3", [](VORIMelViewBox* b) { return b->SetViewBoxDim(Dim(3), 1.0); }, E_FAIL, ": Invalid arg"},
      {"dimension -1", [](VORIMelViewBox* b) { return b->SetViewBoxDim(Dim(-1), 1.0); }, E_FAIL, ": Invalid arg"},
      {"axis not an isometry", [](VORIMelViewBox* b) { return b->SetViewBoxAxis(VORMath3x3Matrix(1, 0, 0, 0, 2, 0, 0, 0, 1)); },
       E_UNEXPECTED, "BOOL IS FALSE"},
      {"axis not a number", [](VORIMelViewBox* b) { return b->SetViewBoxAxis(VORMath3x3Matrix(kNaN, 0, 0, 0, 1, 0, 0, 0, 1)); },
       E_UNEXPECTED, "BOOL IS FALSE"},
      {"axis mirrored", [](VORIMelViewBox* b) { return b->SetViewBoxAxis(VORMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, -1)); },
       E_UNEXPECTED, "BOOL IS FALSE"},
      {"views on one axis", [](VORIMelViewBox* b) { return b->SetViewBoxRefViews(NuvViewType1, NuvViewType6); }, E_UNEXPECTED,
       "BOOL IS FALSE"},
      {"isometric primary", [](VORIMelViewBox* b) { return b->SetViewBoxRefViews(NuvViewTypeIsometric, NuvViewType4); },
       E_UNEXPECTED, "BOOL IS FALSE"},
      {"top 0", [](VORIMelViewBox* b) { return b->SetViewBoxRefViews(NuvViewType1, View(0)); }, E_UNEXPECTED, "BOOL IS FALSE"},
      {"mode 2", [](VORIMelViewBox* b) { return b->SetViewBoxMode(static_cast<VORMelViewBoxDefs::NuvViewBoxAxisMode>(2)); },
       E_UNEXPECTED, "BOOL IS FALSE"},
      {"mode -1", [](VORIMelViewBox* b) { return b->SetViewBoxMode(static_cast<VORMelViewBoxDefs::NuvViewBoxAxisMode>(-1)); },
       E_UNEXPECTED, "BOOL IS FALSE"},
      {"read of dimension 5", [](VORIMelViewBox* b) { double d = 7; HRESULT rc = b->GetViewBoxDim(Dim(5), d); return d == 7 ? rc : S_OK; },
       E_FAIL, ": Invalid arg"},
  };
  for (const Case& c : cases) {
    VORIMelViewBox_var box = NewViewBox();
    // Corner mode and non-zero dimensions differ from a new box, so a setter that reset the box
    // instead of leaving it would be noticed.
    SetExample(box, VORMelViewBoxDefs::NuvViewBoxAxisCorner);
    Fields before = Read(box);
    VORLogCapture log;
    EXPECT_EQ(c.expected, c.call(box)) << c.what;
    EXPECT_TRUE(log.Saw(c.assertion)) << c.what;
    EXPECT_TRUE(Same(before, Read(box))) << c.what;
  }
}

TEST(ViewBoxComponent, SettersStoreWhatTheyAreGiven) {
  VORIMelViewBox_var box = NewViewBox();
  VORLogCapture log;
  // A cyclic exchange of the axes with determinant 1: a true rotation, and unlike its own
  // transpose, so swapped rows and columns would show.
  const VORMath3x3Matrix turned(0, 0, 1, 1, 0, 0, 0, 1, 0);
  EXPECT_EQ(S_OK, box->SetViewBoxAxis(turned));
  EXPECT_EQ(S_OK, box->SetViewBoxAxisPos(VORMathPoint(1, 2, 3)));
  // Zero is the lowest dimension accepted; only values below it are refused.
  EXPECT_EQ(S_OK, box->SetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDimTopBottom, 0.0));
  EXPECT_EQ(S_OK, box->SetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDimRightLeft, 2.5));
  EXPECT_EQ(S_OK, box->SetViewBoxRefViews(NuvViewType2, NuvViewType5));
  EXPECT_EQ(S_OK, box->SetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisCorner));
  Fields f = Read(box);
  EXPECT_EQ(turned, f.axis);
  EXPECT_EQ(VORMathPoint(1, 2, 3), f.origin);
  // The right-left dimension has number 1, hence this slot.
  EXPECT_EQ(2.5, f.dims[1]);
  EXPECT_EQ(NuvViewType2, f.primary);
  EXPECT_EQ(NuvViewType5, f.top);
  EXPECT_EQ(VORMelViewBoxDefs::NuvViewBoxAxisCorner, f.mode);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST(ViewBoxComponent, TheToolboxAnswersAsTheValueBoxOfTheComponentsFields) {
  VORIMelViewBox_var box = NewViewBox();
  SetExample(box, VORMelViewBoxDefs::NuvViewBoxAxisCorner);
  VORMathPlane plane;
  NuvViewType type = NuvViewType1;
  EXPECT_EQ(S_OK, VORMelViewBoxToolbox::GetPrimaryViewProp(box, type, plane));
  // In corner mode the box's origin is the origin of the primary view's plane.
  EXPECT_EQ(VORMathPoint(0, 0, 0), plane.GetOrigin());
  EXPECT_EQ(S_OK, VORMelViewBoxToolbox::GetRelatedViewType(box, NuvViewType2, VORNuvViewEnum::NuvViewSideLeft, type));
  EXPECT_EQ(NuvViewType6, type);
  // S_FALSE reports that view 2 has no related view on that side; it is an answer, not an error.
  EXPECT_EQ(S_FALSE, VORMelViewBoxToolbox::GetRelatedViewType(box, NuvViewType2, VORNuvViewEnum::NuvViewSideTop, type));
  EXPECT_EQ(S_OK, VORMelViewBoxToolbox::GetRelatedViewProp(box, NuvViewType1, VORNuvViewEnum::NuvViewSideIsometric1, type, plane));
  // The middle of the box: half of 20 along x, half of 30 along y, and half of 10 back from the
  // front along z.
  EXPECT_EQ(VORMathPoint(10, 15, -5), plane.GetOrigin());
  EXPECT_EQ(S_OK, VORMelViewBoxToolbox::GetPlaneFromProjectionType(box, NuvViewType6, plane));
  VORLogCapture log;
  EXPECT_EQ(E_FAIL, VORMelViewBoxToolbox::GetPlaneFromProjectionType(box, NuvViewTypeIsometric, plane));
  EXPECT_TRUE(log.Saw(AssertionMessage("Illegal view type")));
}

TEST(ViewBoxComponent, TheToolboxRefusesComponentsWhoseFieldsCannotBeReadOrMakeNoBox) {
  // Each case spoils one field of an otherwise usable fake, or makes one getter fail. The mirrored
  // axis exchanges x and y, which keeps lengths but has determinant -1.
  struct Case {
    const char* what;
    std::function<void(FramingFakeViewBox&)> spoil;
  } cases[] = {
      {"axis not an isometry", [](FramingFakeViewBox& b) { b.axis = VORMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 3); }},
      {"axis mirrored", [](FramingFakeViewBox& b) { b.axis = VORMath3x3Matrix(0, 1, 0, 1, 0, 0, 0, 0, 1); }},
      {"negative dimension", [](FramingFakeViewBox& b) { b.dims[2] = -1; }},
      {"dimension not a number", [](FramingFakeViewBox& b) { b.dims[0] = kNaN; }},
      {"primary 0", [](FramingFakeViewBox& b) { b.primary = 0; }},
      {"top 8", [](FramingFakeViewBox& b) { b.top = 8; }},
      {"mode 2", [](FramingFakeViewBox& b) { b.mode = 2; }},
      {"mode -1", [](FramingFakeViewBox& b) { b.mode = -1; }},
      {"dimensions unreadable", [](FramingFakeViewBox& b) { b.failingRead = "dim"; }},
      {"origin unreadable", [](FramingFakeViewBox& b) { b.failingRead = "pos"; }},
      {"views unreadable", [](FramingFakeViewBox& b) { b.failingRead = "refs"; }},
      {"mode unreadable", [](FramingFakeViewBox& b) { b.failingRead = "mode"; }},
      {"axis unreadable", [](FramingFakeViewBox& b) { b.failingRead = "axis"; }},
  };
  for (const Case& c : cases) {
    VORVar<FramingFakeViewBox> box = FramingFakeViewBox::Create();
    c.spoil(*box);
    VORLogCapture log;
    // Plane and type start with known values so that the checks below can tell that the failed
    // calls left the outputs alone.
    VORMathPlane plane = VORMathOIJ;
    NuvViewType type = NuvViewType3;
    EXPECT_EQ(E_FAIL, VORMelViewBoxToolbox::GetPlaneFromProjectionType(box, NuvViewType1, plane)) << c.what;
    EXPECT_EQ(E_FAIL, VORMelViewBoxToolbox::GetPrimaryViewProp(box, type, plane)) << c.what;
    EXPECT_EQ(E_FAIL, VORMelViewBoxToolbox::GetRelatedViewType(box, NuvViewType1, VORNuvViewEnum::NuvViewSideTop, type))
        << c.what;
    EXPECT_EQ(E_FAIL,
              VORMelViewBoxToolbox::GetRelatedViewProp(box, NuvViewType1, VORNuvViewEnum::NuvViewSideTop, type, plane))
        << c.what;
    // The same unusable component is reported with a different code here than by the four queries
    // above.
    EXPECT_EQ(E_UNEXPECTED, VORMelViewBoxToolbox::SelectPrimaryView(box, VORNuvViewEnum::NuvViewSideLeft)) << c.what;
    EXPECT_TRUE(log.Saw("BOOL IS FALSE")) << c.what;
    EXPECT_EQ(NuvViewType3, type) << c.what;
    EXPECT_EQ(VORMathPoint(0, 0, 0), plane.GetOrigin()) << c.what;
    // The component is checked in full before anything is written, so a refused turn leaves no
    // trace in it.
    EXPECT_TRUE(box->writes.empty()) << c.what;
  }
  VORLogCapture log;
  VORMathPlane plane;
  NuvViewType type = NuvViewType1;
  // A null component gives E_UNEXPECTED even from the queries, which answer E_FAIL for a component
  // with bad fields.
  EXPECT_EQ(E_UNEXPECTED, VORMelViewBoxToolbox::GetPlaneFromProjectionType(nullptr, NuvViewType1, plane));
  EXPECT_EQ(E_UNEXPECTED, VORMelViewBoxToolbox::GetPrimaryViewProp(nullptr, type, plane));
  EXPECT_EQ(E_UNEXPECTED, VORMelViewBoxToolbox::GetRelatedViewType(nullptr, NuvViewType1, Side(0), type));
  EXPECT_EQ(E_UNEXPECTED, VORMelViewBoxToolbox::GetRelatedViewProp(nullptr, NuvViewType1, Side(0), type, plane));
  EXPECT_EQ(E_UNEXPECTED, VORMelViewBoxToolbox::SelectPrimaryView(nullptr, Side(0)));
  // One assertion for each of the five calls, so none of them passes on the null or reports it
  // twice.
  EXPECT_EQ(5u, log.Assertions().size());
}

TEST(ViewBoxComponent, SelectPrimaryViewMakesANeighbourPrimaryAndKeepsTheBox) {
  // The start is primary 1 with top 4. Side 0 brings view 4 to the front, and view 6, on the same
  // axis as view 1, becomes the top; side 1 brings 5 to the front with 1 on top. Sides 2 and 3
  // turn the box about the top view's axis, so the top stays 4.
  struct Case {
    int side;
    NuvViewType primary, top;
  } cases[] = {{0, NuvViewType4, NuvViewType6}, {1, NuvViewType5, NuvViewType1}, {2, NuvViewType2, NuvViewType4},
               {3, NuvViewType3, NuvViewType4}};
  for (VORMelViewBoxDefs::NuvViewBoxAxisMode mode : {VORMelViewBoxDefs::NuvViewBoxAxisCenter, VORMelViewBoxDefs::NuvViewBoxAxisCorner})
    for (const Case& c : cases) {
      VORIMelViewBox_var box = NewViewBox();
      SetExample(box, mode);
      // An origin away from zero, so that a turn about the wrong point moves the planes.
      box->SetViewBoxAxisPos(VORMathPoint(1, 2, 3));
      // Seven slots let the view numbers 1 to 6 serve as indexes; slot 0 is not used.
      VORMathPlane before[7], after[7];
      for (int u = 1; u <= 6; ++u) VORMelViewBoxToolbox::GetPlaneFromProjectionType(box, View(u), before[u]);
      VORLogCapture log;
      ASSERT_EQ(S_OK, VORMelViewBoxToolbox::SelectPrimaryView(box, Side(c.side))) << c.side;
      EXPECT_TRUE(log.Assertions().empty());
      Fields f = Read(box);
      EXPECT_EQ(c.primary, f.primary) << "side " << c.side;
      EXPECT_EQ(c.top, f.top) << "side " << c.side;
      // The same box, seen from another front: every view keeps its plane.
      for (int u = 1; u <= 6; ++u) {
        ASSERT_EQ(S_OK, VORMelViewBoxToolbox::GetPlaneFromProjectionType(box, View(u), after[u]));
        // Equal normals and a zero distance from the old origin to the new plane prove it is the
        // same plane. The position of the origin within the plane and the in-plane axes are not
        // compared.
        EXPECT_TRUE(Near(before[u].GetNormal(), after[u].GetNormal())) << "mode " << mode << " side " << c.side << " view " << u;
        EXPECT_NEAR(0.0, after[u].GetSignedDistance(before[u].GetOrigin()), 1e-12)
            << "mode " << mode << " side " << c.side << " view " << u;
      }
      // In corner mode the stored origin belongs to the primary view, so it has to move to where
      // the new primary view's plane had its origin before the turn.
      if (mode == VORMelViewBoxDefs::NuvViewBoxAxisCorner) {
        EXPECT_EQ(before[c.primary].GetOrigin(), f.origin);
      }
    }
}

TEST(ViewBoxComponent, SelectPrimaryViewRefusesSidesThatAreNoOrthographicNeighbour) {
  // Sides 0 to 3 are the orthographic neighbours; 4 is the first number past them and -1 the first
  // below.
  for (int side : {4, 7, -1, -100}) {
    VORIMelViewBox_var box = NewViewBox();
    SetExample(box, VORMelViewBoxDefs::NuvViewBoxAxisCenter);
    Fields before = Read(box);
    VORLogCapture log;
    EXPECT_EQ(E_UNEXPECTED, VORMelViewBoxToolbox::SelectPrimaryView(box, Side(side))) << side;
    EXPECT_TRUE(log.Saw("BOOL IS FALSE")) << side;
    EXPECT_TRUE(Same(before, Read(box))) << side;
  }
}

// The new primary view is stored in three steps, views, origin and axis, with no way back once one
// fails. After an error a caller must therefore expect a box that is partly turned: if the origin
// fails, the views are already the new ones while origin and axis are still the old ones.
TEST(ViewBoxComponent, SelectPrimaryViewStopsAtTheFirstFailedWriteAndKeepsTheWritesDone) {
  struct Case {
    const char* failing;
    std::vector<std::string> writes;
  } cases[] = {{"refs", {"refs"}}, {"pos", {"refs", "pos"}}, {"axis", {"refs", "pos", "axis"}}};
  for (const Case& c : cases) {
    VORVar<FramingFakeViewBox> box = FramingFakeViewBox::Create();
    box->failingWrite = c.failing;
    VORLogCapture log;
    EXPECT_EQ(E_UNEXPECTED, VORMelViewBoxToolbox::SelectPrimaryView(box, VORNuvViewEnum::NuvViewSideLeft)) << c.failing;
    // The fake lists a write even when it makes it fail, so the failing step is the last entry.
    EXPECT_EQ(c.writes, box->writes) << c.failing;
    EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
    if (std::string(c.failing) != "refs") {
      // The left neighbour of view 1 is view 2, and it stays stored although the call as a whole
      // failed.
      EXPECT_EQ(2, box->primary);
    }
  }
}
