// Workspace product filters as filterables: the name rule, the packed paths kept once until reset, the membership
// test by length, and the root-product test of UI paths.
#include <gtest/gtest.h>

#include <string>

#include "FilterTestSupport.h"
#include "VORDftPLMFilterServices.h"
#include "VORHostDocument.h"
#include "VORHostWorkspaceFilter.h"
#include "VORIPLMNavInstance.h"
#include "VORIPlxPackedPathAccess.h"
#include "VORIPlxVisuFilterableInUIContext.h"
#include "VORMelPLMComponentsToolbox.h"
#include "VORPLMIdentificator.h"
#include "VORPLMProductReference.h"
#include "VORPLMRepReference.h"
#include "VORPLMSession.h"
#include "VORPLMWspPVSResult.h"
#include "VORPathElement.h"
#include "VORSpecIterator.h"

namespace {
// Yields null for an object that is no product reference, such as the shape, and the callers use
// the result without a test. Pass product references only.
VORPLMProductReference* Reference(const VORBaseUnknown_var& iObject) {
  return dynamic_cast<VORPLMProductReference*>(iObject->GetImpl());
}

// Root holds I1 (of A) and I2 (of B); A holds I3 (of C); the shape of C is used under C as R3. B holds nothing.
class WorkspaceFilterableTest : public testing::Test {
 protected:
  // Each call fills its last argument, so i1, i2, i3 and r3 are empty until this body has run. The
  // one path from the root down to geometry is I1, I3, R3; I2 ends in B.
  WorkspaceFilterableTest() {
    Reference(root)->AddInstance(a, "WI1", i1);
    Reference(root)->AddInstance(b, "WI2", i2);
    Reference(a)->AddInstance(c, "WI3", i3);
    static_cast<VORPLMRepReference*>(shape->GetImpl())->AddRepInstance(c, "WR3", r3);
  }
  // The name is part of what is tested, since the filterable looks for "_3dm" in it. The caller
  // owns the host and must keep it while it uses handlers on the filter.
  std::unique_ptr<VORHostWorkspaceFilter> Filter(const char* iName) {
    return std::make_unique<VORHostWorkspaceFilter>(document.Container(), iName, root);
  }
  // Attach takes over the reference the new path starts with. A test that passes
  // Path(...)->GetImpl() straight into a call relies on the temporary handler living until the end
  // of that full expression, so the raw pointer must not be stored.
  static VORBaseUnknown_var Path(const std::vector<VORBaseUnknown*>& iElements) {
    VORBaseUnknown_var path;
    path.Attach(new VORPathElement());
    for (VORBaseUnknown* element : iElements) static_cast<VORPathElement*>(path._raw())->AddChildElement(element);
    return path;
  }
  // Gives the element count of each packed path in iteration order. A result of {-1} means that no
  // iterator was handed out, which keeps that case apart from an iterator over no paths, which
  // gives {}.
  static std::vector<int> Sizes(const VORIPlxPackedPathAccess_var& iAccess) {
    VORSpecIterator* iterator = nullptr;
    std::vector<int> sizes;
    if (iAccess->GetPackedPathIterator(iterator) != S_OK) return {-1};
    VORBaseUnknown_var path;
    while (iterator->Next(path) == S_OK) sizes.push_back(static_cast<VORPathElement*>(path->GetImpl())->GetSize());
    // The Next that ends the walk must also clear the handler, which otherwise would still hold
    // the path of the round before.
    EXPECT_FALSE(path);
    delete iterator;
    return sizes;
  }
  // The members are set in the order they stand here, before the constructor body links the
  // references into a structure.
  VORHostDocument document{"Workspace"};
  VORBaseUnknown_var root = VORPLMProductReference::Create("WRoot"), a = VORPLMProductReference::Create("WA"),
                     b = VORPLMProductReference::Create("WB"), c = VORPLMProductReference::Create("WC"),
                     shape = VORPLMRepReference::Create("WShape");
  VORBaseUnknown_var i1, i2, i3, r3;
};

unsigned int Count(const VORIPlxPackedPathAccess_var& iAccess) {
  // Starts at a value no test expects, so a call that reports success without writing the count
  // shows up.
  unsigned int count = 99;
  EXPECT_EQ(S_OK, iAccess->GetPackedPathCount(count));
  return count;
}
}  // namespace

