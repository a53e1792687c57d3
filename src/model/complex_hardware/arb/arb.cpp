// The arbiter: its leaves and settings, and the build of its logic.
//
// Build, for an arbiter with at least one leaf (none: nothing is made, and
// the master request wire keeps its default, the constant 0):
//   1. R = request 0; for every further leaf in index order a new
//      "node_logic_expr" = R | request. R drives the master request wire.
//   2. For every leaf i whose acknowledge is not locked, in index order:
//      A = request i; with a master ack, "arb_ack_mack" = A & master ack;
//      when some leaf has a larger priority value, the left-to-right OR chain
//      H of their requests (in index order, "node_logic_expr" nodes), then
//      "arb_hi_inv" = ~H and "arb_ack_hi" = A & "arb_hi_inv"; when the policy
//      names leaves of equal priority (AckOne: lower indices, AckAll: none,
//      NotAck: every other), their OR chain S, "arb_same_inv" = ~S and
//      "arb_ack_same" = A & "arb_same_inv". A drives the acknowledge wire.
// Every driving is one update event on the whole 1-bit wire at
// DEFAULT_UE_PRI_INTERNAL_MIN, ClkFree, without a clock source; every
// operand is used whole. The chains are rebuilt for every leaf, so the
// number of expressions grows with the square of the leaf count.
#include "model/complex_hardware/arb/arb.h"

#include <string>

#include "common/error.h"
#include "model/complex_hardware/common/ccp_store.h"
#include "model/hw_component/common/update_event.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"

