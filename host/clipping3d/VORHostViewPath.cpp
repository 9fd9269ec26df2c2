#include "VORHostViewPath.h"

#include <new>
#include <vector>

#include "VORISpecObject.h"
#include "VORPathElement.h"

VOR_IMPLEMENT_CLASS(VORHostViewPath, CodeExtension, VORIMelBuildPathFromView, "ViewPlx")

VORHostViewPath::VORHostViewPath() = default;
VORHostViewPath::~VORHostViewPath() = default;

HRESULT VORHostViewPath::BuildPathFromView(VORPathElement*& oPath) {
  oPath = nullptr;
  std::vector<VORBaseUnknown_var> fromView;
  for (VORBaseUnknown_var feature = GetImpl(); feature;) {
    fromView.push_back(feature);
    VORISpecObject_var spec(feature);
    if (!spec) break;
    feature.Attach(spec->GetFather());
  }
  auto* path = new (std::nothrow) VORPathElement;
  if (!path) return E_OUTOFMEMORY;
  for (auto element = fromView.rbegin(); element != fromView.rend(); ++element)
    if (FAILED(path->AddChildElement(element->_raw()))) {
      path->Release();
      return E_FAIL;
    }
  oPath = path;
  return S_OK;
}

VOR_REGISTER_BOA(0468, VORIMelBuildPathFromView, VORHostViewPath)
