// Base that host modules derive to give a layout object its background display settings: two modes kept in
// attributes of the object's feature, two more only announced, and every change told to the listeners.
#pragma once
#include <cstdint>

#include "VORIPlxBckgndVisuGet.h"
#include "VORIPlxBckgndVisuListener.h"
#include "VORISpecAttrAccess.h"
#include "VORObservable.h"

class VOR_EXPORT VORVq4ExtIBckgndVisuAdapter : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORVq4ExtIBckgndVisuAdapter)
 public:
  VORVq4ExtIBckgndVisuAdapter();
  ~VORVq4ExtIBckgndVisuAdapter() override;
  VORVq4ExtIBckgndVisuAdapter(const VORVq4ExtIBckgndVisuAdapter&) = delete;
  VORVq4ExtIBckgndVisuAdapter& operator=(const VORVq4ExtIBckgndVisuAdapter&) = delete;

  virtual HRESULT SetBckgndDisplayMode(VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode& iMode);
  virtual HRESULT GetBckgndDisplayMode(VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode& oMode);
  virtual HRESULT SetBckgnd2DMode(unsigned char iMode);
  virtual HRESULT GetBckgnd2DMode(unsigned char& oMode);
  virtual HRESULT SetBckgnd3DBackgroundMode(unsigned char iMode);
  virtual HRESULT SetCustomRenderStyle(unsigned int iStyle);
  virtual HRESULT AddBckgndVisuListener(VORIPlxBckgndVisuListener* iListener);
  virtual HRESULT RemoveBckgndVisuListener(VORIPlxBckgndVisuListener* iListener);

 protected:
  // Nothing here says when an object has a background: the derived class sends these when it knows.
  void firePreHasBackgroundChanged(unsigned char iOld, unsigned char iNew);
  void firePostHasBackgroundChanged(unsigned char iOld, unsigned char iNew);
  void firePreDisplayModeChanged(int iOld, int iNew);
  void firePostDisplayModeChanged(int iOld, int iNew);
  void firePreBckgnd2DModeChanged();
  void firePostBckgnd2DModeChanged();
  void fireBckgnd3DBackgroundModeIn();
  void fireBckgnd3DBackgroundModeOut();
  void fireCustomRenderStyleChanged(unsigned int iStyle);

 private:
  void _Send(int32_t iKind, unsigned char iOldFlag, unsigned char iNewFlag, int iOldMode, int iNewMode,
             uint32_t iStyle);
  // The checks shared by readers and writers: the feature's access, the key, and a value stored.
  HRESULT _Check(const char* iName, const char* iMissing, VORISpecAttrAccess_var& oAccess, VORISpecAttrKey_var& oKey);

  VORMelObservable _listeners;
};