TEST_F(WorkspaceFilterableTest, NameRuleAndComputationOnce) {
  auto plain = Filter("Filter");
  VORIPlxVisuFilterable_var plainFilterable(plain->Filter());
  ASSERT_TRUE(plainFilterable);
  // The two null arguments play no part here: the name alone decides, and "Filter" lacks the
  // "_3dm" that "Kept_3dm" has below.
  EXPECT_EQ(S_FALSE, plainFilterable->IsFilterable(nullptr, nullptr)) << "no \"_3dm\" in the name";

  auto filter = Filter("Kept_3dm");
  VORIPlxVisuFilterable_var filterable(filter->Filter());
  VORIPlxPackedPathAccess_var access(filter->Filter());
  ASSERT_TRUE(filterable && access);
  EXPECT_EQ(1, access->NeedsPackedPathComputation());
  EXPECT_EQ(S_OK, filterable->IsFilterable(nullptr, nullptr)) << "filterable before any packed-path query";
  EXPECT_EQ(1, access->NeedsPackedPathComputation()) << "the name rule computes nothing";

  filter->Keep({i1, i3, r3});
  EXPECT_EQ(1u, Count(access));
  EXPECT_EQ(0, access->NeedsPackedPathComputation());
  // This entry arrives after the first count has computed the paths, so the count stays 1 until
  // ResetPackedPaths, and becomes 2 at the end of the test.
  filter->Keep({i1});
  EXPECT_EQ(1u, Count(access)) << "computed once until reset";

  VORIPlxVisuFilterableListener_var listener = VORTestStatusListener::Create();
  ASSERT_EQ(S_OK, filterable->AddListener(listener));
  VORSpecIterator* iterator = nullptr;
  // Taken before the reset on purpose: it must go on to deliver the one path known at this moment.
  ASSERT_EQ(S_OK, access->GetPackedPathIterator(iterator));
  EXPECT_EQ(S_OK, access->ResetPackedPaths());
  // The reset tells the listener exactly once, with the pair (2, 1). Neither the counts nor the
  // added entry before it caused a notice.
  EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 1}}), VORTestStatusListener::From(listener)->changes);
  EXPECT_EQ(1, access->NeedsPackedPathComputation());
  // The iterator made before the reset still walks its own copy.
  VORBaseUnknown_var path;
  EXPECT_EQ(S_OK, iterator->Next(path));
  EXPECT_EQ(E_FAIL, iterator->Next(path));
  delete iterator;
  EXPECT_EQ(2u, Count(access)) << "computed again: I1 alone leads to the kept I3";
  filterable->RemoveListener(listener);
}

