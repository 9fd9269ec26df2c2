/*
 * Builds the filter set-up of the tests and records what listeners are told. The fixture creates a
 * filter in its own layout, and its helpers read the filter's stored record lists directly, so a
 * test can compare them with what the interfaces report. The listeners turn each callback into an
 * entry of a vector, which tests compare whole to check content and order at once. Positions in
 * stored lists start at 1, while the vectors start at 0.
 */
#include "FilterTestSupport.h"

#include "VORISpecAttrAccess.h"

VOR_IMPLEMENT_CLASS(VORTestFilterListener, Implementation, VORIPlxVisuFilterAccessListener)
VOR_IMPLEMENT_CLASS(VORTestStatusListener, Implementation, VORIPlxVisuFilterableListener)

VORIPlxVisuFilterAccessListener_var VORTestFilterListener::Create() {
  VORIPlxVisuFilterAccessListener_var listener;
  listener.Attach(new VORTestFilterListener());
  return listener;
}

HRESULT VORTestFilterListener::OnSetFilterInfo(VORBaseUnknown*, VORBaseUnknown* iObject, int iFilterType,
                                               unsigned char iValue) {
  // The unsigned char is promoted to int by to_string, so it is written as a number: flag type 2
  // with value false gives "info 2 0".
  notices.push_back("info " + std::to_string(iFilterType) + " " + std::to_string(iValue));
  // Plain pointers without a reference: they serve for comparing identities and must not be used
  // once the object may be gone.
  objects.push_back(iObject);
  return S_OK;
}
HRESULT VORTestFilterListener::OnAddObject(VORBaseUnknown*, VORBaseUnknown* iObject) {
  notices.push_back("add");
  objects.push_back(iObject);
  return S_OK;
}
HRESULT VORTestFilterListener::OnRemoveObject(VORBaseUnknown*, VORBaseUnknown* iObject) {
  notices.push_back("remove");
  objects.push_back(iObject);
  return S_OK;
}
HRESULT VORTestFilterListener::OnRefresh(VORBaseUnknown*) {
  notices.push_back("refresh");
  // A refresh concerns no single object; the null keeps both vectors the same length, so index i
  // of one belongs to index i of the other.
  objects.push_back(nullptr);
  return S_OK;
}

VORIPlxVisuFilterableListener_var VORTestStatusListener::Create() {
  VORIPlxVisuFilterableListener_var listener;
  listener.Attach(new VORTestStatusListener());
  return listener;
}

void VORTestStatusListener::OnFilterableStatusChange(VORBaseUnknown*, VORPlxFilterableStatus iOld,
                                                     VORPlxFilterableStatus iNew) {
  changes.emplace_back(iOld, iNew);
}

FilterFixture::FilterFixture(VORPlxFilterMode iMode) {
  // Called for its effect: the strategy is to be set up before the filter is created.
  layout.Strategy();
  filter = layout.CreateFilter(iMode);
  // These three handles are further interfaces of the one feature in filter, not separate objects.
  access = filter;
  access2 = filter;
  priv = filter;
}

FilterFixture::~FilterFixture() = default;

VORIPlxFilterableAccess_var FilterFixture::RecordOf(VORBaseUnknown* iObject) {
  for (const char* list : {"ObjectFilterList", "SortedObjectFilterList"})
    for (int i = 1; i <= ListSize(list); ++i) {
      // A list entry that is no record gives a null handle here, which the condition below skips.
      VORIPlxFilterableAccess_var record(RecordFeatureAt(list, i));
      VORBaseUnknown_var object;
      int status = 0, kind = 3;
      if (record && record->GetFilteredObject(object, status, kind) == S_OK && object && object->IsEqual(iObject))
        return record;
    }
  return nullptr;
}

VORBaseUnknown_var FilterFixture::RecordFeatureAt(const char* iList, int iPosition) {
  VORBaseUnknown_var record;
  VORMelAttrAccessToolbox::GetSpecObject(filter, iList, record, iPosition);
  return record;
}

int FilterFixture::ListSize(const char* iList) { return VORMelAttrAccessToolbox::GetListSize(filter, iList); }

std::vector<int> FilterFixture::Values(VORBaseUnknown* iRecord) {
  std::vector<int> values;
  int size = VORMelAttrAccessToolbox::GetListSize(iRecord, "FilterValueList");
  // Stored lists count from 1, so the loop runs up to and including size.
  for (int i = 1; i <= size; ++i) {
    int value = 0;
    VORMelAttrAccessToolbox::GetInteger(iRecord, "FilterValueList", value, i);
    values.push_back(value);
  }
  return values;
}

VORHostFilterableObject* FilterFixture::HostObject(VORBaseUnknown* iObject) {
  VORIPlxVisuFilterable_var filterable(iObject);
  // The returned pointer carries no reference, since the local handle is released on return; the
  // caller must keep the object alive. The result is null when the filterable is of another class.
  return dynamic_cast<VORHostFilterableObject*>(static_cast<VORIPlxVisuFilterable*>(filterable));
}

std::vector<VORBaseUnknown_var> FilterFixture::Walk(VORPlxFilterIterator* iIterator) {
  std::vector<VORBaseUnknown_var> objects;
  // The iterator is not deleted here; it stays with the caller. Each result other than S_OK,
  // S_FALSE included, ends the walk below.
  if (!iIterator) return objects;
  VORBaseUnknown_var object;
  while (iIterator->Next(object) == S_OK) objects.push_back(object);
  return objects;
}
