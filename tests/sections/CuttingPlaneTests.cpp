// The cutting plane a host answers through the adapter, and the 3D position of sketches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VORHostDocument.h"
#include "VORHostPartStructure.h"
#include "VORIMelPosition3D.h"
#include "VORLogCapture.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORPlxCuttingPlaneAdapter.h"
#include "VORSpecCatalog.h"

// The test program's own registration table, for its axis type's position.
VOR_DEFINE_MODULE()

namespace {
// Compared coordinate by coordinate with an absolute tolerance, since rotated planes carry
// rounding.
void ExpectPoint(const VORMathPoint& iExpected, const VORMathPoint& iActual) {
  EXPECT_NEAR(iExpected.x, iActual.x, 1e-9);
  EXPECT_NEAR(iExpected.y, iActual.y, 1e-9);
  EXPECT_NEAR(iExpected.z, iActual.z, 1e-9);
}
void ExpectVector(const VORMathVector& iExpected, const VORMathVector& iActual) {
  EXPECT_NEAR(iExpected.x, iActual.x, 1e-9);
  EXPECT_NEAR(iExpected.y, iActual.y, 1e-9);
  EXPECT_NEAR(iExpected.z, iActual.z, 1e-9);
}
}  // namespace

// A host whose cutting plane the test chooses.
class VORTestCuttingPlaneHost : public VORPlxCuttingPlaneAdapter {
  VOR_DECLARE_CLASS(VORTestCuttingPlaneHost)
 public:
  // The adapter asks its host through these two overrides. A test sets the fields behind them and
  // then asks for the plane through the interface.
  bool HasCuttingPlane() override { return has; }
  VORMathTransformation GetCuttingPlaneTransformation() override { return transformation; }
  bool has = true;
  VORMathTransformation transformation;
};
VOR_IMPLEMENT_CLASS(VORTestCuttingPlaneHost, Implementation, VORPlxCuttingPlaneAdapter)

namespace {
struct Host {
  // The handle owns the object, and the raw pointer only gives access to its fields, so it must
  // not outlive this struct.
  Host() { handle.Attach(object = new VORTestCuttingPlaneHost); }
  VORTestCuttingPlaneHost* object;
  VORIMelCuttingPlane_var handle;
};
}  // namespace

