// The special-register factories of the model arena. Every special register
// is a generated component of the current module.
#include <string>

#include "common/error.h"
#include "model/hw_component/component_store.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"

namespace velora {

namespace {

// The component is inserted into the store and then stamped onto the module currently being built
// as a generated component; the stamped ident is returned.
template <class Reg>
HcpIdent insert_sp_reg(ModelArena& arena, Reg reg) {
  return arena.stamp_hw_to_parent_module(arena.hcps().insert(std::move(reg)), false);
}

// The register is default-constructed and given a generated ident of its own kType; all other
// fields keep their defaults until the factory sets them.
template <class Reg>
Reg new_sp_reg(const NameArg& name) {
  Reg reg;
  reg.ident = HcpIdent(Reg::kType, false, name);
  return reg;
}

// The constants a state register loads are named after it.
constinit const NameAffix kSetValName{"", "_SET"};
// Applied with name.within, so a register named "S" loads "S_SET" and "S_UNSET".
constinit const NameAffix kUnsetValName{"", "_UNSET"};

}  // namespace

HcpIdent ModelArena::make_state_reg(const NameArg& name) {
  StateReg reg = new_sp_reg<StateReg>(name);
  // Both constants are created before the register is inserted; each is 1 bit wide, SET holding 1
  // and UNSET holding 0.
  reg.set_val = ctrl_hw::make_const(*this, name.within(kSetValName), 1, 1);
  reg.unset_val = ctrl_hw::make_const(*this, name.within(kUnsetValName), 1, 0);
  return insert_sp_reg(*this, std::move(reg));
}

HcpIdent ModelArena::make_sync_reg(const NameArg& name, std::int32_t size) {
  // A sync register has one bit per joined branch, so a size of zero or less is fatal.
  if (size < 1) fatal("SyncReg size must be positive");
  SyncReg reg = new_sp_reg<SyncReg>(name);
  reg.size = size;
  return insert_sp_reg(*this, std::move(reg));
}

HcpIdent ModelArena::make_cond_wait_state_reg(const NameArg& name, const HcpIdent& cond, std::int32_t slice_start,
                                              std::int32_t slice_stop) {
  // The condition must belong to this arena; only the slice bounds are stored, with no check on
  // them here.
  require_own(cond);
  CondWaitStateReg reg = new_sp_reg<CondWaitStateReg>(name);
  reg.cond = cond;
  reg.cond_slice = Slice{slice_start, slice_stop};
  return insert_sp_reg(*this, std::move(reg));
}

HcpIdent ModelArena::make_cycle_wait_state_reg(const NameArg& name, std::int32_t wait_cycle) {
  if (wait_cycle < 1) fatal("wait_cycle must be positive");
  CycleWaitStateReg reg = new_sp_reg<CycleWaitStateReg>(name);
  reg.wait_cycle = wait_cycle;
  reg.width = cycle_wait_width(wait_cycle);
  return insert_sp_reg(*this, std::move(reg));
}

HcpIdent ModelArena::make_cnt_reg(const NameArg& name, std::int32_t inc_val, std::int32_t max_cycle) {
  // Negative and zero fail with different messages. For example, max_cycle 5 gives width ceil(log2
  // 5) = 3, per cnt_reg_width's header.
  if (max_cycle < 0) fatal("max_cycle must be positive");
  if (max_cycle == 0) fatal("assertion failed: max_number > 0");
  if (inc_val < 1) fatal("inc_val must be positive");
  CntReg reg = new_sp_reg<CntReg>(name);
  reg.inc_val = inc_val;
  reg.max_number = max_cycle;
  reg.width = cnt_reg_width(max_cycle);
  return insert_sp_reg(*this, std::move(reg));
}

}  // namespace velora
