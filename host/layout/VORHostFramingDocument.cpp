/*
 * Owns a drawing's container and reaches the drafting standard through it. Standard goes from the
 * container to its VORHostDrawingStandards extension and on to the default standard, and
 * SetViewBoxStandard writes its values along the same path. The container is closed with the
 * document.
 */
#include "VORHostFramingDocument.h"

#include "VORHostDrawingStandards.h"
#include "VORSpecContainer.h"

// Members are initialised in the order of their declaration, so _name must stay declared before
// _container, which is created from it. A null name becomes an empty one.
VORHostFramingDocument::VORHostFramingDocument(const char* iName)
    : _name(iName ? iName : ""), _container(VORSpecContainerFactory::Create(_name.c_str(), "VORHostFramingDrawing")) {}

VORHostFramingDocument::~VORHostFramingDocument() {
  if (_container) _container->Close();
}

VORDftStandard* VORHostFramingDocument::Standard() const {
  VORHostDrawingStandards* standards = VORHostDrawingStandards::Of(_container);
  return standards ? standards->GetStandard() : nullptr;
}

void VORHostFramingDocument::SetViewBoxStandard(const char* iPrefix, int iPrimaryView, int iH, int iV, int iPosition,
                                                double iX, double iY, double iZ, double iFrontRear,
                                                double iRightLeft, double iTopBottom) {
  VORDftStandard* standard = Standard();
  // Without a standard or a prefix nothing is written, and the caller is not told.
  if (!standard || !iPrefix) return;
  // The prefix is joined as it stands and must bring its own dot: "ViewsBox." gives
  // "ViewsBox.PrimaryView", but "ViewsBox" would give "ViewsBoxPrimaryView".
  const std::string prefix = iPrefix;
  standard->SetIntegerParameter((prefix + "PrimaryView").c_str(), iPrimaryView);
  standard->SetIntegerParameter((prefix + "H").c_str(), iH);
  standard->SetIntegerParameter((prefix + "V").c_str(), iV);
  // N is not taken from the caller but set to 0 each time, so ten values fill eleven parameters.
  standard->SetIntegerParameter((prefix + "N").c_str(), 0);
  standard->SetIntegerParameter((prefix + "Position").c_str(), iPosition);
  standard->SetDoubleParameter((prefix + "X").c_str(), iX);
  standard->SetDoubleParameter((prefix + "Y").c_str(), iY);
  standard->SetDoubleParameter((prefix + "Z").c_str(), iZ);
  standard->SetDoubleParameter((prefix + "FrontRear").c_str(), iFrontRear);
  standard->SetDoubleParameter((prefix + "RightLeft").c_str(), iRightLeft);
  standard->SetDoubleParameter((prefix + "TopBottom").c_str(), iTopBottom);
}
