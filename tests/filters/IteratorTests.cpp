// Iterators of a filter: which objects a view shows, conceals or reports as invalid.
#include <memory>

#include "FilterTestSupport.h"
#include "VORHostProductStructure.h"
#include "VORIPlxFilterLinkInfo.h"
#include "VORMelProtectedServices.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"

namespace {
class IteratorTest : public FilterFixture {
 protected:
  // The interface hands out a raw iterator that the caller owns, so it is wrapped at once. On
  // failure the pointer stays null, and Walk answers that with an empty vector.
  std::unique_ptr<VORPlxFilterIterator> Displaying(unsigned char iAll = 0) {
    VORPlxFilterIterator* iterator = nullptr;
    EXPECT_EQ(S_OK, access2->GetDisplayingIterator(iterator, iAll, nullptr));
    return std::unique_ptr<VORPlxFilterIterator>(iterator);
  }
  std::unique_ptr<VORPlxFilterIterator> Invalid() {
    VORPlxFilterIterator* iterator = nullptr;
    EXPECT_EQ(S_OK, access2->GetInvalidObjectIterator(iterator, nullptr));
    return std::unique_ptr<VORPlxFilterIterator>(iterator);
  }
  // The result code is not checked here, so a failed call shows up later as a missing object in
  // the walk.
  VORBaseUnknown_var Held(const char* iName) {
    VORBaseUnknown_var object = NewObject(iName);
    access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, true);
    return object;
  }
  // Reduces handles to their implementation pointers, so that whole walks can be compared as
  // vectors, order included. The pointers hold no reference; the objects must be kept alive by the
  // test.
  static std::vector<const VORBaseUnknown*> Identities(const std::vector<VORBaseUnknown_var>& iObjects) {
    std::vector<const VORBaseUnknown*> ids;
    for (const VORBaseUnknown_var& o : iObjects) ids.push_back(o->GetImpl());
    return ids;
  }
};
// The mode is fixed when the fixture creates its filter, so concealing tests need a fixture of
// their own.
class ConcealingIteratorTest : public ConcealingFilterFixture {};
}  // namespace

TEST_F(IteratorTest, OnlyTheIteratorsOfTheFiltersModeAreGiven) {
  EXPECT_TRUE(Displaying());
  VORPlxFilterIterator* iterator = nullptr;
  // Asking for the other mode is no error: the answer is S_FALSE with a null iterator, so callers
  // must test the pointer or compare with S_OK. SUCCEEDED would let S_FALSE pass.
  EXPECT_EQ(S_FALSE, access2->GetConcealingIterator(iterator, 0, nullptr));
  EXPECT_EQ(nullptr, iterator);
  EXPECT_TRUE(Invalid());
}

TEST_F(ConcealingIteratorTest, AConcealingFilterGivesConcealingAndInvalidIterators) {
  VORPlxFilterIterator* iterator = nullptr;
  // No iterator comes back from this call, so the same variable can be used again below without a
  // leak.
  EXPECT_EQ(S_FALSE, access2->GetDisplayingIterator(iterator, 0, nullptr));
  EXPECT_EQ(S_OK, access2->GetConcealingIterator(iterator, 0, nullptr));
  std::unique_ptr<VORPlxFilterIterator> owned(iterator);
  VORBaseUnknown_var object = NewObject("A");
  // The flag is set to false, yet the object is walked: having a record in the filter counts, not
  // the value of the flag.
  access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, false);
  std::vector<VORBaseUnknown_var> objects = Walk(owned.get());
  ASSERT_EQ(1u, objects.size());
  EXPECT_TRUE(objects[0]->IsEqual(object));
}

TEST_F(IteratorTest, FilterableObjectsAreShownAndTheOthersReportedInvalid) {
  VORBaseUnknown_var shown = Held("Shown");
  VORBaseUnknown_var hidden = Held("Hidden");
  VORBaseUnknown_var invalid = Held("Invalid");
  VORBaseUnknown_var sorted = NewObject("Sorted");
  // Added last but expected first in the walks below, because the sorted list is gone through
  // before the other one.
  access->AddSortedFilterable(sorted, -1);
  // Writing the attribute changes no status by itself and tells nobody, so the filter still holds
  // both records. The walk finds the new values because it evaluates the objects.
  VORMelAttrAccessToolbox::SetInteger(hidden, "Filterable", 2);
  VORMelAttrAccessToolbox::SetInteger(invalid, "Filterable", 3);
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{sorted->GetImpl(), shown->GetImpl()}),
            Identities(Walk(Displaying().get())));
  // The iterator for invalid objects reports both kinds that the displaying one leaves out: not
  // filterable (2) and invalid (3).
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{hidden->GetImpl(), invalid->GetImpl()}),
            Identities(Walk(Invalid().get())));
  // With iAll set to 1 the evaluation no longer sorts anything out, and all four objects come in
  // list order.
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{sorted->GetImpl(), shown->GetImpl(), hidden->GetImpl(),
                                                invalid->GetImpl()}),
            Identities(Walk(Displaying(1).get())));
}

