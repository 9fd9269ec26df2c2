// Gives a view the frame mini box of one scene bag: a provider that the host registers with the view's
// frame-mini-box controller. It holds the bag (the bag knows nothing of it).
#pragma once
#include "VORDftFMB3DBagRep.h"
#include "VORIDftFrameMiniBoxProvider.h"

class VOR_EXPORT VORHostSceneFrameMiniBoxProvider : public VORIDftFrameMiniBoxProvider {
  VOR_DECLARE_CLASS(VORHostSceneFrameMiniBoxProvider)
 public:
  // A new provider over the bag, with a reference for the caller.
  static VORIDftFrameMiniBoxProvider_var Create(VORDftFMB3DBagRep* iScene);
  ~VORHostSceneFrameMiniBoxProvider() override;

  VOR2DBoundingBox* GetFrameMiniBox() override;
  VOR2DBoundingBox* ComputeFrameMiniBox(const VORMathTransformation& iTransformation) override;
  // The host's views have no section: nothing is cut.
  VOR2DBoundingBox* GetSectionCutFrameMiniBox() override;

 private:
  explicit VORHostSceneFrameMiniBoxProvider(VORDftFMB3DBagRep* iScene);
  VORDftFMB3DBagRep* _scene;
};
