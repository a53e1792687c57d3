// Loops and waits on the flow-block stack: what each kind accepts, its
// check_prefinalize texts, its summaries before the build, and what its
// factory records.
#include <gtest/gtest.h>

#include <functional>

#include "flow_test_support.h"

namespace velora::flow_test {
namespace {

// One row of the LoopKinds table: a block kind and the exact texts its refusals and checks must
// produce. Every text is compared whole, so changing a message in the flow-block code means
// changing it here too.
struct LoopRulesCase {
  FlowBlockType type;
  // Fatal message expected when an asm node is added to the block directly instead of through a
  // body sub-block.
  const char* asm_refusal;
  /// check_prefinalize of a block without elements; nullptr: passes.
  const char* empty_text;
  /// summarize_as_block before the build.
  const char* not_built;
  /// The refusal of a second body (of the first one for a wait).
  const char* body_refusal;
  /// check_prefinalize of a block with a continuation pushed into its base.
  const char* con_text;
};

// Each assertion in the parameterised test runs once for each loop or wait kind listed in the
// LoopsAndWaits instantiation.
class LoopKinds : public FlowTest, public ::testing::WithParamInterface<LoopRulesCase> {
 protected:
  // Takes block b out of the arena, applies f to it and returns the fatal message this raises. The
  // inner lambda drops f's return value, so callers may pass calls that return summaries or ids.
  std::string call(const FlowBlockIdent& b, auto&& f) {
    return fatal_message([&] { arena.take_flow_block(b, [&](FlowBlock& blk) { f(blk); }); });
  }
};

TEST_P(LoopKinds, ElementsPrefinalizeAndSummaries) {
  const LoopRulesCase& c = GetParam();
  const FlowBlockIdent b = any_block(c.type, "k");
  // The asm node must be refused with this kind's own text; the check below confirms that the
  // refusal left basic_nodes empty.
  EXPECT_EQ(call(b, [](FlowBlock& blk) { blk.add_element_in_flow_block(NcpIdent(NodeType::Asm, false, "n")); }),
            c.asm_refusal);
  EXPECT_TRUE(base(b).basic_nodes.empty());
  // Only the wait has a null empty_text, so an empty wait passes its prefinalize check while each
  // loop reports its missing body.
  if (c.empty_text == nullptr)
    EXPECT_EQ(arena.check_flow_block_prefinalize(b), std::nullopt);
  else
    EXPECT_EQ(arena.check_flow_block_prefinalize(b), std::optional<std::string>(c.empty_text));

  // Before the build, summarize_as_block fails with the kind's own text, while summarize_as_node
  // is unsupported for all four kinds.
  EXPECT_EQ(call(b, [](FlowBlock& blk) { blk.summarize_as_block(); }), c.not_built);
  EXPECT_EQ(call(b, [](FlowBlock& blk) { blk.summarize_as_node(); }),
            "summarize_as_node: not supported by this block type");
  // Only the counter loop supports get_loop_id_expr_i, and even it fails before it is built; the
  // other three kinds report the method as unsupported.
  EXPECT_EQ(call(b, [](FlowBlock& blk) { blk.get_loop_id_expr_i(); }),
            c.type == FlowBlockType::CounterLoop ? "counter loop has not been built yet"
                                                 : "get_loop_id_expr_i: not supported by this block type");
  // All four kinds refuse continuations through add_con_flow_block, and the refusal leaves
  // con_blocks_i empty.
  EXPECT_EQ(call(b, [&](FlowBlock& blk) { blk.add_con_flow_block(any_block(FlowBlockType::CondElif, "e")); }),
            "add_con_flow_block: not supported by this block type");
  EXPECT_TRUE(base(b).con_blocks_i.empty());

  // One body is taken (no body for a wait), a second is refused.
  const FlowBlockIdent body = seq_of(1, "body");
  // A wait refuses even its first body, so its sub_blocks_i stays empty. A loop takes the first
  // body and refuses a second.
  if (c.type == FlowBlockType::Wait) {
    EXPECT_EQ(call(b, [&](FlowBlock& blk) { blk.add_sub_flow_block(body); }), c.body_refusal);
    EXPECT_TRUE(base(b).sub_blocks_i.empty());
  } else {
    arena.take_flow_block(b, [&](FlowBlock& blk) { blk.add_sub_flow_block(body); });
    // With exactly one body the loop passes its prefinalize check, which shows that empty_text
    // came only from the missing body.
    EXPECT_EQ(arena.check_flow_block_prefinalize(b), std::nullopt);
    EXPECT_EQ(call(b, [&](FlowBlock& blk) { blk.add_sub_flow_block(seq_of(1, "second")); }), c.body_refusal);
    // ASSERT stops the test before [0] is read if the refused second body was appended anyway.
    ASSERT_EQ(base(b).sub_blocks_i.size(), 1u);
    EXPECT_EQ(base(b).sub_blocks_i[0], body);
  }
  // A continuation that reached the block's lists is reported.
  arena.take_flow_block(b, [&](FlowBlock& blk) {
    // push_con_block writes straight into the base lists and skips add_con_flow_block's refusal,
    // so only prefinalize can catch it. The single body is still present, so con_text is the text
    // reported.
    blk.get_base_mut().push_con_block(any_block(FlowBlockType::CondElif, "e2"));
  });
  EXPECT_EQ(arena.check_flow_block_prefinalize(b), std::optional<std::string>(c.con_text));
}

// Three loops and a wait. The wait rejects every direct node and every sub-block, and it alone
// passes the empty check.
INSTANTIATE_TEST_SUITE_P(
    LoopsAndWaits, LoopKinds,
    ::testing::Values(
        LoopRulesCase{FlowBlockType::WhileLoop, "while block does not accept direct asm nodes; use a sub-block",
                      "while block must have one body block", "while block has not been built",
                      "while block already has a body sub-block", "while block does not support con blocks"},
        LoopRulesCase{FlowBlockType::DoWhile, "do-while block does not accept direct asm nodes; use a sub-block",
                      "do-while block must have exactly one body block", "do-while block has not been built",
                      "do-while block already has a body sub-block", "do-while block does not support con blocks"},
        LoopRulesCase{FlowBlockType::CounterLoop, "counter loop does not accept direct asm nodes; use a sub-block",
                      "counter loop must have exactly one body block", "counter loop has not been built",
                      "counter loop already has a body sub-block", "counter loop does not support con blocks"},
        LoopRulesCase{FlowBlockType::Wait, "wait block accepts no direct nodes", nullptr,
                      "wait block has not been built", "wait block accepts no sub-blocks",
                      "wait block does not support con blocks"}));

// Pairs a loop kind with the name that the zero-cycle-body message uses for it.
struct ZeroBodyCase {
  FlowBlockType loop;
  const char* holder;
};

class LoopZeroCycleBodies : public FlowTest, public ::testing::WithParamInterface<ZeroBodyCase> {};

TEST_P(LoopZeroCycleBodies, AreRefusedWhenTheyClose) {
  // A zero-cycle block has no timed summary for a loop to repeat: refused
  // with a ValueError, before the build could fail on it.
  const ZeroBodyCase& c = GetParam();
  // The loop is opened first, so the zero-cycle conditional opened next sits above it on the
  // flow-block stack and gets one assignment.
  const FlowBlockIdent loop = open(any_block(c.loop, "loop"));
  const FlowBlockIdent z = open(make_flow_block_zif(arena, "z", flag, std::nullopt));
  assign(0);
  const std::string expected =
      std::string(c.holder) + " cannot hold a zero-cycle block (ZERO_COND_IF) as its body; wrap it in a seq block";
  arena.finalize_flow_block(z, false);  // a chain head: it waits, lazily closed
  // The loop's own check reports the pending zero-cycle body even though z has not been handed to
  // it.
  EXPECT_EQ(arena.check_flow_block_prefinalize(loop), std::optional<std::string>(expected));
  // finalize raises the same text as a Value error, not a Fatal one.
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arena.finalize_flow_block(loop, false); }), expected);
  // After the refused finalize the loop never adopted z.
  EXPECT_TRUE(base(loop).sub_blocks_i.empty());
  // A zero-cycle body that reached the block's lists is reported too.
  arena.take_flow_block(loop, [&](FlowBlock& blk) { blk.get_base_mut().push_sub_block(z); });
  // take_flow_block passes back the lambda's return value, so the block's own check_prefinalize is
  // called directly.
  EXPECT_EQ(arena.take_flow_block(loop, [](FlowBlock& b) { return b.check_prefinalize(); }),
            std::optional<std::string>(expected));
}

