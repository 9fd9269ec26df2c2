// Base of every object a layout view's visualization filter can hold: it caches the object's filterable status,
// keeps the status listeners, follows the deletion of the object's feature and tells listeners of each change.
#pragma once
#include "VORIPlxVisuFilterable.h"
#include "VOREventSubscriber.h"

class VORPlxFilterableObservable;

class VOR_EXPORT VORPlxExtVisuFilterable : public VORIPlxVisuFilterable {
  VOR_DECLARE_CLASS(VORPlxExtVisuFilterable)
 public:
  VORPlxExtVisuFilterable();
  explicit VORPlxExtVisuFilterable(FilterableEvaluation iMode);
  ~VORPlxExtVisuFilterable() override;

  HRESULT IsFilterable(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) override;
  HRESULT AddListener(VORBaseUnknown* iListener) override;
  HRESULT RemoveListener(VORBaseUnknown* iListener) override;
  HRESULT GetRootObject(VORIPlxVisuFilterable_var& oRoot) override;
  HRESULT GetVisibleObject(VORIPlxVisuFilterable_var& oVisible) override;
  HRESULT GetBkgdObjectsToFilter(VORListValVORBaseUnknown_var& ioObjects) override;

 protected:
  virtual VORPlxFilterableStatus EvaluateFilterability(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext);
  virtual void StartFilterableStatusChangeListening();
  virtual void StopFilterableStatusChangeListening();

  VORPlxFilterableStatus GetFilterableStatus() const { return _status; }
  HRESULT GetHRFilterableStatus() const;
  void SetFilterableStatus(VORPlxFilterableStatus iStatus, unsigned char iNotify);
  void FireOnFilterableStatusChange(VORPlxFilterableStatus iOldStatus, VORPlxFilterableStatus iNewStatus);
  void AskForStartingListening();
  void AskForStoppingListening();
  unsigned char IsInContext(VORBaseUnknown* i3DContext);
  unsigned char IsOnCloseContext();

 private:
  // The delete event of the object's feature arrives here; the subscriber is a companion object.
  friend class VORPlxFilterableDeleteSubscriber;
  void OnDeleteEvent(VORBaseUnknown* iPublisher, const char* iEventName, void* iNotification, void* iData,
                     int iCallbackId);

  VORPlxFilterableObservable* _registry = nullptr;
  VORPlxFilterableStatus _status = Undefined;
  FilterableEvaluation _mode = DynamicEvaluation;
  int _deleteCallbackId = 0;
  unsigned char _listening = 0;
  VOREventSubscriber* _subscriber = nullptr;
};
