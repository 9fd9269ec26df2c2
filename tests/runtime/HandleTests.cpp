// Handles, weak references, the live-object census and releases of dead objects.
#include <gtest/gtest.h>

#include <algorithm>

#include "RuntimeTestClasses.h"
#include "VORLiveObjects.h"
#include "VORLogCapture.h"

TEST(Handles, AssignmentAsksTheInterfaceAndStaysEmptyWhenRefused) {
  VORBaseUnknown_var principal = VORNewTestPrincipal("TestTypeB");
  // This late type has a greeter but no code extension, so one principal gives both an accepted
  // and a refused assignment.
  VORITestGreeter_var greeter = principal;
  VORITestBoa_var boa = principal;
  EXPECT_TRUE(greeter);
  EXPECT_FALSE(boa);
  EXPECT_TRUE(boa.IsNull());
  boa = greeter;  // from another handle: asked again
  EXPECT_FALSE(boa);
  VORITestGreeter_var copy = greeter;
  EXPECT_EQ(greeter._raw(), copy._raw());
  // The reference makes the next line a true self-assignment, after which the handle must still
  // hold its object.
  VORITestGreeter_var& self = copy;
  copy = self;
  EXPECT_TRUE(copy);
}

TEST(Handles, UsingAnEmptyHandleRaisesTheRuntimesError) {
  VORITestGreeter_var empty;
  // The arrow operator throws before Greet is reached, so no call goes through a null pointer.
  EXPECT_THROW(empty->Greet(), VORNullVarError);
  EXPECT_THROW(VORVarBase::ThrowErrorNullVar(), VORNullVarError);
}

TEST(Handles, CountReferencesExactly) {
  VORBaseUnknown_var principal = VORNewTestPrincipal("TestTypeA");
  // Taken while the principal has a single handle; the handles below are measured against it.
  uint32_t base = principal->_VORRefCount();
  {
    VORBaseUnknown_var a = principal;
    VORITestGreeter_var b = principal;
    VORITestBoa_var c = b;
    VORITestBoa_var moved = std::move(c);
    // Four handles were made but c passed its reference on to moved, which leaves a, b and moved.
    // A move that copied would give base + 4. Handles on extensions count on the principal too.
    EXPECT_EQ(base + 3, principal->_VORRefCount());
  }
  EXPECT_EQ(base, principal->_VORRefCount());
}

TEST(WeakReferences, ComeBackEmptyOnceTheObjectIsGone) {
  VORBaseUnknown_WR weak;
  VORBaseUnknown_WR copy;
  {
    VORBaseUnknown_var principal = VORNewTestPrincipal("TestTypeA");
    weak = principal;
    copy = weak;
    EXPECT_TRUE(weak.IsAlive());
    // Get answers a counting handle, but a temporary one that ends with this statement, so the
    // count is back to one below.
    EXPECT_EQ(principal._raw(), weak.Get()._raw());
    EXPECT_TRUE(weak.As<VORITestGreeter>());
    // A weak reference does not count.
    EXPECT_EQ(1u, principal->_VORRefCount());
  }
  for (const VORBaseUnknown_WR* w : {&weak, &copy}) {
    EXPECT_FALSE(w->IsAlive());
    EXPECT_FALSE(w->Get());
    EXPECT_FALSE(w->As<VORITestGreeter>());
  }
  EXPECT_FALSE(VORBaseUnknown_WR().Get());
}

TEST(LiveObjects, TheCensusNamesTheClassesLeftAlive) {
  // Limits the census to objects made from here on, so whatever else the program keeps alive does
  // not disturb the lists.
  VORLiveObjects::Mark();
  VORBaseUnknown_var principal = VORNewTestPrincipal("TestTypeA");
  VORITestGreeter_var greeter = principal;
  std::vector<std::string> alive = VORLiveObjects::DescribeSinceMark();
  // Compares complete lines, so the number after the class name is checked along with the name.
  auto has = [&](const std::string& line) { return std::find(alive.begin(), alive.end(), line) != alive.end(); };
  EXPECT_TRUE(has("VORTestPrincipal x 1"));
  EXPECT_TRUE(has("VORTestDataExtension x 1"));
  EXPECT_TRUE(has("TIEVORITestGreeterVORTestDataExtension x 1"));
  // Both handles have to go before the census is empty, since the greeter alone would keep the
  // principal and its extension alive.
  principal = nullptr;
  greeter = nullptr;
  EXPECT_TRUE(VORLiveObjects::DescribeSinceMark().empty());
}

TEST(LiveObjects, AReleaseTooManyIsReportedNotUndefined) {
  VORLogCapture log;
  // A raw pointer, because a handle would add a release of its own. A new object starts with one
  // reference, so the first Release ends it.
  VORBaseUnknown* object = new VORTestCreatable;
  object->Release();
  EXPECT_EQ(0u, VORLiveObjects::ReleaseErrors());
  // The object is gone; the runtime still holds its memory and tells the late release apart.
  object->Release();
  EXPECT_EQ(1u, VORLiveObjects::ReleaseErrors());
  EXPECT_EQ(1u, log.errors.size());
  // Clears the error provoked here so that it is not counted in later checks.
  VORLiveObjects::ResetReleaseErrors();
}
