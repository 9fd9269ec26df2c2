// Base of the filterables of a part's bodies and geometrical sets: filterable only under the filter's context
// part, re-evaluated and told to the filter on each change of that part, quiet while the object is deactivated.
#pragma once
#include "VORPlxExtVisuFilterable.h"

class VORPlxPartChangeSubscriber;

class VORPlxPartGSVisuFilterableAdapter : public VORPlxExtVisuFilterable {
  VOR_DECLARE_CLASS(VORPlxPartGSVisuFilterableAdapter)
 public:
  VORPlxPartGSVisuFilterableAdapter();
  ~VORPlxPartGSVisuFilterableAdapter() override;

  HRESULT ChangeComponentState(ComponentState iFromState, ComponentState iToState,
                               const VORSysChangeComponentStateContext* iContext = nullptr) override;

 protected:
  VORPlxFilterableStatus EvaluateFilterability(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) override;
  // The rule of each kind of object, asked only for an object that lies under the context part.
  virtual VORPlxFilterableStatus DoEvaluateFilterability(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) = 0;

  void StartPartChangeListening(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext);
  void StopPartChangeListening();
  HRESULT IsUnderContextPart(VORBaseUnknown* i3DContext, VORBaseUnknown* iObject);

 private:
  friend class VORPlxPartChangeSubscriber;
  void OnPartChange(VORBaseUnknown* iPublisher, const char* iEventName, void* iNotification, void* iData,
                    int iCallbackId);

  VORBaseUnknown_WR _context2D;
  VORBaseUnknown_WR _context3D;
  int _partChangeCallbackId = 0;
  VORPlxPartChangeSubscriber* _partSubscriber = nullptr;
};
