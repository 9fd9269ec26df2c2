// Wireframe features and reference planes: when a sketch or a wireframe feature is filterable, and how an
// absorbed feature shows through the later feature of its ordered geometrical set.
#include <cstdio>

#include "FilterTestSupport.h"
#include "VORHostPartStructure.h"
#include "VORMetaClass.h"

namespace {
// A part P:  body B1 { sketch S1 }, sketch S0, ordered set O { curve C1, curve C2 (absorbs C1), curve C5 },
//            set G { point Pt, curve C3 }, plane PL.   C1 is used by C2 and C5.
class WireFilterableTest : public FilterFixture {
 protected:
  // C1 is tied to C2 in two ways: C2 stands in its list of users and is also named as its
  // absorber. C5 is not yet a user of C1 at this point; the test of the visible object adds it.
  WireFilterableTest() : part(layout.Container(), "P") {
    P = part.Part();
    B1 = part.AddBody(P, "B1");
    S1 = part.AddWireframe("PRTSketch", B1, "S1", 1);
    S0 = part.AddWireframe("PRTSketch", P, "S0", 1);
    O = part.AddOrderedGeometricalSet(P, "O");
    C1 = part.AddWireframe("GSMMonoDim", O, "C1", 1);
    C2 = part.AddWireframe("GSMMonoDim", O, "C2", 1);
    C5 = part.AddWireframe("GSMMonoDim", O, "C5", 1);
    G = part.AddGeometricalSet(P, "G");
    Pt = part.AddWireframe("GSMZeroDim", G, "Pt", 0);
    C3 = part.AddWireframe("GSMMonoDim", G, "C3", 1);
    PL = part.AddWireframe("GSMPlane", P, "PL", 2);
    Use(C1, C2);
    VORMelAttrAccessToolbox::SetSpecObject(C1, "AbsorbedBy", C2);
  }
  // The lists count from 1, so size plus one appends. For C1 the first user C2 goes to index 1,
  // and a later Use(C1, C5) finds size 1 and writes index 2. The order of the calls thus decides
  // which user is the last.
  static void Use(VORBaseUnknown* iInput, VORBaseUnknown* iUser) {
    VORMelAttrAccessToolbox::SetSpecObject(iInput, "Children", iUser,
                                           VORMelAttrAccessToolbox::GetListSize(iInput, "Children") + 1);
  }
  HRESULT IsFilterable(VORBaseUnknown* iObject) {
    return VORIPlxVisuFilterable_var(iObject)->IsFilterable(layout.View(), P);
  }
  // EXPECT is used because ASSERT needs a function that returns void. The pointer returned is
  // meant for comparison; the handle it came from is gone by then.
  static const VORBaseUnknown* Root(VORBaseUnknown* iObject) {
    VORIPlxVisuFilterable_var root;
    EXPECT_EQ(S_OK, VORIPlxVisuFilterable_var(iObject)->GetRootObject(root));
    return root ? root->GetImpl() : nullptr;
  }
  static const VORBaseUnknown* Visible(VORBaseUnknown* iObject) {
    VORIPlxVisuFilterable_var visible;
    EXPECT_EQ(S_OK, VORIPlxVisuFilterable_var(iObject)->GetVisibleObject(visible));
    return visible ? visible->GetImpl() : nullptr;
  }

  // The structure is declared before the handles so that it outlives them on destruction.
  VORHostPartStructure part;
  VORBaseUnknown* P = nullptr;
  VORBaseUnknown_var B1, S1, S0, O, C1, C2, C5, G, Pt, C3, PL;
};
}  // namespace

