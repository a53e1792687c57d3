// The flow-block stack: opening, closing, lazily closed chain heads, the
// attachment of assignment nodes, and the errors of a front end that
// misuses the stack.
#include <gtest/gtest.h>

#include "flow_test_support.h"

namespace velora::flow_test {
namespace {

// Fixture that inspects the arena's flow-block stack directly. Its back() is the innermost block.
class FlowStack : public FlowTest {
 protected:
  // Returns a copy, so a snapshot taken before a later open or close keeps the old entries.
  std::vector<FlowBlockStackEntry> stack() const { return arena.flow_block_stack; }
  // True only when the stack is non-empty and its top entry is block b in the given status.
  bool on_top(const FlowBlockIdent& b, BlockTrackStatus status) const {
    return !arena.flow_block_stack.empty() && arena.flow_block_stack.back().block == b &&
           arena.flow_block_stack.back().status == status;
  }
};

TEST_F(FlowStack, FactoriesMakeBlocksWithTheirKindFields) {
  const FlowBlockIdent s = arena.mk_flow_block_seq("main");
  const FlowBlockIdent pa = arena.mk_flow_block_par_auto("pa");
  const FlowBlockIdent pn = arena.mk_flow_block_par_no_sync("pn");
  EXPECT_EQ(s.block_type, FlowBlockType::Sequential);
  EXPECT_EQ(pa.block_type, FlowBlockType::Parallel);
  EXPECT_EQ(pn.block_type, FlowBlockType::Parallel);
  // All three factories make plain blocks: a SubFlow join policy, no chain master and a generated
  // rather than user component.
  for (const FlowBlockIdent& b : {s, pa, pn}) {
    EXPECT_EQ(b.join_policy, FlowBlockJoinPolicy::SubFlow);
    EXPECT_FALSE(b.chain_master);
    EXPECT_FALSE(b.ident_base.is_user_com());
  }
  // Names follow the pattern "<printed type>_<given name>_<global id>".
  EXPECT_EQ(s.ident_base.abs_name(), "SEQUENTIAL_main_" + gid(s));
  EXPECT_EQ(pa.ident_base.abs_name(), "PARALLEL_pa_" + gid(pa));
  EXPECT_FALSE(arena.blocks().get_as<FlowBlockPar>(pa, "test").no_sync);
  EXPECT_TRUE(arena.blocks().get_as<FlowBlockPar>(pn, "test").no_sync);
  // Factories do not open.
  EXPECT_TRUE(arena.flow_block_stack.empty());
}

// One row of the kind table: the expected kind fields and what an empty build reports.
struct KindCase {
  FlowBlockType type;
  FlowBlockJoinPolicy policy;
  bool chain_master;
  /// What building the new block without elements reports (its first line);
  /// nullptr: it builds.
  const char* empty_build = "";
};

class FlowKinds : public FlowStack, public ::testing::WithParamInterface<KindCase> {
 protected:
  // Kinds listed here end the test after the field checks. Every other kind also has its empty
  // build checked.
  static bool has_compiler(FlowBlockType t) {
    switch (t) {
      case FlowBlockType::Sequential:
      case FlowBlockType::Parallel:
      case FlowBlockType::CondIf:
      case FlowBlockType::CondElif:
      case FlowBlockType::ZeroCondIf:
      case FlowBlockType::ZeroCondElif:
      case FlowBlockType::ZeroSwitch:
      case FlowBlockType::ZeroSwitchCase:
      case FlowBlockType::Pick:
      case FlowBlockType::PickIf: return true;
      default: return false;  // loops, waits, pipeline and zync: what their empty build does is checked below
    }
  }
};

TEST_P(FlowKinds, EveryKindHasItsGroupPolicyAndBuildRefusal) {
  const KindCase& c = GetParam();
  const FlowBlockIdent b = any_block(c.type, "k");
  EXPECT_EQ(b.block_type, c.type);
  EXPECT_EQ(b.join_policy, c.policy);
  EXPECT_EQ(b.chain_master, c.chain_master);
  // The block kept in the arena records its own identifier.
  EXPECT_EQ(base(b).ident, b);
  EXPECT_EQ(b.ident_base.abs_name(), std::string(printed(c.type)) + "_k_" + gid(b));
  if (has_compiler(c.type)) return;
  // The block is lent to the callback and gets one clock source, flag, before the build is tried.
  arena.take_flow_block(b, [&](FlowBlock& blk) { blk.get_base_mut().clk_srcs.push_back(flag); });
  // Wait is the one row with nullptr. Its build succeeds and leaves a summary with exactly one
  // entry node.
  if (c.empty_build == nullptr) {
    arena.build_hw_master(b);
    EXPECT_EQ(summary(b).entry_nodes().size(), 1u);
    return;
  }
  const std::string expected =
      *c.empty_build ? std::string(c.empty_build) : std::string(printed(c.type)) + " blocks cannot be built yet";
  // Only the first line is compared, because the fatal message can carry more lines after the
  // text, such as the compared left and right values.
  EXPECT_EQ(first_line(fatal_message([&] { arena.build_hw_master(b); })), expected);
  // The block went back into its slot.
  EXPECT_EQ(base(b).ident, b);
}

// CondIf and ZeroCondIf are the only chain masters. CondElif and ZeroCondElif join as ConFlow,
// ZeroCondIf and ZeroSwitch as BasicNodeFlow, and every other kind as SubFlow.
INSTANTIATE_TEST_SUITE_P(
    AllSixteen, FlowKinds,
    ::testing::Values(KindCase{FlowBlockType::Sequential, FlowBlockJoinPolicy::SubFlow, false},
                      KindCase{FlowBlockType::Parallel, FlowBlockJoinPolicy::SubFlow, false},
                      KindCase{FlowBlockType::CondIf, FlowBlockJoinPolicy::SubFlow, true},
                      KindCase{FlowBlockType::CondElif, FlowBlockJoinPolicy::ConFlow, false},
                      KindCase{FlowBlockType::ZeroCondIf, FlowBlockJoinPolicy::BasicNodeFlow, true},
                      KindCase{FlowBlockType::ZeroCondElif, FlowBlockJoinPolicy::ConFlow, false},
                      KindCase{FlowBlockType::ZeroSwitch, FlowBlockJoinPolicy::BasicNodeFlow, false},
                      KindCase{FlowBlockType::ZeroSwitchCase, FlowBlockJoinPolicy::SubFlow, false},
                      KindCase{FlowBlockType::WhileLoop, FlowBlockJoinPolicy::SubFlow, false,
                               "while block must have one body block"},
                      KindCase{FlowBlockType::DoWhile, FlowBlockJoinPolicy::SubFlow, false,
                               "left and right values differ: do-while block must have exactly one body block"},
                      KindCase{FlowBlockType::CounterLoop, FlowBlockJoinPolicy::SubFlow, false,
                               "left and right values differ: counter loop must have exactly one body block"},
                      KindCase{FlowBlockType::Wait, FlowBlockJoinPolicy::SubFlow, false, nullptr},
                      KindCase{FlowBlockType::Pipeline, FlowBlockJoinPolicy::SubFlow, false,
                               "left and right values differ: pipeline flow block must have exactly one sub-block"},
                      KindCase{FlowBlockType::Zync, FlowBlockJoinPolicy::SubFlow, false,
                               "zync flow block must hold at least one basic node or basic-flow sub-block"},
                      KindCase{FlowBlockType::Pick, FlowBlockJoinPolicy::SubFlow, false},
                      KindCase{FlowBlockType::PickIf, FlowBlockJoinPolicy::SubFlow, false}));

TEST_F(FlowStack, ChainHeadStaysLazilyClosedAndTakesItsContinuation) {
  const FlowBlockIdent s = open_seq("outer");
  const FlowBlockIdent cif = open(any_block(FlowBlockType::CondIf, "cif"));
  // Finalizing a chain master does not pop it: it stays on the stack as LazyClosed so that
  // continuations can attach to it.
  arena.finalize_flow_block(cif, false);
  EXPECT_TRUE(on_top(cif, BlockTrackStatus::LazyClosed));
  ASSERT_EQ(stack().size(), 2u);

  const FlowBlockIdent elif = open(any_block(FlowBlockType::CondElif, "elif"));
  ASSERT_EQ(stack().size(), 3u);  // nested above the lazily closed head
  EXPECT_TRUE(on_top(elif, BlockTrackStatus::Open));
  // The elif is popped and handed to the head as a continuation, not to the enclosing seq.
  arena.finalize_flow_block(elif, false);
  EXPECT_TRUE(on_top(cif, BlockTrackStatus::LazyClosed));
  ASSERT_EQ(base(cif).con_blocks_i.size(), 1u);
  EXPECT_EQ(base(cif).con_blocks_i[0], elif);
  // s has no sub-block yet, because cif is still on the stack.
  EXPECT_TRUE(base(s).sub_blocks_i.empty());

  // The next non-continuation block closes the head into its parent.
  const FlowBlockIdent next = open_seq("next");
  // Size 2: cif was popped into s, and next was pushed above s.
  ASSERT_EQ(stack().size(), 2u);
  EXPECT_TRUE(on_top(next, BlockTrackStatus::Open));
  ASSERT_EQ(base(s).sub_blocks_i.size(), 1u);
  EXPECT_EQ(base(s).sub_blocks_i[0], cif);
  // Order keys: cif got key 0 in the seq; in cif the elif got key 0.
  EXPECT_EQ(base(s).sub_block_keys[0], 0u);
  EXPECT_EQ(base(cif).con_block_keys[0], 0u);
}

TEST_F(FlowStack, ClosingTheParentClosesALazilyClosedHeadFirst) {
  const FlowBlockIdent s = open_seq("outer");
  const FlowBlockIdent cif = open(any_block(FlowBlockType::CondIf, "cif"));
  arena.finalize_flow_block(cif, false);
  // Closing s first pops the lazily closed cif into s. Then s, being outermost, joins the top
  // module, which ends up with s alone.
  arena.finalize_flow_block(s, false);
  EXPECT_TRUE(stack().empty());
  ASSERT_EQ(base(s).sub_blocks_i.size(), 1u);
  EXPECT_EQ(base(s).sub_blocks_i[0], cif);
  ASSERT_EQ(top_module().flow_blocks.size(), 1u);
  EXPECT_EQ(top_module().flow_blocks[0], s);
}

TEST_F(FlowStack, AnAssignmentClosesALazilyClosedHeadFirst) {
  const FlowBlockIdent s = open_seq("outer");
  const FlowBlockIdent cif = open(any_block(FlowBlockType::CondIf, "cif"));
  arena.finalize_flow_block(cif, false);
  // The assignment pops cif into s before it is attached to s.
  const NcpIdent n = assign(0);
  ASSERT_EQ(stack().size(), 1u);
  ASSERT_EQ(base(s).sub_blocks_i.size(), 1u);
  ASSERT_EQ(base(s).basic_nodes.size(), 1u);
  EXPECT_TRUE(same(base(s).basic_nodes[0], n));
  // Program order across the lists: the cif first, then the assignment.
  EXPECT_EQ(base(s).sub_block_keys[0], 0u);
  // The sub-block and basic-node keys come from one counter in s, so 0 then 1 records that cif
  // came before the assignment.
  EXPECT_EQ(base(s).basic_node_keys[0], 1u);
}

TEST_F(FlowStack, AssignmentsOutsideBlocksGoToTheTopModule) {
  // With an empty stack, the node is attached directly to the top module's basic nodes.
  const NcpIdent n = assign(0);
  ASSERT_EQ(top_module().basic_nodes_i.size(), 1u);
  EXPECT_TRUE(same(arena.nodes().ident_at(NodeType::Asm, top_module().basic_nodes_i[0].slot), n));
  // Also when the only entry is a lazily closed head: it is closed first.
  const FlowBlockIdent cif = open(any_block(FlowBlockType::CondIf, "cif"));
  arena.finalize_flow_block(cif, false);
  assign(1);
  EXPECT_TRUE(stack().empty());
  // Before the second assignment was attached, cif was closed into the top module as an outermost
  // flow block.
  EXPECT_EQ(top_module().flow_blocks.size(), 1u);
  EXPECT_EQ(top_module().basic_nodes_i.size(), 2u);
}

TEST_F(FlowStack, AssignmentWithoutTopModuleFails) {
  ModelArena fresh;
  // A fresh arena has no top module, so attaching outside any block has nowhere to go.
  EXPECT_EQ(fatal_message([&] { fresh.attach_basic_node_to_flow_block(NcpIdent(NodeType::Asm, false, "n")); }),
            "add_basic_node_to_top_module: no top module set");
}

TEST_F(FlowStack, FinalizeProcedure) {
  arena.finalize_flow_procedure();  // empty stack: nothing
  EXPECT_TRUE(top_module().flow_blocks.empty());

  const FlowBlockIdent cif = open(any_block(FlowBlockType::CondIf, "cif"));
  arena.finalize_flow_block(cif, false);
  // The procedure end closes the one lazily closed entry and adds it to the module as an outermost
  // block.
  arena.finalize_flow_procedure();
  EXPECT_TRUE(stack().empty());
  ASSERT_EQ(top_module().flow_blocks.size(), 1u);
  EXPECT_EQ(top_module().flow_blocks[0], cif);
}

TEST_F(FlowStack, FinalizeProcedureErrorsLeaveTheStackAlone) {
  const FlowBlockIdent a = open_seq("a");
  // An entry that is still open is refused, and so are two entries. Neither failure pops anything,
  // so a stays at the bottom.
  EXPECT_EQ(fatal_message([&] { arena.finalize_flow_procedure(); }),
            "finalize_flow_procedure: leftover flow block must be lazy-closed, not still open");
  open_seq("b");
  EXPECT_EQ(fatal_message([&] { arena.finalize_flow_procedure(); }),
            "finalize_flow_procedure: flow block stack must have 0 or 1 element, got 2");
  EXPECT_EQ(stack().size(), 2u);
  EXPECT_EQ(stack()[0].block, a);
}

TEST_F(FlowStack, ClosingWithAnEmptyStackFails) {
  const FlowBlockIdent s = arena.mk_flow_block_seq("s");
  EXPECT_EQ(fatal_message([&] { arena.finalize_flow_block(s, false); }), "flow block stack is empty");
}

TEST_F(FlowStack, ClosingTheWrongBlockFailsAndKeepsTheStack) {
  const FlowBlockIdent a = open_seq("a");
  const FlowBlockIdent b = open_seq("b");
  const FlowBlockIdent stranger = arena.mk_flow_block_seq("x");
  // The stranger was never opened. Checking it against the top entry b fails before anything is
  // popped.
  const std::string msg = fatal_message([&] { arena.finalize_flow_block(stranger, false); });
  EXPECT_EQ(first_line(msg), "left and right values differ: finalize_flow_block: ident mismatch — wrong block finalized");
  ASSERT_EQ(stack().size(), 2u);
  EXPECT_EQ(stack()[1].block, b);
  EXPECT_TRUE(base(a).sub_blocks_i.empty());
  // The front end can go on.
  assign(0);
  close(b);
  close(a);
  EXPECT_EQ(top_module().flow_blocks.size(), 1u);
}

TEST_F(FlowStack, RecursiveCloseOfAnotherBlockFails) {
  open_seq("a");
  const FlowBlockIdent other = arena.mk_flow_block_seq("x");
  // With the recursive flag set, a mismatch gives its own message, and the stack is kept as it
  // was.
  EXPECT_EQ(fatal_message([&] { arena.finalize_flow_block(other, true); }),
            "finalize_flow_block: recursive finalize must not mismatch the expected block");
  EXPECT_EQ(stack().size(), 1u);
}

TEST_F(FlowStack, ClosingAParentOverAnOpenChildClosesTheChildFirst) {
  const FlowBlockIdent a = open_seq("a");
  const FlowBlockIdent b = open_seq("b");
  assign(0);
  // Finalizing a over the open b closes b into a first, then a leaves the stack.
  arena.finalize_flow_block(a, false);
  EXPECT_TRUE(stack().empty());
  ASSERT_EQ(base(a).sub_blocks_i.size(), 1u);
  EXPECT_EQ(base(a).sub_blocks_i[0], b);
}

TEST_F(FlowStack, OutermostBlockNeedsTheFlowBlockInitStage) {
  arena.untrack_module_at_flow_init(top);
  const FlowBlockIdent s = open_seq("s");
  assign(0);
  // An outermost close needs a module-trace stack whose top is in the FlowBlockInit stage. With an
  // empty trace stack, or with CompInit on top, it fails and the block stays open.
  EXPECT_EQ(fatal_message([&] { arena.finalize_flow_block(s, false); }), "module trace stack is empty");
  arena.track_module_at_com_init(top);
  EXPECT_EQ(fatal_message([&] { arena.finalize_flow_block(s, false); }),
            "finalize_flow_block: expected FlowBlockInit stage on module trace stack, got CompInit");
  EXPECT_EQ(stack().size(), 1u);
  arena.untrack_module_at_com_init(top);
  arena.track_module_at_flow_init(top);
  arena.finalize_flow_block(s, false);
  EXPECT_EQ(top_module().flow_blocks.size(), 1u);
}

TEST_F(FlowStack, OutermostBlocksJoinTheCurrentModule) {
  arena.untrack_module_at_flow_init(top);
  const ModuleIdent sub = arena.mk_module(true, "sub");
  arena.track_module_at_flow_init(sub);
  // The outermost block joins the module tracked at flow init, here sub, not the top module.
  const FlowBlockIdent s = seq_of(1);
  EXPECT_EQ(module_of(sub).flow_blocks.size(), 1u);
  EXPECT_EQ(module_of(sub).flow_blocks[0], s);
  EXPECT_TRUE(top_module().flow_blocks.empty());
}

TEST_F(FlowStack, SkeletonQuery) {
  // An empty stack reports Parallel.
  EXPECT_EQ(arena.get_last_skeleton_flow_block_type(), FlowBlockType::Parallel);
  const FlowBlockIdent p = open(arena.mk_flow_block_par_auto("p"));
  EXPECT_EQ(arena.get_last_skeleton_flow_block_type(), FlowBlockType::Parallel);
  const FlowBlockIdent s = open_seq("s");
  open(any_block(FlowBlockType::CondIf, "c"));
  open(any_block(FlowBlockType::WhileLoop, "w"));
  // The innermost Sequential or Parallel entry decides the answer. The CondIf and WhileLoop above
  // s are passed over.
  EXPECT_EQ(arena.get_last_skeleton_flow_block_type(), FlowBlockType::Sequential);
  (void)p;
  (void)s;
}

TEST_F(FlowStack, SeqAndParAcceptance) {
  const FlowBlockIdent s = arena.mk_flow_block_seq("s");
  const FlowBlockIdent p = arena.mk_flow_block_par_auto("p");
  const FlowBlockIdent elif = any_block(FlowBlockType::CondElif, "e");
  const NcpIdent not_asm(NodeType::State, false, "st");
  // Seq and par blocks each refuse non-Asm basic nodes, continuations, summarizing as a node and
  // loop-id queries. Asking for their summary before a build fails too.
  for (const FlowBlockIdent& b : {s, p}) {
    EXPECT_EQ(first_line(fatal_message(
                  [&] { arena.take_flow_block(b, [&](FlowBlock& blk) { blk.add_element_in_flow_block(not_asm); }); })),
              "left and right values differ: flow-block basic nodes must be AsmNode");
    EXPECT_EQ(fatal_message(
                  [&] { arena.take_flow_block(b, [&](FlowBlock& blk) { blk.add_con_flow_block(elif); }); }),
              "add_con_flow_block: not supported by this block type");
    EXPECT_EQ(fatal_message([&] { arena.take_flow_block(b, [&](FlowBlock& blk) { blk.summarize_as_node(); }); }),
              "summarize_as_node: not supported by this block type");
    EXPECT_EQ(fatal_message([&] { arena.take_flow_block(b, [&](FlowBlock& blk) { blk.get_loop_id_expr_i(); }); }),
              "get_loop_id_expr_i: not supported by this block type");
    EXPECT_EQ(fatal_message([&] { summary(b); }), "flow block has not been built");
  }
  // Only the seq is checked here. Adding the elif to the par is accepted in the sub-block scan
  // test at the end of the file.
  EXPECT_EQ(fatal_message([&] { arena.take_flow_block(s, [&](FlowBlock& blk) { blk.add_sub_flow_block(elif); }); }),
            "FlowBlockSeq::add_sub_flow_block: ConFlow children are not allowed as sub-blocks of a seq");
  // A ConFlow block closed inside a seq is offered as a continuation, which
  // a seq refuses; the stack keeps it.
  open(s);
  open(elif);
  // Closing the ConFlow elif offers it to the seq below as a continuation. The refusal leaves both
  // entries on the stack.
  EXPECT_EQ(fatal_message([&] { arena.finalize_flow_block(elif, false); }),
            "add_con_flow_block: not supported by this block type");
  EXPECT_EQ(stack().size(), 2u);
}

// One prefinalize row: block kind, how many direct assignments and sub-blocks to add, and whether
// to force in a continuation.
struct PrefinalizeCase {
  bool par;
  int basic;      // direct assignments
  int subs;       // sub-blocks
  bool con;       // a continuation block forced into the base
  const char* text;  // nullptr: accepted
};

class Prefinalize : public FlowStack, public ::testing::WithParamInterface<PrefinalizeCase> {};

TEST_P(Prefinalize, Texts) {
  const PrefinalizeCase& c = GetParam();
  const FlowBlockIdent b = open(c.par ? arena.mk_flow_block_par_auto("p") : arena.mk_flow_block_seq("s"));
  for (int i = 0; i < c.basic; ++i) assign(i);
  // Each inner seq is opened, filled and closed inside b, so it becomes a sub-block of b.
  for (int i = 0; i < c.subs; ++i) seq_of(1, "inner");
  if (c.con)
    arena.take_flow_block(b, [&](FlowBlock& blk) {
      // push_con_block skips the add_con_flow_block refusal, which lets the prefinalize check
      // reach the continuation.
      blk.get_base_mut().push_con_block(any_block(FlowBlockType::CondElif, "e"));
    });
  const std::optional<std::string> got = arena.check_flow_block_prefinalize(b);
  if (c.text == nullptr)
    EXPECT_EQ(got, std::nullopt);
  else
    EXPECT_EQ(got, std::optional<std::string>(c.text));
}

// The empty-block text takes precedence over the continuation text: the second row has a
// continuation but is reported as having no element. One assignment or one sub-block is enough for
// a seq to be accepted.
INSTANTIATE_TEST_SUITE_P(
    SeqAndPar, Prefinalize,
    ::testing::Values(PrefinalizeCase{false, 0, 0, false, "seq flow block has no element"},
                      PrefinalizeCase{false, 0, 0, true, "seq flow block has no element"},
                      PrefinalizeCase{false, 1, 0, true, "seq flow block does not support con blocks"},
                      PrefinalizeCase{false, 1, 0, false, nullptr},
                      PrefinalizeCase{false, 0, 1, false, nullptr},
                      PrefinalizeCase{true, 0, 0, false, "parallel flow block has no element"},
                      PrefinalizeCase{true, 0, 1, true, "parallel flow block does not support con blocks"},
                      PrefinalizeCase{true, 2, 0, false, nullptr},
                      PrefinalizeCase{true, 0, 2, false, nullptr}));

TEST_F(FlowStack, TypedTakesCheckTheType) {
  const FlowBlockIdent elif = any_block(FlowBlockType::CondElif, "e");
  const FlowBlockIdent pif = any_block(FlowBlockType::PickIf, "p");
  // A take whose kind matches returns the block. Once the full expression ends, the block is no
  // longer marked as taken.
  EXPECT_EQ(arena.blocks().take_as<FlowBlockCondElif>(elif, "test")->base.ident, elif);
  EXPECT_EQ(arena.blocks().take_as<FlowBlockPickIf>(pif, "test")->base.ident, pif);
  EXPECT_FALSE(arena.blocks().is_taken(elif));
  // A kind mismatch raises a Type error naming the caller, the expected kind and the actual kind.
  // The block is not left taken.
  EXPECT_EQ(error_message(ErrorKind::Type, [&] { arena.blocks().take_as<FlowBlockCondElif>(pif, "walk"); }),
            "walk: expected a COND_ELIF identifier, got PICK_IF");
  EXPECT_EQ(error_message(ErrorKind::Type, [&] { arena.blocks().take_as<FlowBlockPickIf>(elif, "walk"); }),
            "walk: expected a PICK_IF identifier, got COND_ELIF");
  EXPECT_FALSE(arena.blocks().is_taken(pif));
}

TEST_F(FlowStack, NodeWrapRefusesNegativeCounts) {
  // A cycle count must be IN_CONSIST_CYCLE_USED or non-negative. Reading the exit node before one
  // is set is fatal.
  EXPECT_EQ(fatal_message([] { NodeWrap({}, std::nullopt, -2); }),
            "assertion failed: cycle == IN_CONSIST_CYCLE_USED || cycle >= 0");
  EXPECT_EQ(fatal_message([] { NodeWrap({}, std::nullopt, 0).exit_node(); }), "NodeWrap exit node is not set");
  EXPECT_EQ(NodeWrap({}, std::nullopt, IN_CONSIST_CYCLE_USED).cycle(), IN_CONSIST_CYCLE_USED);
}

TEST(FlowCycles, AddCycles) {
  // IN_CONSIST_CYCLE_USED absorbs any operand. Any sum above INT32_MAX also becomes
  // IN_CONSIST_CYCLE_USED, while INT32_MAX - 5 + 5 still fits exactly.
  EXPECT_EQ(add_cycles(2, 3), 5);
  EXPECT_EQ(add_cycles(IN_CONSIST_CYCLE_USED, 3), IN_CONSIST_CYCLE_USED);
  EXPECT_EQ(add_cycles(3, IN_CONSIST_CYCLE_USED), IN_CONSIST_CYCLE_USED);
  // Regression: an overflowing sum saturated at the largest count, so two
  // different long durations looked equal; it is not fixed instead.
  EXPECT_EQ(add_cycles(INT32_MAX, 5), IN_CONSIST_CYCLE_USED);
  EXPECT_EQ(add_cycles(INT32_MAX - 5, 5), INT32_MAX);
}

TEST(FlowCycles, MulCycles) {
  EXPECT_EQ(mul_cycles(4, 2), 8);
  EXPECT_EQ(mul_cycles(1, 0), 0);
  EXPECT_EQ(mul_cycles(4, IN_CONSIST_CYCLE_USED), IN_CONSIST_CYCLE_USED);
  // 65536 × 32767 = 2147418112, which is INT32_MAX - 65535 and still fits. 65536 × 32768 = 2^31 is
  // one past INT32_MAX and becomes IN_CONSIST_CYCLE_USED.
  EXPECT_EQ(mul_cycles(65536, 32767), INT32_MAX - 65535);
  // Products beyond the 32-bit range are not fixed, never saturated or wrapped.
  EXPECT_EQ(mul_cycles(65536, 32768), IN_CONSIST_CYCLE_USED);
  EXPECT_EQ(mul_cycles(INT32_MAX, INT32_MAX), IN_CONSIST_CYCLE_USED);
}

}  // namespace
}  // namespace velora::flow_test

