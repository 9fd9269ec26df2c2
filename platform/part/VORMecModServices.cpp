/*
 * Lists a part's visible features of one dimension by filtering its descendants on attributes read
 * from each feature.
 */
#include "VORMecModServices.h"

#include "VORIPrtPart.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORMfBRepServices.h"
#include "VORPrtTree.h"

HRESULT VORMecModServices::GetVisibleFeatures(VORBaseUnknown* iPart, int iDimension,
                                              VORListValVORBaseUnknown_var& oFeatures) {
  oFeatures.RemoveAll();
  if (!VORIPrtPart_var(iPart)) return E_INVALIDARG;
  VORListValVORBaseUnknown_var all;
  if (FAILED(VORPrtTree::ListDescendants(iPart, all))) return E_FAIL;
  for (int i = 1; i <= all.Size(); ++i) {
    // A feature without a readable dimension gives -1, so asking for 0 to 3 leaves it out.
    if (VORMfBRepServices::GetDimension(all[i]) != iDimension) continue;
    // Both values start afresh for each feature, so one feature's state never reaches the next.
    int hidden = 0;
    VORMelAttrAccessToolbox::GetInteger(all[i], "Hidden", hidden);
    VORBaseUnknown_var absorbing;
    VORMelAttrAccessToolbox::GetSpecObject(all[i], "AbsorbedBy", absorbing);
    if (!hidden && !absorbing) oFeatures.Append(all[i]);
  }
  return S_OK;
}
