// Fills one record's lists with arbitrary sizes and values, then calls every reader and writer of the record and
// of its filter. Input: the size of "FilterValueList" (0 to 12) and its values, the size of "ObjectMatrix"
// (0 to 20) and its values (integers, fractions, NaN, infinities, huge values), the stored "FilterMode", and a byte
// of choices (link removed, object deleted, object not filterable, the iterator walked), then a byte choosing the
// writers that run and their values. A matrix handed out holds only numbers.
// One layout serves the whole process; what an input makes is deleted after it.
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstring>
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
typedef VORFuzzInput Input;

// The filter record reader's old integer of four bytes, most significant first, so that the corpus keeps its sense.
int Int(Input& ioInput) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | ioInput.Byte();
  int result;
  std::memcpy(&result, &value, sizeof result);
  return result;
}

bool IsFinite(const VOR4x4Matrix& iMatrix) {
  double elements[16];
  iMatrix.GetMatrix(elements);
  for (double element : elements)
    if (!std::isfinite(element)) return false;
  return true;
}

VORHostFilterLayout* layout = nullptr;

void Walk(VORPlxFilterIterator* iIterator) {
  VORBaseUnknown_var object;
  for (int guard = 0; iIterator && guard < 64 && iIterator->Next(object) == S_OK; ++guard) {
  }
  delete iIterator;
}

void Exercise(Input& ioInput) {
  VORBaseUnknown_var filter = layout->CreateFilter(VORPlxDisplayingMode);
  VORBaseUnknown_var object = layout->CreateObject("Solid");
  VORBaseUnknown_var record = VORPlxFilterFactoryPrivateToolbox::CreateObjectFilterPlx(filter, object);
  if (!record) return;

  int values = ioInput.Byte() % 13;
  VORMelAttrAccessToolbox::RemoveAll(record, "FilterValueList");
  for (int i = 1; i <= values; ++i) VORMelAttrAccessToolbox::SetInteger(record, "FilterValueList", Int(ioInput), i);
  int matrix = ioInput.Byte() % 21;
  const bool anyDouble = matrix & 1;
  for (int i = 1; i <= matrix; ++i)
    VORMelAttrAccessToolbox::SetDouble(record, "ObjectMatrix",
                                       anyDouble ? ioInput.Double() : static_cast<double>(Int(ioInput)), i);
  VORMelAttrAccessToolbox::SetInteger(filter, "FilterMode", static_cast<int8_t>(ioInput.Byte()));
  uint8_t choices = ioInput.Byte();
  if (choices & 1) VORMelAttrAccessToolbox::UnsetExternalLink(record, "FilteredObject");
  if (choices & 2) VORMelAttrAccessToolbox::SetInteger(object, "Filterable", 1 + (choices >> 4) % 3);

  VORIPlxFilterableAccess_var access(record);
  for (int type : {choices % 8 - 1, (choices >> 3) % 8 - 1}) {
    bool flag = false;
    access->GetFlag(static_cast<VORIPlxVisuFilterAccess::FilterType>(type), flag);
  }
  int r = 0, g = 0, b = 0, t = 0;
  unsigned char mode = 0;
  access->GetColor(r, g, b, mode);
  access->GetTransparency(t, mode);
  VOR4x4Matrix read;
  if (access->GetObjectMatrix(read) == S_OK) VORFuzzCheck(IsFinite(read));
  VORBaseUnknown_var held;
  int status = 0, kind = 0;
  access->GetFilteredObject(held, status, kind);

  VORIPlxVisuFilterAccess_var filterAccess(filter);
  VORIPlxVisuFilterAccess2_var iterators(filter);
  // One of the three iterators, as the input chooses.
  VORPlxFilterIterator* iterator = nullptr;
  switch ((choices >> 6) % 3) {
    case 0: iterators->GetDisplayingIterator(iterator, choices & 4 ? 1 : 0, nullptr); break;
    case 1: iterators->GetConcealingIterator(iterator, choices & 4 ? 1 : 0, nullptr); break;
    default: iterators->GetInvalidObjectIterator(iterator, nullptr); break;
  }
  Walk(iterator);

  filterAccess->GetMode();
  bool flag = false;
  filterAccess->GetFilterInfo(object, static_cast<VORIPlxVisuFilterAccess::FilterType>(ioInput.Byte() % 8), flag);
  filterAccess->GetFilterColor(object, r, g, b, mode);
  filterAccess->GetFilterTransparency(object, t, mode);
  if (filterAccess->GetFilterMatrix(object, read) == S_OK) VORFuzzCheck(IsFinite(read));
  unsigned int count = 0;
  filterAccess->GetObjectCount(count);
  int linkStatus = 0, filterable = 0;
  for (unsigned int i = 0; i <= count + 1; ++i) filterAccess->GetObject(i, linkStatus, filterable);

  // Writers, as a byte of the input chooses, then the readers once more over what they left.
  const uint8_t writers = ioInput.Byte();
  if (writers & 1) {
    access->SetFlag(static_cast<VORIPlxVisuFilterAccess::FilterType>(ioInput.Byte() % 8), ioInput.Byte() & 1);
    access->SetColor(Int(ioInput), Int(ioInput), Int(ioInput), ioInput.Byte());
    access->SetTransparency(Int(ioInput), ioInput.Byte());
    access->SetObjectMatrix(VOR4x4Matrix());
  }
  if (writers & 2) {
    filterAccess->SetFilterInfo(object, static_cast<VORIPlxVisuFilterAccess::FilterType>(ioInput.Byte() % 8), true);
    filterAccess->SetFilterColor(object, Int(ioInput), Int(ioInput), Int(ioInput), ioInput.Byte());
    filterAccess->SetFilterTransparency(object, Int(ioInput), ioInput.Byte());
    filterAccess->SetFilterMatrix(object, VOR4x4Matrix());
  }
  if (writers & 4) {
    filterAccess->AddSortedFilterable(layout->CreateObject("Sorted"), static_cast<int8_t>(ioInput.Byte()));
    filterAccess->ReorderSortedFilterable(static_cast<int8_t>(ioInput.Byte()), static_cast<int8_t>(ioInput.Byte()));
  }
  access->GetColor(r, g, b, mode);
  access->GetTransparency(t, mode);
  if (choices & 8) VORMelProtectedServices::DeleteSpec(object);
  if (writers & 8) {
    VORIPlxVisuFilterAccessPriv_var(filter)->RemoveHT();
    VORIPlxVisuFilterAccessPriv_var(filter)->InitHT();
  }
  if (writers & 16) {
    iterator = nullptr;
    iterators->GetInvalidObjectIterator(iterator, nullptr);
    Walk(iterator);
  }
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
  Input input(iData, iSize);
  Exercise(input);
  return 0;
}
