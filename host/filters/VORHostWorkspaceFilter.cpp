/*
 * Joins a workspace filter feature to a result object and fills that result. Keep turns components
 * into session identifiers and passes them to KeepEntries, which adds the whole list as one
 * occurrence. The result is held apart from the filter, so after DropResult it still exists and
 * can take entries.
 */
#include "VORHostWorkspaceFilter.h"

#include "VORIPLMComponent.h"
#include "VORPLMIdentificator.h"
#include "VORPLMSession.h"
#include "VORPLMWspPVS.h"
#include "VORPLMWspPVSResult.h"

namespace {
VORPLMWspPVS* Pvs(const VORBaseUnknown_var& iFilter) {
  VORIWSPPVS_var filter(iFilter);
  return filter ? dynamic_cast<VORPLMWspPVS*>(filter._raw()) : nullptr;
}
}  // namespace

VORHostWorkspaceFilter::VORHostWorkspaceFilter(VORIContainer* iContainer, const char* iName, VORBaseUnknown* iRoot)
    : _filter(VORPLMWspPVS::CreateFilter(iContainer, iName)), _result(VORPLMWspPVSResult::Create()) {
  if (VORPLMWspPVS* pvs = Pvs(_filter)) {
    pvs->SetResult(_result);
    pvs->SetFilteredRoot(iRoot);
  }
}

VORBaseUnknown_var VORHostWorkspaceFilter::Identifier(VORBaseUnknown* iComponent) {
  VORIPLMComponent_var component(iComponent);
  if (!component) return nullptr;
  const VORUnicodeString name = component->GetPLMName();
  // The identifier is made from the name alone, so the component is registered under that same
  // name first.
  VORPLMSession::Register(name.ConvertToChar(), iComponent);
  return VORPLMIdentificator::Create(name.ConvertToChar());
}

void VORHostWorkspaceFilter::Keep(const std::vector<VORBaseUnknown*>& iComponents) {
  std::vector<VORBaseUnknown_var> identifiers;
  // A component without an identifier stays in the list as a null entry, so three components give
  // three entries.
  for (VORBaseUnknown* component : iComponents) identifiers.push_back(Identifier(component));
  KeepEntries(identifiers);
}

void VORHostWorkspaceFilter::KeepEntries(const std::vector<VORBaseUnknown_var>& iEntries) {
  if (auto* result = _result ? dynamic_cast<VORPLMWspPVSResult*>(_result->GetImpl()) : nullptr)
    result->AddOccurrence(iEntries);
}

void VORHostWorkspaceFilter::DropResult() {
  if (VORPLMWspPVS* pvs = Pvs(_filter)) pvs->SetResult(nullptr);
}
