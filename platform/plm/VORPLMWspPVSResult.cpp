/*
 * Stores filter results as runs in one flat array and rebuilds a separate identifier list for each
 * occurrence when asked.
 */
#include "VORPLMWspPVSResult.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPLMWspPVSResult, Implementation, VORIWSPPVSResult)

VORBaseUnknown_var VORPLMWspPVSResult::Create() {
  VORBaseUnknown_var result;
  result.Attach(new (std::nothrow) VORPLMWspPVSResult());
  return result;
}

void VORPLMWspPVSResult::AddOccurrence(const std::vector<VORBaseUnknown_var>& iEntries) {
  // The start must be read before the insert: with 3 entries stored, adding 2 records first 3 and
  // count 2, which covers indexes 3 and 4.
  _occurrences.push_back({_entries.size(), iEntries.size(), false});
  _entries.insert(_entries.end(), iEntries.begin(), iEntries.end());
}

HRESULT VORPLMWspPVSResult::GetOccurrences(VORListPtrVORListPtrVORIAdpPLMIdentificator& oOccurrences, void*) {
  oOccurrences.clear();
  if (_failing) return E_FAIL;
  oOccurrences.reserve(_occurrences.size());
  for (const Occurrence& occurrence : _occurrences) {
    if (occurrence.missing) {
      // A null pointer takes the place of the missing list, so later occurrences keep their
      // positions.
      oOccurrences.emplace_back();
      continue;
    }
    auto list = std::make_unique<VORListPtrVORIAdpPLMIdentificator>();
    list->Reserve(static_cast<int>(occurrence.count));
    for (std::size_t at = occurrence.first; at < occurrence.first + occurrence.count; ++at) list->Append(_entries[at]);
    oOccurrences.push_back(std::move(list));
  }
  return S_OK;
}
