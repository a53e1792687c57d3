// The dynamic counter: an accumulator register with a chain of conditional
// increments built up between commits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/common/identifier.h"
#include "model/complex_hardware/common/ccp_base.h"
#include "model/hw_component/common/slice.h"

namespace velora {

class ModelArena;

/// Every add extends a combinational chain that starts at the register's
/// value; a commit records "register <- end of chain" as an ordinary
/// assignment of the current scope and starts a new chain. Hardware is made
/// at once by the adds and commits, so `build` has nothing to do.
class DynCounter final : public CcpRecord<CcpType::DynCounter> {
 public:
  DynCounter() = default;
  DynCounter(bool is_user, std::string_view name, std::int32_t width) : CcpRecord(is_user, name), width(width) {}

  void build(ModelArena&) override {}

  HcpIdent reg;                 ///< "{name}_CNT", `width` bits, generated
  std::optional<HcpIdent> now;  ///< end of the current chain; none after a commit
  std::int32_t width = 0;
  std::uint32_t add_count = 0;  ///< adds over the counter's life; numbers the chain's names

  /// The running value: the end of the chain, else the register.
  const HcpIdent& running_value() const { return now ? *now : reg; }
};

/// A counter of `width` bits (fatal "DynCounter::new: width must be >= 1,
/// got {}" below 1) with its register, stamped into the current module.
CcpIdent make_dyn_counter(ModelArena& arena, bool is_user, std::string_view name, std::int32_t width);

/// Adds `addend` (narrowed by a valid `addend_slice`) to the running value,
/// gated by the 1-bit `enable` when given; returns the new running value.
/// ValueError for a slice beyond its signal and for an enable that is not
/// one bit ("DynCounter add: enable must be 1-bit, got {}"), before anything
/// is made.
HcpIdent dyn_counter_add(ModelArena& arena, const CcpIdent& counter, const HcpIdent& addend,
                         const OptSlice& addend_slice, const std::optional<HcpIdent>& enable,
                         const OptSlice& enable_slice);

/// Records "register <- running value" in the current scope and starts a new
/// chain. ValueError "DynCounter update: nothing to commit — call add()
/// first" without an add since the last commit.
void dyn_counter_update(ModelArena& arena, const CcpIdent& counter);

/// The running value and the register.
HcpIdent dyn_counter_get_now(const ModelArena& arena, const CcpIdent& counter);
HcpIdent dyn_counter_get_reg(const ModelArena& arena, const CcpIdent& counter);

}  // namespace velora
