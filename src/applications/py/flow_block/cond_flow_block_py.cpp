// `ModelArena` factories of the conditional blocks: cond chains, zero-cycle
// cond chains, the zero-cycle switch and pick blocks.
#include <optional>

#include "applications/py/model/method_tables.h"
#include "model/flow_block/cond/flow_block_cond.h"
#include "model/flow_block/cond/flow_block_pick.h"
#include "model/flow_block/cond/flow_block_zero_cond.h"
#include "model/flow_block/cond/flow_block_zero_switch.h"

namespace velora::py {
namespace {

using velora::FlowBlockIdent;
using velora::HcpIdent;
using OptSlice = std::optional<velora::Slice>;

// Forwards to the model's cif maker with the last flag false; when Python passes None, cond_slice
// stays empty and the maker decides what that selects.
FlowBlockIdent mk_flow_block_cif(Call& call, std::string_view name, HcpIdent cond_i, OptSlice cond_slice) {
  return velora::make_flow_block_cif(call.model(), name, cond_i, cond_slice, false);
}

// Same maker as mk_flow_block_cif, differing only in the final flag, which is true here, so both
// Python names share every check the maker does.
FlowBlockIdent mk_flow_block_sif(Call& call, std::string_view name, HcpIdent cond_i, OptSlice cond_slice) {
  return velora::make_flow_block_cif(call.model(), name, cond_i, cond_slice, true);
}

// The condition-taking factories (cselif, zif, zelif, pif) all pass the optional slice through
// unchanged, while the else-style ones (cselse, zelse, pidef) take only a name.
FlowBlockIdent mk_flow_block_cselif(Call& call, std::string_view name, HcpIdent cond_i, OptSlice cond_slice) {
  return velora::make_flow_block_cselif(call.model(), name, cond_i, cond_slice);
}

FlowBlockIdent mk_flow_block_cselse(Call& call, std::string_view name) {
  return velora::make_flow_block_cselse(call.model(), name);
}

FlowBlockIdent mk_flow_block_zif(Call& call, std::string_view name, HcpIdent cond_i, OptSlice cond_slice) {
  return velora::make_flow_block_zif(call.model(), name, cond_i, cond_slice);
}

FlowBlockIdent mk_flow_block_zelif(Call& call, std::string_view name, HcpIdent cond_i, OptSlice cond_slice) {
  return velora::make_flow_block_zelif(call.model(), name, cond_i, cond_slice);
}

FlowBlockIdent mk_flow_block_zelse(Call& call, std::string_view name) {
  return velora::make_flow_block_zelse(call.model(), name);
}

FlowBlockIdent mk_flow_block_zstate(Call& call, std::string_view name, HcpIdent state_i) {
  return velora::make_flow_block_zstate(call.model(), name, state_i);
}

// match_val is forwarded as a signed 32-bit value; no range is checked on this side, so any limit
// is the model's.
FlowBlockIdent mk_flow_block_zcase(Call& call, std::string_view name, std::int32_t match_val) {
  return velora::make_flow_block_zcase(call.model(), name, match_val);
}

FlowBlockIdent mk_flow_block_pick(Call& call, std::string_view name) {
  return velora::make_flow_block_pick(call.model(), name);
}

FlowBlockIdent mk_flow_block_pif(Call& call, std::string_view name, HcpIdent cond_i, OptSlice cond_slice) {
  return velora::make_flow_block_pif(call.model(), name, cond_i, cond_slice);
}

FlowBlockIdent mk_flow_block_pidef(Call& call, std::string_view name) {
  return velora::make_flow_block_pidef(call.model(), name);
}

}  // namespace

// Each entry binds a factory to its Python name; the strings after it are the keyword names of the
// parameters following Call, in the same order, so adding a parameter to a factory means adding
// its name here too.
void add_cond_flow_block_methods(MethodTable& t) {
  t.push_back(method<&mk_flow_block_cif, "mk_flow_block_cif", "name", "cond_i", "cond_slice">());
  t.push_back(method<&mk_flow_block_sif, "mk_flow_block_sif", "name", "cond_i", "cond_slice">());
  t.push_back(method<&mk_flow_block_cselif, "mk_flow_block_cselif", "name", "cond_i", "cond_slice">());
  t.push_back(method<&mk_flow_block_cselse, "mk_flow_block_cselse", "name">());
  t.push_back(method<&mk_flow_block_zif, "mk_flow_block_zif", "name", "cond_i", "cond_slice">());
  t.push_back(method<&mk_flow_block_zelif, "mk_flow_block_zelif", "name", "cond_i", "cond_slice">());
  t.push_back(method<&mk_flow_block_zelse, "mk_flow_block_zelse", "name">());
  t.push_back(method<&mk_flow_block_zstate, "mk_flow_block_zstate", "name", "state_i">());
  t.push_back(method<&mk_flow_block_zcase, "mk_flow_block_zcase", "name", "match_val">());
  t.push_back(method<&mk_flow_block_pick, "mk_flow_block_pick", "name">());
  t.push_back(method<&mk_flow_block_pif, "mk_flow_block_pif", "name", "cond_i", "cond_slice">());
  t.push_back(method<&mk_flow_block_pidef, "mk_flow_block_pidef", "name">());
}

}  // namespace velora::py
