/*
 * Ties a container's life to the document, whose _name must be initialised before _container.
 */
#include "VORHostDocument.h"

#include "VORSpecContainer.h"

VORHostDocument::VORHostDocument(const char* iName)
    : _name(iName ? iName : ""), _container(VORSpecContainerFactory::Create(_name.c_str())) {}

VORHostDocument::~VORHostDocument() {
  if (_container) _container->Close();
}
