// Where a zync's grant can meet a pipeline's entrance.
//
// An arbiter bound to a pipeline stage takes the stage's entrance as its
// master acknowledge, so its leaves are acknowledged only in a cycle in
// which the entrance fires; a zync's grant follows the acknowledges of its
// arbiters, and its exit follows the grant. When such an exit reaches an
// entrance through joins only (a body that ends with a zync, a zync just
// before a stage), the entrance depends on grants combinationally. That is
// the point of a handover and costs nothing, unless the grant depends, through
// the arbiters and the entrances behind them, on that same entrance: a loop
// of combinational signals (a stage handing work to itself, two stages
// handing work to each other).
//
// The compilers record here the joins that take part: every zync's exit
// join, with the arbiters whose acknowledge its grant follows, and every
// pipeline's entrance, with the arbiter it acknowledges. An entrance's final
// assignment is deferred until every flow block of the design is compiled
// (pipeline_entrances.h decides then which of its predecessors reach it
// through a state of their own).
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/common/identifier.h"

namespace velora {

class GrantPaths {
 public:
  struct GrantExit {
    NcpIdent exit;
    /// The arbiters whose (not locked) acknowledge the grant follows.
    std::vector<CcpIdent> acked_arbs;
  };
  struct Entrance {
    NcpIdent entrance;
    /// The arbiter whose master acknowledge the entrance is.
    CcpIdent arb;
    /// The global id of the pipeline block (which names what is made for it).
    std::uint64_t block_id;
    /// The module the entrance was compiled in, once its final assignment
    /// is deferred.
    std::optional<ModuleIdent> module;
  };

  void add_grant_exit(const NcpIdent& exit, std::vector<CcpIdent> acked_arbs);
  void add_entrance(const NcpIdent& entrance, const CcpIdent& arb, std::uint64_t block_id);
  /// The entrance's final assignment is asked for in `module`.
  void defer(const NcpIdent& entrance, const ModuleIdent& module);

  /// The grant exit `node` is, if any.
  const GrantExit* grant_exit(const NcpIdent& node) const;
  const std::vector<Entrance>& entrances() const { return entrances_; }
  /// Forgets every record (once the entrances are assigned).
  void clear();

 private:
  std::vector<GrantExit> exits_;
  std::unordered_map<std::uint64_t, std::uint32_t> exit_index_;  // by the node's global id
  std::vector<Entrance> entrances_;
  std::unordered_map<std::uint64_t, std::uint32_t> entrance_index_;
};

}  // namespace velora
