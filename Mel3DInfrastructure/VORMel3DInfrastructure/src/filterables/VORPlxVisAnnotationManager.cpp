#include "VORPlxVisAnnotationManager.h"

#include <new>

#include "VORSysLog.h"

namespace {
// Render bits that a style replaces by its own.
constexpr uint32_t kStyleRenderBits = 0xF80u;

VORPlxVisAnnotationManager* g_manager = nullptr;

// Built at load, so that its exit function releases the manager at unload before the trace channels of the
// sources initialised before this one are destroyed.
struct __VORPlxVisAnnotationManagerHolder {
  __VORPlxVisAnnotationManagerHolder() = default;
  __VORPlxVisAnnotationManagerHolder(const __VORPlxVisAnnotationManagerHolder&) = delete;
  __VORPlxVisAnnotationManagerHolder& operator=(const __VORPlxVisAnnotationManagerHolder&) = delete;
  ~__VORPlxVisAnnotationManagerHolder() {
    if (g_manager) g_manager->Release();
    g_manager = nullptr;
  }
};
__VORPlxVisAnnotationManagerHolder g_managerHolder;
}  // namespace

VORPlxVisAnnotationManager::VORPlxVisAnnotationManager() {
  // Style 0 is the default value.
  VORVisAnnotationValue& style1 = _styles[1];
  style1.SetFlags((style1.GetFlags() & ~kStyleRenderBits) | 0x4Eu);
  style1.SetColor(0x00FFFF0Au);

  VORVisAnnotationValue& style2 = _styles[2];
  style2.SetFlags(style2.GetFlags() | 0x4u);
  style2.SetColor((style2.GetColor() & 0xFFu) | 0x00FFFF00u);

  for (unsigned int custom = 3; custom <= 4; ++custom) {
    VORVisAnnotationValue& style = _styles[custom];
    style.SetFlags((style.GetFlags() & ~kStyleRenderBits) | 0x8u);
    style.SetColor((style.GetColor() & ~0xFFu) | 0x43u);
  }
}

VORPlxVisAnnotationManager::~VORPlxVisAnnotationManager() = default;

VORPlxVisAnnotationManager* VORPlxVisAnnotationManager::GetVisFilterManager() {
  if (!g_manager) g_manager = new (std::nothrow) VORPlxVisAnnotationManager;
  return g_manager;
}

VORVisAnnotationValue VORPlxVisAnnotationManager::GetStyle(unsigned int iIndex) const {
  if (iIndex >= StyleCount) {
    VOR_ASSERT_BOOL();
    return _styles[1];
  }
  return _styles[iIndex];
}

void VORPlxVisAnnotationManager::SetCustomStyle(unsigned int iIndex, VORVisAnnotationValue& iValue) {
  if (iIndex != 3 && iIndex != 4) {
    VOR_ASSERT_BOOL();
    return;
  }
  _styles[iIndex] = iValue;
}
