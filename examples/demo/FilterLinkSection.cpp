// How a layout keeps its filters and its views show them: a filter owner creates and reorders named filters,
// a view takes one and then another, and removing a filter detaches the view first.
#include <cstdio>
#include <string>

#include "DemoSections.h"
#include "LifeCycleObject.h"
#include "VORHostFilterLayout.h"
#include "VORHostViewVisuFilterAdapter.h"
#include "VORHostVisuFilterFactoryAdapter.h"
#include "VORIAlias.h"
#include "VORIPlxViewVisuFilter.h"
#include "VORIPlxViewVisuFilterListener.h"
#include "VORIPlxVisuFilterAccess.h"

namespace {
// Asks the object for its alias interface and falls back to "(none)" when it has none, so the
// printing code can pass any filter.
std::string AliasOf(VORBaseUnknown* iFilter) {
  VORIAlias_var alias(iFilter);
  return alias ? alias->GetAlias().Std() : std::string("(none)");
}

// Creates a filter in displaying mode and names it. The owner returns an untyped pointer to the
// interface asked for by class id, so the cast must name that same interface. A failed creation
// gives a null handle.
VORBaseUnknown_var NewFilter(VORHostVisuFilterFactoryAdapter* iOwner, const char* iName) {
  void* out = nullptr;
  if (FAILED(iOwner->CreateFilter(VORIAlias::ClassId(), &out, VORPlxDisplayingMode))) return VORBaseUnknown_var();
  VORIAlias_var alias;
  alias.Attach(static_cast<VORIAlias*>(out));
  alias->SetAlias(iName);
  return VORBaseUnknown_var(alias);
}

// Lists the filters in the owner's order, which is how the effect of reordering becomes visible.
void PrintOwner(VORHostVisuFilterFactoryAdapter* iOwner) {
  unsigned int count = 0;
  iOwner->GetFilterCount(count);
  std::printf("    owner's filters:");
  // The owner counts from 1, so the last valid index is the count itself; with a count of 0 the
  // line ends after its title.
  for (unsigned int i = 1; i <= count; ++i) {
    void* out = nullptr;
    if (FAILED(iOwner->GetFilter(i, IID_VORBaseUnknown, &out))) continue;
    VORBaseUnknown_var filter;
    // The handle takes over the reference returned by GetFilter and gives it up at the end of each
    // pass.
    filter.Attach(static_cast<VORBaseUnknown*>(out));
    std::printf(" %s", AliasOf(filter).c_str());
  }
  std::printf("\n");
}
}  // namespace

// Prints every notice of the view's filter link as it comes.
class DemoViewFilterListener : public VORIPlxViewVisuFilterListener {
  VOR_DECLARE_CLASS(DemoViewFilterListener)
 public:
  HRESULT OnBeforeAdd(VORBaseUnknown*, VORBaseUnknown* iFilter) override { return Print("before add", iFilter); }
  HRESULT OnAfterAdd(VORBaseUnknown*, VORBaseUnknown* iFilter) override { return Print("after add", iFilter); }
  HRESULT OnBeforeRemove(VORBaseUnknown*, VORBaseUnknown* iFilter) override {
    return Print("before remove", iFilter);
  }
  HRESULT OnAfterRemove(VORBaseUnknown*, VORBaseUnknown* iFilter) override { return Print("after remove", iFilter); }
  HRESULT OnUpdate(VORBaseUnknown*, VORBaseUnknown* iFilter) override { return Print("update", iFilter); }

 private:
  // Looks the name up at the moment of the notice, so even after a removal the filter has to be
  // alive enough to be asked for its alias.
  HRESULT Print(const char* iEvent, VORBaseUnknown* iFilter) {
    std::printf("      view hears: %-14s %s\n", iEvent, AliasOf(iFilter).c_str());
    return S_OK;
  }
};

VOR_IMPLEMENT_CLASS(DemoViewFilterListener, Implementation, VORIPlxViewVisuFilterListener)

void PrintFilterLinkSection() {
  std::printf("== Filters of a layout and the filter of a view ==\n");
  VORHostFilterLayout layout("FilterLinks");
  VORBaseUnknown_var ownerFeature = VORHostVisuFilterFactoryAdapter::CreateOwner(layout.Container(), "Owner");
  // The owner is used below through a raw pointer, so this handle holds the feature behind it for
  // the whole section.
  VORIPlxVisuFilterFactory_var keepAlive(ownerFeature);
  VORHostVisuFilterFactoryAdapter* owner = VORHostVisuFilterFactoryAdapter::From(ownerFeature);
  if (!owner) {
    std::printf("    (no filter owner)\n");
    return;
  }
  VORBaseUnknown_var front = NewFilter(owner, "Front parts");
  VORBaseUnknown_var rear = NewFilter(owner, "Rear parts");
  PrintOwner(owner);
  // Names both filters, each once, in the opposite order to their creation, so the second listing
  // should start with the rear parts.
  VORListValVORBaseUnknown_var order;
  order.Append(rear);
  order.Append(front);
  owner->ReorderFilters(order);
  std::printf("    after reordering\n");
  PrintOwner(owner);

  VORBaseUnknown_var view = VORHostViewVisuFilterAdapter::CreateView(layout.Container(), "Front view");
  VORIPlxViewVisuFilter_var link(view);
  VORBaseUnknown_var listener;
  listener.Attach(new DemoViewFilterListener());
  // The listener joins before the view has any filter, so the very first link is heard too.
  link->AddListener(listener);
  std::printf("    the view takes \"Front parts\"\n");
  link->SetFilter(front);
  std::printf("    the view takes \"Rear parts\" instead\n");
  // Set directly over the first filter without clearing it, so the notices show how a replacement
  // runs.
  link->SetFilter(rear);
  std::printf("    \"Rear parts\" is removed\n");
  // Removes the filter itself and not the link; the listener is still registered, so what the view
  // does about it can be heard.
  LifeCycleObject_var(rear)->remove();
  void* shown = nullptr;
  // S_FALSE is a success code, so FAILED would not catch the case of no filter and the result has
  // to be compared directly.
  const bool none = link->GetFilter(IID_VORBaseUnknown, &shown) == S_FALSE;
  std::printf("    the view now shows %s\n", none ? "no filter" : "a filter");
  // The pointer stays null when no filter came back; otherwise the reference returned by GetFilter
  // is given up here.
  if (shown) static_cast<VORBaseUnknown*>(shown)->Release();
  link->RemoveListener(listener);
}
