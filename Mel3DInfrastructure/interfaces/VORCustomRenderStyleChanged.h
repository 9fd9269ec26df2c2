// The notice that a custom render style changed, with the style's number.
#pragma once
#include <cstdint>

#include "VORModify.h"

class VOR_EXPORT VORCustomRenderStyleChanged : public VORModify {
  VOR_DECLARE_CLASS(VORCustomRenderStyleChanged)
 public:
  VORCustomRenderStyleChanged(VORBaseUnknown* iSender, uint32_t iStyle);
  ~VORCustomRenderStyleChanged() override;
  VORModelNotification* Clone() const override;
  uint32_t GetStyle() const { return _style; }

 private:
  uint32_t _style;
};
