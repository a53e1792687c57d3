// The complex kinds whose records are not written yet: nothing of them can be
// stored. A kind's line goes when its record arrives (with its own
// VELORA_CCP_GROUP); every kind has its record now.
#include "model/complex_hardware/common/ccp_store.h"

namespace velora {}  // namespace velora
