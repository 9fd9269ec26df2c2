/*
 * Wraps a body as a feature result. Create answers null only when memory runs out; a null body
 * still gives a result, with an empty answer.
 */
#include "VORPrtBodyResult.h"

#include <new>

#include "VORBody.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPrtBodyResult, Implementation, VORIMmiUseGeometricalElement)

VORPrtBodyResult* VORPrtBodyResult::Create(VORBody* iBody) {
  VORPrtBodyResult* result = new (std::nothrow) VORPrtBodyResult;
  if (result) result->_body = iBody;
  return result;
}

HRESULT VORPrtBodyResult::GetBodyResult(VORBaseUnknown_var& oBody) {
  oBody = _body;
  return S_OK;
}
