// A 3D object of the sample host that filters can hold: an extension of the host's "HostSolid" features. Its
// filterability is the feature's "Filterable" attribute (1 filterable, 2 not, 3 invalid) in its own 3D context.
#pragma once
#include "VORPlxExtVisuFilterable.h"

class VOR_EXPORT VORHostFilterableObject : public VORPlxExtVisuFilterable {
  VOR_DECLARE_CLASS(VORHostFilterableObject)
 public:
  VORHostFilterableObject();
  ~VORHostFilterableObject() override;
  // Stores a status and tells the listeners, as a model change of the host would.
  void ChangeStatus(VORPlxFilterableStatus iStatus);
  VORPlxFilterableStatus CachedStatus() const { return GetFilterableStatus(); }
  int Evaluations() const { return _evaluations; }

 protected:
  VORPlxFilterableStatus EvaluateFilterability(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) override;

 private:
  int _evaluations = 0;
};
