// A bag of the scene graph: groups children (3D and 2D reps), may carry a matrix, and bounds the union of its
// 3D children. Bags are allocated through the bag-rep allocator, which tests can make fail.
#pragma once
#include <cstddef>
#include <new>
#include <vector>

#include "VOR3DRep.h"
#include "VOR4x4Matrix.h"

class VOR_EXPORT VOR3DBagRep : public VOR3DRep {
  VOR_DECLARE_CLASS(VOR3DBagRep)
 public:
  // A new empty bag, with a reference for the caller; null when it cannot be allocated.
  static VOR3DBagRep* CreateRep();
  ~VOR3DBagRep() override;
  // A copy holds the same children (one more reference on each) and the same matrix.
  VOR3DBagRep(const VOR3DBagRep& iOther);
  VOR3DBagRep& operator=(const VOR3DBagRep& iOther);

  // The bag takes a reference on the child; S_FALSE for null or for the bag itself.
  HRESULT AddChild(VORRep* iChild);
  // S_FALSE when the child is not in the bag.
  HRESULT RemoveChild(VORRep* iChild);
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  // From 0 to GetChildCount() - 1; null outside.
  VORRep* GetChild(int iIndex) const;

  void SetMatrix(const VOR4x4Matrix& iMatrix);
  void ResetMatrix();
  const VOR4x4Matrix* GetMatrix() const { return _hasMatrix ? &_matrix : nullptr; }

  // Draws the children through the render, each through its DrawRepresentation; a 2D child is placed first.
  void Draw(VORRender& iRender, int iInheritance) override;

  static void* operator new(std::size_t iSize);
  static void* operator new(std::size_t iSize, const std::nothrow_t&) noexcept;
  static void* operator new(std::size_t, void* iPlace) noexcept { return iPlace; }
  static void operator delete(void* iPtr) noexcept;

 protected:
  VOR3DBagRep() = default;
  void ComputeBoundingElement(VOR3DBoundingSphere& oSphere) const override;

 private:
  void _ReleaseChildren();
  void _TakeChildren(const std::vector<VORRep*>& iChildren);
  std::vector<VORRep*> _children;
  VOR4x4Matrix _matrix;
  bool _hasMatrix = false;
};
