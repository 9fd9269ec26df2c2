// Drives a filter owner and three views with a script of operations: create, reorder (with repeated, missing
// and foreign entries), show a filter in a view, remove a filter (for close or not), delete one through the host,
// read by position. After each step the owner's list must hold each filter once and views only live filters.
// Input: one byte per operation followed by its argument bytes; at most 64 operations. One layout serves the
// whole run; what an input makes is deleted after it.
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "LifeCycleObject.h"
#include "VORFuzzFeatureScope.h"
#include "VORFuzzQuarantine.h"
#include "VORHostFilterLayout.h"
#include "VORHostViewVisuFilterAdapter.h"
#include "VORHostVisuFilterFactoryAdapter.h"
#include "VORIPlxViewVisuFilter.h"
#include "VORISpecAttrAccess.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORSysLog.h"

namespace {
class Input {
 public:
  Input(const uint8_t* iData, size_t iSize) : _data(iData), _size(iSize) {}
  bool More() const { return _at < _size; }
  uint8_t Byte() { return _at < _size ? _data[_at++] : 0; }

 private:
  const uint8_t* _data;
  size_t _size;
  size_t _at = 0;
};

VORListValVORBaseUnknown_var Filters(const VORBaseUnknown_var& iOwner) {
  VORListValVORBaseUnknown_var filters;
  VORISpecAttrAccess_var access(iOwner);
  VORISpecAttrKey_var key;
  if (access) key.Attach(access->GetAttrKey("FilterList"));
  if (key) access->ListSpecObjects(key, filters);
  return filters;
}

void Check(const VORBaseUnknown_var& iOwner, VORHostVisuFilterFactoryAdapter* iAdapter,
           const std::vector<VORBaseUnknown_var>& iViews) {
  VORListValVORBaseUnknown_var filters = Filters(iOwner);
  std::set<const VORBaseUnknown*> seen;
  for (int i = 1; i <= filters.Size(); ++i)
    if (!filters[i] || filters[i]->IsNull() || !seen.insert(filters[i]->GetImpl()).second) __builtin_trap();
  unsigned int count = 0;
  iAdapter->GetFilterCount(count);
  if (count != static_cast<unsigned int>(filters.Size())) __builtin_trap();
  for (const VORBaseUnknown_var& view : iViews) {
    VORBaseUnknown_var shown;
    VORMelAttrAccessToolbox::GetSpecObject(view, "VisuFilter", shown);
    if (shown && shown->IsNull()) __builtin_trap();
  }
}

VORHostFilterLayout* layout = nullptr;

void Exercise(Input& ioInput) {
  VORBaseUnknown_var owner = VORHostVisuFilterFactoryAdapter::CreateOwner(layout->Container(), "Owner");
  VORIPlxVisuFilterFactory_var factory(owner);
  VORHostVisuFilterFactoryAdapter* adapter = VORHostVisuFilterFactoryAdapter::From(owner);
  if (!adapter) return;
  std::vector<VORBaseUnknown_var> views;
  for (const char* name : {"V1", "V2", "V3"})
    views.push_back(VORHostViewVisuFilterAdapter::CreateView(layout->Container(), name));
  VORBaseUnknown_var stranger = layout->CreateFilter(VORPlxDisplayingMode);

  for (int step = 0; step < 64 && ioInput.More(); ++step) {
    VORListValVORBaseUnknown_var filters = Filters(owner);
    auto pick = [&](uint8_t iByte) -> VORBaseUnknown_var {
      if (iByte == 0xFF) return stranger;
      return filters.Size() ? filters[1 + iByte % filters.Size()] : VORBaseUnknown_var();
    };
    switch (ioInput.Byte() % 6) {
      case 0: {
        void* out = nullptr;
        if (filters.Size() < 8 &&
            SUCCEEDED(factory->CreateFilter(IID_VORBaseUnknown, &out,
                                            static_cast<VORPlxFilterMode>(ioInput.Byte() % 3))) && out)
          static_cast<VORBaseUnknown*>(out)->Release();
        break;
      }
      case 1: {
        VORListValVORBaseUnknown_var order;
        const int size = ioInput.Byte() % 10;
        for (int i = 0; i < size; ++i) order.Append(pick(ioInput.Byte()));
        adapter->ReorderFilters(order);
        break;
      }
      case 2: {
        VORIPlxViewVisuFilter_var link(views[ioInput.Byte() % views.size()]);
        const uint8_t which = ioInput.Byte();
        if (link) link->SetFilter(which & 0x80 ? nullptr : pick(which)._raw());
        break;
      }
      case 3: {
        const uint8_t which = ioInput.Byte();
        const int forClose = ioInput.Byte() & 1;
        if (LifeCycleObject_var life = pick(which & 0x7F)) life->remove(forClose);
        break;
      }
      case 4:
        adapter->DeleteFilter(ioInput.Byte(), static_cast<int8_t>(ioInput.Byte()));
        break;
      default: {
        void* out = nullptr;
        if (SUCCEEDED(adapter->GetFilter(ioInput.Byte(), IID_VORBaseUnknown, &out)) && out)
          static_cast<VORBaseUnknown*>(out)->Release();
        VORIPlxViewVisuFilter_var(views[0])->UpdateFilter();
        break;
      }
    }
    Check(owner, adapter, views);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VORFuzzPrepareProcess();
  layout = new VORHostFilterLayout("Fuzz");
  // What the layout makes on first use is made here, once.
  LLVMFuzzerTestOneInput(nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  VORFuzzFeatureScope scope(layout->Container());
  Input input(iData, iSize);
  Exercise(input);
  return 0;
}
