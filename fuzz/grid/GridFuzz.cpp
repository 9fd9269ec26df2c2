// Makes a grid of either type for a view with a working support of any kind (none, a cartesian grid of any style
// and axis system, an irregular grid, no grid, a plain feature), then stores its display properties with any
// values or leaves them out ("2DBox" and "LabelGAS" of any size; NaN, infinities, huge and fractional doubles),
// and may replace its stored working support by a feature of any kind. Then every reader of the grid and of its
// owner runs, some setters, and the readers again. A position read is 0 to 5, a box, height, overrun or plane
// handed out holds only numbers. One document serves the whole run; each input's view and grid are deleted.
#include <cmath>
#include <cstdint>

#include "VORFuzzFeatureScope.h"
#include "VORFuzzInput.h"
#include "VORFuzzQuarantine.h"
#include "VORHostDocument.h"
#include "VORHostGridView.h"
#include "VORHostWorkingSupport.h"
#include "VORIMelBansenOwner.h"
#include "VORIMelBansenOwnerPriv.h"
#include "VORIMelBansenPriv.h"
#include "VORIMelBansenProperties.h"
#include "VORMathPlane.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORSysLog.h"

namespace {
VORHostDocument* document = nullptr;

VORMathVector Vector(VORFuzzInput& ioInput) {
  const double x = ioInput.Double(), y = ioInput.Double(), z = ioInput.Double();
  return VORMathVector(x, y, z);
}

VORBaseUnknown_var WorkingSupport(VORFuzzInput& ioInput, const VORBaseUnknown_var& iOther) {
  switch (ioInput.Byte() % 6) {
    case 0: return nullptr;
    case 1: return iOther;  // a feature that is no working support
    case 2: return VORHostWorkingSupport::Create(document->Container(), nullptr);
    case 3: {
      const VORMathVector origin = Vector(ioInput), first = Vector(ioInput), second = Vector(ioInput);
      return VORHostWorkingSupport::Create(
          document->Container(), VORHostWorkingSupport::IrregularGrid(VORMathPoint(origin.x, origin.y, origin.z), first, second));
    }
    default: {
      const int style = ioInput.Byte() % 4;
      const bool plain = ioInput.Bool();
      const VORMathVector origin = plain ? VORMathVector() : Vector(ioInput);
      const VORMathVector first = plain ? VORMathVector(1, 0, 0) : Vector(ioInput);
      const VORMathVector second = plain ? VORMathVector(0, 1, 0) : Vector(ioInput);
      return VORHostWorkingSupport::Create(
          document->Container(),
          VORHostWorkingSupport::CartesianGrid(VORMathPoint(origin.x, origin.y, origin.z), first, second, style));
    }
  }
}

void Store(VORFuzzInput& ioInput, const VORBaseUnknown_var& iGrid) {
  for (const char* name : {"HLabelPosition", "VLabelPosition", "LabelPositioningMode"})
    if (ioInput.Bool()) VORMelAttrAccessToolbox::SetInteger(iGrid, name, ioInput.Bool() ? ioInput.Integer() : ioInput.Byte() % 8 - 2);
  if (ioInput.Bool()) {
    VORMelAttrAccessToolbox::RemoveAll(iGrid, "LabelGAS");
    for (int i = ioInput.Count(4); i > 0; --i) VORMelAttrAccessToolbox::SetInteger(iGrid, "LabelGAS", ioInput.Integer(), 0);
  }
  if (ioInput.Bool()) VORMelAttrAccessToolbox::SetString(iGrid, "LabelFontName", VORUnicodeString(ioInput.Text(12).c_str()));
  for (const char* name : {"LabelHeight", "2DBoxOverrun"})
    if (ioInput.Bool()) VORMelAttrAccessToolbox::SetDouble(iGrid, name, ioInput.Double());
  for (const char* name : {"AxisShown", "2DBoxAutoMode", "Shown"})
    if (ioInput.Bool()) VORMelAttrAccessToolbox::SetBoolean(iGrid, name, ioInput.Bool());
  if (ioInput.Bool()) {
    VORMelAttrAccessToolbox::RemoveAll(iGrid, "2DBox");
    for (int i = ioInput.Count(6); i > 0; --i) VORMelAttrAccessToolbox::SetDouble(iGrid, "2DBox", ioInput.Double(), 0);
  }
}

void CheckPlane(HRESULT iResult, const VORMathPlane& iPlane) {
  if (SUCCEEDED(iResult))
    VORFuzzCheck(iPlane.GetOrigin().IsFinite() && iPlane.GetFirstDirection().IsFinite() &&
                 iPlane.GetSecondDirection().IsFinite());
}

template <class Properties>
void ReadProperties(Properties* iProperties) {
  if (!iProperties) return;
  int position = -9;
  if (SUCCEEDED(iProperties->GetHLabelPosition(position))) VORFuzzCheck(position >= 0 && position <= 5);
  if (SUCCEEDED(iProperties->GetVLabelPosition(position))) VORFuzzCheck(position >= 0 && position <= 5);
  int mode = 7;
  iProperties->GetLabelPositioningMode(mode);
  VORFuzzCheck(mode == 0 || mode == 1 || mode == 7);
  VORMelBansenLabelGAS gas;
  iProperties->GetLabelGAS(gas);
  VORUnicodeString font;
  iProperties->GetLabelFontName(font);
  double value = 0;
  if (SUCCEEDED(iProperties->GetLabelHeight(value))) VORFuzzCheck(std::isfinite(value));
  if (SUCCEEDED(iProperties->Get2DBoxOverrun(value))) VORFuzzCheck(std::isfinite(value));
  unsigned char flag = 0;
  iProperties->GetAxisShown(flag);
  iProperties->Get2DBoxAutoMode(flag);
  VORMathPoint2D min, max;
  const HRESULT box = iProperties->Get2DBox(min, max);
  if (box == S_OK || box == 2) VORFuzzCheck(min.IsFinite() && max.IsFinite());
}

// The properties through the grid itself, or as its owner forwards them.
void ReadEverything(const VORBaseUnknown_var& iView, const VORBaseUnknown_var& iGrid, bool iThroughOwner) {
  VORIMelBansenOwner_var owner(iView);
  if (iThroughOwner) {
    ReadProperties(static_cast<VORIMelBansenOwner*>(owner));
  } else {
    VORIMelBansenProperties_var properties(iGrid);
    ReadProperties(static_cast<VORIMelBansenProperties*>(properties));
  }
  VORMathPlane plane;
  if (VORIMelBansenPriv_var priv = iGrid) {
    priv->GetWOS(0);
    priv->GetWOS(1);
    priv->GetWOSGrid(0);
    priv->GetWOSGrid(1);
    priv->TestWOSGridType();
    priv->IsShown();
    CheckPlane(priv->GetWOSPlane(plane), plane);
  }
  if (owner) {
    owner->GetWOS(0);
    owner->GetBansenShowMode();
    owner->IsBansenEnabled();
    owner->HasBansen();
    CheckPlane(owner->GetViewPlane(plane), plane);
    CheckPlane(owner->GetWOSPlane(plane), plane);
  }
}

void WriteSomething(VORFuzzInput& ioInput, const VORBaseUnknown_var& iView, const VORBaseUnknown_var& iGrid,
                    const VORBaseUnknown_var& iOther) {
  VORIMelBansenProperties_var properties(iGrid);
  VORIMelBansenOwner_var owner(iView);
  for (int steps = ioInput.Count(8); steps > 0; --steps) {
    switch (ioInput.Byte() % 9) {
      case 0: if (properties) properties->SetHLabelPosition(ioInput.Byte() % 8 - 2); break;
      case 1: if (properties) properties->SetLabelHeight(ioInput.Double()); break;
      case 2: {
        const double a = ioInput.Double(), b = ioInput.Double(), c = ioInput.Double(), d = ioInput.Double();
        if (properties) properties->Set2DBox(VORMathPoint2D(a, b), VORMathPoint2D(c, d));
        break;
      }
      case 3: if (properties) properties->Unset2DBox(); break;
      case 4: if (owner) owner->SetWOS(WorkingSupport(ioInput, iOther)); break;
      case 5: if (owner) owner->RemoveWOS(); break;
      case 6: if (owner) owner->SetBansenShowMode(ioInput.Bool()); break;
      case 7: if (owner) owner->UpdateBansen(); break;
      default: if (owner) owner->MoveBansen(static_cast<VORIMelBansenOwner::BansenTransfoKind>(ioInput.Byte() % 3)); break;
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VORFuzzPrepareProcess();
  document = new VORHostDocument("Fuzz");
  // What the document makes on first use is made here, once.
  LLVMFuzzerTestOneInput(nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  VORFuzzFeatureScope scope(document->Container());
  VORFuzzInput input(iData, iSize);
  VORBaseUnknown_var view = VORHostGridView::CreateView(document->Container());
  VORHostGridView* host = VORHostGridView::Of(view);
  VORIMelBansenOwnerPriv_var owner(view);
  if (!host || !owner) return 0;
  const bool external = input.Bool();
  host->startupType = external ? "BansenExternalWOS" : "BansenPlx";
  host->simpleCheck = input.Bool();
  // The feature that is no working support: the grid's own view.
  const VORBaseUnknown_var& other = view;
  VORBaseUnknown_var grid = owner->CreateAndStoreBansen(WorkingSupport(input, other));
  if (!grid) grid = owner->GetBansen();
  if (!grid) return 0;
  Store(input, grid);
  if (!external && input.Bool()) VORMelAttrAccessToolbox::SetSpecObject(grid, "WOS", WorkingSupport(input, other));
  ReadEverything(view, grid, false);
  WriteSomething(input, view, grid, other);
  ReadEverything(view, grid, true);
  return 0;
}
