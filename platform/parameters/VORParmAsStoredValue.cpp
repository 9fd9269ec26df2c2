/*
 * Creates a parameter, gives it its value and returns it in a handle, so callers manage no raw
 * pointer.
 */
#include "VORParmAsStoredValue.h"

VOR_IMPLEMENT_CLASS(VORParmAsStoredValue, Implementation, VORIParmAsStored)

VORBaseUnknown_var VORParmAsStoredValue::Create(double iValue) {
  VORParmAsStoredValue* parameter = new VORParmAsStoredValue;
  parameter->_value = iValue;
  VORBaseUnknown_var handle;
  handle.Attach(parameter);
  return handle;
}
