// `ModelArena` factories of loops and waits: cwhile, swhile, do-while,
// counter loops, condition waits and cycle waits.
#include <cstdint>
#include <optional>
#include <string_view>

#include "applications/py/model/method_tables.h"
#include "model/flow_block/loops/flow_block_loops.h"
#include "model/flow_block/wait/flow_block_wait.h"

namespace velora::py {
namespace {

using velora::FlowBlockIdent;
using velora::HcpIdent;
using OptSlice = std::optional<velora::Slice>;

// cwhile and swhile share make_flow_block_while and differ only in the final flag, false here and
// true for swhile.
FlowBlockIdent mk_flow_block_cwhile(Call& call, std::string_view name, HcpIdent cond_i, OptSlice cond_slice) {
  return velora::make_flow_block_while(call.model(), name, cond_i, cond_slice, false);
}

FlowBlockIdent mk_flow_block_swhile(Call& call, std::string_view name, HcpIdent cond_i, OptSlice cond_slice) {
  return velora::make_flow_block_while(call.model(), name, cond_i, cond_slice, true);
}

// The optional cond_slice goes to the model unchanged; None leaves it empty.
FlowBlockIdent mk_flow_block_do_while(Call& call, std::string_view name, HcpIdent cond_i, OptSlice cond_slice) {
  return velora::make_flow_block_do_while(call.model(), name, cond_i, cond_slice);
}

// last_loop_cnt is passed straight through as a signed 32-bit value, with no range checked on this
// side.
FlowBlockIdent mk_flow_block_counter_loop(Call& call, std::string_view name, std::int32_t last_loop_cnt) {
  return velora::make_flow_block_counter_loop(call.model(), name, last_loop_cnt);
}

FlowBlockIdent mk_flow_block_scwait(Call& call, std::string_view name, HcpIdent cond_i, OptSlice cond_slice) {
  return velora::make_flow_block_scwait(call.model(), name, cond_i, cond_slice);
}

// cycle is likewise forwarded without checks, so any limit on it is enforced by the model.
FlowBlockIdent mk_flow_block_sywait(Call& call, std::string_view name, std::int32_t cycle) {
  return velora::make_flow_block_sywait(call.model(), name, cycle);
}

}  // namespace

// The keyword names after each Python name must match that factory's parameters after Call, in
// order.
void add_loop_flow_block_methods(MethodTable& t) {
  t.push_back(method<&mk_flow_block_cwhile, "mk_flow_block_cwhile", "name", "cond_i", "cond_slice">());
  t.push_back(method<&mk_flow_block_swhile, "mk_flow_block_swhile", "name", "cond_i", "cond_slice">());
  t.push_back(method<&mk_flow_block_do_while, "mk_flow_block_do_while", "name", "cond_i", "cond_slice">());
  t.push_back(method<&mk_flow_block_counter_loop, "mk_flow_block_counter_loop", "name", "last_loop_cnt">());
  t.push_back(method<&mk_flow_block_scwait, "mk_flow_block_scwait", "name", "cond_i", "cond_slice">());
  t.push_back(method<&mk_flow_block_sywait, "mk_flow_block_sywait", "name", "cycle">());
}

}  // namespace velora::py
