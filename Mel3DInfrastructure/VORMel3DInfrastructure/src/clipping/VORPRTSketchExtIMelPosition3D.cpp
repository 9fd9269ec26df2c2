/*
 * Answers the position of a sketch by handing the question on to the object that its AbsoluteAxis
 * attribute leads to. A per-thread stack of the sketches being asked stops the chain when that
 * axis leads back to one of them, so that a loop ends in E_UNEXPECTED and not in endless
 * recursion. Setting the position is not offered.
 */
#include "VORPRTSketchExtIMelPosition3D.h"

#include <algorithm>
#include <vector>

#include "VORISpecAttrAccess.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VORPRTSketchExtIMelPosition3D, CodeExtension, VORIMelPosition3D, "PRTSketch")
VOR_REGISTER_BOA(0061, VORIMelPosition3D, VORPRTSketchExtIMelPosition3D)

namespace {
// The sketches whose plane is being asked on this thread: an axis that leads back to one of them is no axis.
thread_local std::vector<const VORBaseUnknown*> t_asked;

class AskedSketch {
 public:
  explicit AskedSketch(const VORBaseUnknown* iSketch) {
    _again = std::find(t_asked.begin(), t_asked.end(), iSketch) != t_asked.end();
    if (!_again) t_asked.push_back(iSketch);
  }
  // Only the guard that pushed may pop: guards die in reverse order of their making, so the last
  // entry is then its own sketch.
  ~AskedSketch() {
    if (!_again) t_asked.pop_back();
  }
  bool Again() const { return _again; }

 private:
  bool _again = false;
};
}  // namespace

HRESULT VORPRTSketchExtIMelPosition3D::GetPositionPlane(VORMathPlane*& oPlane) {
  AskedSketch asked(GetImpl());
  if (asked.Again()) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access(GetImpl());
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey("AbsoluteAxis"));
  if (!key) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var axis;
  access->GetSpecObject(key, axis);
  if (!axis) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIMelPosition3D_var position(axis);
  if (!position) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return position->GetPositionPlane(oPlane);
}

HRESULT VORPRTSketchExtIMelPosition3D::SetPositionPlane(const VORMathPlane&) { return E_NOTIMPL; }
