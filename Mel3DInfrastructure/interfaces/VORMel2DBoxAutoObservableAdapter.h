// The automatic 2D box of a view: gathers the frame mini boxes of the view's providers into one and tells the
// view's 2D-box observers when that box may have changed. Host views derive from it or get it as an extension.
#pragma once
#include "VOR2DBoundingBox.h"
#include "VORIDftFrameMiniBoxProvider.h"
#include "VORIMel2DBoxAutoObservable.h"
#include "VORObservable.h"

class VOR_EXPORT VORMel2DBoxAutoObservableAdapter : public VORIMel2DBoxAutoObservable {
 public:
  VORMel2DBoxAutoObservableAdapter();
  ~VORMel2DBoxAutoObservableAdapter() override;
  VORMel2DBoxAutoObservableAdapter(const VORMel2DBoxAutoObservableAdapter&) = delete;
  VORMel2DBoxAutoObservableAdapter& operator=(const VORMel2DBoxAutoObservableAdapter&) = delete;

  // The first observer starts the view's change announcements, the last one gone stops them.
  HRESULT Add2DBoxAutoObserver(const VORIMel2DBoxAutoObserver_var& iObserver) override;
  HRESULT Remove2DBoxAutoObserver(const VORIMel2DBoxAutoObserver_var& iObserver) override;
  // A provider answers VORIDftFrameMiniBoxProvider; its coming and going is announced to the observers.
  virtual HRESULT AddFrameMiniBoxProvider(const VORBaseUnknown_var& iProvider);
  virtual HRESULT RemoveFrameMiniBoxProvider(const VORBaseUnknown_var& iProvider);
  // The union of the providers' boxes as a new box that the caller deletes, or null when none gives a box.
  virtual VOR2DBoundingBox* GetFrameMiniBox();
  virtual VOR2DBoundingBox* ComputeFrameMiniBox(const VORMathTransformation& iTransformation);
  virtual VOR2DBoundingBox* GetSectionCutFrameMiniBox();

  // Drops the cached box and tells every observer, with the view's implementation object as sender.
  void FireFrameMiniBoxChanged();

 protected:
  // A derived class may keep a box here; every change discards it.
  VOR2DBoundingBox* _cachedBox = nullptr;

 private:
  enum class _BoxKind { Current, Computed, SectionCut };
  VOR2DBoundingBox* _UniteProviderBoxes(_BoxKind iKind, const VORMathTransformation* iTransformation);
  HRESULT _StartOrStop(bool iStart);

  VORMelObservable _observers;
  VORMelObservable _providers;
  // Set while the providers' boxes are being united: views that are each other's providers must not ask
  // each other without end.
  bool _uniting = false;
};
