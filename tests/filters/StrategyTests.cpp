// Filter strategies: the adapter's lazy contexts, the delegate, the path strategy and weak path copies.
#include "FilterTestSupport.h"
#include "VORHostProductStructure.h"
#include "VORMelFilterStrategyAdapter.h"
#include "VORMelFilterStrategyDelegate.h"
#include "VORMelPathElementWR.h"
#include "VORMelPathFilterStrategy.h"
#include "VORPathElement.h"

namespace {
// Takes over the reference a new strategy starts with, so it is released at the end of the test,
// also when an ASSERT returns early.
VORIPlxFilterStrategy_var Own(VORIPlxFilterStrategy* iStrategy) {
  VORIPlxFilterStrategy_var strategy;
  strategy.Attach(iStrategy);
  return strategy;
}

class __TestDelegate : public VORMelFilterStrategyDelegate {
 public:
  // Empty until a test sets it. GetDelegateStrategy reads it on each call, so it may be filled
  // after the strategy has been created.
  VORIPlxFilterStrategy_var target;
  VORIPlxFilterStrategy_var GetDelegateStrategy() override { return target; }
};

// Releases its path at the end of the scope, early returns included. Do not copy it: a copy would
// share the raw pointer and release it a second time.
struct PathHolder {
  VORPathElement* path = new VORPathElement();
  ~PathHolder() { path->Release(); }
};
}  // namespace

TEST(FilterStrategyAdapter, APlainAdapterAnswersEmptyContextsOnce) {
  VORLogCapture log;
  PathHolder path;
  VORIPlxFilterStrategy_var strategy = Own(VORMelFilterStrategyAdapter::Create(*path.path));
  VORBaseUnknown_var context2D, context3D;
  EXPECT_EQ(S_OK, strategy->GetContext(context2D, context3D));
  EXPECT_FALSE(context2D || context3D);
  EXPECT_EQ(1u, log.Assertions().size());
  // The first call found no context and raised one assertion. The count is still 1 after this one,
  // so an empty outcome is remembered and not tried again.
  EXPECT_EQ(S_OK, strategy->GetContext(context2D, context3D));
  EXPECT_EQ(1u, log.Assertions().size());
  EXPECT_FALSE(strategy->GetValidProduct());
  EXPECT_FALSE(strategy->GetFiltersOwner());
  EXPECT_EQ(nullptr, strategy->CreatePathFromPath(path.path));
  // The plain adapter accepts a non-null object without it being a link: the strategy itself
  // serves as the argument. Null gives 0.
  EXPECT_EQ(1, strategy->CheckASMLink(VORBaseUnknown_var(strategy._raw())));
  EXPECT_EQ(0, strategy->CheckASMLink(nullptr));
}

TEST_F(FilterFixture, TheHostStrategyBuildsItsContextOnce) {
  VORHostLayoutFilterStrategy* strategy = layout.Strategy();
  ASSERT_NE(nullptr, strategy);
  VORBaseUnknown_var context2D, context3D;
  EXPECT_EQ(S_OK, strategy->GetContext(context2D, context3D));
  EXPECT_EQ(S_OK, strategy->GetContext(context2D, context3D));
  // Two GetContext calls, one build: the second is answered from what the first one kept.
  EXPECT_EQ(1, strategy->BuildContextCount());
  EXPECT_TRUE(context2D->IsEqual(layout.View()));
  EXPECT_TRUE(context3D->IsEqual(layout.Part()));
}

TEST(FilterStrategyDelegate, WithoutADelegateEveryOperationFails) {
  VORLogCapture log;
  // The target is left empty, so the operations have nobody to pass on to. CheckASMLink then
  // answers 0 where a plain adapter gives 1 for the same kind of argument.
  VORIPlxFilterStrategy_var strategy = Own(new __TestDelegate());
  VORBaseUnknown_var context2D, context3D;
  EXPECT_EQ(E_UNEXPECTED, strategy->GetContext(context2D, context3D));
  EXPECT_EQ(0, strategy->CheckASMLink(VORBaseUnknown_var(strategy._raw())));
  EXPECT_FALSE(strategy->GetValidProduct());
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
}

TEST(FilterStrategyDelegate, ADelegateAnswersForIt) {
  VORHostProductStructure product;
  PathHolder path;
  path.path->AddChildElement(product.Occurrence());
  // The raw pointer is kept to set the target after Own has taken the object over; it stays valid
  // as long as the strategy handle holds it.
  auto* delegate = new __TestDelegate();
  VORIPlxFilterStrategy_var strategy = Own(delegate);
  delegate->target = Own(VORMelPathFilterStrategy::Create(*path.path));
  VORIPLMComponent_var valid = strategy->GetValidProduct();
  EXPECT_TRUE(valid && valid->IsEqual(product.Root()));
}