TEST_F(IteratorTest, ARecordWhoseObjectIsGoneIsReportedAsTheRecordItself) {
  VORBaseUnknown_var kept = Held("Kept");
  // Created through the toolbox and then cut from its object, which leaves a record whose link
  // leads nowhere. Deleting the object would not do, since the filter would then drop the record.
  VORBaseUnknown_var record = VORPlxFilterFactoryPrivateToolbox::CreateObjectFilterPlx(filter, NewObject("Lost"));
  VORMelAttrAccessToolbox::UnsetExternalLink(record, "FilteredObject");
  std::vector<VORBaseUnknown_var> invalid = Walk(Invalid().get());
  ASSERT_EQ(1u, invalid.size());
  // With no object left to return, the record feature stands in for it, so a caller can still find
  // and delete the entry.
  EXPECT_TRUE(invalid[0]->IsEqual(record));
  EXPECT_EQ(1u, Walk(Displaying().get()).size());
  // Even iAll does not bring the orphaned record into the displaying walk: 1 object, not 2.
  EXPECT_EQ(1u, Walk(Displaying(1).get()).size());
}

TEST_F(IteratorTest, AfterTheLastObjectNextKeepsFailing) {
  Held("A");
  std::unique_ptr<VORPlxFilterIterator> iterator = Displaying();
  VORBaseUnknown_var object;
  EXPECT_EQ(S_OK, iterator->Next(object));
  // Asked twice to show that the end is a lasting state, and that each failing call also clears
  // the handle, which still held the last object.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(E_FAIL, iterator->Next(object));
    EXPECT_FALSE(object);
  }
}

TEST_F(IteratorTest, AnEmptyFilterOrAFilterOfAnotherModeGivesNothing) {
  VORBaseUnknown_var object;
  EXPECT_EQ(E_FAIL, Displaying()->Next(object));
  Held("A");
  // Built directly, because the filter's own interface gives no iterator for a mode that is not
  // its own. The object just added shows that the mode, not an empty list, leaves nothing to walk.
  VORPlxFilterIterator concealing(filter, VORPlxConcealingMode, 0, nullptr);
  EXPECT_EQ(E_FAIL, concealing.Next(object));
  // A copy must keep the mode as well, or it would start to return the held object.
  VORPlxFilterIterator copy(concealing);
  EXPECT_EQ(E_FAIL, copy.Next(object));
}

TEST_F(IteratorTest, AssemblyLinksPassOnlyUnderTheValidProductOrTheOwnersInstances) {
  VORHostProductStructure product;
  // Three depths of link: to the root occurrence, to an instance directly below it, and to an
  // instance inside another.
  VORBaseUnknown_var rootLink = product.CreateASMLink(product.Occurrence());
  VORBaseUnknown_var topLink = product.CreateASMLink(product.Occurrence(product.I2()));
  VORBaseUnknown_var deepLink = product.CreateASMLink(product.Occurrence(product.I1(), product.I3()));
  for (VORBaseUnknown* link : {rootLink._raw(), topLink._raw(), deepLink._raw()})
    ASSERT_EQ(S_OK, access->SetFilterInfo(link, VORIPlxVisuFilterAccess::FilterFlag0, true));
  // No valid product: no assembly link passes at all.
  EXPECT_TRUE(Walk(Displaying().get()).empty());
  EXPECT_EQ(3u, Walk(Invalid().get()).size());
  // A strategy builds its valid product once: the product is given to another layout from the start.
  VORHostFilterLayout other("Other");
  // Must come before CreateFilter and the first walk: a product set after the strategy has built
  // its valid product would have no effect.
  other.SetProduct(product.Root(), product.Root());
  VORBaseUnknown_var otherFilter = other.CreateFilter(VORPlxDisplayingMode);
  VORIPlxVisuFilterAccess_var otherAccess(otherFilter);
  for (VORBaseUnknown* link : {rootLink._raw(), topLink._raw(), deepLink._raw()})
    otherAccess->SetFilterInfo(link, VORIPlxVisuFilterAccess::FilterFlag0, true);
  VORPlxFilterIterator* iterator = nullptr;
  VORIPlxVisuFilterAccess2_var(otherFilter)->GetDisplayingIterator(iterator, 0, nullptr);
  std::unique_ptr<VORPlxFilterIterator> owned(iterator);
  std::vector<VORBaseUnknown_var> shown = Walk(owned.get());
  // Two of the three links pass. The test fixes their number and, below, that the first is a link,
  // but not which one is left out.
  ASSERT_EQ(2u, shown.size());
  EXPECT_TRUE(VORIPlxFilterLinkInfo_var(shown[0]));
}

TEST_F(IteratorTest, ADeletedHeldObjectLeavesTheFilter) {
  VORBaseUnknown_var a = Held("A");
  VORBaseUnknown_var b = Held("B");
  // Deletion is told to the filter as a change to NotFilterable, which deletes the record. So the
  // object is missing from both walks, unlike a record with a cut link, which is reported as
  // invalid.
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(a));
  std::vector<VORBaseUnknown_var> shown = Walk(Displaying().get());
  ASSERT_EQ(1u, shown.size());
  EXPECT_TRUE(shown[0]->IsEqual(b));
  EXPECT_TRUE(Walk(Invalid().get()).empty());
}
