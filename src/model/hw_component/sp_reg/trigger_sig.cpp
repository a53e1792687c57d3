/*
 * Checks that every signal in a special register's trigger record is one bit wide. The
 * three-argument form first runs a quiet pass. Only if a signal fails does it call the named form,
 * which builds the owner's absolute name and reports through check_ident_bit_size.
 */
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

void TriggerSig::integrity_check(const ModelArena& arena, const HcpIdent& owner, std::int32_t owner_width) const {
  auto one_bit = [&](const HcpIdent& sig) {
    // The owner is matched by ident and measured with owner_width instead of through the arena.
    // For example, a state register that keeps itself under hold counts as width 1.
    return (sig == owner ? owner_width : arena.get_des_slice(sig).size()) == 1;
  };
  bool fine = true;
  for (int s = 0; s <= static_cast<int>(TriggerSlot::Clk); ++s)
    if (std::optional<HcpIdent> sig = get(static_cast<TriggerSlot>(s))) fine = fine && one_bit(*sig);
  for (const TriggerPair& p : depends) fine = fine && one_bit(p.trigger) && (!p.qualifier || one_bit(*p.qualifier));
  // The name is built only on this failure path, and the named form then reports the offending
  // signal.
  if (!fine) integrity_check(owner.ident_base.abs_name(), arena, owner, owner_width);
}

}  // namespace velora
