// Batch updates of a filter: a host makes the filter hold exactly a selection (objects and a PLM occurrence),
// then switches FilterType 3 off for the unmasked entries of another selection.
#include <cstdio>
#include <string>

#include "DemoSections.h"
#include "VORHostFilterLayout.h"
#include "VORHostProductStructure.h"
#include "VORIAlias.h"
#include "VORIPlxFilterHint.h"
#include "VORIPlxFilterLinkInfo.h"
#include "VORIPlxVisuFilterAccess.h"
#include "VORIPlxVisuFilterAccessPriv.h"
#include "VORIUnknownList.h"
#include "VORSysLog.h"

// The selection hint of the example: the PLM instance the picked occurrence lies under.
class VORDemoFilterHint : public VORIPlxFilterHint {
  VOR_DECLARE_CLASS(VORDemoFilterHint)
 public:
  // Replaces the caller's vector with the stored instances and succeeds even when there are none.
  HRESULT GetPLMInstances(VOROmxBaseVector& oInstances) override {
    oInstances = instances;
    return S_OK;
  }
  // This hint knows no representation instance: it clears the output and fails, so a caller cannot
  // go on with an old value.
  HRESULT GetRepInstance(VORBaseUnknown_var& oRepInstance) override {
    oRepInstance = nullptr;
    return E_FAIL;
  }
  // Filled by PrintObjectListSection before the hint is handed to the filter.
  VOROmxBaseVector instances;
};
VOR_IMPLEMENT_CLASS(VORDemoFilterHint, Implementation, VORIPlxFilterHint)

namespace {
// Builds the list in the order given, with positions counted from 0; the order matters where a
// mask is matched to the list.
VORIUnknownList_var List(std::initializer_list<VORBaseUnknown*> iItems) {
  VORIUnknownList_var list;
  list.Attach(new VORIUnknownListImpl());
  unsigned int i = 0;
  for (VORBaseUnknown* item : iItems) list->Add(i++, item);
  return list;
}

void PrintObjects(const char* iTitle, const VORIPlxVisuFilterAccess_var& iFilter) {
  unsigned int count = 0;
  iFilter->GetObjectCount(count);
  std::printf("  %-34s", iTitle);
  // GetObject counts from 1, unlike the list positions in List.
  for (unsigned int i = 1; i <= count; ++i) {
    int linkStatus = 0, status = 0;
    VORBaseUnknown_var object = iFilter->GetObject(i, linkStatus, status);
    // Both flags start as false, so a query that leaves its output alone prints 0.
    bool shown = false, flag3 = false;
    iFilter->GetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, shown);
    iFilter->GetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag3, flag3);
    // An object that answers the link interface stands for an occurrence and gets a fixed name;
    // any other is named by the alias of its implementation.
    std::string name = VORIPlxFilterLinkInfo_var(object) ? "assembly link" : __VORMelAliasName(object->GetImpl());
    std::printf("%s%s (type 0 %d, type 3 %d)", i > 1 ? ", " : "", name.c_str(), shown, flag3);
  }
  std::printf("%s\n", count ? "" : "(nothing)");
}
}  // namespace

void PrintObjectListSection() {
  std::printf("== Batch updates of a filter ==\n");
  // Declared outside the inner block so that the product outlives the layout, the filter and the
  // hint, which refer to its instances and occurrence.
  VORHostProductStructure product;
  {
    VORHostFilterLayout layout("Batch");
    layout.Strategy();
    VORBaseUnknown_var filter = layout.CreateFilter(VORPlxDisplayingMode);
    VORIPlxVisuFilterAccess_var access(filter);
    VORIPlxVisuFilterAccessPriv_var priv(filter);
    VORBaseUnknown_var a = layout.CreateObject("Bracket"), b = layout.CreateObject("Shaft");
    VORBaseUnknown_var c = layout.CreateObject("Cover");
    VORBaseUnknown_var occurrence = product.Occurrence(product.I2());
    // The typed pointer is kept because the instance vector cannot be reached through the base
    // smart pointer that holds the hint afterwards.
    auto* hintObject = new VORDemoFilterHint();
    hintObject->instances.Append(VORBaseUnknown_var(product.I2()));
    VORBaseUnknown_var hint;
    hint.Attach(hintObject);

    // Both entries are plain objects, so no hint is needed to place them in a product.
    priv->SetObjectList(List({a, b}), nullptr);
    PrintObjects("holds Bracket, Shaft:", access);
    // Shaft is in both selections, Bracket drops out, and Cover and the occurrence come in. The
    // hint supplies the instance the occurrence lies under.
    priv->SetObjectList(List({b, c, occurrence}), hint);
    PrintObjects("holds Shaft, Cover, occurrence:", access);
    // The mask goes with the list by position: 1 belongs to Shaft, 0 to Cover and 0 to the
    // occurrence. List and mask must therefore keep the same length and order.
    priv->SetObjectListFilterInfoMasked(List({b, c, occurrence}), hint, {1, 0, 0});
    PrintObjects("mask 1 0 0:", access);
  }
}
