// The families of entity kinds, each declared once.
//
// Every family is an X-macro list, one line per kind in value order. The
// enumerations, their printed forms (used in global names, Python getters
// and reprs), their variant names (used in debug forms and messages), the
// kind traits (sensitivity, join policy, chain master), the stores'
// dispatch and the Python enumeration members are all generated from these
// lists. A new kind of a family is one line here plus the kind's own files.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velora {

// X(Variant, "PRINTED", sensitivity, record); Nest has no record.
#define VELORA_HW_COMPONENT_KINDS(X)                          \
  X(Reg, "REG", Clocked, Reg)                                 \
  X(StateReg, "SR_ST", Clocked, StateReg)                     \
  X(CondWaitStateReg, "SR_CDWT", Clocked, CondWaitStateReg)   \
  X(CycleWaitStateReg, "SR_CYWT", Clocked, CycleWaitStateReg) \
  X(CntReg, "CNT_REG", Clocked, CntReg)                       \
  X(SyncReg, "SR_SY", Clocked, SyncReg)                       \
  X(Wire, "WIRE", Combinational, Wire)                        \
  X(Nest, "NEST", Combinational, void)                        \
  X(Val, "VAL", ReadOnly, Val)                                \
  X(MemBlockIndexer, "MEM_BLOCK_INDEXER", Clocked, MemEle)    \
  X(Expression, "EXPR", ReadOnly, Expression)                 \
  X(IoWire, "IO_WIRE", Combinational, IoWire)                 \
  X(MemBlock, "MEM_BLOCK", Clocked, MemBlk)

// X(Variant, "PRINTED", record)
#define VELORA_NODE_KINDS(X)                     \
  X(Asm, "ASM_NODE", AsmNode)                    \
  X(State, "STATE_NODE", StateNode)              \
  X(Syn, "SYN_NODE", SynNode)                    \
  X(Pseudo, "PSEUDO_NODE", PseudoNode)           \
  X(Opr, "OPR_NODE", OprNode)                    \
  X(WaitCond, "WAITCOND_NODE", WaitCondNode)     \
  X(WaitCycle, "WAITCYCLE_NODE", WaitCycleNode)  \
  X(Counter, "COUNTER_NODE", CounterNode)        \
  X(Start, "START_NODE", StartNode)

// X(Variant, "PRINTED"); a kind's record plugs in through its group hook.
#define VELORA_CCP_KINDS(X) \
  X(Arb, "ARB")             \
  X(Karray, "KARRAY")       \
  X(DynCounter, "DCNT")

// X(Variant, "PRINTED", join policy, chain_master); a kind's record plugs in
// through its group hook.
#define VELORA_FLOW_BLOCK_KINDS(X)                              \
  X(Sequential, "SEQUENTIAL", SubFlow, false)                   \
  X(Parallel, "PARALLEL", SubFlow, false)                       \
  X(CondIf, "COND_IF", SubFlow, true)                           \
  X(CondElif, "COND_ELIF", ConFlow, false)                      \
  X(ZeroCondIf, "ZERO_COND_IF", BasicNodeFlow, true)            \
  X(ZeroCondElif, "ZERO_COND_ELIF", ConFlow, false)             \
  X(ZeroSwitch, "ZERO_SWITCH", BasicNodeFlow, false)            \
  X(ZeroSwitchCase, "ZERO_SWITCH_CASE", SubFlow, false)         \
  X(WhileLoop, "WHILE_LOOP", SubFlow, false)                    \
  X(DoWhile, "DO_WHILE", SubFlow, false)                        \
  X(CounterLoop, "COUNTER_LOOP", SubFlow, false)                \
  X(Wait, "WAIT", SubFlow, false)                               \
  X(Pipeline, "PIPELINE", SubFlow, false)                       \
  X(Zync, "ZYNC", SubFlow, false)                               \
  X(Pick, "PICK", SubFlow, false)                               \
  X(PickIf, "PICK_IF", SubFlow, false)

#define VELORA_KIND_VARIANT_(V, ...) V,
#define VELORA_KIND_COUNT_(...) +1

enum class HwComponentType : std::uint8_t { VELORA_HW_COMPONENT_KINDS(VELORA_KIND_VARIANT_) };
inline constexpr int kHwComponentTypeCount = 0 VELORA_HW_COMPONENT_KINDS(VELORA_KIND_COUNT_);

enum class NodeType : std::uint8_t { VELORA_NODE_KINDS(VELORA_KIND_VARIANT_) };
inline constexpr int kNodeTypeCount = 0 VELORA_NODE_KINDS(VELORA_KIND_COUNT_);

enum class CcpType : std::uint8_t { VELORA_CCP_KINDS(VELORA_KIND_VARIANT_) };
inline constexpr int kCcpTypeCount = 0 VELORA_CCP_KINDS(VELORA_KIND_COUNT_);

enum class FlowBlockType : std::uint8_t { VELORA_FLOW_BLOCK_KINDS(VELORA_KIND_VARIANT_) };
inline constexpr int kFlowBlockTypeCount = 0 VELORA_FLOW_BLOCK_KINDS(VELORA_KIND_COUNT_);

enum class SensitiveType : std::uint8_t { Clocked = 0, Combinational, ReadOnly };

enum class FlowBlockJoinPolicy : std::uint8_t { SubFlow = 0, ConFlow, BasicNodeFlow };

/// Printed forms (used in global names, Python getters and reprs).
std::string_view printed(HwComponentType t);
std::string_view printed(SensitiveType t);
std::string_view printed(NodeType t);
std::string_view printed(CcpType t);
std::string_view printed(FlowBlockType t);
/// Variant names (used in debug forms and messages).
std::string_view variant_name(HwComponentType t);
std::string_view variant_name(NodeType t);
std::string_view variant_name(CcpType t);
std::string_view variant_name(FlowBlockType t);
std::string_view variant_name(FlowBlockJoinPolicy p);

/// The sensitivity every component of a kind carries.
SensitiveType sensitivity_of(HwComponentType t);

/// The join policy and chain_master every block of a kind is made with.
struct FlowBlockKindTraits {
  FlowBlockJoinPolicy join_policy;
  bool chain_master;
};
FlowBlockKindTraits kind_traits(FlowBlockType type);

/// The names of a family in value order, for the Python enumerations.
const std::array<std::string_view, kHwComponentTypeCount>& hw_component_printed_names();
const std::array<std::string_view, kFlowBlockTypeCount>& flow_block_variant_names();

}  // namespace velora
