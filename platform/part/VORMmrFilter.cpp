#include "VORMmrFilter.h"

#include "VORPrtTree.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORMmrFilter, Implementation, VORBaseUnknown)

namespace {
// True when the feature uses one of the sources: it is among the "Children" of a source, or of a feature that is.
bool Uses(VORBaseUnknown* iFeature, const VORListValVORBaseUnknown_var& iSources) {
  VORListValVORBaseUnknown_var frontier = iSources, seen;
  // Bounded by the features met: each is expanded once.
  while (frontier.Size()) {
    VORListValVORBaseUnknown_var next;
    for (int i = 1; i <= frontier.Size(); ++i) {
      VORListValVORBaseUnknown_var children;
      VORPrtTree::ReadReferences(frontier[i], "Children", children);
      for (int j = 1; j <= children.Size(); ++j) {
        if (children[j]->IsEqual(iFeature)) return true;
        if (seen.Locate(children[j]) > 0) continue;
        seen.Append(children[j]);
        next.Append(children[j]);
      }
    }
    frontier = next;
  }
  return false;
}
}  // namespace

HRESULT VORMmrFilter::CreateMmrFilter(int iPolarity, int, VORMmrSample* iSample, VORMmrFilter*& oFilter) {
  oFilter = nullptr;
  if (!iSample) return E_INVALIDARG;
  oFilter = new (std::nothrow) VORMmrFilter();
  if (!oFilter) return E_OUTOFMEMORY;
  oFilter->_polarity = iPolarity;
  oFilter->_sample = iSample;
  iSample->AddRef();
  return S_OK;
}

VORMmrFilter::~VORMmrFilter() {
  if (_sample) _sample->Release();
  _sample = nullptr;
}

HRESULT VORMmrFilter::ApplyTo(VORMmrSample* ioSample) const {
  if (!ioSample || !_sample) return E_INVALIDARG;
  VORListValVORBaseUnknown_var sources, content, kept;
  _sample->GetSampleContent(sources);
  ioSample->GetSampleContent(content);
  for (int i = 1; i <= content.Size(); ++i)
    if (Uses(content[i], sources) == (_polarity != 0)) kept.Append(content[i]);
  ioSample->_SetContent(kept);
  return S_OK;
}