TEST(CuttingPlaneAdapter, WithoutACuttingPlaneAnswersFailAndLeavesThePlane) {
  Host host;
  host.object->has = false;
  // The directions y and z give the normal x, away from the origin and unlike the planes expected
  // elsewhere, so an overwritten result would be noticed.
  const VORMathPlane before(VORMathPoint(4, 5, 6), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
  VORMathPlane plane = before;
  EXPECT_EQ(E_FAIL, host.handle->GetCuttingPlane(plane));
  ExpectPoint(before.GetOrigin(), plane.GetOrigin());
  ExpectVector(before.GetNormal(), plane.GetNormal());
}

TEST(CuttingPlaneAdapter, FacesBackAlongTheHostPlaneNormal) {
  // The answered normal is the host's z axis reversed. Untransformed that is (0, 0, -1), and a
  // translation moves only the origin. A quarter turn about x takes z to (0, -1, 0), so its
  // reverse is (0, 1, 0).
  struct Case {
    const char* name;
    VORMathTransformation transformation;
    VORMathPoint origin;
    VORMathVector normal;
  };
  const double half = VORPI / 2;
  const Case cases[] = {
      {"identity", VORMathTransformation(), {0, 0, 0}, {0, 0, -1}},
      {"translated", VORMathTransformation::Translation(VORMathVector(1, 2, 3)), {1, 2, 3}, {0, 0, -1}},
      {"turned about x", VORMathTransformation::Rotation(VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0), half),
       {0, 0, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host for each case, so no transformation carries over from the one before.
    Host host;
    host.object->transformation = c.transformation;
    VORMathPlane plane;
    ASSERT_EQ(S_OK, host.handle->GetCuttingPlane(plane));
    ExpectPoint(c.origin, plane.GetOrigin());
    ExpectVector(c.normal, plane.GetNormal());
  }
}

TEST(CuttingPlaneAdapter, AnUnusableTransformationIsNoCuttingPlane) {
  Host host;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The host still says that it has a plane, so the failure comes from the NaN in its
  // transformation. The caller's plane has to stay as it was here too.
  host.object->transformation = VORMathTransformation::Translation(VORMathVector(nan, 0, 0));
  const VORMathPlane before(VORMathPoint(4, 5, 6), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
  VORMathPlane plane = before;
  EXPECT_EQ(E_FAIL, host.handle->GetCuttingPlane(plane));
  ExpectPoint(before.GetOrigin(), plane.GetOrigin());
}

TEST(CuttingPlaneAdapter, IsNeverCreatedByTheRuntime) {
  EXPECT_EQ(nullptr, VORPlxCuttingPlaneAdapter::CreateItself());
  // A host class derived from the adapter still counts as a kind of the interface, through the
  // adapter's own base.
  EXPECT_TRUE(VORTestCuttingPlaneHost::MetaObject()->IsAKindOf("VORIMelCuttingPlane"));
}

// ---------------------------------------------------------------------------------------------------------------

namespace {
constexpr const char* kAxisCatalog = "SectionsTests";
// Must be the same text as the late type named in the definition of the position class below,
// because the extension is found by that name.
constexpr const char* kAxisType = "SectionsTestAxis";
}  // namespace

// The position of the test axis type: the plane the test puts here, or none.
class VORTestAxisPosition3D : public VORIMelPosition3D {
  VOR_DECLARE_CLASS(VORTestAxisPosition3D)
 public:
  // Hands out a new plane that the caller has to delete. On failure the caller's pointer is left
  // untouched.
  HRESULT GetPositionPlane(VORMathPlane*& oPlane) override {
    if (!givesPlane) return E_FAIL;
    oPlane = new VORMathPlane(plane);
    // Kept for comparing addresses only. Once the caller has deleted the plane it must not be
    // read.
    lastHandedOut = oPlane;
    return S_OK;
  }
  HRESULT SetPositionPlane(const VORMathPlane&) override { return E_NOTIMPL; }
  // Static, because the runtime creates the extension and the test has no pointer to it. The
  // values therefore outlast a single test, and the fixture sets them afresh each time.
  static inline VORMathPlane plane;
  static inline bool givesPlane = true;
  static inline const VORMathPlane* lastHandedOut = nullptr;
};
VOR_IMPLEMENT_CLASS(VORTestAxisPosition3D, CodeExtension, VORIMelPosition3D, "SectionsTestAxis")
VOR_REGISTER_BOA(0001, VORIMelPosition3D, VORTestAxisPosition3D)

namespace {
class SketchPositionTest : public ::testing::Test {
 protected:
  // The part is built on the document's container, so the document must stay declared before it:
  // members are initialised in the order of their declaration.
  SketchPositionTest() : part(document.Container(), "P") {
    // The fixture is constructed anew for each test, but the axis type is defined in the catalog
    // just once; the static result makes the function run on the first construction only.
    static const bool defined = [] {
      std::string message;
      EXPECT_EQ(S_OK, VORSpecCatalog::DefineStartup(kAxisCatalog, kAxisType, nullptr, {}, &message)) << message;
      return true;
    }();
    (void)defined;
    sketch = part.AddWireframe("PRTSketch", part.Part(), "S", 1);
    VOROsmSUHandler handler(kAxisType, "", kAxisCatalog);
    // Creates the axis as an object of the type defined above, which is what connects it to the
    // test's position class.
    handler.Instanciate(axis, document.Container(), VORUnicodeString("Axis"));
    // The directions y and z give the normal (1, 0, 0) that the tests expect.
    VORTestAxisPosition3D::plane = VORMathPlane(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
    VORTestAxisPosition3D::givesPlane = true;
    VORTestAxisPosition3D::lastHandedOut = nullptr;
  }
  VORHostDocument document{"Sections"};
  VORHostPartStructure part;
  VORBaseUnknown_var sketch;
  VORBaseUnknown_var axis;
};
}  // namespace

TEST_F(SketchPositionTest, AnswersTheAbsoluteAxisPlane) {
  ASSERT_TRUE(sketch && axis);
  // The sketch has no plane of its own here; it finds one by following this attribute to the axis
  // and asking the axis for its position.
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetSpecObject(sketch, "AbsoluteAxis", axis));
  VORIMelPosition3D_var position(sketch);
  ASSERT_TRUE(position);
  VORMathPlane* plane = nullptr;
  ASSERT_EQ(S_OK, position->GetPositionPlane(plane));
  ASSERT_NE(nullptr, plane);
  // Equal addresses show that the sketch makes no copy.
  EXPECT_EQ(VORTestAxisPosition3D::lastHandedOut, plane) << "the axis's own plane is handed on";
  ExpectPoint(VORMathPoint(1, 2, 3), plane->GetOrigin());
  ExpectVector(VORMathVector(1, 0, 0), plane->GetNormal());
  // Ownership passes through the sketch to the caller, so there is one plane and one delete.
  delete plane;

  // The axis's failure is the sketch's.
  VORTestAxisPosition3D::givesPlane = false;
  // Set back to null, as the deleted address would otherwise remain and hide whether the failed
  // call wrote anything.
  plane = nullptr;
  EXPECT_EQ(E_FAIL, position->GetPositionPlane(plane));
  EXPECT_EQ(nullptr, plane);
  EXPECT_EQ(E_NOTIMPL, position->SetPositionPlane(VORMathPlane()));
}

TEST_F(SketchPositionTest, WithoutAUsableAxisAssertsAndAnswersUnexpected) {
  ASSERT_TRUE(sketch);
  VORIMelPosition3D_var position(sketch);
  ASSERT_TRUE(position);
  VORMathPlane sentinel;
  // Points at a local plane so that an unchanged pointer proves nothing was handed out. It must
  // not be deleted.
  VORMathPlane* plane = &sentinel;
  {
    // Each capture has a block of its own, so the message of the first call cannot satisfy the
    // second check.
    VORLogCapture log;
    EXPECT_EQ(E_UNEXPECTED, position->GetPositionPlane(plane)) << "no axis";
    EXPECT_TRUE(log.Saw("NULL handler"));
  }
  EXPECT_EQ(&sentinel, plane);

  // A feature that answers no position is no axis either.
  VORBaseUnknown_var other = part.AddBody(part.Part(), "B");
  // The attribute accepts a body as an axis. That it is unusable shows only when the position is
  // asked for, and the result is the same as with no axis at all.
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetSpecObject(sketch, "AbsoluteAxis", other));
  {
    VORLogCapture log;
    EXPECT_EQ(E_UNEXPECTED, position->GetPositionPlane(plane)) << "axis without a position";
    EXPECT_TRUE(log.Saw("NULL handler"));
  }
  EXPECT_EQ(&sentinel, plane);
}

TEST_F(SketchPositionTest, AnAxisThatLeadsBackToTheSketchIsNoAxis) {
  ASSERT_TRUE(sketch && axis);
  VORBaseUnknown_var second = part.AddWireframe("PRTSketch", part.Part(), "S2", 1);
  ASSERT_TRUE(second);
  // A chain of sketches ends at a real axis.
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetSpecObject(second, "AbsoluteAxis", sketch));
  // The chain now runs from the second sketch over the first to the axis, so the plane has to pass
  // through two sketches.
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetSpecObject(sketch, "AbsoluteAxis", axis));
  VORMathPlane* plane = nullptr;
  ASSERT_EQ(S_OK, VORIMelPosition3D_var(second)->GetPositionPlane(plane));
  ExpectPoint(VORMathPoint(1, 2, 3), plane->GetOrigin());
  delete plane;
  // Loops: a sketch that is its own axis, and two sketches that are each other's.
  for (const VORBaseUnknown_var& loop : {sketch, second}) {
    // The second sketch still points to the first. In the first round the first points to itself;
    // in the second the two point to each other. The assignment succeeds in both, so the loop has
    // to be noticed when the position is asked for.
    ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetSpecObject(sketch, "AbsoluteAxis", loop));
    for (const VORBaseUnknown_var& asked : {sketch, second}) {
      VORMathPlane sentinel;
      plane = &sentinel;
      VORLogCapture log;
      // Each loop is entered from both sketches. In the first round the second sketch is outside
      // the loop and only leads into it. The call must come back with an error instead of
      // following the axes forever.
      EXPECT_EQ(E_UNEXPECTED, VORIMelPosition3D_var(asked)->GetPositionPlane(plane));
      EXPECT_TRUE(log.Saw("NULL handler"));
      EXPECT_EQ(&sentinel, plane);
    }
  }
}

