/*
 * Keeps the zync grant exits and pipeline entrances in vectors in insertion order, each indexed by
 * the node's global id for lookup. Entrances are marked deferred once, and clear forgets
 * everything at once.
 */
#include "model/nodes/grant_paths.h"

#include <utility>

#include "common/error.h"

namespace velora {

void GrantPaths::add_grant_exit(const NcpIdent& exit, std::vector<CcpIdent> acked_arbs) {
  // emplace does not overwrite, so a repeated add keeps the index pointing at the first record.
  exit_index_.emplace(exit.ident_base.global_id, static_cast<std::uint32_t>(exits_.size()));
  exits_.push_back({exit, std::move(acked_arbs)});
}

void GrantPaths::add_entrance(const NcpIdent& entrance, const CcpIdent& arb, std::uint64_t block_id) {
  entrance_index_.emplace(entrance.ident_base.global_id, static_cast<std::uint32_t>(entrances_.size()));
  entrances_.push_back({entrance, arb, block_id, std::nullopt});
}

void GrantPaths::defer(const NcpIdent& entrance, const ModuleIdent& module) {
  const auto it = entrance_index_.find(entrance.ident_base.global_id);
  if (it == entrance_index_.end()) fatal("GrantPaths::defer: not a pipeline entrance");
  Entrance& e = entrances_[it->second];
  // A second deferral of the same entrance is fatal, so each entrance carries exactly one module.
  if (e.module) fatal("GrantPaths::defer: entrance assigned twice");
  e.module = module;
}

const GrantPaths::GrantExit* GrantPaths::grant_exit(const NcpIdent& node) const {
  const auto it = exit_index_.find(node.ident_base.global_id);
  // The returned pointer is into exits_, so a later add_grant_exit or clear may invalidate it.
  return it == exit_index_.end() ? nullptr : &exits_[it->second];
}

void GrantPaths::clear() {
  exits_.clear();
  exit_index_.clear();
  entrances_.clear();
  entrance_index_.clear();
}

}  // namespace velora
