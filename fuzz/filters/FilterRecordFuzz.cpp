// Fills one record's lists with arbitrary sizes and values, then calls every reader and writer of the record and
// of its filter. Input: the size of "FilterValueList" (0 to 12) and its values, the size of "ObjectMatrix"
// (0 to 20), the stored "FilterMode", and a byte of choices (link removed, object deleted, object not filterable).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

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
class Input {
 public:
  Input(const uint8_t* iData, size_t iSize) : _data(iData), _size(iSize) {}
  uint8_t Byte() { return _at < _size ? _data[_at++] : 0; }
  int Int() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
    int result;
    std::memcpy(&result, &value, sizeof result);
    return result;
  }

 private:
  const uint8_t* _data;
  size_t _size;
  size_t _at = 0;
};

void Walk(VORPlxFilterIterator* iIterator) {
  VORBaseUnknown_var object;
  for (int guard = 0; iIterator && guard < 64 && iIterator->Next(object) == S_OK; ++guard) {
  }
  delete iIterator;
}

void Exercise(Input& ioInput) {
  VORHostFilterLayout layout("Fuzz");
  layout.Strategy();
  VORBaseUnknown_var filter = layout.CreateFilter(VORPlxDisplayingMode);
  VORBaseUnknown_var object = layout.CreateObject("Solid");
  VORBaseUnknown_var record = VORPlxFilterFactoryPrivateToolbox::CreateObjectFilterPlx(filter, object);
  if (!record) return;

  int values = ioInput.Byte() % 13;
  VORMelAttrAccessToolbox::RemoveAll(record, "FilterValueList");
  for (int i = 1; i <= values; ++i) VORMelAttrAccessToolbox::SetInteger(record, "FilterValueList", ioInput.Int(), i);
  int matrix = ioInput.Byte() % 21;
  for (int i = 1; i <= matrix; ++i)
    VORMelAttrAccessToolbox::SetDouble(record, "ObjectMatrix", static_cast<double>(ioInput.Int()), i);
  VORMelAttrAccessToolbox::SetInteger(filter, "FilterMode", static_cast<int8_t>(ioInput.Byte()));
  uint8_t choices = ioInput.Byte();
  if (choices & 1) VORMelAttrAccessToolbox::UnsetExternalLink(record, "FilteredObject");
  if (choices & 2) VORMelAttrAccessToolbox::SetInteger(object, "Filterable", 1 + (choices >> 4) % 3);

  VORIPlxFilterableAccess_var access(record);
  for (int type = -1; type <= 6; ++type) {
    bool flag = false;
    access->GetFlag(static_cast<VORIPlxVisuFilterAccess::FilterType>(type), flag);
  }
  int r = 0, g = 0, b = 0, t = 0;
  unsigned char mode = 0;
  access->GetColor(r, g, b, mode);
  access->GetTransparency(t, mode);
  VOR4x4Matrix read;
  access->GetObjectMatrix(read);
  VORBaseUnknown_var held;
  int status = 0, kind = 0;
  access->GetFilteredObject(held, status, kind);

  VORIPlxVisuFilterAccess_var filterAccess(filter);
  VORIPlxVisuFilterAccess2_var iterators(filter);
  VORPlxFilterIterator* iterator = nullptr;
  iterators->GetDisplayingIterator(iterator, choices & 4 ? 1 : 0, nullptr);
  Walk(iterator);
  iterator = nullptr;
  iterators->GetConcealingIterator(iterator, 0, nullptr);
  Walk(iterator);
  iterator = nullptr;
  iterators->GetInvalidObjectIterator(iterator, nullptr);
  Walk(iterator);

  filterAccess->GetMode();
  bool flag = false;
  filterAccess->GetFilterInfo(object, static_cast<VORIPlxVisuFilterAccess::FilterType>(ioInput.Byte() % 8), flag);
  filterAccess->GetFilterColor(object, r, g, b, mode);
  filterAccess->GetFilterTransparency(object, t, mode);
  filterAccess->GetFilterMatrix(object, read);
  unsigned int count = 0;
  filterAccess->GetObjectCount(count);
  int linkStatus = 0, filterable = 0;
  for (unsigned int i = 0; i <= count + 1; ++i) filterAccess->GetObject(i, linkStatus, filterable);

  // Writers, then the readers once more over what they left.
  access->SetFlag(static_cast<VORIPlxVisuFilterAccess::FilterType>(ioInput.Byte() % 8), ioInput.Byte() & 1);
  access->SetColor(ioInput.Int(), ioInput.Int(), ioInput.Int(), ioInput.Byte());
  access->SetTransparency(ioInput.Int(), ioInput.Byte());
  access->SetObjectMatrix(VOR4x4Matrix());
  filterAccess->SetFilterInfo(object, static_cast<VORIPlxVisuFilterAccess::FilterType>(ioInput.Byte() % 8), true);
  filterAccess->SetFilterColor(object, ioInput.Int(), ioInput.Int(), ioInput.Int(), ioInput.Byte());
  filterAccess->SetFilterTransparency(object, ioInput.Int(), ioInput.Byte());
  filterAccess->SetFilterMatrix(object, VOR4x4Matrix());
  filterAccess->AddSortedFilterable(layout.CreateObject("Sorted"), static_cast<int8_t>(ioInput.Byte()));
  filterAccess->ReorderSortedFilterable(static_cast<int8_t>(ioInput.Byte()), static_cast<int8_t>(ioInput.Byte()));
  access->GetColor(r, g, b, mode);
  access->GetTransparency(t, mode);
  if (choices & 8) VORMelProtectedServices::DeleteSpec(object);
  VORIPlxVisuFilterAccessPriv_var(filter)->RemoveHT();
  VORIPlxVisuFilterAccessPriv_var(filter)->InitHT();
  iterator = nullptr;
  iterators->GetInvalidObjectIterator(iterator, nullptr);
  Walk(iterator);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  static const bool quiet = [] {
    VORSetSysLogSink([](VORSysLogEntry, const std::string&) {});
    VORSetDevelopmentStage(0);
    return true;
  }();
  (void)quiet;
  Input input(iData, iSize);
  Exercise(input);
  return 0;
}
