// The arbiter: a combinational priority arbiter shared by several requesters
// ("leaves").
//
// Every leaf has a 1-bit request and a 1-bit acknowledge signal, named
// "{arbiter}_REQ{index}" and "{arbiter}_ACK{index}". A plain leaf has two
// wires; a leaf locked on Req requests permanently (its request is the
// constant 1); a leaf locked on Ack is acknowledged permanently (its
// acknowledge is the constant 1) while its request still competes. The
// arbiter also holds an optional master acknowledge, which every driven
// acknowledge requires, and an optional user hold and user reset that the
// pipeline blocks bound to it adopt. Each of the three is set once.
//
// The logic is made by `build`, when the owning module compiles, after every
// flow block bound to the arbiter has added its leaf:
//   - the master request "{arbiter}_MREQ" is the OR of all requests, folded
//     left to right in leaf order;
//   - the acknowledge of every leaf that is not locked on Ack is its request,
//     ANDed with the master acknowledge when there is one, with the inverted
//     OR of the requests of every leaf of higher priority (a larger value
//     wins) when there is one, and with the inverted OR of the requests of
//     the leaves of equal priority that the policy names: under AckOne the
//     lower-indexed ones, under AckAll none, under NotAck all others.
// Each OR is a left-to-right chain of two-input expressions over the leaves
// in index order, so the structure grows with the square of the leaf count.
// An arbiter without leaves builds nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/common/identifier.h"
#include "model/complex_hardware/common/ccp_base.h"
#include "model/hw_component/common/slice.h"

namespace velora {

class ModelArena;

enum class ArbSamePriPolicy : std::uint8_t { AckOne = 0, AckAll = 1, NotAck = 2 };
enum class ArbLockedChannel : std::uint8_t { Req = 0, Ack = 1 };
inline constexpr std::uint32_t kArbSamePriPolicyCount = 3;
inline constexpr std::uint32_t kArbLockedChannelCount = 2;

struct ArbLeaf {
  HcpIdent req;
  HcpIdent ack;
  std::int32_t priority = 0;
  bool ack_locked = false;
};

class Arb final : public CcpRecord<CcpType::Arb> {
 public:
  HcpIdent master_req;
  std::optional<HcpIdent> master_ack;
  std::optional<HcpIdent> user_hold;
  std::optional<HcpIdent> user_reset;
  std::vector<ArbLeaf> leaves;
  ArbSamePriPolicy policy = ArbSamePriPolicy::AckOne;
  /// Set by `build`; a built arbiter takes no more leaves or settings.
  bool built = false;

  Arb() = default;
  Arb(bool is_user, std::string_view name, ArbSamePriPolicy same_pri_policy);

  // The members below change the record as they are told; the functions by
  // identifier after the class also refuse a built arbiter.

  /// Appends a plain leaf (request and acknowledge wires); returns its index.
  std::size_t add_leaf(ModelArena& arena, std::int32_t priority);
  /// Appends a leaf locked on `channel`; returns its index.
  std::size_t add_leaf_locked(ModelArena& arena, std::int32_t priority, ArbLockedChannel channel);
  /// ValueError "Arb::set_master_ack_src: master ack already set" or
  /// "Arb::set_master_ack_src: master ack source must be 1 bit".
  void set_master_ack_src(const ModelArena& arena, const HcpIdent& src);
  /// The master ack becomes the constant 1 "{arbiter}_MACK"; ValueError
  /// "Arb::set_master_ack_locked: master ack already set" when one is set.
  void set_master_ack_locked(ModelArena& arena);

  /// The leaf at `index`; IndexError naming `op`, the index and the count.
  const ArbLeaf& leaf(std::string_view op, std::uint64_t index) const;
  std::string_view name() const { return ident.ident_base.rel_name(); }

  void build(ModelArena& arena) override;

  /// ValueError "{op}: arbiter '{name}' has already been built" after `build`.
  void require_not_built(std::string_view op) const;
  /// Refuses, before anything is made, what would stop `count` more leaves
  /// from being added: a built arbiter, no current module, a leaf signal name
  /// beyond the name limit.
  void check_leaves_addable(const ModelArena& arena, std::string_view op, std::size_t count) const;

 private:
  std::size_t add_leaf_of_kind(ModelArena& arena, std::int32_t priority, std::optional<ArbLockedChannel> locked);
  /// A current module, and leaf signal names within the limit for `count`
  /// more leaves.
  void check_leaf_names(const ModelArena& arena, std::size_t count) const;
};

/// A new arbiter of the current module with its master request wire and no
/// leaves. The module trace stack must name a module that is not being
/// compiled; nothing is made otherwise.
CcpIdent make_arb(ModelArena& arena, bool is_user, std::string_view name, ArbSamePriPolicy policy);

/// The arbiter operations by identifier (each refuses an identifier of
/// another model or kind, and a built arbiter, before anything changes).
std::size_t arb_add_leaf(ModelArena& arena, const CcpIdent& arb, std::int32_t priority);
std::size_t arb_add_leaf_locked(ModelArena& arena, const CcpIdent& arb, std::int32_t priority,
                                ArbLockedChannel channel);
void arb_lock_master_ack(ModelArena& arena, const CcpIdent& arb);

/// The three settings with a condition: the signal narrowed by `slice` is
/// resolved as a flow-block condition is (a "{arbiter}_{hold|reset|mack}_CONDSLICE"
/// expression when the slice is valid and narrower than the signal). The
/// checks (already set, not 1 bit) run before anything is made.
void arb_set_user_hold(ModelArena& arena, const CcpIdent& arb, const HcpIdent& cond, const OptSlice& slice);
void arb_set_user_reset(ModelArena& arena, const CcpIdent& arb, const HcpIdent& cond, const OptSlice& slice);
void arb_set_master_ack(ModelArena& arena, const CcpIdent& arb, const HcpIdent& src, const OptSlice& slice);
/// Stores `src` itself as the master ack (the pipeline blocks' path).
void arb_set_master_ack_src(ModelArena& arena, const CcpIdent& arb, const HcpIdent& src);

}  // namespace velora
