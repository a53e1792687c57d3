#include "model/hw_component/sp_reg/trigger_sig.h"

#include "model/model_arena.h"

namespace velora {

void TriggerSig::integrity_check(std::string_view owner_name, const ModelArena& arena, const HcpIdent& owner,
                                 std::int32_t owner_width) const {
  auto check = [&](const HcpIdent& sig) { arena.check_ident_bit_size(sig, 1, owner_name, owner, owner_width); };
  // In record order: hold, int_reset, int_start, mrst, clock, then the pairs.
  for (int s = 0; s <= static_cast<int>(TriggerSlot::Clk); ++s)
    if (std::optional<HcpIdent> sig = get(static_cast<TriggerSlot>(s))) check(*sig);
  for (const TriggerPair& p : depends) {
    check(p.trigger);
    if (p.qualifier) check(*p.qualifier);
  }
}

}  // namespace velora
