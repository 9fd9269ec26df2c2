// Extensions by late type: every feature gets the platform's default life cycle and alias from the root type; a
// binding for a more specific type (a test-only class here) is found first, for that type and its subtypes.
#include <cstring>

#include "LifeCycleObject.h"
#include "VORFeatureTest.h"
#include "VORIAlias.h"
#include "VORMelProtectedServices.h"
#include "VOROsmSUHandler.h"
#include "VORSpecCatalog.h"
#include "VORTestSpecialAlias.h"
#include "VORTestSpecialLifeCycle.h"

class ExtensionTest : public VORFeatureTest {};

TEST_F(ExtensionTest, EveryFeatureHasTheDefaultLifeCycleAndAlias) {
  VORBaseUnknown_var feature = Make("TestFilter", "Filter.1");
  LifeCycleObject_var lifeCycle(feature);
  VORIAlias_var alias(feature);
  ASSERT_TRUE(lifeCycle && alias);
  EXPECT_STREQ("VORSpecLifeCycleObjectExt", lifeCycle->IsA());
  EXPECT_STREQ("VOREOsmAlias", alias->IsA());
  EXPECT_EQ("Filter.1", alias->GetAlias().Std());
  alias->SetAlias("Renamed");
  EXPECT_EQ("Renamed", VORISpecObject_var(feature)->GetName().Std());
}

TEST_F(ExtensionTest, AnExtensionIsMadeOnceAndSharesTheFeaturesIdentity) {
  VORBaseUnknown_var feature = Make("TestOwner");
  LifeCycleObject_var first(feature), second(feature);
  EXPECT_EQ(first._raw(), second._raw());
  EXPECT_EQ(feature->GetImpl(), first->GetImpl());
  EXPECT_TRUE(first.IsEqual(feature));
  // Reached from the extension, the feature's own interfaces are the feature's.
  VORISpecAttrAccess_var access(first);
  ASSERT_TRUE(access);
  EXPECT_EQ(feature->GetImpl(), access->GetImpl());
  VORISpecObject_var object(access);
  EXPECT_TRUE(object.IsEqual(feature));
}

TEST_F(ExtensionTest, AMoreSpecificBindingIsFoundFirst) {
  struct Case {
    const char* type;
    const char* lifeCycle;
    const char* alias;
  } cases[] = {
      {"TestOwner", "VORSpecLifeCycleObjectExt", "VOREOsmAlias"},
      {"TestFilter", "VORSpecLifeCycleObjectExt", "VOREOsmAlias"},
      {"TestSpecial", "VORTestSpecialLifeCycle", "VORTestSpecialAlias"},
      {"TestLeaf", "VORTestSpecialLifeCycle", "VORTestSpecialAlias"},
  };
  for (const Case& c : cases) {
    VORBaseUnknown_var feature = Make(c.type, "n");
    EXPECT_STREQ(c.lifeCycle, LifeCycleObject_var(feature)->IsA()) << c.type;
    EXPECT_STREQ(c.alias, VORIAlias_var(feature)->IsA()) << c.type;
  }
}

TEST_F(ExtensionTest, ASupertypeDefinedAfterAQueryIsSeenByTheNextQuery) {
  // The subtype's supertype is defined by a catalog read later: until then it hangs under the root.
  WriteCatalog("LateSub.feat", "startup LateSubType : LateSuperType\n");
  VORBaseUnknown_var early;
  ASSERT_EQ(S_OK, VOROsmSUHandler("LateSubType", "", "LateSub.feat").Instanciate(early, container, "early"));
  EXPECT_STREQ("VOREOsmAlias", VORIAlias_var(early)->IsA());
  // Now the supertype derives from a type with a binding of its own: the next features answer it.
  WriteCatalog("LateSuper.feat", "startup LateSuperType : TestSpecial\n");
  ASSERT_EQ(S_OK, VORSpecCatalog::Load("LateSuper.feat"));
  VORBaseUnknown_var late;
  ASSERT_EQ(S_OK, VOROsmSUHandler("LateSubType", "", "LateSub.feat").Instanciate(late, container, "late"));
  EXPECT_STREQ("VORTestSpecialAlias", VORIAlias_var(late)->IsA());
}

TEST_F(ExtensionTest, TheSpecificLifeCycleRunsAndStillDeletes) {
  VORBaseUnknown_var leaf = Make("TestLeaf", "leaf");
  VORTestSpecialLifeCycle::removals = 0;
  VORTestSpecialLifeCycle::lastForCloseContext = -1;
  LifeCycleObject_var(leaf)->remove();
  EXPECT_EQ(1, VORTestSpecialLifeCycle::removals);
  EXPECT_EQ(0, VORTestSpecialLifeCycle::lastForCloseContext);
  EXPECT_TRUE(leaf.IsNull());
  EXPECT_EQ("Special:leaf", VORIAlias_var(leaf)->GetAlias().Std());
}

TEST_F(ExtensionTest, AliasNamesForTraces) {
  VORBaseUnknown_var named = Make("TestOwner", "Named");
  VORBaseUnknown_var unnamed = Make("TestOwner");
  VORBaseUnknown_var special = Make("TestSpecial", "S");
  struct Case {
    const char* what;
    const VORBaseUnknown* object;
    const char* alias;
  } cases[] = {
      {"null", nullptr, "NULL"},
      {"a named feature", named, "Named"},
      {"an extension of it", LifeCycleObject_var(named), "Named"},
      {"a specific alias", special, "Special:S"},
      {"an unnamed feature", unnamed, unnamed->GetImpl()->IsA()},
      {"an object without alias", container, container->IsA()},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.alias, __VORMelAliasName(c.object)) << c.what;
    EXPECT_STREQ(c.alias, __VOROvoAliasName(c.object)) << c.what;
  }
  // Each call keeps its own text, so that a trace line can show several.
  const char* a = __VORMelAliasName(named);
  const char* b = __VORMelAliasName(special);
  EXPECT_STREQ("Named", a);
  EXPECT_STREQ("Special:S", b);
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(named));
  EXPECT_STREQ("Named", __VORMelAliasName(named));
}
