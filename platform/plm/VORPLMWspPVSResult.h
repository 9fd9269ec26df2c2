// The result of a workspace product filter of the PLM stand-in: the kept occurrences as lists of identifiers.
#pragma once
#include <cstddef>
#include <vector>

#include "VORIWSPPVSResult.h"

class VOR_EXPORT VORPLMWspPVSResult : public VORIWSPPVSResult {
  VOR_DECLARE_CLASS(VORPLMWspPVSResult)
 public:
  static VORBaseUnknown_var Create();
  // One kept occurrence: its entries, identifiers as a rule, from the top down.
  void AddOccurrence(const std::vector<VORBaseUnknown_var>& iEntries);
  // An occurrence whose list is missing from the answer.
  void AddMissingOccurrence() { _occurrences.push_back({0, 0, true}); }
  // Makes GetOccurrences fail.
  void SetFailing(bool iFailing) { _failing = iFailing; }
  HRESULT GetOccurrences(VORListPtrVORListPtrVORIAdpPLMIdentificator& oOccurrences, void* iOptions) override;

 private:
  // Every occurrence's entries one after the other, each occurrence a run of them: flat, so that a large result
  // is read in order.
  struct Occurrence {
    std::size_t first, count;
    bool missing;
  };
  std::vector<VORBaseUnknown_var> _entries;
  std::vector<Occurrence> _occurrences;
  bool _failing = false;
};
