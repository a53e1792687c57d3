/*
 * Builds MemBlk records and makes every destination and assignment hook fail through one cold
 * helper, since a memory block is read and written only through its MemEle ports.
 */
#include "model/hw_component/mem_blk.h"

#include "common/error.h"

namespace velora {
namespace {
[[noreturn]] [[gnu::cold]] void not_a_destination() { fatal("MemBlk is not an assignment destination"); }
}  // namespace

// The limits on bit_w and index_w are checked by ModelArena::make_mem_blk before this runs; the
// constructor only stores them and names the record.
MemBlk::MemBlk(bool is_user, const NameArg& name, std::int32_t bit_w, std::int32_t index_w)
    : bit_width(bit_w), index_width(index_w) {
  ident = HcpIdent(kType, is_user, name);
}

// These value-returning hooks end in a noreturn call, so they need no return statement.
ClockMode MemBlk::retrieve_clk_mode() const { not_a_destination(); }
Slice MemBlk::get_des_slice() const { not_a_destination(); }
std::int32_t MemBlk::get_priority() const { not_a_destination(); }
NcpIdent MemBlk::do_asm(const HcpIdent&, const OptSlice&, std::int32_t, std::int32_t, ModelArena&) {
  not_a_destination();
}
UpdateEventIdent MemBlk::gen_update_event(const HcpIdent&, const OptSlice&, std::int32_t, std::int32_t,
                                          ModelArena&) {
  not_a_destination();
}
UpdateEventIdent MemBlk::gen_update_event_with_pri(const HcpIdent&, const OptSlice&, std::int32_t, std::int32_t,
                                                   std::int32_t, ClockMode, ModelArena&) {
  not_a_destination();
}
AssignMeta MemBlk::gen_asm_meta(const HcpIdent&, const OptSlice&, std::int32_t, std::int32_t, ModelArena&) {
  not_a_destination();
}
NcpIdent MemBlk::gen_asm_node(const HcpIdent&, const OptSlice&, std::int32_t, std::int32_t, ModelArena&) {
  not_a_destination();
}
void MemBlk::bind_src(const HcpIdent&, const OptSlice&, std::int32_t, std::int32_t, std::optional<std::int32_t>,
                      std::optional<ClockMode> clk_mode, const std::optional<HcpIdent>& clk_src, ModelArena&) {
  // A missing clk_mode counts as ClkFree; only an edge mode without clk_src stops here with the
  // clock message, and every other call falls through to the general refusal.
  if (is_edge(clk_mode.value_or(ClockMode::ClkFree)) && !clk_src)
    fatal("no clk_src specified for binded source with posedge or negedge clk");
  not_a_destination();
}

}  // namespace velora