// Seven entries go in and three paths come out. The two I1, I3, R3 entries both count, so
// duplicates are not merged, and the last I1 entry counts too. The I2 entry, the one with an
// unknown identifier, the empty one and the missing occurrence give nothing.
TEST_F(WorkspaceFilterableTest, OccurrencesThatLeadNowhereOrCannotBeFoundAreNoPackedPaths) {
  auto filter = Filter("Paths_3dm");
  VORIPlxPackedPathAccess_var access(filter->Filter());
  filter->Keep({i1, i3, r3});
  // I2 lies after the instances that lead to geometry: every distinct instance is still looked at.
  filter->Keep({i2});
  filter->Keep({i1, i3, r3});
  // One identifier that finds no component drops the whole entry. It is not shortened to I1, or
  // the count below would be 4.
  filter->KeepEntries({VORHostWorkspaceFilter::Identifier(i1), VORPLMIdentificator::Create("nothing here")});
  {
    // The capture must be in place before Count, because the entries are first examined when the
    // paths are asked for, not when they are added.
    VORLogCapture log;
    filter->KeepEntries({});
    // Unlike the unknown identifier above, an object that is no identifier is skipped and the rest
    // of the entry is kept, which leaves I1 alone.
    filter->KeepEntries({VORHostWorkspaceFilter::Identifier(i1), VORBaseUnknown_var(i3)});
    static_cast<VORPLMWspPVSResult*>(filter->Result()->GetImpl())->AddMissingOccurrence();
    EXPECT_EQ(3u, Count(access));
    EXPECT_TRUE(log.Saw("NULL handler")) << "an entry that is no identifier";
  }
  EXPECT_EQ((std::vector<int>{3, 3, 1}), Sizes(access)) << "the last: I1 with its non-identifier skipped";

  EXPECT_EQ(S_OK, access->ContainsPackedPath(static_cast<VORPathElement*>(Path({i1, i3, r3})->GetImpl())));
  // The same three elements in another order are another path, so equal length and equal members
  // are not enough.
  EXPECT_EQ(E_FAIL, access->ContainsPackedPath(static_cast<VORPathElement*>(Path({i1, r3, i3})->GetImpl())));
  EXPECT_EQ(E_FAIL, access->ContainsPackedPath(static_cast<VORPathElement*>(Path({i2})->GetImpl())));
  // An occurrence path is compared in its instance form.
  VORBaseUnknown_var rootOccurrence, occurrence;
  Reference(root)->GetRootOccurrence(rootOccurrence);
  VORListPtrVORIPLMNavEntity occurrences;
  VORIPLMNavInstance_var(i1)->ListOccurrences(rootOccurrence, occurrences);
  ASSERT_EQ(1, occurrences.Size());
  // The list is read from position 1. The single occurrence of I1 matches the kept path of length
  // 1 that holds the instance I1.
  EXPECT_EQ(S_OK, access->ContainsPackedPath(static_cast<VORPathElement*>(Path({occurrences[1]})->GetImpl())));
}

// Builds a chain of 31 instances with geometry under the last reference, then keeps a path of 25
// elements and one of 32. Both must be found although their lengths differ, and a path in between
// must not.
TEST_F(WorkspaceFilterableTest, LongPathsShareTheLastLengthListAndAreToldApart) {
  std::vector<VORBaseUnknown_var> references{VORPLMProductReference::Create("L0")}, instances;
  for (int i = 1; i <= 31; ++i) {
    references.push_back(VORPLMProductReference::Create(("L" + std::to_string(i)).c_str()));
    VORBaseUnknown_var instance;
    // Instance i sits in reference i - 1 and points to reference i. LI1, for example, lies in L0,
    // leads to L1 and is stored at index 0 of instances.
    Reference(references[static_cast<std::size_t>(i - 1)])
        ->AddInstance(references.back(), ("LI" + std::to_string(i)).c_str(), instance);
    instances.push_back(instance);
  }
  VORBaseUnknown_var leafShape = VORPLMRepReference::Create("LShape"), leafGeometry;
  static_cast<VORPLMRepReference*>(leafShape->GetImpl())->AddRepInstance(references.back(), "LR", leafGeometry);
  // Returns the first iLength instances, at most 31. The raw pointers stay valid because the
  // instances vector holds the references.
  auto chain = [&](int iLength) {
    std::vector<VORBaseUnknown*> elements;
    for (int i = 0; i < iLength; ++i) elements.push_back(instances[static_cast<std::size_t>(i)]);
    return elements;
  };
  // The root is L0, not the fixture's root, because the chain is not linked into the WRoot
  // structure.
  auto filter = std::make_unique<VORHostWorkspaceFilter>(document.Container(), "Long_3dm", references[0]);
  VORIPlxPackedPathAccess_var access(filter->Filter());
  filter->Keep(chain(25));
  std::vector<VORBaseUnknown*> full = chain(31);
  full.push_back(leafGeometry);
  filter->Keep(full);
  EXPECT_EQ(2u, Count(access));
  EXPECT_EQ(S_OK, access->ContainsPackedPath(static_cast<VORPathElement*>(Path(chain(25))->GetImpl())));
  EXPECT_EQ(S_OK, access->ContainsPackedPath(static_cast<VORPathElement*>(Path(full)->GetImpl())));
  // These 30 elements begin like both kept paths but were never kept themselves, so a common
  // beginning must not count as a match.
  EXPECT_EQ(E_FAIL, access->ContainsPackedPath(static_cast<VORPathElement*>(Path(chain(30))->GetImpl())));
}

