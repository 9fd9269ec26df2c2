/*
 * Keeps one body result on a tool and lists it when the default 3D view is requested.
 * SetDefault3DViewBody finds the extension through the tool's interface and writes the field that
 * GetResults reads.
 */
#include "VOREPrtBodyRequest.h"

#include <cstring>

#include "VORBody.h"
#include "VORPrtBodyResult.h"

VOR_IMPLEMENT_CLASS(VOREPrtBodyRequest, DataExtension, VORIBodyRequest, "MechanicalTool", "HybridBody")
VOR_REGISTER_BOA(0430, VORIBodyRequest, VOREPrtBodyRequest)

HRESULT VOREPrtBodyRequest::GetResults(const char* iType, VORListValVORBaseUnknown_var& oResults) {
  // A null or different type, or no body set, adds nothing and still answers S_OK.
  if (iType && std::strcmp(iType, kDefault3DView) == 0 && _default3DView) oResults.Append(_default3DView);
  return S_OK;
}

HRESULT VOREPrtBodyRequest::SetDefault3DViewBody(const VORBaseUnknown_var& iTool, VORBody* iBody) {
  VORIBodyRequest_var request(iTool);
  VOREPrtBodyRequest* self = dynamic_cast<VOREPrtBodyRequest*>(request._raw());
  if (!self) return E_NOINTERFACE;
  // Cleared first, so a null body removes the result and a failed creation leaves none rather than
  // the old one.
  self->_default3DView = nullptr;
  if (!iBody) return S_OK;
  VORPrtBodyResult* result = VORPrtBodyResult::Create(iBody);
  if (!result) return E_OUTOFMEMORY;
  self->_default3DView = result;
  result->Release();
  return S_OK;
}