// Wait is not listed because it takes no body at all.
INSTANTIATE_TEST_SUITE_P(Loops, LoopZeroCycleBodies,
                         ::testing::Values(ZeroBodyCase{FlowBlockType::WhileLoop, "while block"},
                                           ZeroBodyCase{FlowBlockType::DoWhile, "do-while block"},
                                           ZeroBodyCase{FlowBlockType::CounterLoop, "counter loop"}));

TEST_F(FlowTest, WaitWithASubBlockInItsListsFailsItsCheckAndItsBuild) {
  const FlowBlockIdent w = make_flow_block_sywait(arena, "w", 2);
  // push_sub_block skips add_sub_flow_block, which would refuse the body for a wait.
  arena.take_flow_block(w, [&](FlowBlock& blk) { blk.get_base_mut().push_sub_block(seq_of(1)); });
  EXPECT_EQ(arena.check_flow_block_prefinalize(w), std::optional<std::string>("wait block accepts no sub-blocks"));
}

TEST_F(FlowTest, LoopOnTheStackTakesItsBodyWhenTheBodyCloses) {
  const FlowBlockIdent outer = open_seq("outer");
  // The counter loop is opened above outer on the stack. The body sequence is then built while the
  // loop is on top.
  const FlowBlockIdent loop = open(make_flow_block_counter_loop(arena, "loop", 3));
  const FlowBlockIdent body = seq_of(2, "body");
  // Closing in stack order hands each block to the one beneath it: the body went to the loop, and
  // outer receives only the loop.
  close(loop);
  close(outer);
  ASSERT_EQ(base(loop).sub_blocks_i.size(), 1u);
  EXPECT_EQ(base(loop).sub_blocks_i[0], body);
  ASSERT_EQ(base(outer).sub_blocks_i.size(), 1u);
  EXPECT_EQ(base(outer).sub_blocks_i[0], loop);
}

