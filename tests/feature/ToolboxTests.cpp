// VORMelAttrAccessToolbox: the attribute services by name, with the same rules as the keys.
#include "VORFeatureTest.h"
#include "VORMelAttrAccessToolbox.h"

// Exercises the static toolbox calls, which take a feature and an attribute name where
// VORISpecAttrAccess takes a key. The first test writes values of several kinds, reads them back
// and then empties the list and the link. The second passes null, unknown names and an object that
// is not a feature, and checks that each call is refused and leaves its output as it was.
class ToolboxTest : public VORFeatureTest {};

TEST_F(ToolboxTest, ValuesByName) {
  typedef VORMelAttrAccessToolbox T;
  VORBaseUnknown_var feature = Make("TestOwner");
  VORBaseUnknown_var child = Make("TestOwner");
  EXPECT_EQ(S_OK, T::SetInteger(feature, "Count", 4));
  EXPECT_EQ(S_OK, T::SetDouble(feature, "Doubles", 1.5, 0));
  // Position 2 is one past the end of the list, which holds only 1.5 so far, so this adds a second
  // entry.
  EXPECT_EQ(S_OK, T::SetDouble(feature, "Doubles", 2.5, 2));
  EXPECT_EQ(S_OK, T::SetBoolean(feature, "Shown", false));
  EXPECT_EQ(S_OK, T::SetString(feature, "Label", "L"));
  EXPECT_EQ(S_OK, T::SetSpecObject(feature, "Children", child, 0));
  EXPECT_EQ(S_OK, T::SetExternalLink(feature, "Link", child));
  int count = 0;
  double second = 0;
  // Starts as true, which is also the catalog's default, so only the stored false can make the
  // check pass.
  bool shown = true;
  VORUnicodeString label;
  VORBaseUnknown_var read, linked;
  EXPECT_EQ(S_OK, T::GetInteger(feature, "Count", count));
  EXPECT_EQ(S_OK, T::GetDouble(feature, "Doubles", second, 2));
  EXPECT_EQ(S_OK, T::GetBoolean(feature, "Shown", shown));
  EXPECT_EQ(S_OK, T::GetString(feature, "Label", label));
  EXPECT_EQ(S_OK, T::GetSpecObject(feature, "Children", read, 1));
  EXPECT_EQ(S_OK, T::GetExternalObject(feature, "Link", 0, linked));
  EXPECT_EQ(4, count);
  EXPECT_EQ(2.5, second);
  EXPECT_FALSE(shown);
  EXPECT_EQ("L", label.Std());
  EXPECT_TRUE(read.IsEqual(child));
  EXPECT_TRUE(linked.IsEqual(child));
  EXPECT_EQ(2, T::GetListSize(feature, "Doubles"));
  EXPECT_EQ(S_OK, T::RemoveAt(feature, "Doubles", 1));
  // The remaining entry is the former second one, moved down to position 1.
  EXPECT_EQ(1, T::GetListSize(feature, "Doubles"));
  EXPECT_EQ(S_OK, T::RemoveAll(feature, "Doubles"));
  EXPECT_EQ(0, T::GetListSize(feature, "Doubles"));
  EXPECT_EQ(S_OK, T::UnsetExternalLink(feature, "Link"));
  // An empty link answers S_FALSE, which SUCCEEDED accepts; a caller that needs a target has to
  // test for S_OK.
  EXPECT_EQ(S_FALSE, T::GetExternalObject(feature, "Link", 0, linked));
}

TEST_F(ToolboxTest, AMissingFeatureOrAttributeFails) {
  typedef VORMelAttrAccessToolbox T;
  VORBaseUnknown_var feature = Make("TestOwner");
  int value = 8;
  // Starts with a real feature, so that a failed read which cleared the handle would be noticed.
  VORBaseUnknown_var handle = feature;
  EXPECT_EQ(0, T::HasAttribute(nullptr, "Count"));
  EXPECT_EQ(0, T::HasAttribute(feature, nullptr));
  EXPECT_EQ(0, T::HasAttribute(feature, "Nope"));
  EXPECT_EQ(1, T::HasAttribute(feature, "Count"));
  EXPECT_EQ(0, T::GetListSize(nullptr, "Ints"));
  EXPECT_EQ(E_FAIL, T::GetInteger(nullptr, "Count", value));
  EXPECT_EQ(E_FAIL, T::GetInteger(feature, "Nope", value));
  EXPECT_EQ(E_FAIL, T::SetInteger(container, "Count", 1));
  EXPECT_EQ(E_FAIL, T::GetSpecObject(feature, "Nope", handle));
  EXPECT_EQ(E_FAIL, T::RemoveAll(nullptr, "Ints"));
  EXPECT_EQ(8, value);
  EXPECT_TRUE(handle.IsEqual(feature));
}
