/*
 * Constructs MemEle records, which make_mem_ele inserts after its checks, and implements
 * dependency hooks that report and remap the index signal before the update pool's entries,
 * leaving the master block untouched.
 */
#include "model/hw_component/mem_ele.h"

namespace velora {

MemEle::MemEle(bool is_user, const NameArg& name, const HcpIdent& mem_blk, const HcpIdent& index,
               std::int32_t bit_w, bool read)
    : master_mem_blk_i(mem_blk), index_ident(index), bit_width(bit_w), is_read(read) {
  ident = HcpIdent(kType, is_user, name);
}

void MemEle::gather_dep_hcps(ModelArena& arena, DepSink out) const {
  out(index_ident);
  hcp_assign.update_pool.gather_dep_hcps(arena, out);
}

void MemEle::remap_dep_hcps(const HcpIdentMap& map, ModelArena& arena) {
  remap_ident(index_ident, map);
  hcp_assign.update_pool.remap_dep_hcps(map, arena);
}

}  // namespace velora
