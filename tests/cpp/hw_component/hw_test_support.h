// Shared helpers of the component, event and merge-pool tests.
#pragma once

#include <gtest/gtest.h>

#include "support/error_capture.h"

#include <string>

#include "common/error.h"
#include "model/controller/asm_priority.h"
#include "model/model_arena.h"
#include "support/full_model.h"

namespace velora::hw_test {


/// The heading line of a failed equality test.
inline std::string not_equal_heading(const std::string& message) {
  return "left and right values differ: " + message;
}


/// An arena with module "top" on the module trace stack (component stage),
/// set as the top module; the priority controller in Auto mode.
class ArenaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_asm_pri_to_auto();
    top = arena.mk_module(true, "top");
    arena.track_module_at_com_init(top);
    arena.set_top_module(top);
  }
  void TearDown() override { set_asm_pri_to_auto(); }

  const Module& top_module() const { return arena.modules().get(top); }
  /// The components of kind `t` listed with `m`, generated ones or (with
  /// `user`) the front end's, in registration order.
  std::vector<HcpIdent> listed(const Module& m, HwComponentType t, bool user = false) const {
    return arena.hcps().idents(t, m.hcp_list_of(t, user));
  }
  const UeBasic& basic(const UpdateEventIdent& ue) const { return arena.events().get_as<UeBasic>(ue); }
  const UeCond& cond(const UpdateEventIdent& ue) const { return arena.events().get_as<UeCond>(ue); }
  const UeGrp& grp(const UpdateEventIdent& ue) const { return arena.events().get_as<UeGrp>(ue); }
  const UeSwitch& sw(const UpdateEventIdent& ue) const { return arena.events().get_as<UeSwitch>(ue); }
  const UpdatePool& pool(const HcpIdent& id) const { return arena.get_hcp_assign(id).update_pool; }

  /// A basic ClkFree event "src -> [0, w)" at `priority`.
  UpdateEventIdent free_event(const HcpIdent& src, std::int32_t w, std::int32_t priority,
                              ClockMode mode = ClockMode::ClkFree, std::optional<HcpIdent> clk = std::nullopt) {
    return arena.make_ue_basic(src, 0, w, 0, w, priority, mode, false, clk);
  }

  ModelArena arena;
  ModuleIdent top;
};

}  // namespace velora::hw_test