TEST_F(WorkspaceFilterableTest, FilterWithoutResultOrWithAFailingResult) {
  auto filter = Filter("Empty_3dm");
  filter->DropResult();
  VORIPlxVisuFilterable_var filterable(filter->Filter());
  VORIPlxPackedPathAccess_var access(filter->Filter());
  // A pointer that is not null and is never followed, so the check below proves that the call
  // itself cleared it.
  VORSpecIterator* iterator = reinterpret_cast<VORSpecIterator*>(1);
  EXPECT_EQ(S_FALSE, access->GetPackedPathIterator(iterator));
  EXPECT_EQ(nullptr, iterator);
  EXPECT_EQ(S_FALSE, access->ContainsPackedPath(static_cast<VORPathElement*>(Path({i1})->GetImpl())));
  // The count succeeds with 0 where the iterator and the membership test answer S_FALSE.
  EXPECT_EQ(0u, Count(access));
  EXPECT_EQ(0, access->NeedsPackedPathComputation()) << "computed, also without a result";
  // The name does hold "_3dm", so this answer comes from the computation that found no result and
  // not from the name rule.
  EXPECT_EQ(S_FALSE, filterable->IsFilterable(nullptr, nullptr)) << "computed without a result: not filterable";

  auto failing = Filter("Failing_3dm");
  failing->Keep({i1, i3, r3});
  // Must be set before the first query, since that query computes the paths and later ones reuse
  // them.
  static_cast<VORPLMWspPVSResult*>(failing->Result()->GetImpl())->SetFailing(true);
  VORIPlxPackedPathAccess_var failingAccess(failing->Filter());
  {
    VORLogCapture log;
    EXPECT_EQ(0u, Count(failingAccess));
    EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  }
  // An iterator is still handed out here, so the helper gives an empty list and not {-1}. Without
  // a result, as above, there is no iterator at all.
  EXPECT_EQ((std::vector<int>{}), Sizes(failingAccess)) << "the collector stays, empty";
}

TEST_F(WorkspaceFilterableTest, UIPathBelongsToTheFilteredRoot) {
  auto filter = Filter("UI_3dm");
  VORIPlxVisuFilterableInUIContext_var ui(filter->Filter());
  ASSERT_TRUE(ui);
  VORBaseUnknown_var rootOccurrence;
  Reference(root)->GetRootOccurrence(rootOccurrence);
  // The root is recognised both as an occurrence at the head of a longer path and, on the next
  // line, as the plain reference. A, which is merely a part of the root, is turned down with
  // S_FALSE.
  EXPECT_EQ(S_OK, ui->IsUsableInUIContext(static_cast<VORPathElement*>(Path({rootOccurrence, i1})->GetImpl())));
  EXPECT_EQ(S_OK, ui->IsUsableInUIContext(static_cast<VORPathElement*>(Path({root})->GetImpl())));
  EXPECT_EQ(S_FALSE, ui->IsUsableInUIContext(static_cast<VORPathElement*>(Path({a})->GetImpl())));
  EXPECT_EQ(E_FAIL, ui->IsUsableInUIContext(static_cast<VORPathElement*>(Path({filter->Filter()})->GetImpl())))
      << "a path of features only";
  VORLogCapture log;
  EXPECT_EQ(E_UNEXPECTED, ui->IsUsableInUIContext(nullptr));
  // With no root there is nothing to compare the path with, so even a path that the other filter
  // accepts is answered with E_UNEXPECTED.
  auto rootless = std::make_unique<VORHostWorkspaceFilter>(document.Container(), "Rootless", nullptr);
  EXPECT_EQ(E_UNEXPECTED, VORIPlxVisuFilterableInUIContext_var(rootless->Filter())
                              ->IsUsableInUIContext(static_cast<VORPathElement*>(Path({root})->GetImpl())));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
}

