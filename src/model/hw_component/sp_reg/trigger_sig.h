// The signal-level trigger record of a special register.
//
// A control node turns its trigger nodes into their exit signals and hands
// the result to its special register, which builds its update events from
// it: optional hold, internal reset, internal start, master reset and clock
// signals (trigger_slots.h), and one (trigger, qualifier) pair per depend
// entry of the node.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/common/identifier.h"
#include "model/common/trigger_slots.h"
#include "model/hw_component/common/hcp_ident.h"

namespace velora {

class ModelArena;

/// One depend entry at signal level: the predecessor's exit signal and the
/// optional qualifier (the entry's condition).
struct TriggerPair {
  HcpIdent trigger;
  std::optional<HcpIdent> qualifier;
};

class TriggerSig : public TriggerSlots<HcpIdent, TriggerPair, 2, 1> {
 public:
  std::optional<HcpIdent> clk_sig_i() const { return clk(); }

  void push_depend_node(const HcpIdent& trigger, const std::optional<HcpIdent>& qualifier) {
    depends.push_back({trigger, qualifier});
  }

  /// Every present signal and every trigger and qualifier must be one bit
  /// wide; the owner register itself counts with `owner_width`. Fatal
  /// "'{owner name}': signal '{signal}' must be 1-bit, got {width}".
  void integrity_check(std::string_view owner_name, const ModelArena& arena, const HcpIdent& owner,
                       std::int32_t owner_width) const;
  /// The same check, naming the owner by its global name; the name is
  /// only written out when a signal fails.
  void integrity_check(const ModelArena& arena, const HcpIdent& owner, std::int32_t owner_width) const;
};

}  // namespace velora
