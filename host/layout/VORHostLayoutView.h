// A layout view of the sample host with a 3D scene: a feature of type "PCCMemNUVView" (catalog
// "LayoutFraming.feat") whose content hangs under one frame-mini-box bag, registered as the view's provider.
#pragma once
#include <vector>

#include "VOR3DPointsRep.h"
#include "VORDftFMB3DBagRep.h"
#include "VORHostFramingDocument.h"
#include "VORIDftFrameMiniBoxProvider.h"

class VOR_EXPORT VORHostLayoutView {
 public:
  // A new view in the document's container; IsValid tells whether it could be made.
  VORHostLayoutView(VORHostFramingDocument& iDocument, const char* iName);
  // Takes the scene's provider off the view; the feature stays in the document.
  ~VORHostLayoutView();
  VORHostLayoutView(const VORHostLayoutView&) = delete;
  VORHostLayoutView& operator=(const VORHostLayoutView&) = delete;

  bool IsValid() const { return _view && _scene && _provider; }
  // The view's feature.
  VORBaseUnknown* View() const { return _view; }
  VORDftFMB3DBagRep* Scene() const { return _scene; }

  // A part of the scene drawn as its points; answers its index, -1 when it cannot be made.
  int AddPart(const std::vector<VORMathPointf>& iPoints);
  int GetPartCount() const { return static_cast<int>(_parts.size()); }
  // Moves a part and tells the view that its scene changed; false for an index out of range.
  bool MovePart(int iIndex, const VORMathVectorf& iVector);

  // The view's frame mini box (the union of its providers'), a new box that the caller deletes, or null.
  VOR2DBoundingBox* GetFrameMiniBox() const;

 private:
  VORBaseUnknown_var _view;
  VORDftFMB3DBagRep* _scene = nullptr;
  VORIDftFrameMiniBoxProvider_var _provider;
  std::vector<VOR3DPointsRep*> _parts;
};