TEST_F(WorkspaceFilterableTest, SessionFindsLoadedComponentsByIdentifierOnly) {
  // Identifier does more than make an object: it also registers the component, which the lookup
  // below and the re-registration of WAgain depend on.
  VORBaseUnknown_var identifier = VORHostWorkspaceFilter::Identifier(i1);
  VORBaseUnknown_var found;
  EXPECT_EQ(S_OK, VORMelPLMComponentsToolbox::FindInSession(identifier, found));
  EXPECT_TRUE(found.IsEqual(i1));
  EXPECT_EQ(E_FAIL, VORMelPLMComponentsToolbox::FindInSession(VORPLMIdentificator::Create("WNone"), found));
  EXPECT_FALSE(found);
  EXPECT_EQ(E_FAIL, VORMelPLMComponentsToolbox::FindInSession(i1, found)) << "not an identifier";
  {
    // The handler is the last one on this component, so leaving the block ends it. The
    // registration alone does not keep a component alive.
    VORBaseUnknown_var gone = VORPLMProductReference::Create("WGone");
    VORHostWorkspaceFilter::Identifier(gone);
  }
  EXPECT_EQ(E_FAIL, VORMelPLMComponentsToolbox::FindInSession(VORPLMIdentificator::Create("WGone"), found))
      << "a component gone is no longer in the session";

  // An identifier remembers its last answer only while the session is unchanged.
  VORBaseUnknown_var first = VORPLMProductReference::Create("WAgain"),
                     second = VORPLMProductReference::Create("WAgain");
  VORBaseUnknown_var again = VORHostWorkspaceFilter::Identifier(first);
  EXPECT_EQ(S_OK, VORMelPLMComponentsToolbox::FindInSession(again, found));
  EXPECT_TRUE(found.IsEqual(first));
  VORHostWorkspaceFilter::Identifier(second);
  EXPECT_EQ(S_OK, VORMelPLMComponentsToolbox::FindInSession(again, found));
  EXPECT_TRUE(found.IsEqual(second)) << "registered again under the same identifier";
  // Both handlers have to be cleared, because found holds the second component too and would keep
  // it alive.
  second = found = nullptr;
  // The lookup does not fall back to the first component, which is still alive but was replaced by
  // the later registration.
  EXPECT_EQ(E_FAIL, VORMelPLMComponentsToolbox::FindInSession(again, found)) << "the component it named is gone";
  VORPLMSession::Register("WAgain", first);
  EXPECT_EQ(S_OK, VORMelPLMComponentsToolbox::FindInSession(again, found));
  EXPECT_TRUE(found.IsEqual(first));
  // The first component is still held by its handler here, so the failure that follows comes from
  // the registration being removed and not from a component that is gone.
  VORPLMSession::Unregister("WAgain");
  EXPECT_EQ(E_FAIL, VORMelPLMComponentsToolbox::FindInSession(again, found)) << "no longer registered";

  // The name has no "_3dm", which shows that finding the root does not depend on the name rule.
  auto filter = Filter("Rooted");
  EXPECT_EQ(S_OK, VORDftPLMFilterServices::FindFilteredRoot(filter->Filter(), found));
  EXPECT_TRUE(found.IsEqual(root));
  EXPECT_EQ(E_FAIL, VORDftPLMFilterServices::FindFilteredRoot(root, found)) << "not a workspace filter";
}
