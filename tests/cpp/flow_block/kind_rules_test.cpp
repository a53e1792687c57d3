// The block kinds besides seq and par (the conditional kinds, pipelines and
// zyncs; the loops and waits are in loop_kinds_test.cpp) follow their own
// element rules on the flow-block stack: what they accept, their
// check_prefinalize texts and their "has not been built" messages.
#include <gtest/gtest.h>

#include "flow_test_support.h"

namespace velora::flow_test {
namespace {

// Each row pairs a block kind built by any_block with the texts it is expected to give; a nullptr
// field switches the check to "accepted", "passes" or the generic not-supported text.
struct KindRulesCase {
  FlowBlockType type;
  const char* asm_refusal;     // nullptr: direct assignment nodes are accepted
  const char* empty_text;      // check_prefinalize of an empty block; nullptr: passes
  const char* summary_text;    // the summary the kind offers, before the build
  bool node_summary;           // that summary is summarize_as_node
};

class KindRules : public FlowTest, public ::testing::WithParamInterface<KindRulesCase> {
 protected:
  // Runs `f` on `b` through take_flow_block inside fatal_message and returns the message
  // fatal_message captures from it, so a refusal becomes a string to compare.
  std::string call(const FlowBlockIdent& b, auto&& f) {
    return fatal_message([&] { arena.take_flow_block(b, [&](FlowBlock& blk) { f(blk); }); });
  }
};

TEST_P(KindRules, ElementsPrefinalizeAndSummaries) {
  const KindRulesCase& c = GetParam();
  // `b` (named "k") serves the element and summary checks; a separate block "e" is made below for
  // the empty prefinalize check, since `b` may already hold a basic node by then.
  const FlowBlockIdent b = any_block(c.type, "k");
  // Only an identifier built from a node type, a flag and a name; it is not made through
  // gen_basic_assign, so only the block's type check on it is exercised.
  const NcpIdent asm_node(NodeType::Asm, false, "n");
  // Accepting kinds store the node in basic_nodes and then refuse a State-typed identifier with an
  // equality refusal; first_line keeps only its heading line.
  if (c.asm_refusal == nullptr) {
    arena.take_flow_block(b, [&](FlowBlock& blk) { blk.add_element_in_flow_block(asm_node); });
    EXPECT_EQ(base(b).basic_nodes.size(), 1u);
    EXPECT_EQ(first_line(call(b, [](FlowBlock& blk) {
                blk.add_element_in_flow_block(NcpIdent(NodeType::State, false, "s"));
              })),
              "left and right values differ: flow-block basic nodes must be AsmNode");
  } else {
    // Refusing kinds are compared on the whole message, and basic_nodes must stay empty, so the
    // refusal comes before anything is stored.
    EXPECT_EQ(call(b, [&](FlowBlock& blk) { blk.add_element_in_flow_block(asm_node); }), c.asm_refusal);
    EXPECT_TRUE(base(b).basic_nodes.empty());
  }
  // A fresh block, so the node added to `b` above cannot make an empty-block check pass.
  const FlowBlockIdent empty = any_block(c.type, "e");
  const std::optional<std::string> text = arena.check_flow_block_prefinalize(empty);
  if (c.empty_text == nullptr)
    EXPECT_EQ(text, std::nullopt);
  else
    EXPECT_EQ(text, std::optional<std::string>(c.empty_text));

  // Both summaries are asked for before any build. For ZeroCondIf (node_summary true) node_msg
  // must equal "it has not generated yet" and block_msg "summarize_as_block: not supported by this
  // block type".
  const std::string block_msg = call(b, [](FlowBlock& blk) { blk.summarize_as_block(); });
  const std::string node_msg = call(b, [](FlowBlock& blk) { blk.summarize_as_node(); });
  const std::string offered = c.node_summary ? node_msg : block_msg;
  const std::string other = c.node_summary ? block_msg : node_msg;
  // With no summary_text the offered summary is expected to be unsupported too; for ZeroCondElif,
  // with node_summary false, block_msg and node_msg each give their own not-supported text.
  EXPECT_EQ(offered, c.summary_text == nullptr
                         ? std::string(c.node_summary ? "summarize_as_node" : "summarize_as_block") +
                               ": not supported by this block type"
                         : std::string(c.summary_text));
  EXPECT_EQ(other, std::string(c.node_summary ? "summarize_as_block" : "summarize_as_node") +
                       ": not supported by this block type");
  // None of these kinds is a counter loop, so each one refuses get_loop_id_expr_i.
  EXPECT_EQ(call(b, [](FlowBlock& blk) { blk.get_loop_id_expr_i(); }),
            "get_loop_id_expr_i: not supported by this block type");
}

// Zync is the only row that accepts direct asm nodes yet fails the empty check; ZeroCondIf,
// ZeroCondElif and ZeroSwitchCase accept both.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindRules,
    ::testing::Values(
        KindRulesCase{FlowBlockType::CondIf, "cond block does not accept direct asm nodes; use a sub-block",
                      "cond block must have at least one body block", "cond block has not been built", false},
        KindRulesCase{FlowBlockType::CondElif,
                      "cond elif/else block does not accept direct asm nodes; use a sub-block",
                      "cond elif/else block has no body sub-block", "cond elif/else block has not been built", false},
        KindRulesCase{FlowBlockType::ZeroCondIf, nullptr, nullptr, "it has not generated yet", true},
        KindRulesCase{FlowBlockType::ZeroCondElif, nullptr, nullptr, nullptr, false},
        // An empty zstate is refused by its check: it would assign nothing.
        KindRulesCase{FlowBlockType::ZeroSwitch, "FlowBlockZeroSwitch add_element_in_flow_block shouldn't be called!",
                      "zero-switch 'e' has no assignment", "zero-switch has not been built yet", true},
        KindRulesCase{FlowBlockType::ZeroSwitchCase, nullptr, nullptr, nullptr, false},
        KindRulesCase{FlowBlockType::Pipeline, "pipeline block does not accept direct asm nodes; use a sub-block",
                      "pipeline block must have exactly one body sub-block", "pipeline block has not been built",
                      false},
        KindRulesCase{FlowBlockType::Zync, nullptr,
                      "zync block must hold at least one basic node or basic-flow sub-block",
                      "zync block has not been built", false},
        KindRulesCase{FlowBlockType::Pick, "pick block does not accept direct asm nodes; use a pif/pidef branch",
                      "pick block must have at least one pif branch", "pick block has not been built", false},
        KindRulesCase{FlowBlockType::PickIf,
                      "pick branch (pif/pidef) does not accept direct asm nodes; use a sub-block",
                      "pick branch (pif/pidef) has no body sub-block", "pick branch has not been built", false}));

/// Adds `first` then `second` (when given) as sub-blocks; the message of the
/// refusal ("" when both are accepted). An equality refusal reports its
/// heading line.
struct SubCase {
  FlowBlockType type;
  FlowBlockType first;
  std::optional<FlowBlockType> second;
  const char* refusal;
};

class KindSubBlocks : public FlowTest, public ::testing::WithParamInterface<SubCase> {};

TEST_P(KindSubBlocks, Rules) {
  const SubCase& c = GetParam();
  const FlowBlockIdent b = any_block(c.type, "k");
  std::string msg;
  // Refusals arrive as Error; msg stays "" when nothing is thrown, which is what a "" refusal in
  // the table means.
  try {
    arena.take_flow_block(b, [&](FlowBlock& blk) {
      // Each sub-block is a new block of its kind from any_block, named "a" and, for the second,
      // "b".
      blk.add_sub_flow_block(any_block(c.first, "a"));
      if (c.second) blk.add_sub_flow_block(any_block(*c.second, "b"));
    });
  } catch (const Error& e) {
    msg = first_line(e.what());
  }
  EXPECT_EQ(msg, c.refusal);
}

// Shorthands for the table below: a plain sequence, and "no second sub-block".
constexpr auto S = FlowBlockType::Sequential;
constexpr std::optional<FlowBlockType> kNone = std::nullopt;

// Single-body kinds refuse a second seq; the zero kinds and zync refuse a seq for its join policy
// but take zero-kind blocks; zstate takes a zcase then refuses a zif, and pick takes a pif then
// refuses a seq.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindSubBlocks,
    ::testing::Values(
        SubCase{FlowBlockType::CondIf, S, S, "cond block already has a body sub-block"},
        SubCase{FlowBlockType::CondElif, S, S, "cond elif/else already has a body sub-block"},
        SubCase{FlowBlockType::Pipeline, S, S, "pipeline block already has a body sub-block"},
        SubCase{FlowBlockType::PickIf, S, S, "pick branch already has a body sub-block"},
        SubCase{FlowBlockType::ZeroCondIf, S, kNone, "zero-cond-if sub blocks must have BasicNodeFlow join policy"},
        SubCase{FlowBlockType::ZeroCondIf, FlowBlockType::ZeroSwitch, FlowBlockType::ZeroCondIf, ""},
        SubCase{FlowBlockType::ZeroCondElif, S, kNone, "zero-cond-if sub blocks must have BasicNodeFlow join policy"},
        SubCase{FlowBlockType::ZeroSwitchCase, S, kNone,
                "zero-switch-case sub blocks must have BasicNodeFlow join policy"},
        SubCase{FlowBlockType::Zync, S, kNone,
                "zync block accepts only basic-flow sub-blocks; use a direct asm node or a basic-flow block"},
        SubCase{FlowBlockType::Zync, FlowBlockType::ZeroCondIf, kNone, ""},
        SubCase{FlowBlockType::ZeroSwitch, FlowBlockType::ZeroSwitchCase, FlowBlockType::ZeroCondIf,
                "left and right values differ: zero-switch sub blocks must be ZeroSwitchCase"},
        SubCase{FlowBlockType::Pick, FlowBlockType::PickIf, S,
                "left and right values differ: pick sub blocks must be pif/pidef (PickIf)"}));