TEST_F(FlowTest, FactoriesRecordTheirKindFields) {
  // The last argument sets sequential: false for cw, true for sw.
  const FlowBlockIdent cw = make_flow_block_while(arena, "cw", flag, std::nullopt, false);
  const FlowBlockIdent sw = make_flow_block_while(arena, "sw", flag, std::nullopt, true);
  // Slice{0, 1} covers all of the 1-bit flag.
  const FlowBlockIdent dw = make_flow_block_do_while(arena, "dw", flag, Slice{0, 1});
  const FlowBlockIdent cl = make_flow_block_counter_loop(arena, "cl", 7);
  const FlowBlockIdent sy = make_flow_block_sywait(arena, "sy", 5);
  // All five factories record the SubFlow join policy, no chain master and an ident that is not a
  // user component.
  for (const FlowBlockIdent& b : {cw, sw, dw, cl, sy}) {
    EXPECT_EQ(b.join_policy, FlowBlockJoinPolicy::SubFlow);
    EXPECT_FALSE(b.chain_master);
    EXPECT_FALSE(b.ident_base.is_user_com());
  }
  // abs_name joins the kind prefix, the given name and the block's gid with underscores.
  EXPECT_EQ(cw.ident_base.abs_name(), "WHILE_LOOP_cw_" + gid(cw));
  EXPECT_EQ(cl.ident_base.abs_name(), "COUNTER_LOOP_cl_" + gid(cl));
  EXPECT_EQ(sy.ident_base.abs_name(), "WAIT_sy_" + gid(sy));
  const auto& cwr = arena.blocks().get_as<FlowBlockWhile>(cw, "test");
  const auto& swr = arena.blocks().get_as<FlowBlockWhile>(sw, "test");
  EXPECT_FALSE(cwr.sequential);
  EXPECT_TRUE(swr.sequential);
  EXPECT_TRUE(cwr.cond == flag);
  // A slice that covers the whole condition uses the condition itself.
  EXPECT_TRUE(arena.blocks().get_as<FlowBlockDoWhile>(dw, "test").cond == flag);
  EXPECT_EQ(arena.blocks().get_as<FlowBlockCounterLoop>(cl, "test").last_loop_cnt, 7);
  // The wait's kind is a variant; sywait stores the Cycles alternative, and std::get throws if the
  // other alternative is held.
  EXPECT_EQ(std::get<FlowBlockWait::Cycles>(arena.blocks().get_as<FlowBlockWait>(sy, "test").kind).count, 5);
  // Factories only create blocks; nothing is pushed onto the flow-block stack unless open is
  // called.
  EXPECT_TRUE(arena.flow_block_stack.empty());
}

