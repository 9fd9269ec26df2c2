// How a host files the filterables it meets under one strategy: a pad met in a body of a part, and the store
// filing the body and the part too, each with its own shorter path.
#include <cstdio>

#include "DemoSections.h"
#include "VORHostFilterLayout.h"
#include "VORHostLayoutFilterStrategy.h"
#include "VORPathElement.h"
#include "VORPlxVisuHashObject.h"

namespace {
void PrintEntry(VORPlxVisuHashObject& iStore, const char* iName, VORBaseUnknown* iObject) {
  VORListValVORBaseUnknown_var filed;
  iStore.GetFilterableList(iObject->GetImpl(), filed);
  VORPathElement* path = iStore.GetPathElement(iObject->GetImpl());
  std::printf("    %-5s %d filterable(s), path of %d element(s)\n", iName, filed.Size(), path ? path->GetSize() : 0);
  if (path) path->Release();
}
}  // namespace

void PrintFilterableStoreSection() {
  std::printf("== Filterables stored by strategy ==\n");
  VORHostFilterLayout layout("StoreLayout");
  VORBaseUnknown_var part = layout.CreateObject("Part"), body = layout.CreateObject("Body");
  VORBaseUnknown_var pad = layout.CreateObject("Pad");
  VORPathElement* path = new VORPathElement;
  path->AddChildElement(part);
  path->AddChildElement(body);
  path->AddChildElement(pad);
  {
    VORPlxVisuHashObject store(31, VORIPlxFilterStrategy_var(static_cast<VORBaseUnknown*>(layout.Strategy())));
    store.PutInStoreObject(pad->GetImpl(), path, pad);
    PrintEntry(store, "pad", pad);
    PrintEntry(store, "body", body);
    PrintEntry(store, "part", part);
  }
  path->Release();
}
