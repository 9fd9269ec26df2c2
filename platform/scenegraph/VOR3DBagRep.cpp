/*
 * Manages the children of a bag, its matrix, its drawing and its bounds. Each entry in the child
 * list stands for one reference and one parent link on the child, taken together and given back
 * together. Changes to the list or the matrix are made before the bounds are reported as changed,
 * so a recomputation sees the new state.
 */
#include "VOR3DBagRep.h"

#include <algorithm>

#include "VOR2DRep.h"
#include "VORRender.h"
#include "VORSceneGraphFaults.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VOR3DBagRep, Implementation, VOR3DRep)

VOR3DBagRep* VOR3DBagRep::CreateRep() { return new (std::nothrow) VOR3DBagRep(); }

VOR3DBagRep::~VOR3DBagRep() { _ReleaseChildren(); }

VOR3DBagRep::VOR3DBagRep(const VOR3DBagRep& iOther)
    : VOR3DRep(iOther), _matrix(iOther._matrix), _hasMatrix(iOther._hasMatrix) {
  _TakeChildren(iOther._children);
}

VOR3DBagRep& VOR3DBagRep::operator=(const VOR3DBagRep& iOther) {
  if (this == &iOther) return *this;
  VOR3DRep::operator=(iOther);
  // Taken before the old ones go: a child of both must not die in between.
  std::vector<VORRep*> old = std::move(_children);
  _children.clear();
  _TakeChildren(iOther._children);
  for (VORRep* child : old) {
    // The parent link goes before the reference, since the release may destroy the child.
    child->_RemoveParent(this);
    child->Release();
  }
  _matrix = iOther._matrix;
  _hasMatrix = iOther._hasMatrix;
  _BoundsChanged();
  return *this;
}

void VOR3DBagRep::_TakeChildren(const std::vector<VORRep*>& iChildren) {
  for (VORRep* child : iChildren) {
    child->AddRef();
    child->_AddParent(this);
    _children.push_back(child);
  }
}

void VOR3DBagRep::_ReleaseChildren() {
  // The list is moved out first, so anything that reaches this bag during a release finds it
  // without children.
  std::vector<VORRep*> children = std::move(_children);
  _children.clear();
  for (VORRep* child : children) {
    child->_RemoveParent(this);
    child->Release();
  }
}

HRESULT VOR3DBagRep::AddChild(VORRep* iChild) {
  // The same child may be added twice: it then has two entries and two references, and is drawn
  // twice.
  if (!iChild || iChild == this) return S_FALSE;
  iChild->AddRef();
  iChild->_AddParent(this);
  _children.push_back(iChild);
  _BoundsChanged();
  SetInvalid();
  return S_OK;
}

HRESULT VOR3DBagRep::RemoveChild(VORRep* iChild) {
  auto found = std::find(_children.begin(), _children.end(), iChild);
  if (found == _children.end()) return S_FALSE;
  // Only the first matching entry goes, so a child added twice stays once. After the release
  // below, iChild may be gone and must not be used.
  _children.erase(found);
  iChild->_RemoveParent(this);
  iChild->Release();
  _BoundsChanged();
  SetInvalid();
  return S_OK;
}

VORRep* VOR3DBagRep::GetChild(int iIndex) const {
  return iIndex >= 0 && iIndex < GetChildCount() ? _children[static_cast<std::size_t>(iIndex)] : nullptr;
}

void VOR3DBagRep::SetMatrix(const VOR4x4Matrix& iMatrix) {
  _matrix = iMatrix;
  _hasMatrix = true;
  _BoundsChanged();
  SetInvalid();
}

void VOR3DBagRep::ResetMatrix() {
  _matrix = VOR4x4Matrix();
  _hasMatrix = false;
  _BoundsChanged();
  SetInvalid();
}

void VOR3DBagRep::Draw(VORRender& iRender, int iInheritance) {
  // The bag's matrix stays pushed around all the children, and each 2D placement is pushed on top
  // of it for one child only. Every push needs its pop, or later drawing would inherit the matrix.
  if (_hasMatrix) iRender.PushAndApplyMatrix(_matrix);
  // A snapshot: drawing must not be disturbed by a child that changes the bag.
  std::vector<VORRep*> children = _children;
  for (VORRep* child : children) {
    VOR2DRep* flat = dynamic_cast<VOR2DRep*>(child);
    if (flat && flat->GetPlacement()) iRender.PushMatrix(*flat->GetPlacement());
    void* data = nullptr;
    iRender.DrawRepresentation(*child, iInheritance, data);
    if (flat && flat->GetPlacement()) iRender.PopMatrix();
  }
  if (_hasMatrix) iRender.PopMatrix();
}

void VOR3DBagRep::ComputeBoundingElement(VOR3DBoundingSphere& oSphere) const {
  VOR3DBoundingSphere sphere;
  // Only 3D children count; a bag holding just 2D reps keeps the default sphere.
  for (VORRep* child : _children)
    if (const VOR3DRep* solid = dynamic_cast<const VOR3DRep*>(child)) sphere += solid->GetBoundingElement();
  // The union is built in the children's coordinates and transformed once at the end, so the
  // result includes this bag's matrix.
  oSphere = _hasMatrix ? sphere.Transformed(_matrix) : sphere;
}

void* VOR3DBagRep::operator new(std::size_t iSize) { return VORBaseUnknown::operator new(iSize); }
void* VOR3DBagRep::operator new(std::size_t iSize, const std::nothrow_t& iTag) noexcept {
  // CreateRep comes through here. Since this operator is noexcept, a null result makes the new
  // expression yield null without running the constructor.
  if (VORSceneGraphFaults::_TakeAllocation(VORSceneGraphAllocation::BagRep)) return nullptr;
  return VORBaseUnknown::operator new(iSize, iTag);
}
void VOR3DBagRep::operator delete(void* iPtr) noexcept { VORBaseUnknown::operator delete(iPtr); }
