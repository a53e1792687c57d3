// The dynamic counter.
//
// Let V be the running value (the end of the chain, or the register when the
// chain is empty). An add of addend a makes the expression
// "{N}_ADD{k}" = V + a (as wide as V, the counter's width); with an enable e
// it also makes the wire "{N}_ST{k}" = e ? V + a : V, and the sum or the wire
// becomes the new V. A commit assigns the register from V through the basic
// assignment of the current scope (the open flow block, or the top module),
// so all enabled addends of a chain are added in the clock cycle of that
// assignment. Addends and enables narrower than their signal are selected by
// "{N}_addend_CONDSLICE" / "{N}_en_CONDSLICE" slice expressions. Every check
// runs before the first component of an add is made.
#include "model/complex_hardware/dyn_counter/dyn_counter.h"

#include <string>

#include "common/error.h"
#include "model/arena_impl_comb.h"
#include "model/complex_hardware/common/ccp_store.h"
#include "model/model_arena.h"

namespace velora {

VELORA_CCP_GROUP(DynCounter, DynCounter)

namespace {

constexpr std::string_view kRegSuffix = "_CNT";
constexpr std::string_view kAddendName = "_addend";
constexpr std::string_view kEnableName = "_en";
constexpr std::string_view kSumPrefix = "_ADD";
constexpr std::string_view kStepPrefix = "_ST";

std::string counter_name(const DynCounter& c, std::string_view suffix) {
  std::string out(c.ident.ident_base.rel_name());
  out.append(suffix);
  return out;
}

std::string numbered(const DynCounter& c, std::string_view infix, std::uint32_t k) {
  std::string out = counter_name(c, infix);
  out.append(std::to_string(k));
  return out;
}

}  // namespace

CcpIdent make_dyn_counter(ModelArena& arena, bool is_user, std::string_view name, std::int32_t width) {
  if (width < 1) fatal("DynCounter::new: width must be >= 1, got " + std::to_string(width));
  if (width > kMaxBitWidth)
    value_error("DynCounter::new: width must be at most " + std::to_string(kMaxBitWidth) + ", got " +
                std::to_string(width));
  arena.check_ccp_creation_allowed();
  DynCounter counter(is_user, name, width);
  counter.reg = arena.make_reg(false, counter_name(counter, kRegSuffix), width);
  return arena.stamp_ccp_to_parent_module(arena.ccps().insert(std::move(counter)));
}

HcpIdent dyn_counter_add(ModelArena& arena, const CcpIdent& counter, const HcpIdent& addend,
                         const OptSlice& addend_slice, const std::optional<HcpIdent>& enable,
                         const OptSlice& enable_slice) {
  constexpr std::string_view kOp = "dyn_counter_add";
  auto c = arena.ccps().take_as<DynCounter>(counter, kOp);
  arena.require_readable(addend, kOp);
  if (enable) arena.require_readable(*enable, kOp);
  check_slice_fits(arena, addend, addend_slice);
  if (enable) {
    check_slice_fits(arena, *enable, enable_slice);
    const std::int32_t w = resolve_range(arena, *enable, enable_slice).size();
    if (w != 1) value_error("DynCounter add: enable must be 1-bit, got " + std::to_string(w));
  }
  const HcpIdent a = arena.resolve_cond_slice(counter_name(*c, kAddendName), addend, addend_slice);
  std::optional<HcpIdent> e;
  if (enable) e = arena.resolve_cond_slice(counter_name(*c, kEnableName), *enable, enable_slice);
  const std::uint32_t k = c->add_count++;
  const HcpIdent v = c->running_value();
  const HcpIdent sum =
      arena.make_expression(false, numbered(*c, kSumPrefix, k), LogicOp::ArithPlus, v, a, std::nullopt, std::nullopt);
  if (!e) {
    c->now = sum;
    return sum;
  }
  const HcpIdent step = arena.make_wire(false, numbered(*c, kStepPrefix, k), c->width);
  mux_into_wire(arena, step, sum, v, *e);
  c->now = step;
  return step;
}

void dyn_counter_update(ModelArena& arena, const CcpIdent& counter) {
  auto c = arena.ccps().take_as<DynCounter>(counter, "dyn_counter_update");
  if (!c->now) value_error("DynCounter update: nothing to commit — call add() first");
  arena.gen_basic_assign(c->reg, *c->now, std::nullopt, -1, -1);
  c->now.reset();
}

HcpIdent dyn_counter_get_now(const ModelArena& arena, const CcpIdent& counter) {
  return arena.ccps().get_as<DynCounter>(counter, "dyn_counter_get_now").running_value();
}

HcpIdent dyn_counter_get_reg(const ModelArena& arena, const CcpIdent& counter) {
  return arena.ccps().get_as<DynCounter>(counter, "dyn_counter_get_reg").reg;
}

}  // namespace velora
