#include "VORDftFMB3DBagRep.h"

#include <cmath>

#include "VOR3DBoundingBoxRender.h"
#include "VORGetEnv.h"
#include "VORMelTolerances.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORDftFMB3DBagRep, Implementation, VOR3DFilterBagRepWithToleranceScale)

VORDftFMB3DBagRep* VORDftFMB3DBagRep::CreateRep() { return new (std::nothrow) VORDftFMB3DBagRep(); }

VORDftFMB3DBagRep::VORDftFMB3DBagRep() = default;

VORDftFMB3DBagRep::~VORDftFMB3DBagRep() {
  delete _cachedBox;
  delete _cachedSphere;
}

VORDftFMB3DBagRep::VORDftFMB3DBagRep(const VORDftFMB3DBagRep& iOther)
    : VOR3DFilterBagRepWithToleranceScale(iOther), _lastBoxDiagonal(iOther._lastBoxDiagonal),
      _mbInvalid(iOther._mbInvalid), _invalid(iOther._invalid) {
  _CopyCache(iOther);
}

VORDftFMB3DBagRep& VORDftFMB3DBagRep::operator=(const VORDftFMB3DBagRep& iOther) {
  if (this == &iOther) return *this;
  VOR3DFilterBagRepWithToleranceScale::operator=(iOther);
  _lastBoxDiagonal = iOther._lastBoxDiagonal;
  _mbInvalid = iOther._mbInvalid;
  _invalid = iOther._invalid;
  delete _cachedBox;
  delete _cachedSphere;
  _cachedBox = nullptr;
  _cachedSphere = nullptr;
  _CopyCache(iOther);
  return *this;
}

void VORDftFMB3DBagRep::_CopyCache(const VORDftFMB3DBagRep& iOther) {
  _cachedBoxDiagonal = iOther._cachedBoxDiagonal;
  if (iOther._cachedBox) _cachedBox = new (std::nothrow) VOR2DBoundingBox(*iOther._cachedBox);
  if (iOther._cachedSphere) _cachedSphere = new (std::nothrow) VOR3DBoundingSphere(*iOther._cachedSphere);
  // A copy that could not take the whole cache measures again rather than answer half of it.
  if ((iOther._cachedBox && !_cachedBox) || (iOther._cachedSphere && !_cachedSphere)) {
    delete _cachedBox;
    delete _cachedSphere;
    _cachedBox = nullptr;
    _cachedSphere = nullptr;
    _cachedBoxDiagonal = -1.0;
    _mbInvalid = 1;
    _invalid = 1;
  }
}

void VORDftFMB3DBagRep::SetInvalid() {
  _invalid = 1;
  VOR3DRep::SetInvalid();
}

void VORDftFMB3DBagRep::SetMBInvalid() { _mbInvalid = 1; }

HRESULT VORDftFMB3DBagRep::GetInvalid(int& oInvalid) const {
  oInvalid = _invalid;
  return S_OK;
}

HRESULT VORDftFMB3DBagRep::GetMBInvalid(int& oInvalid) const {
  oInvalid = _mbInvalid;
  return S_OK;
}

VOR2DBoundingBox* VORDftFMB3DBagRep::_BoxFromCorners(const VORMathPointf& iMin, const VORMathPointf& iMax) {
  const float dx = iMax.x - iMin.x;
  const float dy = iMax.y - iMin.y;
  const float diagonal = std::sqrt(dx * dx + dy * dy);
  _lastBoxDiagonal = static_cast<double>(diagonal);
  return new (std::nothrow) VOR2DBoundingBox(iMin.x, iMax.x, iMin.y, iMax.y);
}

VOR2DBoundingBox* VORDftFMB3DBagRep::ComputeFrameMiniBox(const VORMathTransformation& iTransformation) {
  VORSupport support(100, 100, nullptr);
  VOR3DBoundingBoxRender render(support, iTransformation, 0, false);
  // Markers and dynamic elements do not count; the rep's filters (clipping ones, say) do.
  render.DisableMarkerElements();
  render.DisableDynamicElements();
  render.SetFiltersApply(1);
  VOR3DFilterBagRepWithToleranceScale::Draw(render, 1);
  VORMathPointf lo(0, 0, 0), hi(0, 0, 0);
  render.GetBoundingBox(lo, hi);
  return _BoxFromCorners(lo, hi);
}

// Both in single precision and in the order written: the square of the difference is divided by the sum
// and multiplied by it again. A zero sum gives not-a-number, which counts as no change.
bool VORDftFMB3DBagRep::_SphereMoved(const VOR3DBoundingSphere& iNew) const {
  // An empty bag that gets content (or loses all of it) has changed, whatever the radii add up to.
  if (iNew.IsEmpty() || _cachedSphere->IsEmpty()) return iNew.IsEmpty() != _cachedSphere->IsEmpty();
  const float rN = iNew.GetRadius();
  const float rO = _cachedSphere->GetRadius();
  const float s = rO + rN;
  const float dr = rN - rO;
  if (static_cast<double>(((dr * dr) / s) * s) > 1e-8) return true;
  const float d = VORMathPointf(iNew.GetCenter()).DistanceTo(VORMathPointf(_cachedSphere->GetCenter()));
  return static_cast<double>(((d * d) / s) * s) > 1e-8;
}

VOR2DBoundingBox* VORDftFMB3DBagRep::GetFrameMiniBox() {
  const bool noReuse = VORGetEnv("VOR_NO_MBOPT") != nullptr;
  bool measure = false;
  VOR3DBoundingSphere* sphere = nullptr;
  if (_mbInvalid) {
    _lastBoxDiagonal = -1.0;
    sphere = new (std::nothrow) VOR3DBoundingSphere(GetBoundingElement());
    if (!sphere) {
      VOR_ASSERT_NULL_POINTER();
      return nullptr;
    }
    _mbInvalid = _invalid = 0;
    measure = true;
  } else if (_invalid) {
    sphere = new (std::nothrow) VOR3DBoundingSphere(GetBoundingElement());
    if (!sphere) {
      VOR_ASSERT_NULL_POINTER();
      return nullptr;
    }
    _mbInvalid = _invalid = 0;
    if (_cachedSphere && !noReuse && !_SphereMoved(*sphere)) {
      delete sphere;
      sphere = nullptr;
    } else {
      _lastBoxDiagonal = -1.0;
      measure = true;
    }
  }
  if (measure) {
    delete _cachedSphere;
    _cachedSphere = sphere;
    delete _cachedBox;
    _cachedBox = nullptr;
    // Through the table of virtual operations: a derived class measures its own way.
    _cachedBox = ComputeFrameMiniBox(VORMathTransformation());
    _cachedBoxDiagonal = _lastBoxDiagonal;
  }
  if (!_cachedBox) return nullptr;
  const VORMelTolerances tolerances(static_cast<double>(GetToleranceScale()));
  if (tolerances.GetTolerance(MelTolLength) > _cachedBoxDiagonal) {
    delete _cachedBox;
    _cachedBox = nullptr;
    return nullptr;
  }
  return new (std::nothrow) VOR2DBoundingBox(*_cachedBox);
}