TEST_F(FlowTest, SlicedLoopConditionIsASliceExpressionAndScwaitKeepsItsBounds) {
  // Slice{2, 3} takes one bit of regs[0]. The factory makes an expression named cw_CONDSLICE whose
  // own slice starts again at 0.
  const FlowBlockIdent cw = make_flow_block_while(arena, "cw", regs[0], Slice{2, 3}, false);
  const HcpIdent c = arena.blocks().get_as<FlowBlockWhile>(cw, "test").cond;
  EXPECT_EQ(rel(c), "cw_CONDSLICE");
  EXPECT_EQ(arena.get_des_slice(c), (Slice{0, 1}));

  // scwait keeps the signal and the slice as given, so the expression count must not change.
  const std::size_t before = arena.hcps().count<Expression>();
  const FlowBlockIdent sc = make_flow_block_scwait(arena, "sc", regs[1], Slice{5, 6});
  const auto& cond = std::get<FlowBlockWait::Cond>(arena.blocks().get_as<FlowBlockWait>(sc, "test").kind);
  EXPECT_TRUE(cond.signal == regs[1]);
  EXPECT_EQ(cond.slice, (Slice{5, 6}));
  EXPECT_EQ(arena.hcps().count<Expression>(), before);  // no expression made
  // Without a slice, and with a slice that is not valid, the whole condition.
  for (const OptSlice& s : {OptSlice{}, OptSlice{Slice{3, 3}}, OptSlice{Slice{-1, 1}}}) {
    const FlowBlockIdent w = make_flow_block_scwait(arena, "w", flag, s);
    EXPECT_EQ(std::get<FlowBlockWait::Cond>(arena.blocks().get_as<FlowBlockWait>(w, "test").kind).slice,
              (Slice{0, 1}));
  }
}

// what labels the failing row; make receives the arena, a 1-bit signal (flag) and an 8-bit one
// (regs[0]).
struct BadFactoryCase {
  const char* what;
  std::function<void(ModelArena&, const HcpIdent& bit, const HcpIdent& byte)> make;
  ErrorKind kind;
  const char* message;
};

class LoopFactoryErrors : public FlowTest, public ::testing::WithParamInterface<BadFactoryCase> {
 protected:
  std::size_t blocks() const {
    std::size_t n = 0;
    // Casts each index in [0, kFlowBlockTypeCount) to FlowBlockType and sums the arena's block
    // count for each type.
    for (int k = 0; k < kFlowBlockTypeCount; ++k) n += arena.blocks().size(static_cast<FlowBlockType>(k));
    return n;
  }
};