struct ConCase {
  FlowBlockType type;
  FlowBlockType con;
  const char* refusal;
};

class KindConBlocks : public FlowTest, public ::testing::WithParamInterface<ConCase> {};

// Adds one continuation block `c` of kind `con` to a block of kind `type`; an empty msg means it
// was accepted.
TEST_P(KindConBlocks, Rules) {
  const ConCase& c = GetParam();
  const FlowBlockIdent b = any_block(c.type, "k");
  std::string msg;
  try {
    arena.take_flow_block(b, [&](FlowBlock& blk) {
      blk.add_con_flow_block(any_block(c.con, "c"));
    });
  } catch (const Error& e) {
    msg = first_line(e.what());
  }
  EXPECT_EQ(msg, c.refusal);
  // Exactly one continuation is stored on acceptance and none on refusal, so a refused block
  // leaves con_blocks_i untouched.
  EXPECT_EQ(base(b).con_blocks_i.size(), msg.empty() ? 1u : 0u);
}

// Text shared by the kinds that refuse continuations with no rule of their own.
constexpr const char* kNotSupported = "add_con_flow_block: not supported by this block type";

// Only cif accepts a cselif and only zif accepts a zelif; a zif refuses a cselif, and a zelif
// refuses even another zelif.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindConBlocks,
    ::testing::Values(
        ConCase{FlowBlockType::CondIf, FlowBlockType::CondElif, ""},
        ConCase{FlowBlockType::ZeroCondIf, FlowBlockType::ZeroCondElif, ""},
        ConCase{FlowBlockType::ZeroCondIf, FlowBlockType::CondElif,
                "left and right values differ: zero-cond-if con blocks must be ZeroCondElif"},
        ConCase{FlowBlockType::ZeroCondElif, FlowBlockType::ZeroCondElif, "zlif not supported con flow blocks"},
        ConCase{FlowBlockType::ZeroSwitch, FlowBlockType::ZeroCondElif,
                "FlowBlockZeroSwitch add_con_flow_block shouldn't be called!"},
        ConCase{FlowBlockType::ZeroSwitchCase, FlowBlockType::ZeroCondElif,
                "zero-switch-case does not accept continuation blocks"},
        ConCase{FlowBlockType::Pick, FlowBlockType::CondElif, "pick block does not accept continuation blocks"},
        ConCase{FlowBlockType::CondElif, FlowBlockType::CondElif, kNotSupported},
        ConCase{FlowBlockType::Pipeline, FlowBlockType::CondElif, kNotSupported},
        ConCase{FlowBlockType::Zync, FlowBlockType::CondElif, kNotSupported},
        ConCase{FlowBlockType::PickIf, FlowBlockType::CondElif, kNotSupported}));

