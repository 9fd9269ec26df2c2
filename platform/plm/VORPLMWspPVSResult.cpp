#include "VORPLMWspPVSResult.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPLMWspPVSResult, Implementation, VORIWSPPVSResult)

VORBaseUnknown_var VORPLMWspPVSResult::Create() {
  VORBaseUnknown_var result;
  result.Attach(new (std::nothrow) VORPLMWspPVSResult());
  return result;
}

HRESULT VORPLMWspPVSResult::GetOccurrences(VORListPtrVORListPtrVORIAdpPLMIdentificator& oOccurrences, void*) {
  oOccurrences.clear();
  if (_failing) return E_FAIL;
  for (const auto& occurrence : _occurrences) {
    if (!occurrence) {
      oOccurrences.emplace_back();
      continue;
    }
    auto list = std::make_unique<VORListPtrVORIAdpPLMIdentificator>();
    for (const VORBaseUnknown_var& entry : *occurrence) list->Append(entry);
    oOccurrences.push_back(std::move(list));
  }
  return S_OK;
}
