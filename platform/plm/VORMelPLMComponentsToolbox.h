// Static services on PLM components: the shape that holds an object and the representation instances that the
// session has loaded.
#pragma once
#include "VORIPLMComponent.h"
#include "VORISpecAttrAccess.h"

class VOR_EXPORT VORMelPLMComponentsToolbox {
 public:
  // The representation reference that holds the object; E_FAIL when none does.
  static HRESULT GetPLMRepresentation(const VORBaseUnknown* iObject, VORBaseUnknown_var& oRepReference);
  // 1 when the component is a loaded representation reference that was not removed.
  static int FindPLMComponentInSession(const VORBaseUnknown* iComponent);
  // The PLM components that the universal link of a link attribute goes through: its root, then its instances,
  // those still alive; E_FAIL when the attribute holds no universal link.
  static HRESULT GetDirectPLMRelationFromAttribut(VORISpecAttrAccess* iAccess, VORISpecAttrKey* iKey,
                                                  VORListValVORBaseUnknown_var& oComponents, int iPosition);
  // The component of the session that an identifier (VORIAdpPLMIdentificator) names; E_FAIL when none is loaded.
  static HRESULT FindInSession(const VORBaseUnknown* iIdentificator, VORBaseUnknown_var& oComponent);
  // The loaded, not removed representation instances of a representation reference.
  static HRESULT GetSessionRepInstances(const VORBaseUnknown* iRepReference, VORListPtrVORIPLMNavEntity& oInstances);
};
