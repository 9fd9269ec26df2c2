// The bag rep under which a layout view's 3D content hangs: it carries the view's filters and caches its frame
// mini box (the 2D box, z dropped, of what it draws) for as long as its bounding sphere neither moves nor grows.
#pragma once
#include "VOR2DBoundingBox.h"
#include "VOR3DBoundingSphere.h"
#include "VOR3DFilterBagRepWithToleranceScale.h"
#include "VORMathTransformation.h"

class VOR_EXPORT VORDftFMB3DBagRep : public VOR3DFilterBagRepWithToleranceScale {
  VOR_DECLARE_CLASS(VORDftFMB3DBagRep)
 public:
  // A new rep, both flags set and nothing cached, with a reference for the caller; null when out of memory.
  static VORDftFMB3DBagRep* CreateRep();
  ~VORDftFMB3DBagRep() override;
  // A copy owns copies of the cached box and sphere, so it answers the same box without measuring.
  VORDftFMB3DBagRep(const VORDftFMB3DBagRep& iOther);
  VORDftFMB3DBagRep& operator=(const VORDftFMB3DBagRep& iOther);

  // A new box that the caller deletes, or null: measured again only when the flags and the sphere ask for it.
  VOR2DBoundingBox* GetFrameMiniBox();
  // Measures the rep under the transformation into a new box that the caller deletes (null when out of
  // memory), and notes the diagonal of what it found.
  virtual VOR2DBoundingBox* ComputeFrameMiniBox(const VORMathTransformation& iTransformation);
  // Asks for the sphere test at the next GetFrameMiniBox, then invalidates the rep as usual.
  void SetInvalid() override;
  // Forces a measurement at the next GetFrameMiniBox.
  virtual void SetMBInvalid();

  HRESULT GetInvalid(int& oInvalid) const;
  HRESULT GetMBInvalid(int& oInvalid) const;
  // The diagonal of the box measured by the last ComputeFrameMiniBox; -1.0 before any.
  double GetLastMeasuredDiagonal() const { return _lastBoxDiagonal; }

 protected:
  VORDftFMB3DBagRep();
  // What ComputeFrameMiniBox found, from the two corners of a render's box.
  VOR2DBoundingBox* _BoxFromCorners(const VORMathPointf& iMin, const VORMathPointf& iMax);

 private:
  bool _SphereMoved(const VOR3DBoundingSphere& iNew) const;
  void _CopyCache(const VORDftFMB3DBagRep& iOther);

  double _lastBoxDiagonal = -1.0;
  int _mbInvalid = 1;
  int _invalid = 1;
  VOR2DBoundingBox* _cachedBox = nullptr;
  VOR3DBoundingSphere* _cachedSphere = nullptr;
  // The diagonal of the cached box, apart from the last measurement: a direct ComputeFrameMiniBox with another
  // transformation must not change what the cached box is tested against.
  double _cachedBoxDiagonal = -1.0;
};
