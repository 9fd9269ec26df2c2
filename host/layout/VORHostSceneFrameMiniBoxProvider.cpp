/*
 * Passes a view's box questions on to one scene bag and answers null when it has no bag. Objects
 * are made through Create, since the constructor is private.
 */
#include "VORHostSceneFrameMiniBoxProvider.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORHostSceneFrameMiniBoxProvider, Implementation, VORIDftFrameMiniBoxProvider)

VORHostSceneFrameMiniBoxProvider::VORHostSceneFrameMiniBoxProvider(VORDftFMB3DBagRep* iScene) : _scene(iScene) {
  // This reference keeps the bag alive while the provider is held anywhere, even after
  // VORHostLayoutView has released its own.
  if (_scene) _scene->AddRef();
}

VORHostSceneFrameMiniBoxProvider::~VORHostSceneFrameMiniBoxProvider() {
  if (_scene) _scene->Release();
}

VORIDftFrameMiniBoxProvider_var VORHostSceneFrameMiniBoxProvider::Create(VORDftFMB3DBagRep* iScene) {
  VORIDftFrameMiniBoxProvider_var provider;
  // When memory runs out, the nothrow form gives null and the caller receives an empty handle
  // instead of an exception.
  provider.Attach(new (std::nothrow) VORHostSceneFrameMiniBoxProvider(iScene));
  return provider;
}

VOR2DBoundingBox* VORHostSceneFrameMiniBoxProvider::GetFrameMiniBox() {
  return _scene ? _scene->GetFrameMiniBox() : nullptr;
}

VOR2DBoundingBox* VORHostSceneFrameMiniBoxProvider::ComputeFrameMiniBox(const VORMathTransformation& iTransformation) {
  return _scene ? _scene->ComputeFrameMiniBox(iTransformation) : nullptr;
}

VOR2DBoundingBox* VORHostSceneFrameMiniBoxProvider::GetSectionCutFrameMiniBox() { return nullptr; }
