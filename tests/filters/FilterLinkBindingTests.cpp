// The bindings of the filter's alias, removal and visitors, the host's two adapters, and the traces of the view
// link and of a filter's removal with full addresses.
#include <cstdio>

#include "LifeCycleObject.h"
#include "VORBOA.h"
#include "VORFillDictionary.h"
#include "VORMetaClass.h"
#include "ViewFilterTestSupport.h"

// Checks how the filter's classes are bound to their interfaces and what the trace says when a
// filter is linked and removed. Two tests walk the table of bindings, one for the order of its
// entries and one for the base of each class. The last links a filter to a view, removes the
// filter with the trace switched on, and searches the captured lines for the addresses of both.
TEST(FilterLinkBindings, TheFilterExtensionsAndVisitorsAreBoundInTableOrder) {
  const std::vector<std::string> expected = {"VOREFilterPlxAlias/VORIAlias",
                                             "VOREFilterPlxLifeCycleObject/LifeCycleObject",
                                             "__VORPlxCleanMetaVisitor/VORIVisitor", "__VORGetListVisitor/VORIVisitor"};
  std::vector<std::string> seen;
  // Walks the table in its own order and keeps only the expected names. Comparing the two vectors
  // then catches an absent binding, a double one and a changed order alike.
  for (const VORDictionaryBinding& b : VORFillDictionary::Bindings()) {
    const std::string name = std::string(b.classMeta->Name()) + "/" + b.interfaceMeta->Name();
    for (const std::string& e : expected)
      if (e == name) seen.push_back(name);
  }
  EXPECT_EQ(expected, seen);
  // The visitors are made by the module's own code only.
  for (const char* name : {"__VORPlxCleanMetaVisitor", "__VORGetListVisitor"}) {
    void* made = nullptr;
    EXPECT_EQ(E_FAIL, VORInstantiateComponent(name, IID_VORBaseUnknown, &made)) << name;
    EXPECT_EQ(nullptr, made);
  }
}

TEST(FilterLinkBindings, MetaClassesFollowTheirInterfaces) {
  struct Case {
    const char* name;
    const char* base;
  };
  const Case cases[] = {{"VOREFilterPlxAlias", "VORIAlias"},
                        {"VOREFilterPlxLifeCycleObject", "LifeCycleObject"},
                        {"VOREViewVisuFilterAdapter", "VORIPlxViewVisuFilter"},
                        {"VORExtIVisuFilterFactoryAdapter", "VORIPlxVisuFilterFactory"}};
  for (const Case& c : cases) {
    const VORMetaClass* meta = nullptr;
    // A class need not stand in the table itself, so the search climbs from each bound class
    // through its bases. Once meta is set, the inner loop ends and no later binding replaces it.
    for (const VORDictionaryBinding& b : VORFillDictionary::Bindings())
      for (const VORMetaClass* m = b.classMeta; m && !meta; m = m->Base())
        if (std::string(m->Name()) == c.name) meta = m;
    ASSERT_NE(nullptr, meta) << c.name;
    ASSERT_NE(nullptr, meta->Base()) << c.name;
    // Only the direct base is compared; an interface further up the chain would not do.
    EXPECT_STREQ(c.base, meta->Base()->Name()) << c.name;
  }
}

TEST_F(FilterFixture, LinkAndRemovalTraceWithFullAddresses) {
  VORBaseUnknown_var view = VORHostViewVisuFilterAdapter::CreateView(layout.Container(), "Traced");
  // On before SetFilter, since the lines of the link are expected too, and off again after the
  // removal so that later tests don't trace.
  VORTrace::Activate("Plx_FILTER", true);
  VORIPlxViewVisuFilter_var(view)->SetFilter(filter);
  char filterAddress[32];
  // Both addresses are written down before the removal, while the filter still exists. They use
  // the implementation pointer, which is what the trace lines are matched against.
  std::snprintf(filterAddress, sizeof filterAddress, "%p", static_cast<const void*>(filter->GetImpl()));
  char viewAddress[32];
  std::snprintf(viewAddress, sizeof viewAddress, "%p", static_cast<const void*>(view->GetImpl()));
  // The view still points at the filter here, so the removal has to deal with a live link.
  LifeCycleObject_var(filter)->remove();
  VORTrace::Activate("Plx_FILTER", false);

  // Both texts must stand in the same line; an address found in some other line proves nothing
  // about the step in question.
  auto traced = [&](const std::string& iFirst, const std::string& iSecond) {
    for (const std::string& line : log.traces)
      if (line.find(iFirst) != std::string::npos && line.find(iSecond) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(traced("VOREViewVisuFilterAdapter::SetFilter", viewAddress));
  EXPECT_TRUE(traced("VOREViewVisuFilterAdapter::FireBeforeAdd", viewAddress));
  EXPECT_TRUE(traced("VOREFilterPlxLifeCycleObject::remove", filterAddress));
  EXPECT_TRUE(traced("iForCloseContext =[0]", ""));
  // The removal finds the view that points at the filter and, as the next check shows, takes the
  // filter off it.
  EXPECT_TRUE(traced("Filter Pointing Objects : ", viewAddress));
  EXPECT_TRUE(traced("View SetFilter(NULL)", ""));
}
