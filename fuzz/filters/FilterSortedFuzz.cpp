// Drives a filter's sorted object list and its capture link with a script: add objects at any position, store
// into "SortedObjectFilterList" what no adder would (a record of another filter, a record whose link is gone, a
// record of a deleted object, a plain feature, the same record twice), reorder, delete objects, link
// "AssocCapture" to a feature, an object or nothing, then read the list, each object's position, the capture and
// the iterators. Every object handed out is alive, and a position is one of the list.
// Input: one byte per operation and its argument bytes; at most 12 operations.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "VORFuzzFeatureScope.h"
#include "VORFuzzInput.h"
#include "VORFuzzQuarantine.h"
#include "VORHostFilterLayout.h"
#include "VORIPlxFilterableAccess.h"
#include "VORIPlxVisuFilterAccess2.h"
#include "VORIPlxVisuFilterAccessPriv.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORMelProtectedServices.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"
#include "VORPlxFilterIterator.h"
#include "VORSysLog.h"

namespace {
VORHostFilterLayout* layout = nullptr;

// The readers: iWhich 0 the sorted list, 1 each object's position, 2 the capture, 3 an iterator; -1 all of them.
void Read(const VORBaseUnknown_var& iFilter, const std::vector<VORBaseUnknown_var>& iObjects, int iWhich) {
  VORIPlxVisuFilterAccess_var access(iFilter);
  if (iWhich < 0 || iWhich == 0) {
    VORListValVORBaseUnknown_var sorted;
    if (SUCCEEDED(access->GetSortedFilterableList(sorted)))
      for (int i = 1; i <= sorted.Size(); ++i) VORFuzzCheck(sorted[i] && !sorted[i]->IsNull());
  }
  if (iWhich < 0 || iWhich == 1) {
    const int size = VORMelAttrAccessToolbox::GetListSize(iFilter, "SortedObjectFilterList");
    for (const VORBaseUnknown_var& object : iObjects) {
      if (object->IsNull()) continue;
      int position = -7;
      if (access->GetSortedFilterableIndex(object, position) == S_OK)
        VORFuzzCheck(position == -1 || (position >= 1 && position <= size));
    }
  }
  if (iWhich < 0 || iWhich == 2) {
    void* capture = nullptr;
    if (access->GetFilterSpec(IID_VORBaseUnknown, &capture) == S_OK) {
      VORFuzzCheck(capture != nullptr);
      static_cast<VORBaseUnknown*>(capture)->Release();
    } else {
      VORFuzzCheck(capture == nullptr);
    }
    access->IsCaptureFree();
  }
  if (iWhich < 0 || iWhich == 3) {
    VORIPlxVisuFilterAccess2_var iterators(iFilter);
    VORPlxFilterIterator* iterator = nullptr;
    iterators->GetDisplayingIterator(iterator, 1, nullptr);
    VORBaseUnknown_var next;
    for (int guard = 0; iterator && guard < 64 && iterator->Next(next) == S_OK; ++guard)
      VORFuzzCheck(next && !next->IsNull());
    delete iterator;
  }
}

void Exercise(VORFuzzInput& ioInput) {
  VORBaseUnknown_var filter = layout->CreateFilter(VORPlxDisplayingMode);
  // The other filter is made when a step first needs it.
  VORBaseUnknown_var otherFilter;
  auto other = [&]() -> VORBaseUnknown_var {
    if (!otherFilter) otherFilter = layout->CreateFilter(VORPlxDisplayingMode);
    return otherFilter;
  };
  VORIPlxVisuFilterAccess_var access(filter);
  if (!access) return;
  std::vector<VORBaseUnknown_var> objects;
  for (const char* name : {"A", "B", "C"}) objects.push_back(layout->CreateObject(name, 1 + (ioInput.Byte() % 3 == 0)));
  auto object = [&](uint8_t iByte) { return objects[iByte % objects.size()]; };
  for (int step = 0; step < 12 && ioInput.More(); ++step) {
    switch (ioInput.Byte() % 9) {
      case 0: {
        const uint8_t which = ioInput.Byte();
        if (!object(which)->IsNull()) access->AddSortedFilterable(object(which), static_cast<int8_t>(ioInput.Byte()));
        break;
      }
      case 1: {
        // A record made for the other filter, or one whose object link is then cut.
        const uint8_t which = ioInput.Byte();
        if (object(which)->IsNull()) break;
        VORBaseUnknown_var record = VORPlxFilterFactoryPrivateToolbox::CreateSortedObjectFilterPlx(
            which & 0x80 ? other() : filter, object(which), ioInput.Byte() % 6);
        if (record && (which & 0x40)) VORMelAttrAccessToolbox::UnsetExternalLink(record, "FilteredObject");
        if (record && (which & 0x80))
          VORMelAttrAccessToolbox::SetSpecObject(filter, "SortedObjectFilterList", record, ioInput.Byte() % 6);
        break;
      }
      case 2: {
        // Something that is no record, or a record already in the list, at any position.
        const int size = VORMelAttrAccessToolbox::GetListSize(filter, "SortedObjectFilterList");
        VORBaseUnknown_var entry;
        if (ioInput.Bool() && size)
          VORMelAttrAccessToolbox::GetSpecObject(filter, "SortedObjectFilterList", entry, 1 + ioInput.Byte() % size);
        else
          entry = ioInput.Bool() ? other() : object(ioInput.Byte());
        if (entry && !entry->IsNull())
          VORMelAttrAccessToolbox::SetSpecObject(filter, "SortedObjectFilterList", entry, ioInput.Byte() % (size + 2));
        break;
      }
      case 3: access->ReorderSortedFilterable(static_cast<int8_t>(ioInput.Byte()), static_cast<int8_t>(ioInput.Byte())); break;
      case 4: {
        const uint8_t which = ioInput.Byte();
        if (!object(which)->IsNull()) VORMelProtectedServices::DeleteSpec(object(which));
        break;
      }
      case 5: {
        const uint8_t how = ioInput.Byte() % 4;
        if (how == 0) VORMelAttrAccessToolbox::UnsetExternalLink(filter, "AssocCapture");
        else if (how == 1) VORMelAttrAccessToolbox::SetExternalLink(filter, "AssocCapture", other());
        else if (!object(ioInput.Byte())->IsNull()) VORMelAttrAccessToolbox::SetExternalLink(filter, "AssocCapture", object(ioInput.Byte()));
        break;
      }
      case 6: {
        VORIPlxVisuFilterAccessPriv_var priv(filter);
        priv->RemoveHT();
        priv->InitHT();
        break;
      }
      case 7: {
        const int size = VORMelAttrAccessToolbox::GetListSize(filter, "SortedObjectFilterList");
        if (size) VORMelAttrAccessToolbox::RemoveAt(filter, "SortedObjectFilterList", 1 + ioInput.Byte() % size);
        break;
      }
      default: Read(filter, objects, ioInput.Byte() % 4); break;
    }
  }
  Read(filter, objects, -1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VORFuzzPrepareProcess();
  layout = new VORHostFilterLayout("Fuzz");
  layout->Strategy();
  // What the layout makes on first use (application contexts and their factory) is made here, once.
  LLVMFuzzerTestOneInput(nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  VORFuzzFeatureScope scope(layout->Container());
  VORFuzzInput input(iData, iSize);
  Exercise(input);
  return 0;
}
