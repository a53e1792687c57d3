/*
 * Creates the arena group of a complex kind by switching over the kind list and calling that
 * kind's own group hook.
 */
#include "model/complex_hardware/common/ccp_store.h"

namespace velora {

std::unique_ptr<PolyGroupBase<CcpBase>> CcpFamily::make_group(CcpType kind, ModelId model) {
  switch (kind) {
#define VELORA_CCP_MAKE_(V, ...) \
  case CcpType::V:               \
    return velora_ccp_group_##V(model);
    VELORA_CCP_KINDS(VELORA_CCP_MAKE_)
#undef VELORA_CCP_MAKE_
  }
  return nullptr;
}

}  // namespace velora