TEST_F(FlowTest, CondChainOnTheStackWithABody) {
  // cif { seq } cselse { seq } inside a seq; the chain passes its checks
  // and the front end's usual order of calls works end to end.
  const FlowBlockIdent outer = open_seq("outer");
  // The cif gets its body by opening and closing a seq while the cif is on the stack.
  const FlowBlockIdent cif = open(any_block(FlowBlockType::CondIf, "cif"));
  seq_of(1, "then");
  close(cif);
  // Opened after the cif is closed, the else block is expected to become the cif's continuation
  // rather than a second sub-block of outer, as the counts below check.
  const FlowBlockIdent cselse = open(any_block(FlowBlockType::CondElif, "else"));
  seq_of(1, "else_body");
  close(cselse);
  assign(2);
  close(outer);
  // outer holds only the cif as a sub-block and assign(2) as its one basic node; the else body
  // sits under cselse, and cselse only in cif's continuation list.
  EXPECT_EQ(base(cif).sub_blocks_i.size(), 1u);
  EXPECT_EQ(base(cif).con_blocks_i.size(), 1u);
  EXPECT_EQ(base(cselse).sub_blocks_i.size(), 1u);
  EXPECT_EQ(base(outer).sub_blocks_i.size(), 1u);
  EXPECT_EQ(base(outer).basic_nodes.size(), 1u);
  // Only the outermost block, outer, is listed with the top module.
  EXPECT_EQ(top_module().flow_blocks.size(), 1u);
}

}  // namespace
}  // namespace velora::flow_test
