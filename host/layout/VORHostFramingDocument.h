// A drawing of the sample host for framing: a feature container of late type "VORHostFramingDrawing", whose
// drafting standard holds the view-box defaults.
#pragma once
#include <string>

#include "VORDftStandard.h"
#include "VORIContainer.h"

class VOR_EXPORT VORHostFramingDocument {
 public:
  explicit VORHostFramingDocument(const char* iName = "Drawing");
  // Closes the container: every view of the drawing is deleted.
  ~VORHostFramingDocument();
  VORHostFramingDocument(const VORHostFramingDocument&) = delete;
  VORHostFramingDocument& operator=(const VORHostFramingDocument&) = delete;

  VORIContainer* Container() const { return _container; }
  // The drawing's default standard; null only when the container could not be made.
  VORDftStandard* Standard() const;
  // Writes the eleven view-box parameters under a prefix ("ViewsSet.ViewsBox." or "ViewsBox.").
  void SetViewBoxStandard(const char* iPrefix, int iPrimaryView, int iH, int iV, int iPosition, double iX, double iY,
                          double iZ, double iFrontRear, double iRightLeft, double iTopBottom);

 private:
  std::string _name;
  VORIContainer_var _container;
};
