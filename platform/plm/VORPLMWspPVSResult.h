// The result of a workspace product filter of the PLM stand-in: the kept occurrences as lists of identifiers.
#pragma once
#include <optional>
#include <vector>

#include "VORIWSPPVSResult.h"

class VOR_EXPORT VORPLMWspPVSResult : public VORIWSPPVSResult {
  VOR_DECLARE_CLASS(VORPLMWspPVSResult)
 public:
  static VORBaseUnknown_var Create();
  // One kept occurrence: its entries, identifiers as a rule, from the top down.
  void AddOccurrence(const std::vector<VORBaseUnknown_var>& iEntries) { _occurrences.emplace_back(iEntries); }
  // An occurrence whose list is missing from the answer.
  void AddMissingOccurrence() { _occurrences.emplace_back(std::nullopt); }
  // Makes GetOccurrences fail.
  void SetFailing(bool iFailing) { _failing = iFailing; }
  HRESULT GetOccurrences(VORListPtrVORListPtrVORIAdpPLMIdentificator& oOccurrences, void* iOptions) override;

 private:
  std::vector<std::optional<std::vector<VORBaseUnknown_var>>> _occurrences;
  bool _failing = false;
};
