#include "__VORGetListVisitor.h"

#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(__VORGetListVisitor, Implementation, VORIVisitor, "VORNull")
VOR_REGISTER_BOA(0039, VORIVisitor, __VORGetListVisitor)

HRESULT __VORGetListVisitor::Visit(VORBaseUnknown* iObject, VORBaseUnknown*, void*) {
  if (!iObject || !_list) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // A list that refuses the object must not be told it was kept.
  if (FAILED(_list->Add(_nextIndex, iObject))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  ++_nextIndex;
  return S_OK;
}
