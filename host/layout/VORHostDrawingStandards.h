// The drafting standards of a framing drawing of the sample host: an extension of the drawing's container
// (late type "VORHostFramingDrawing") that answers VORIDftStandardManager with one default standard.
#pragma once
#include "VORDftStandard.h"
#include "VORDftStandardManager.h"

class VOR_EXPORT VORHostDrawingStandards : public VORDftStandardManager {
  VOR_DECLARE_CLASS(VORHostDrawingStandards)
 public:
  VORHostDrawingStandards();
  ~VORHostDrawingStandards() override;

  // The default standard of the drawing, whose parameters the host sets; null once the drawing has none.
  VORDftStandard* GetStandard();
  // The standards of a container of that late type, or null.
  static VORHostDrawingStandards* Of(VORBaseUnknown* iContainer);
};
