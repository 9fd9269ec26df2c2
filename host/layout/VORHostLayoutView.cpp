/*
 * Builds a view feature, puts a scene bag behind it and registers a provider so that the view's
 * mini box comes from that bag. Parts hang under the bag and are moved by index. A move sends the
 * scene-changed event, which reaches the view's controller while its VORHostFrameMiniBoxStarter is
 * started.
 */
#include "VORHostLayoutView.h"

#include "VORHostSceneChangeSubscriber.h"
#include "VORHostSceneFrameMiniBoxProvider.h"
#include "VORIDftFrameMiniBoxController.h"
#include "VOROsmSUHandler.h"

VORHostLayoutView::VORHostLayoutView(VORHostFramingDocument& iDocument, const char* iName) {
  VOROsmSUHandler handler("PCCMemNUVView", "", "LayoutFraming.feat");
  // The constructor reports no error: each early return leaves the later members null, and IsValid
  // reads that.
  if (FAILED(handler.Instanciate(_view, iDocument.Container(), VORUnicodeString(iName ? iName : "View")))) return;
  _scene = VORDftFMB3DBagRep::CreateRep();
  if (!_scene) return;
  _provider = VORHostSceneFrameMiniBoxProvider::Create(_scene);
  VORIDftFrameMiniBoxController_var controller(_view);
  // A provider that was not registered is dropped, which makes IsValid false and keeps the
  // destructor from removing it.
  if (!controller || FAILED(controller->AddFrameMiniBoxProvider(VORBaseUnknown_var(_provider._raw()))))
    _provider = nullptr;
}

VORHostLayoutView::~VORHostLayoutView() {
  VORIDftFrameMiniBoxController_var controller(_view);
  // The feature outlives this object, so the provider is taken off before the scene's references
  // are given back.
  if (controller && _provider) controller->RemoveFrameMiniBoxProvider(VORBaseUnknown_var(_provider._raw()));
  for (VOR3DPointsRep* part : _parts) part->Release();
  if (_scene) _scene->Release();
}

int VORHostLayoutView::AddPart(const std::vector<VORMathPointf>& iPoints) {
  if (!_scene) return -1;
  VOR3DPointsRep* part = VOR3DPointsRep::CreateRep(iPoints);
  if (!part) return -1;
  _scene->AddChild(part);
  _parts.push_back(part);
  // No part is ever taken out of the list, so an index stays good for the life of the view; the
  // first part gets 0.
  return static_cast<int>(_parts.size()) - 1;
}

bool VORHostLayoutView::MovePart(int iIndex, const VORMathVectorf& iVector) {
  if (iIndex < 0 || iIndex >= GetPartCount()) return false;
  _parts[static_cast<std::size_t>(iIndex)]->Translate(iVector);
  // Sent after the translation, so that a listener that asks for the box gets the new position.
  if (_view) VORDispatchEvent(_view, VORHostSceneChangeSubscriber::kSceneChangedEvent, nullptr);
  return true;
}

VOR2DBoundingBox* VORHostLayoutView::GetFrameMiniBox() const {
  VORIDftFrameMiniBoxProvider_var provider(_view);
  return provider ? provider->GetFrameMiniBox() : nullptr;
}
