// A part document of the sample host that holds sketches: a container of late type "VORPartDocument" that lies in
// one shape (a representation reference with a single instance under a product), so its sketches can be designated.
#pragma once
#include <vector>

#include "VORIContainer.h"
#include "VORMathPlane.h"

class VOR_EXPORT VORHostSketchDocument {
 public:
  explicit VORHostSketchDocument(const char* iName = "Sketches");
  // Closes the container: every sketch of the document is deleted.
  ~VORHostSketchDocument();
  VORHostSketchDocument(const VORHostSketchDocument&) = delete;
  VORHostSketchDocument& operator=(const VORHostSketchDocument&) = delete;

  VORIContainer* Container() const { return _container; }
  VORBaseUnknown* Shape() const { return _shape; }
  VORBaseUnknown* ShapeInstance() const { return _instance; }
  // A new sketch on the plane, made through the document's sketch factory.
  VORBaseUnknown_var CreateSketch(const VORMathPlane& iPlane = VORMathPlane()) const;
  // A new sketch holding the lines (u1, v1, u2, v2 in a row).
  VORBaseUnknown_var CreateLineSketch(const std::vector<double>& iLines,
                                      const VORMathPlane& iPlane = VORMathPlane()) const;
  // Clips a view (answering VORIPlxClipping) by the outline of a sketch, as the host's "clip by sketch" command
  // does: a circle profile for a circle, a polygon profile otherwise (a closed chain gives each corner once).
  static HRESULT ClipViewBySketch(VORBaseUnknown* iView, VORBaseUnknown* iSketch);

 private:
  VORBaseUnknown_var _product;
  VORBaseUnknown_var _shape;
  VORBaseUnknown_var _instance;
  VORIContainer_var _container;
};
