// `ModelArena` methods of arbiters: creation, leaves, hold, reset and master
// acknowledge, and the signals handed to the front end.
//
// The enumeration arguments arrive as plain ints and are range-checked here;
// the condition arguments pass the condition check (one selected bit) before
// the model sees them. Everything else, including the refusal of an
// identifier of another model or kind, is the model's.
#include <string>

#include "applications/py/model/method_tables.h"
#include "model/complex_hardware/arb/arb.h"
#include "model/complex_hardware/common/ccp_store.h"

namespace velora::py {
namespace {

using velora::Arb;
using velora::CcpIdent;
using velora::HcpIdent;

// Builds the text "<enumeration> index out of range: <value>" and raises it as a ValueError
// through value_error. It never returns, so callers use it as a guard before their static_cast.
// For example, a policy of 7 at or past the policy count gives "ArbSamePriPolicy index out of
// range: 7".
[[noreturn]] void index_out_of_range(std::string_view enumeration, std::uint32_t value) {
  std::string msg(enumeration);
  msg.append(" index out of range: ");
  msg.append(std::to_string(value));
  velora::value_error(std::move(msg));
}

/// The condition check: the selected part of `cond` must be one bit.
void check_cond(Call& call, const HcpIdent& cond, const std::optional<velora::Slice>& slice) {
  // The readability check runs first, so get_des_slice is only asked about a condition the model
  // accepts for reading. The slice check then compares that condition's described width with the
  // optional slice; it must select exactly one bit.
  call.model().require_readable(cond, "condition");
  velora::check_cond_slice_match(call.model().get_des_slice(cond).size(), slice);
}

// Looks the identifier up in the model's complex-component store as an Arb. op names the calling
// Python method, so a refusal for a wrong kind or a wrong model says which method failed.
const Arb& arb_of(Call& call, const CcpIdent& arb_i, std::string_view op) {
  return call.model().ccps().get_as<Arb>(arb_i, op);
}

// The range check must come before the cast: an int at or past kArbSamePriPolicyCount would
// otherwise become a value that names no enumerator.
CcpIdent mk_arb(Call& call, std::string_view name, std::uint32_t policy) {
  if (policy >= velora::kArbSamePriPolicyCount) index_out_of_range("ArbSamePriPolicy", policy);
  return velora::make_arb(call.model(), true, name, static_cast<velora::ArbSamePriPolicy>(policy));
}

std::uint64_t arb_add_leaf(Call& call, CcpIdent arb_i, std::int32_t priority) {
  return velora::arb_add_leaf(call.model(), arb_i, priority);
}

std::uint64_t arb_add_leaf_locked(Call& call, CcpIdent arb_i, std::int32_t priority, std::uint32_t channel) {
  // The same guard as for the policy: a channel at or past kArbLockedChannelCount is refused
  // before it is cast to ArbLockedChannel.
  if (channel >= velora::kArbLockedChannelCount) index_out_of_range("ArbLockedChannel", channel);
  return velora::arb_add_leaf_locked(call.model(), arb_i, priority, static_cast<velora::ArbLockedChannel>(channel));
}

void arb_set_hold(Call& call, CcpIdent arb_i, HcpIdent cond_i, std::optional<velora::Slice> cond_slice) {
  // The one-bit check runs before the model call, so a wide or unreadable condition is refused
  // before arb_set_user_hold sees it.
  check_cond(call, cond_i, cond_slice);
  velora::arb_set_user_hold(call.model(), arb_i, cond_i, cond_slice);
}

void arb_set_reset(Call& call, CcpIdent arb_i, HcpIdent cond_i, std::optional<velora::Slice> cond_slice) {
  check_cond(call, cond_i, cond_slice);
  velora::arb_set_user_reset(call.model(), arb_i, cond_i, cond_slice);
}

// The master acknowledge source passes the same one-bit condition check as the hold and reset
// conditions.
void arb_set_master_ack(Call& call, CcpIdent arb_i, HcpIdent src_i, std::optional<velora::Slice> src_slice) {
  check_cond(call, src_i, src_slice);
  velora::arb_set_master_ack(call.model(), arb_i, src_i, src_slice);
}

void arb_lock_master_ack(Call& call, CcpIdent arb_i) { velora::arb_lock_master_ack(call.model(), arb_i); }

std::uint64_t arb_leaf_count(Call& call, CcpIdent arb_i) {
  // The count is the size of the arbiter's leaves container. The leaf-wire getters below take an
  // index into these same leaves.
  return arb_of(call, arb_i, "arb_leaf_count").leaves.size();
}

HcpIdent arb_get_leaf_ack_wire(Call& call, CcpIdent arb_i, std::uint64_t idx) {
  // leaf(op, idx) picks the leaf by index and gets the method name for its error text. Only the
  // leaf's ack identifier is returned to Python.
  return arb_of(call, arb_i, "arb_get_leaf_ack_wire").leaf("arb_get_leaf_ack_wire", idx).ack;
}

HcpIdent arb_get_leaf_req_wire(Call& call, CcpIdent arb_i, std::uint64_t idx) {
  return arb_of(call, arb_i, "arb_get_leaf_req_wire").leaf("arb_get_leaf_req_wire", idx).req;
}

HcpIdent arb_get_master_req_wire(Call& call, CcpIdent arb_i) {
  return arb_of(call, arb_i, "arb_get_master_req_wire").master_req;
}

}  // namespace

// Registers each wrapper under its Python name, with its keyword names in parameter order. All of
// these use method, unlike the Karray methods, which are registered with reentrant_method.
void add_arb_methods(MethodTable& t) {
  t.push_back(method<&mk_arb, "mk_arb", "name", "policy">());
  t.push_back(method<&arb_add_leaf, "arb_add_leaf", "arb_i", "priority">());
  t.push_back(method<&arb_add_leaf_locked, "arb_add_leaf_locked", "arb_i", "priority", "channel">());
  t.push_back(method<&arb_set_hold, "arb_set_hold", "arb_i", "cond_i", "cond_slice">());
  t.push_back(method<&arb_set_reset, "arb_set_reset", "arb_i", "cond_i", "cond_slice">());
  t.push_back(method<&arb_set_master_ack, "arb_set_master_ack", "arb_i", "src_i", "src_slice">());
  t.push_back(method<&arb_lock_master_ack, "arb_lock_master_ack", "arb_i">());
  t.push_back(method<&arb_leaf_count, "arb_leaf_count", "arb_i">());
  t.push_back(method<&arb_get_leaf_ack_wire, "arb_get_leaf_ack_wire", "arb_i", "idx">());
  t.push_back(method<&arb_get_leaf_req_wire, "arb_get_leaf_req_wire", "arb_i", "idx">());
  t.push_back(method<&arb_get_master_req_wire, "arb_get_master_req_wire", "arb_i">());
}

}  // namespace velora::py