namespace velora::flow_test {
namespace {

// Fixture with a 4-bit register c4 and a 1-bit register c1 in the top module, to be used as
// conditions.
class CondSlice : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    arena.track_module_at_com_init(top);
    c4 = arena.make_reg(true, "c4", 4);
    c1 = arena.make_reg(true, "c1", 1);
    arena.untrack_module_at_flow_init(top);  // back to the flow-block stage entry
  }
  HcpIdent c4;
  HcpIdent c1;
};

TEST_F(CondSlice, ANarrowSliceMakesAnExpression) {
  const std::size_t before = top_module().internal_hcps[static_cast<int>(HwComponentType::Expression)].size();
  // Slice {2, 3} selects one bit of c4, so the condition becomes a new 1-bit SliceBit expression
  // named after the block with _CONDSLICE added.
  const HcpIdent cond = arena.resolve_cond_slice("blk", c4, Slice{2, 3});
  EXPECT_EQ(cond.hw_type, HwComponentType::Expression);
  EXPECT_EQ(cond.ident_base.rel_name(), "blk_CONDSLICE");
  EXPECT_FALSE(cond.ident_base.is_user_com());
  const Expression& e = arena.hcps().get_as<Expression>(cond, "test");
  EXPECT_EQ(e.op, LogicOp::SliceBit);
  EXPECT_EQ(e.width, 1);
  EXPECT_TRUE(e.a->ident == c4);
  EXPECT_EQ(e.a->slice, (OptSlice{Slice{2, 3}}));
  // Registered in the current module.
  EXPECT_EQ(top_module().internal_hcps[static_cast<int>(HwComponentType::Expression)].size(), before + 1);
}

