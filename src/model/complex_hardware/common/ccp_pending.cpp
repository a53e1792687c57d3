// The complex kinds whose records are not written yet: nothing of them can be
// stored. A kind's line goes when its record arrives (with its own
// VELORA_CCP_GROUP).
#include "model/complex_hardware/common/ccp_store.h"

namespace velora {

VELORA_CCP_NO_GROUP(Karray)

}  // namespace velora