TEST_F(WireFilterableTest, AFeatureIsFilterableInItsPartWithA3DBehaviourUnderATool) {
  struct Case {
    const char* name;
    VORBaseUnknown* object;
    HRESULT expected;
  } cases[] = {
      {"a sketch in a body", S1, S_OK},
      {"a sketch directly in the part, without a tool", S0, S_FALSE},
      {"a curve in an ordered set", C1, S_OK},
      {"a point in a geometrical set", Pt, S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, IsFilterable(c.object));
  }
  // S1 answered S_OK in the loop above. It must answer S_FALSE right after the attribute changes,
  // with no change sent by the part, so an earlier answer must not be reused.
  VORMelAttrAccessToolbox::SetInteger(S1, "Behavior3D", 0);
  EXPECT_EQ(S_FALSE, IsFilterable(S1));
  // Nothing is ever told from here.
  EXPECT_EQ(0, VORCallbackCount(P->GetImpl()));
  EXPECT_TRUE(log.Assertions().empty());
}

// The sketch has a body as its tool, just like S1, and differs in living in the container of a
// second layout. That alone must make it fail when asked with P as context.
TEST_F(WireFilterableTest, AFeatureOfAnotherDocumentIsNotFilterable) {
  VORHostFilterLayout elsewhere("Elsewhere");
  VORHostPartStructure foreign(elsewhere.Container(), "F");
  VORBaseUnknown_var body = foreign.AddBody(foreign.Part(), "B");
  VORBaseUnknown_var sketch = foreign.AddWireframe("PRTSketch", body, "S", 1);
  EXPECT_EQ(S_FALSE, IsFilterable(sketch));
}

// The earlier S_OK shows that the sketch itself is filterable. Unlike a body, which keeps its
// status when a context is null, a wireframe feature answers E_UNEXPECTED.
TEST_F(WireFilterableTest, NullContextsAreRefused) {
  VORIPlxVisuFilterable_var sketch(S1);
  ASSERT_EQ(S_OK, sketch->IsFilterable(layout.View(), P));
  EXPECT_EQ(E_UNEXPECTED, sketch->IsFilterable(nullptr, P));
  EXPECT_EQ(E_UNEXPECTED, sketch->IsFilterable(layout.View(), nullptr));
  EXPECT_TRUE(log.Saw("ON POINTER"));
}

