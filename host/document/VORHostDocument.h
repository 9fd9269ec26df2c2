// A document of the sample host: one feature container that the feature modeler works in.
#pragma once
#include <string>

#include "VORIContainer.h"

class VOR_EXPORT VORHostDocument {
 public:
  explicit VORHostDocument(const char* iName = "Document");
  // Closes the container: every feature of the document is deleted.
  ~VORHostDocument();
  VORHostDocument(const VORHostDocument&) = delete;
  VORHostDocument& operator=(const VORHostDocument&) = delete;

  const std::string& Name() const { return _name; }
  VORIContainer* Container() const { return _container; }

 private:
  std::string _name;
  VORIContainer_var _container;
};
