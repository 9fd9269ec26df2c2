// Resolution status of links: the failure codes of link reads and their resolution statuses.
#pragma once
#include "VORBaseUnknown.h"

// Failures of a link read, by cause.
constexpr HRESULT VOR_E_LINK_NOT_LOADED = static_cast<HRESULT>(0x80041001u);
constexpr HRESULT VOR_E_LINK_TARGET_DELETED = static_cast<HRESULT>(0x80041002u);
constexpr HRESULT VOR_E_LINK_TARGET_NOT_FOUND = static_cast<HRESULT>(0x80041003u);
constexpr HRESULT VOR_E_LINK_NOT_SYNCHRONIZED = static_cast<HRESULT>(0x80041004u);

class VOR_EXPORT VOROmbLinkStatusServices {
 public:
  enum LinkResolutionStatus {
    Unknown = 0,        // the read failed for no known link reason
    NotLoaded = 1,      // the target's document is not loaded
    Deleted = 2,        // the target was deleted
    NotFound = 3,       // the target cannot be found any more
    NotSynchronized = 4,
    Error = 5
  };
  // The resolution status a read's result stands for: Unknown for a success, Error for an unlisted failure.
  static HRESULT GetLinkStatusFromRc(HRESULT iRc, LinkResolutionStatus& oStatus);
};