TEST_F(CondSlice, WholeAbsentOrInvalidSlicesUseTheSignalItself) {
  const std::uint64_t next = peek_global_id();
  // Slice {0, 1} covers all of c1 and {0, 4} all of c4, while {2, 2} selects nothing. In each of
  // these cases, and with no slice, the signal itself is returned.
  EXPECT_TRUE(arena.resolve_cond_slice("a", c1, Slice{0, 1}) == c1);
  EXPECT_TRUE(arena.resolve_cond_slice("b", c4, std::nullopt) == c4);
  EXPECT_TRUE(arena.resolve_cond_slice("c", c4, Slice{2, 2}) == c4);
  EXPECT_TRUE(arena.resolve_cond_slice("d", c4, Slice{0, 4}) == c4);
  // The global id counter did not move, which shows that no component was created.
  EXPECT_EQ(peek_global_id(), next);  // nothing was created
}

TEST_F(FlowStack, SubBlockScanSplitsByPolicyAndRefusesConFlow) {
  const FlowBlockIdent p = arena.mk_flow_block_par_auto("p");
  const FlowBlockIdent s1 = arena.mk_flow_block_seq("s1");
  const FlowBlockIdent z = any_block(FlowBlockType::ZeroCondIf, "z");
  const FlowBlockIdent s2 = arena.mk_flow_block_seq("s2");
  arena.take_flow_block(p, [&](FlowBlock& b) {
    b.add_sub_flow_block(s1);
    b.add_sub_flow_block(z);
    b.add_sub_flow_block(s2);
  });
  // SubFlow children go to sub_flow and BasicNodeFlow children go to basic_flow, each keeping the
  // order in which they were added. The keys 0, 1, 2 record that shared order.
  const SplitSubBlocks split = base(p).scan_sub_blocks_by_policy();
  ASSERT_EQ(split.sub_flow.size(), 2u);
  EXPECT_EQ(split.sub_flow[0], s1);
  EXPECT_EQ(split.sub_flow[1], s2);
  ASSERT_EQ(split.basic_flow.size(), 1u);
  EXPECT_EQ(split.basic_flow[0], z);
  EXPECT_EQ(base(p).sub_block_keys, (std::vector<std::uint32_t>{0, 1, 2}));

  arena.take_flow_block(p, [&](FlowBlock& b) {
    // The par accepts a ConFlow child here, but the scan then refuses it.
    b.add_sub_flow_block(any_block(FlowBlockType::CondElif, "e"));
  });
  EXPECT_EQ(fatal_message([&] { base(p).scan_sub_blocks_by_policy(); }),
            "scan_sub_blocks_by_policy: ConFlow not allowed in sub_blocks_i");
}

}  // namespace
}  // namespace velora::flow_test
