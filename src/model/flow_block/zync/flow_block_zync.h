// Zync blocks: a synchronisation point whose assignments are performed in
// the cycle in which one or more arbiters grant.
//
// Every bind of a zync block adds a leaf to its arbiter when the block is
// created (a leaf locked on Ack, always acknowledged, for auto_ack). The block
// holds assignment nodes and zero-cycle sub-blocks, which all fire together:
// while its one state is active the block requests every bound leaf (each
// under its bind condition, when it has one), stays in its state while the
// grant is missing, and fires its assignments and leaves in the cycle in which
// the grant is present. The grant is the OR of the binds' grant terms, or
// their AND with match_all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/flow_block/common/flow_block_record.h"

namespace velora {

/// One bind of a built zync block: the arbiter, the leaf added for it, and
/// the optional 1-bit condition under which it requests and is granted.
struct ZyncArbBind {
  std::optional<HcpIdent> cond;
  CcpIdent arb;
  std::uint32_t leaf = 0;
};

/// One bind as the front end asks for it.
struct ZyncBindRequest {
  CcpIdent arb;
  std::int32_t priority = 10;
  bool auto_ack = false;
  std::optional<HcpIdent> cond;
};

class FlowBlockZync final : public FlowBlockRecord<FlowBlockType::Zync> {
 public:
  std::vector<ZyncArbBind> binds;
  bool match_all = false;

  FlowBlockZync() = default;
  FlowBlockZync(std::string_view name, std::vector<ZyncArbBind> arb_binds, bool all)
      : FlowBlockRecord(name), binds(std::move(arb_binds)), match_all(all) {}

  /// Assignment nodes only.
  void add_element_in_flow_block(const NcpIdent& node) override;
  /// BasicNodeFlow children only; fatal "zync block accepts only basic-flow
  /// sub-blocks; use a direct asm node or a basic-flow block".
  void add_sub_flow_block(const FlowBlockIdent& block) override;
  /// "zync block must hold at least one basic node or basic-flow sub-block" /
  /// "zync block does not support con blocks".
  std::optional<std::string> check_prefinalize() const override;
  /// Warns when an all-mode block has several binds, then compiles.
  void build_hw_component(ModelArena& arena) override;

 private:
  const char* not_built_message() const override { return "zync block has not been built"; }
};

/// A zync block with one bind per request, in order. Everything that can
/// refuse the block is checked before the first leaf is added: an identifier
/// that is not an arbiter of this model (TypeError / ValueError naming
/// `op`), a built arbiter, a bind condition that is not 1 bit wide (the
/// condition message), a name beyond the limit. An empty list is fatal
/// "ZyncSchematic::new: at least one arb bind required" (the front end
/// refuses it first).
FlowBlockIdent make_flow_block_zync_multi(ModelArena& arena, std::string_view name,
                                          const std::vector<ZyncBindRequest>& binds, bool match_all,
                                          std::string_view op = "mk_flow_block_zync_multi");
/// A zync block with the one bind (arb, priority, auto_ack, no condition).
FlowBlockIdent make_flow_block_zync(ModelArena& arena, std::string_view name, const CcpIdent& arb,
                                    std::int32_t priority, bool auto_ack);

}  // namespace velora
