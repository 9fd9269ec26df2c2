// The feature modeler's container: it holds its features (one reference each) in a list of their own links, so that
// a feature leaves it at no cost whatever the count, and deletes them all when closed.
#pragma once
#include <string>

#include "VORIContainer.h"

class VORSpecObjectImpl;

class VORSpecContainerImpl : public VORIContainer {
  VOR_DECLARE_CLASS(VORSpecContainerImpl)
 public:
  explicit VORSpecContainerImpl(const char* iName);
  ~VORSpecContainerImpl() override;
  VORSpecContainerImpl(const VORSpecContainerImpl&) = delete;
  VORSpecContainerImpl& operator=(const VORSpecContainerImpl&) = delete;

  using VORIContainer::QueryInterface;
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;

  int FeatureCount() override { return _count; }
  HRESULT ListFeatures(VORListValVORBaseUnknown_var& oFeatures) override;
  HRESULT Close() override;
  int IsBeingClosed() override { return _closing ? 1 : 0; }

  const std::string& _Name() const { return _name; }
  // The container behind an object that is one or answers VORIContainer through one; null otherwise.
  static VORSpecContainerImpl* _From(VORBaseUnknown* iObject);
  // Features can be made in it: neither closing nor closed.
  bool _IsOpen() const { return !_closing && !_closed; }
  // Takes a new feature (and a reference on it) at the end of the list.
  void _Adopt(VORSpecObjectImpl* iFeature);
  // Takes a feature out; the container's reference on it goes to the caller.
  VORBaseUnknown_var _Abandon(VORSpecObjectImpl* iFeature);

 private:
  std::string _name;
  VORSpecObjectImpl* _first = nullptr;
  VORSpecObjectImpl* _last = nullptr;
  int _count = 0;
  bool _closing = false;
  bool _closed = false;
};
