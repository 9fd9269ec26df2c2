/*
 * Finds the body a part's tool clips with, by taking the first of its view results, asking it for
 * its body and accepting that only if the toolbox finds it fit for meshing.
 */
#include "VORExtHybridBody3DSpaceClipping.h"

#include "VORBody.h"
#include "VORIBodyRequest.h"
#include "VORIMel3DSpaceClipping.h"
#include "VORIMmiUseGeometricalElement.h"
#include "VORMel3DClippingToolbox.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VORExtHybridBody3DSpaceClipping, CacheExtension, VORBaseUnknown, "HybridBody", "MechanicalTool")
VOR_REGISTER_TIE_STACK(0044, VORIMel3DSpaceClipping, VORExtHybridBody3DSpaceClipping)

HRESULT VORExtHybridBody3DSpaceClipping::GetClippingBody(VORBaseUnknown_var& oBody, int& oTemporary) {
  // Cleared first, so every failure below leaves the caller with no body.
  oBody = nullptr;
  oTemporary = 0;
  VORIBodyRequest_var request(GetImpl());
  if (!request) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORListValVORBaseUnknown_var results;
  request->GetResults("MfDefault3DView", results);
  VORBaseUnknown_var body;
  if (results.Size() > 0) {
    // The list counts from 1, so this is the first result.
    VORIMmiUseGeometricalElement_var element(results[1]);
    if (!element) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    element->GetBodyResult(body);
  }
  VORBody* modelerBody = dynamic_cast<VORBody*>(body._raw());
  // An empty result list also ends here, as E_FAIL without an assertion.
  if (!modelerBody || !VORMel3DClippingToolbox::CheckBodyValidityForVisuMesh(modelerBody)) return E_FAIL;
  oBody = body;
  return S_OK;
}