TEST(PathFilterStrategy, TheRootOccurrenceGivesContextAndValidProduct) {
  VORHostProductStructure product;
  PathHolder path;
  path.path->AddChildElement(product.Occurrence());
  path.path->AddChildElement(product.Occurrence(product.I1()));
  VORIPlxFilterStrategy_var strategy = Own(VORMelPathFilterStrategy::Create(*path.path));
  VORBaseUnknown_var context2D, context3D;
  EXPECT_EQ(S_OK, strategy->GetContext(context2D, context3D));
  // A product path offers a 3D context, the root reference behind the root occurrence, and no 2D
  // one. An empty 2D context is no failure here.
  EXPECT_FALSE(context2D);
  EXPECT_TRUE(context3D && context3D->IsEqual(product.Root()));
  VORIPLMComponent_var valid = strategy->GetValidProduct();
  EXPECT_TRUE(valid && valid->IsEqual(product.Root()));
}

TEST(PathFilterStrategy, AReferenceAndInstancePathMapsOntoOccurrences) {
  VORHostFilterLayout layout;
  VORHostProductStructure product;
  PathHolder own;
  own.path->AddChildElement(product.Occurrence());
  VORIPlxFilterStrategy_var strategy = Own(VORMelPathFilterStrategy::Create(*own.path));
  VORBaseUnknown_var feature = layout.CreateObject("Leaf");
  PathHolder input;
  input.path->AddChildElement(product.Root());
  input.path->AddChildElement(product.I1());
  input.path->AddChildElement(product.I3());
  input.path->AddChildElement(feature);
  // The strategy's own path supplies the root occurrence, and each instance extends the one
  // before: Root becomes Occurrence(), I1 becomes Occurrence(I1), I3 becomes Occurrence(I1, I3).
  // The feature is no instance and is carried over unchanged.
  VORPathElement* mapped = strategy->CreatePathFromPath(input.path);
  ASSERT_NE(nullptr, mapped);
  ASSERT_EQ(4, mapped->GetSize());
  EXPECT_TRUE((*mapped)[0]->IsEqual(product.Occurrence()));
  EXPECT_TRUE((*mapped)[1]->IsEqual(product.Occurrence(product.I1())));
  EXPECT_TRUE((*mapped)[2]->IsEqual(product.Occurrence(product.I1(), product.I3())));
  EXPECT_TRUE((*mapped)[3]->IsEqual(feature));
  // The caller owns the mapped path and must release it.
  mapped->Release();
}

TEST(PathFilterStrategy, PathsItCannotMapGiveNothing) {
  VORLogCapture log;
  VORHostProductStructure product;
  PathHolder own;
  own.path->AddChildElement(product.Occurrence());
  VORIPlxFilterStrategy_var strategy = Own(VORMelPathFilterStrategy::Create(*own.path));
  PathHolder empty;
  EXPECT_EQ(nullptr, strategy->CreatePathFromPath(empty.path));
  PathHolder withInstance;
  // Holds an occurrence where the mapping expects a path that begins with the product reference,
  // so it is refused like the empty and the null path.
  withInstance.path->AddChildElement(product.Occurrence(product.I1()));
  EXPECT_EQ(nullptr, strategy->CreatePathFromPath(withInstance.path));
  EXPECT_EQ(nullptr, strategy->CreatePathFromPath(nullptr));
  EXPECT_GE(log.Assertions().size(), 3u);
}

TEST(PathElementWR, APathWithADeadElementCannotBeRebuilt) {
  VORHostProductStructure product;
  PathHolder path;
  VORBaseUnknown_var transient;
  // A path element used simply as an object whose life this test controls; the product root beside
  // it is kept alive by the product.
  transient.Attach(new VORPathElement());
  path.path->AddChildElement(product.Root());
  path.path->AddChildElement(transient);
  VORMelPathElementWR* copy = CreatePathElementWR(*path.path);
  VORPathElement* rebuilt = copy->RebuildPath();
  ASSERT_NE(nullptr, rebuilt);
  EXPECT_EQ(2, rebuilt->GetSize());
  // Has to come before the check below: the rebuilt path holds the elements too and would keep the
  // transient one alive.
  rebuilt->Release();
  path.path->RemoveElement(transient);
  transient = nullptr;
  // With the path and the handle both gone, the object is dead. The copy did not keep it alive,
  // and it gives no path at all instead of a shorter one.
  EXPECT_EQ(nullptr, copy->RebuildPath());
  copy->Release();
}