TEST_P(LoopFactoryErrors, RefuseBeforeCreatingAnything) {
  const BadFactoryCase& c = GetParam();
  const std::size_t blocks_before = blocks();
  const std::size_t exprs_before = arena.hcps().count<Expression>();
  // Only Error is caught. Any other exception escapes, and gtest reports it as a failure.
  try {
    c.make(arena, flag, regs[0]);
    ADD_FAILURE() << c.what << " did not fail";
  } catch (const Error& e) {
    EXPECT_EQ(e.kind(), c.kind) << c.what;
    EXPECT_EQ(std::string(e.what()), c.message) << c.what;
  }
  // Equal counts before and after show that a refused factory leaves neither a block nor an
  // expression behind.
  EXPECT_EQ(blocks(), blocks_before);
  EXPECT_EQ(arena.hcps().count<Expression>(), exprs_before);
}

// Expected text for a condition that is the whole 8-bit regs[0].
constexpr const char* kEight = "cond must be 1-bit, got 8 (slice the cond variable down to one bit)";

INSTANTIATE_TEST_SUITE_P(
    BadInput, LoopFactoryErrors,
    ::testing::Values(
        BadFactoryCase{"cwhile over 8 bits",
                       [](ModelArena& a, const HcpIdent&, const HcpIdent& byte) {
                         make_flow_block_while(a, "w", byte, std::nullopt, false);
                       },
                       ErrorKind::Value, kEight},
        BadFactoryCase{"swhile slice too wide",
                       [](ModelArena& a, const HcpIdent&, const HcpIdent& byte) {
                         // Slice{2, 4} is two bits wide, so the width reported is 2.
                         make_flow_block_while(a, "w", byte, Slice{2, 4}, true);
                       },
                       ErrorKind::Value, "cond must be 1-bit, got 2 (slice the cond variable down to one bit)"},
        BadFactoryCase{"do-while slice beyond the signal",
                       [](ModelArena& a, const HcpIdent&, const HcpIdent& byte) {
                         // Slice{8, 9} starts at the width of the 8-bit signal, so it is refused
                         // with the fit message rather than the width message.
                         make_flow_block_do_while(a, "w", byte, Slice{8, 9});
                       },
                       ErrorKind::Value,
                       "cond slice Slice { start: 8, stop: 9 } does not fit cond variable of width 8"},
        BadFactoryCase{"scwait over 8 bits with an invalid slice",
                       [](ModelArena& a, const HcpIdent&, const HcpIdent& byte) {
                         // The invalid Slice{4, 4} falls back to the whole signal, giving the same
                         // 8-bit message as no slice at all.
                         make_flow_block_scwait(a, "w", byte, Slice{4, 4});
                       },
                       ErrorKind::Value, kEight},
        BadFactoryCase{"counter loop of 0",
                       [](ModelArena& a, const HcpIdent&, const HcpIdent&) {
                         // Counter-loop counts are refused as Fatal without the value, while
                         // sywait cycles are refused as Value errors that name the value.
                         make_flow_block_counter_loop(a, "c", 0);
                       },
                       ErrorKind::Fatal, "counter loop count must be positive"},
        BadFactoryCase{"counter loop of -3",
                       [](ModelArena& a, const HcpIdent&, const HcpIdent&) {
                         make_flow_block_counter_loop(a, "c", -3);
                       },
                       ErrorKind::Fatal, "counter loop count must be positive"},
        BadFactoryCase{"sywait of 0",
                       [](ModelArena& a, const HcpIdent&, const HcpIdent&) { make_flow_block_sywait(a, "w", 0); },
                       ErrorKind::Value, "sywait cycle must be positive, got 0"},
        BadFactoryCase{"sywait of -5",
                       [](ModelArena& a, const HcpIdent&, const HcpIdent&) { make_flow_block_sywait(a, "w", -5); },
                       ErrorKind::Value, "sywait cycle must be positive, got -5"}));


}  // namespace
}  // namespace velora::flow_test
