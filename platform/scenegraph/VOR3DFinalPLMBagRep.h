// The bag of a PLM object (a product occurrence or a representation): a bag that knows, by a weak reference,
// the object it shows.
#pragma once
#include "VOR3DBagRep.h"

class VOR_EXPORT VOR3DFinalPLMBagRep : public VOR3DBagRep {
  VOR_DECLARE_CLASS(VOR3DFinalPLMBagRep)
 public:
  static VOR3DFinalPLMBagRep* CreateRep();
  ~VOR3DFinalPLMBagRep() override;
  VOR3DFinalPLMBagRep(const VOR3DFinalPLMBagRep& iOther) = default;
  VOR3DFinalPLMBagRep& operator=(const VOR3DFinalPLMBagRep& iOther) = default;

  void SetPLMObject(VORBaseUnknown* iObject) { _plmObject = iObject; }
  // Empty once the object is gone.
  VORBaseUnknown_var GetPLMObject() const { return _plmObject.Get(); }

 protected:
  VOR3DFinalPLMBagRep() = default;

 private:
  VORBaseUnknown_WR _plmObject;
};