namespace velora {

namespace {

// Generated names.
constexpr std::string_view kMasterReqSuffix = "_MREQ";
constexpr std::string_view kMasterAckSuffix = "_MACK";
constexpr std::string_view kReqInfix = "_REQ";
constexpr std::string_view kAckInfix = "_ACK";
constexpr std::string_view kAckMackName = "arb_ack_mack";
constexpr std::string_view kHiInvName = "arb_hi_inv";
constexpr std::string_view kAckHiName = "arb_ack_hi";
constexpr std::string_view kSameInvName = "arb_same_inv";
constexpr std::string_view kAckSameName = "arb_ack_same";

/// One of the three settings made from a condition signal.
struct Setting {
  std::optional<HcpIdent> Arb::*field;
  std::string_view already_set;
  std::string_view not_one_bit;
  std::string_view slice_suffix;  ///< "{arbiter}{suffix}" names the slice expression
};

constexpr Setting kUserHold{&Arb::user_hold, "Arb::set_user_hold: user hold already set",
                            "Arb::set_user_hold: hold signal must be 1 bit", "_hold"};
constexpr Setting kUserReset{&Arb::user_reset, "Arb::set_user_reset: user reset already set",
                             "Arb::set_user_reset: reset signal must be 1 bit", "_reset"};
constexpr Setting kMasterAck{&Arb::master_ack, "Arb::set_master_ack_src: master ack already set",
                             "Arb::set_master_ack_src: master ack source must be 1 bit", "_mack"};
constexpr std::string_view kMasterAckLockedAgain = "Arb::set_master_ack_locked: master ack already set";

std::string joined(std::string_view a, std::string_view b) {
  std::string out(a);
  out.append(b);
  return out;
}

/// "{arbiter}{infix}{index}"
std::string leaf_signal_name(std::string_view arb, std::string_view infix, std::size_t index) {
  std::string out = joined(arb, infix);
  out.append(std::to_string(index));
  return out;
}

/// Checks that `signal`, narrowed by `slice` (absent or invalid: the whole
/// signal), selects exactly one of its bits.
void require_one_bit(const ModelArena& arena, const HcpIdent& signal, const OptSlice& slice,
                     std::string_view message) {
  const Slice whole = arena.get_des_slice(signal);
  const Slice sel = resolve_opt_slice(slice, whole.size());
  if (sel.start < whole.start || sel.stop > whole.stop || sel.size() != 1) value_error(std::string(message));
}

/// The arbiter taken out for a change, which a built arbiter refuses.
Taken<Arb> take_unbuilt(ModelArena& arena, const CcpIdent& arb_i, std::string_view op) {
  auto arb = arena.ccps().take_as<Arb>(arb_i, op);
  arb->require_not_built(op);
  return arb;
}

void set_from_condition(ModelArena& arena, const CcpIdent& arb_i, const HcpIdent& cond, const OptSlice& slice,
                        const Setting& setting, std::string_view op) {
  auto arb = take_unbuilt(arena, arb_i, op);
  if ((*arb).*setting.field) value_error(std::string(setting.already_set));
  require_one_bit(arena, cond, slice, setting.not_one_bit);
  (*arb).*setting.field = arena.resolve_cond_slice(joined(arb->name(), setting.slice_suffix), cond, slice);
}

/// Two-input and one-input generated expressions over whole 1-bit signals.
HcpIdent binary(ModelArena& arena, std::string_view name, LogicOp op, const HcpIdent& a, const HcpIdent& b) {
  return arena.make_expression(false, name, op, a, b, std::nullopt, std::nullopt);
}

void drive(ModelArena& arena, const HcpIdent& wire, const HcpIdent& src) {
  arena.bind_src(wire, src, std::nullopt, 0, 1, DEFAULT_UE_PRI_INTERNAL_MIN, ClockMode::ClkFree, std::nullopt);
}

/// The left-to-right OR chain of the requests of the leaves `pick` selects,
/// in index order; nothing when it selects none.
template <class Pick>
std::optional<HcpIdent> or_chain(ModelArena& arena, const std::vector<ArbLeaf>& leaves, Pick&& pick) {
  std::optional<HcpIdent> acc;
  for (std::size_t j = 0; j < leaves.size(); ++j) {
    if (!pick(j)) continue;
    acc = acc ? binary(arena, ctrl_hw::kLogicChainName, LogicOp::BitwiseOr, *acc, leaves[j].req) : leaves[j].req;
  }
  return acc;
}

/// A & ~chain, through "{inv_name}" and "{and_name}"; A when there is no chain.
HcpIdent and_not(ModelArena& arena, const HcpIdent& a, const std::optional<HcpIdent>& chain,
                 std::string_view inv_name, std::string_view and_name) {
  if (!chain) return a;
  const HcpIdent inv = arena.make_expression_single(false, inv_name, LogicOp::BitwiseInvr, *chain, std::nullopt);
  return binary(arena, and_name, LogicOp::BitwiseAnd, a, inv);
}

}  // namespace

Arb::Arb(bool is_user, std::string_view name, ArbSamePriPolicy same_pri_policy)
    : CcpRecord(is_user, name), policy(same_pri_policy) {}

void Arb::require_not_built(std::string_view op) const {
  if (!built) return;
  std::string msg(op);
  msg.append(": arbiter '");
  msg.append(name());
  msg.append("' has already been built");
  value_error(std::move(msg));
}

std::size_t Arb::add_leaf(ModelArena& arena, std::int32_t priority) {
  return add_leaf_of_kind(arena, priority, std::nullopt);
}

std::size_t Arb::add_leaf_locked(ModelArena& arena, std::int32_t priority, ArbLockedChannel channel) {
  return add_leaf_of_kind(arena, priority, channel);
}

void Arb::check_leaves_addable(const ModelArena& arena, std::string_view op, std::size_t count) const {
  require_not_built(op);
  check_leaf_names(arena, count);
}

void Arb::check_leaf_names(const ModelArena& arena, std::size_t count) const {
  arena.current_module_entry();
  if (count == 0) return;
  // The last index has the longest names.
  const std::size_t last = leaves.size() + count - 1;
  check_name_len(leaf_signal_name(name(), kReqInfix, last));
  check_name_len(leaf_signal_name(name(), kAckInfix, last));
}

std::size_t Arb::add_leaf_of_kind(ModelArena& arena, std::int32_t priority, std::optional<ArbLockedChannel> locked) {
  // Everything that can refuse the leaf is checked before its first signal
  // is made.
  check_leaf_names(arena, 1);
  const std::size_t index = leaves.size();
  const std::string req_name = leaf_signal_name(name(), kReqInfix, index);
  const std::string ack_name = leaf_signal_name(name(), kAckInfix, index);
  const auto make = [&](const std::string& signal, bool constant) {
    return constant ? arena.make_val(false, signal, 1, 1) : arena.make_wire(false, signal, 1);
  };
  ArbLeaf leaf;
  leaf.req = make(req_name, locked == ArbLockedChannel::Req);
  leaf.ack = make(ack_name, locked == ArbLockedChannel::Ack);
  leaf.priority = priority;
  leaf.ack_locked = locked == ArbLockedChannel::Ack;
  leaves.push_back(leaf);
  return index;
}

void Arb::set_master_ack_src(const ModelArena& arena, const HcpIdent& src) {
  if (master_ack) value_error(std::string(kMasterAck.already_set));
  require_one_bit(arena, src, std::nullopt, kMasterAck.not_one_bit);
  master_ack = src;
}

void Arb::set_master_ack_locked(ModelArena& arena) {
  if (master_ack) value_error(std::string(kMasterAckLockedAgain));
  master_ack = arena.make_val(false, joined(name(), kMasterAckSuffix), 1, 1);
}

const ArbLeaf& Arb::leaf(std::string_view op, std::uint64_t index) const {
  if (index < leaves.size()) return leaves[static_cast<std::size_t>(index)];
  std::string msg(op);
  msg.append(": leaf index ");
  msg.append(std::to_string(index));
  msg.append(" is out of range for an arbiter with ");
  msg.append(std::to_string(leaves.size()));
  msg.append(leaves.size() == 1 ? " leaf" : " leaves");
  index_error(std::move(msg));
}

void Arb::build(ModelArena& arena) {
  built = true;
  if (leaves.empty()) return;
  const auto all = [](std::size_t) { return true; };
  drive(arena, master_req, *or_chain(arena, leaves, all));

  for (std::size_t i = 0; i < leaves.size(); ++i) {
    const ArbLeaf& leaf_i = leaves[i];
    if (leaf_i.ack_locked) continue;
    HcpIdent a = leaf_i.req;
    if (master_ack) a = binary(arena, kAckMackName, LogicOp::BitwiseAnd, a, *master_ack);
    const std::int32_t p = leaf_i.priority;
    const auto higher = [&](std::size_t j) { return leaves[j].priority > p; };
    a = and_not(arena, a, or_chain(arena, leaves, higher), kHiInvName, kAckHiName);
    const auto same = [&](std::size_t j) {
      if (leaves[j].priority != p) return false;
      switch (policy) {
        case ArbSamePriPolicy::AckOne: return j < i;
        case ArbSamePriPolicy::AckAll: return false;
        case ArbSamePriPolicy::NotAck: return j != i;
      }
      return false;
    };
    a = and_not(arena, a, or_chain(arena, leaves, same), kSameInvName, kAckSameName);
    drive(arena, leaf_i.ack, a);
  }
}

// ---------------------------------------------------------------- arena operations

CcpIdent make_arb(ModelArena& arena, bool is_user, std::string_view name, ArbSamePriPolicy policy) {
  // Refused before anything is made; the identifier (which checks the name)
  // comes before the master request wire.
  arena.check_ccp_creation_allowed();
  Arb arb(is_user, name, policy);
  arb.master_req = arena.make_wire(false, joined(name, kMasterReqSuffix), 1);
  ArenaGroup<Arb>& group = arena.ccps().group<Arb>();
  const ArenaHandle h = group.insert(std::move(arb));
  return arena.stamp_ccp_to_parent_module(group.get(h).ident);
}

std::size_t arb_add_leaf(ModelArena& arena, const CcpIdent& arb_i, std::int32_t priority) {
  auto arb = take_unbuilt(arena, arb_i, "arb_add_leaf");
  return arb->add_leaf(arena, priority);
}

std::size_t arb_add_leaf_locked(ModelArena& arena, const CcpIdent& arb_i, std::int32_t priority,
                                ArbLockedChannel channel) {
  auto arb = take_unbuilt(arena, arb_i, "arb_add_leaf_locked");
  return arb->add_leaf_locked(arena, priority, channel);
}

void arb_lock_master_ack(ModelArena& arena, const CcpIdent& arb_i) {
  auto arb = take_unbuilt(arena, arb_i, "arb_lock_master_ack");
  arb->set_master_ack_locked(arena);
}

void arb_set_user_hold(ModelArena& arena, const CcpIdent& arb, const HcpIdent& cond, const OptSlice& slice) {
  set_from_condition(arena, arb, cond, slice, kUserHold, "arb_set_hold");
}

void arb_set_user_reset(ModelArena& arena, const CcpIdent& arb, const HcpIdent& cond, const OptSlice& slice) {
  set_from_condition(arena, arb, cond, slice, kUserReset, "arb_set_reset");
}

void arb_set_master_ack(ModelArena& arena, const CcpIdent& arb, const HcpIdent& src, const OptSlice& slice) {
  set_from_condition(arena, arb, src, slice, kMasterAck, "arb_set_master_ack");
}

void arb_set_master_ack_src(ModelArena& arena, const CcpIdent& arb_i, const HcpIdent& src) {
  auto arb = take_unbuilt(arena, arb_i, "arb_set_master_ack_src");
  arb->set_master_ack_src(arena, src);
}

VELORA_CCP_GROUP(Arb, Arb)

}  // namespace velora