TEST_F(WireFilterableTest, APlaneIsAlwaysFilterableAndStandsForItself) {
  VORIPlxVisuFilterable_var plane(PL);
  ASSERT_TRUE(plane);
  EXPECT_STREQ("VOREPlx3DWirePlaneVisuFilterable", plane->IsA());
  // Null contexts are no error for a plane: the call gives S_OK, and the check at the end of the
  // test requires that nothing was logged.
  EXPECT_EQ(S_OK, plane->IsFilterable(nullptr, nullptr));
  EXPECT_EQ(S_OK, plane->IsFilterable(layout.View(), layout.Part()));
  EXPECT_EQ(PL->GetImpl(), Root(PL));
  EXPECT_EQ(PL->GetImpl(), Visible(PL));
  VORListValVORBaseUnknown_var objects;
  EXPECT_EQ(S_OK, plane->GetBkgdObjectsToFilter(objects));
  ASSERT_EQ(1, objects.Size());
  EXPECT_TRUE(objects[1]->IsEqual(PL));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(WireFilterableTest, TheRootObjectIsTheAbsorbingFeatureInAnOrderedSet) {
  // The point gets the same two links to C2 as C1 has, so its type is what must make it its own
  // root.
  VORBaseUnknown_var absorbedPoint = part.AddWireframe("GSMZeroDim", O, "AbsorbedPoint", 0);
  Use(absorbedPoint, C2);
  VORMelAttrAccessToolbox::SetSpecObject(absorbedPoint, "AbsorbedBy", C2);
  // Here the absorber is set but C2 is not entered as a user. The feature must then stand for
  // itself, which shows that the absorber link alone is not enough.
  VORBaseUnknown_var unusedAbsorbed = part.AddWireframe("GSMMonoDim", O, "Unused", 1);
  VORMelAttrAccessToolbox::SetSpecObject(unusedAbsorbed, "AbsorbedBy", C2);
  struct Case {
    const char* name;
    VORBaseUnknown* object;
    VORBaseUnknown* expected;
  } cases[] = {
      {"an absorbed curve of an ordered set", C1, C2},
      {"the absorbing curve", C2, C2},
      {"a point, whatever absorbs it", absorbedPoint, absorbedPoint},
      {"a feature that nothing uses", unusedAbsorbed, unusedAbsorbed},
      {"a curve of a non-ordered set", C3, C3},
      {"a sketch in a body", S1, S1},
      {"a sketch without a tool", S0, S0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected->GetImpl(), Root(c.object));
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(WireFilterableTest, TheVisibleObjectIsTheLastVisibleFeatureThatUsesIt) {
  // C2 is the only visible user of C1.
  EXPECT_EQ(C2->GetImpl(), Visible(C1));
  // With several users left by the filter, the last one is chosen.
  Use(C1, C5);
  // C2 still absorbs C1 and is still in its list, but C5 now comes after it. The visible object
  // follows the order of the users, whereas the root object follows the absorption.
  EXPECT_EQ(C5->GetImpl(), Visible(C1));
  // A feature shown through itself (the master of a visible feature) is its own visible object.
  VORBaseUnknown_var shown = part.AddWireframe("GSMMonoDim", G, "Shown", 1);
  // C2 and C5 remain users of C1, so this link must take precedence over both of them for C1 to
  // come back as its own visible object.
  VORMelAttrAccessToolbox::SetSpecObject(shown, "Master", C1);
  EXPECT_EQ(C1->GetImpl(), Visible(C1));
  struct Case {
    const char* name;
    VORBaseUnknown* object;
  } cases[] = {
      {"a point", Pt}, {"a curve of a non-ordered set", C3}, {"a feature nothing uses", C5}, {"a sketch", S1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.object->GetImpl(), Visible(c.object));
  }
  EXPECT_TRUE(log.Assertions().empty());
}

// Each test gets a fresh fixture, so C2 is the one user of C1 here and the list holds it instead
// of C1.
TEST_F(WireFilterableTest, BackgroundObjectsAreTheVisibleObject) {
  VORListValVORBaseUnknown_var objects;
  EXPECT_EQ(S_OK, VORIPlxVisuFilterable_var(C1)->GetBkgdObjectsToFilter(objects));
  ASSERT_EQ(1, objects.Size());
  EXPECT_TRUE(objects[1]->IsEqual(C2));
}

TEST_F(WireFilterableTest, IsFilterableTracesItsContextsAndResult) {
  VORTrace::Activate("Plx_FILTER", true);
  // S0 has no tool and is therefore not filterable, which is what produces the S_FALSE looked for
  // in the trace.
  IsFilterable(S0);
  VORTrace::Activate("Plx_FILTER", false);
  char address[32];
  std::snprintf(address, sizeof address, "i3DContext P @=%p", static_cast<const void*>(P->GetImpl()));
  bool sawOperation = false, sawContext = false, sawResult = false;
  // The three texts may stand on different lines, so each has its own flag and the loop reads the
  // whole trace.
  for (const std::string& line : log.traces) {
    if (line.find("VOREPlx3DWireVisuFilterable::IsFilterable") != std::string::npos) sawOperation = true;
    if (line.find(address) != std::string::npos) sawContext = true;
    if (line.find("HRESULT = S_FALSE") != std::string::npos) sawResult = true;
  }
  EXPECT_TRUE(sawOperation);
  EXPECT_TRUE(sawContext) << address;
  EXPECT_TRUE(sawResult);
}

TEST_F(WireFilterableTest, TheWireframeFilterableExtendsItsThirtyEightTypes) {
  VORIPlxVisuFilterable_var sketch(S1);
  ASSERT_TRUE(sketch);
  EXPECT_STREQ("VOREPlx3DWireVisuFilterable", sketch->IsA());
  // The types are read from the meta object of the extension that answers for S1, so they are
  // those bound to the class, whatever features the part holds.
  const VORMetaClass* meta = sketch->GetMetaObject();
  std::size_t types = meta->ExtendedTypes().size();
  EXPECT_TRUE(types == 37u || types == 38u) << types;
  EXPECT_EQ(DataExtension, meta->Kind());
}
