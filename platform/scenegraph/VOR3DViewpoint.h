// A viewpoint of 3D space: the reps a render draws from it, each held by one reference while it is there.
#pragma once
#include <cstddef>
#include <new>
#include <vector>

#include "VOR3DRep.h"

class VOR_EXPORT VOR3DViewpoint : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VOR3DViewpoint)
 public:
  // A new viewpoint, with a reference for the caller; null when it cannot be allocated.
  static VOR3DViewpoint* Create();
  ~VOR3DViewpoint() override;
  VOR3DViewpoint(const VOR3DViewpoint&) = delete;
  VOR3DViewpoint& operator=(const VOR3DViewpoint&) = delete;

  // S_FALSE for null or a rep already there.
  HRESULT AddRep(VOR3DRep* iRep);
  // S_FALSE when the rep is not there.
  HRESULT RemoveRep(VOR3DRep* iRep);
  int GetRepCount() const { return static_cast<int>(_reps.size()); }
  VOR3DRep* GetRep(int iIndex) const;

  static void* operator new(std::size_t iSize);
  static void* operator new(std::size_t iSize, const std::nothrow_t&) noexcept;
  static void* operator new(std::size_t, void* iPlace) noexcept { return iPlace; }
  static void operator delete(void* iPtr) noexcept;

 private:
  VOR3DViewpoint() = default;
  std::vector<VOR3DRep*> _reps;
};
