// Pipeline stages.
//
// A pipeline block runs its one body over and over, each run gated by an
// arbiter: it adds a leaf to the arbiter when it is created (locked on Req,
// always requesting, for auto_req), enters its body whenever the arbiter's
// master request is 1, waits one state and tests again when it is 0, returns
// to its entrance after every run, and drives the arbiter's master
// acknowledge with its entrance, so that the arbiter acknowledges its leaves
// exactly in the cycles in which the stage accepts work. The block never
// exits. It adopts the arbiter's user hold and user reset (and, with
// auto_restart, the reset also as its start), which reach every block nested
// in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/flow_block/common/flow_block_record.h"

namespace velora {

class FlowBlockPip final : public FlowBlockRecord<FlowBlockType::Pipeline> {
 public:
  CcpIdent arb;
  /// Adopt the arbiter's user reset also as a start signal.
  bool auto_restart = false;

  FlowBlockPip() = default;
  FlowBlockPip(std::string_view name, const CcpIdent& arbiter, bool restart)
      : FlowBlockRecord(name), arb(arbiter), auto_restart(restart) {}

  /// Fatal "pipeline block does not accept direct asm nodes; use a sub-block".
  void add_element_in_flow_block(const NcpIdent& node) override;
  /// One timed body: fatal "pipeline block already has a body sub-block" for
  /// a second, ValueError for a zero-cycle one.
  void add_sub_flow_block(const FlowBlockIdent& block) override;
  /// "pipeline block must have exactly one body sub-block" / "pipeline block
  /// does not support con blocks", or the refusal of a zero-cycle body.
  std::optional<std::string> check_prefinalize() const override;
  /// The arbiter's user hold becomes a hold source, its user reset a reset
  /// source (and a start source with auto_restart).
  void adopt_ext_sources(ModelArena& arena) override;
  /// Sets the arbiter's master acknowledge: ValueError
  /// "Arb::set_master_ack_src: master ack already set" when the front end or
  /// another pipeline block set it.
  void build_hw_component(ModelArena& arena) override;

 private:
  const char* not_built_message() const override;
};

/// A pipeline block bound to a new leaf of `arb` (locked on Req with
/// `auto_req`, else plain, with `priority`). An identifier that is not an
/// arbiter of this model, a built arbiter and a name beyond the limit are
/// refused before the leaf is added.
FlowBlockIdent make_flow_block_pip(ModelArena& arena, std::string_view name, const CcpIdent& arb,
                                   std::int32_t priority, bool auto_req, bool auto_restart);

}  // namespace velora