// A host view as the axis: a stored view plane whose directions overflow once combined is no plane, and the
// sketch hands out none; the same huge direction that needs no overflowing product still makes one.
TEST_F(SketchPositionTest, AViewPlaneWhoseDirectionsOverflowIsNoPosition) {
  ASSERT_TRUE(sketch);
  VORBaseUnknown_var view;
  ASSERT_EQ(S_OK, VOROsmSUHandler("ViewPlx", "", "LayoutViews.feat").Instanciate(view, document.Container(), "View"));
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetSpecObject(sketch, "AbsoluteAxis", view));
  auto store = [&](std::initializer_list<double> iValues) {
    ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::RemoveAll(view, "ViewPlaneData"));
    for (double value : iValues) ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetDouble(view, "ViewPlaneData", value, 0));
  };
  VORIMelPosition3D_var position(sketch);
  store({0, 0, 0, 1, 1, 0.25, -1.35e308, -1.35e308, 0});
  VORMathPlane sentinel;
  VORMathPlane* plane = &sentinel;
  HRESULT answer = position->GetPositionPlane(plane);
  EXPECT_TRUE(FAILED(answer)) << "S_OK with the plane " << plane->GetSecondDirection().x;
  if (SUCCEEDED(answer) && plane != &sentinel) delete plane;
  store({0, 0, 0, 1, 0, 0, -1.35e308, -1.35e308, 0});
  plane = nullptr;
  ASSERT_EQ(S_OK, position->GetPositionPlane(plane));
  ExpectVector(VORMathVector(0, -1, 0), plane->GetSecondDirection());
  ExpectVector(VORMathVector(0, 0, -1), plane->GetNormal());
  delete plane;
}
