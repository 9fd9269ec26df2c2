/*
 * Extends two view types with one adapter, one type with a "VisuFilter" link and one without
 * attributes, and narrows which filters are accepted. CreateView defines both types once,
 * instantiates the chosen one and writes the mark that IsFilterValid later reads back from the
 * feature.
 */
#include "VORHostViewVisuFilterAdapter.h"

#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORSpecCatalog.h"

VOR_IMPLEMENT_CLASS(VORHostViewVisuFilterAdapter, DataExtension, VOREViewVisuFilterAdapter, "HostFilterView",
                    "HostBareFilterView")
VOR_REGISTER_BOA(0310, VORIPlxViewVisuFilter, VORHostViewVisuFilterAdapter)

namespace {
const char* const kCatalog = "HostFilterViews.feat";

void DefineViewStartup() {
  static const bool defined = [] {
    VORSpecAttrDefinition filter;
    filter.name = "VisuFilter";
    filter.type = tk_specobject;
    VORSpecAttrDefinition displayingOnly;
    displayingOnly.name = "DisplayingOnly";
    displayingOnly.type = tk_integer;
    displayingOnly.defaultValue = "0";
    VORSpecCatalog::DefineStartup(kCatalog, "HostFilterView", nullptr, {filter, displayingOnly});
    VORSpecCatalog::DefineStartup(kCatalog, "HostBareFilterView", nullptr, {});
    return true;
  }();
  (void)defined;
}
}  // namespace

bool VORHostViewVisuFilterAdapter::IsFilterValid(const VORIPlxVisuFilterAccess_var& iFilter) {
  int displayingOnly = 0;
  VORMelAttrAccessToolbox::GetInteger(GetImpl(), "DisplayingOnly", displayingOnly);
  // An unmarked view accepts even a null filter; a marked one needs a filter in
  // VORPlxDisplayingMode, so null is refused there.
  return !displayingOnly || (iFilter && iFilter->GetMode() == VORPlxDisplayingMode);
}

VORBaseUnknown_var VORHostViewVisuFilterAdapter::CreateView(VORBaseUnknown* iContainer, const char* iName,
                                                           int iDisplayingOnly, bool iWithLink) {
  DefineViewStartup();
  VOROsmSUHandler handler(!iWithLink ? "HostBareFilterView" : "HostFilterView", "", kCatalog);
  VORBaseUnknown_var view;
  handler.Instanciate(view, iContainer, VORUnicodeString(iName));
  // Zero is already the attribute's default and is not written, which also spares the bare type,
  // as it has no such attribute.
  if (view && iDisplayingOnly) VORMelAttrAccessToolbox::SetInteger(view, "DisplayingOnly", iDisplayingOnly);
  return view;
}
