// What the conditional compilers build: node kinds and names, the branch
// conditions on the depend entries, the merged events of the zero-cycle
// blocks, summaries and cycle counts.
#include <gtest/gtest.h>

#include <sstream>

#include "flow_test_support.h"
#include "model/common/diagnostics.h"

namespace velora::flow_test {
namespace {

class CondBuild : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    arena.track_module_at_com_init(top);
    c2 = arena.make_reg(true, "c2", 1);
    sel = arena.make_reg(true, "sel", 2);
    arena.untrack_module_at_flow_init(top);  // pops without adopting
  }
  /// Opens `b`, adds a sequence of `n` assignments as its body, closes it.
  FlowBlockIdent with_body(FlowBlockIdent b, int n) {
    open(b);
    seq_of(n, "body");
    close(b);
    return b;
  }
  /// Opens `b`, runs `fill`, closes it.
  template <class F>
  FlowBlockIdent with(FlowBlockIdent b, F&& fill) {
    open(b);
    fill();
    close(b);
    return b;
  }
  const AsmNode& asm_node(const NcpIdent& n) const { return arena.nodes().get_as<AsmNode>(n, "test"); }
  const UeCond& ue_cond(const UpdateEventIdent& e) const { return arena.events().get_as<UeCond>(e); }
  const UeSwitch& ue_switch(const UpdateEventIdent& e) const { return arena.events().get_as<UeSwitch>(e); }
  /// The meta of `des` in a result node.
  const AssignMeta& meta_of(const NcpIdent& node, const HcpIdent& des) const {
    for (const AssignMeta& m : asm_node(node).asm_metas)
      if (m.des == des) return m;
    throw std::runtime_error("no meta for " + rel(des));
  }
  /// Builds `b` (as build_block does) and returns the warning lines written.
  std::string build_for_warnings(const FlowBlockIdent& b) {
    std::ostringstream err;
    StreamDiagnosticSink sink(err);
    arena.set_diagnostics(&sink);
    build_block(b);
    arena.set_diagnostics(nullptr);
    return err.str();
  }
  NcpIdent result_of(const FlowBlockIdent& b) {
    return *arena.take_flow_block(b, [](FlowBlock& blk) { return blk.summarize_as_node(); });
  }

  HcpIdent c2;
  HcpIdent sel;
};

// ---------------------------------------------------------------- cond chains

TEST_F(CondBuild, ChainEntersEveryBodyUnderItsBranchCondition) {
  const FlowBlockIdent cif = with_body(make_flow_block_cif(arena, "h", flag, std::nullopt, false), 1);
  const FlowBlockIdent elif = with_body(make_flow_block_cselif(arena, "e1", c2, std::nullopt), 2);
  const FlowBlockIdent els = with_body(make_flow_block_cselse(arena, "e2"), 1);
  build_block(cif);
  const std::string g = gid(cif);

  const NodeWrap w = summary(cif);
  ASSERT_EQ(w.entry_nodes().size(), 1u);
  const NcpIdent entry = w.entry_nodes()[0];
  EXPECT_EQ(entry.node_type, NodeType::Pseudo);
  EXPECT_EQ(rel(entry), "cif_cond_" + g);
  EXPECT_EQ(w.exit_node().node_type, NodeType::Pseudo);
  EXPECT_EQ(rel(w.exit_node()), "cif_exit_" + g);
  ASSERT_EQ(base(cif).generated_nodes.size(), 2u);
  EXPECT_TRUE(same(base(cif).generated_nodes[0], entry));
  EXPECT_TRUE(same(base(cif).generated_nodes[1], w.exit_node()));
  EXPECT_TRUE(triggers(entry).clk().has_value());
  EXPECT_TRUE(depends(entry).empty());  // its predecessor comes from the parent

  const NodeWrap b0 = summary(arena.flow_block_base(cif).sub_blocks_i[0]);
  const NodeWrap b1 = summary(elif);
  const NodeWrap b2 = summary(els);
  const auto branch_cond = [&](const NodeWrap& b) {
    const std::vector<DependEntry>& d = depends(b.entry_nodes()[0]);
    EXPECT_EQ(d.size(), 1u);
    EXPECT_TRUE(same(d[0].pred, entry));
    return *d[0].cond;
  };
  EXPECT_TRUE(branch_cond(b0) == flag);
  // elif: c2 AND NOT flag
  const HcpIdent k1 = branch_cond(b1);
  expect_expr(k1, "node_logic_expr", LogicOp::BitwiseAnd, c2);
  const HcpIdent not_cond = expr(k1).b->ident;
  expect_expr(not_cond, "cif_not_cond_" + g, LogicOp::BitwiseInvr, flag);
  // else: NOT flag AND NOT c2
  const HcpIdent k2 = branch_cond(b2);
  expect_expr(k2, "node_logic_expr", LogicOp::BitwiseAnd, not_cond);
  expect_expr(expr(k2).b->ident, "cif_not_elif_" + g + "_0", LogicOp::BitwiseInvr, c2);

  // The exit follows each body's exit and nothing else: with an else some
  // branch always runs.
  const std::vector<NcpIdent> exit_preds = preds(w.exit_node());
  ASSERT_EQ(exit_preds.size(), 3u);
  EXPECT_TRUE(same(exit_preds[0], b0.exit_node()));
  EXPECT_TRUE(same(exit_preds[1], b1.exit_node()));
  EXPECT_TRUE(same(exit_preds[2], b2.exit_node()));
  for (const DependEntry& d : depends(w.exit_node())) EXPECT_FALSE(d.cond.has_value());
  EXPECT_EQ(w.cycle(), IN_CONSIST_CYCLE_USED);  // bodies of 1, 2 and 1 cycles
  // The continuations' summaries are their bodies'.
  EXPECT_TRUE(same(b1.entry_nodes()[0], summary(base(elif).sub_blocks_i[0]).entry_nodes()[0]));
}

TEST_F(CondBuild, ChainWithoutElseLeavesFromTheEntryWhenNothingHolds) {
  const FlowBlockIdent cif = with_body(make_flow_block_cif(arena, "h", flag, std::nullopt, false), 2);
  build_block(cif);
  const NodeWrap w = summary(cif);
  const std::vector<DependEntry>& d = depends(w.exit_node());
  ASSERT_EQ(d.size(), 2u);
  EXPECT_FALSE(d[0].cond.has_value());
  EXPECT_TRUE(same(d[1].pred, w.entry_nodes()[0]));
  expect_expr(*d[1].cond, "cif_not_cond_" + gid(cif), LogicOp::BitwiseInvr, flag);
}

TEST_F(CondBuild, SifTestsInAStateOfItsOwn) {
  const FlowBlockIdent sif = with_body(make_flow_block_cif(arena, "h", flag, std::nullopt, true), 2);
  with_body(make_flow_block_cselse(arena, "e"), 2);
  build_block(sif);
  const NodeWrap w = summary(sif);
  const NcpIdent entry = w.entry_nodes()[0];
  EXPECT_EQ(entry.node_type, NodeType::State);
  EXPECT_EQ(rel(entry), "sif_cond_" + gid(sif));
  EXPECT_EQ(rel(w.exit_node()), "cif_exit_" + gid(sif));
  // Its state, then a body of 2 cycles.
  EXPECT_EQ(w.cycle(), 3);
}

struct CycleCase {
  bool sif;
  std::vector<int> bodies;  // head, then continuations
  bool with_else;           // the last continuation is a cselse
  bool start;               // the block has a start source
  std::int32_t cycle;
};

class CondCycles : public CondBuild, public ::testing::WithParamInterface<CycleCase> {};

// Regression: a chain that can be left at once (no else) reported its
// bodies' common count, and a sif did not count its own state, so a parallel
// block took them for fixed branches and left before they ended.
TEST_P(CondCycles, CountTheWaysThroughTheBlock) {
  const CycleCase& c = GetParam();
  const FlowBlockIdent head = with_body(make_flow_block_cif(arena, "h", flag, std::nullopt, c.sif), c.bodies[0]);
  for (std::size_t i = 1; i < c.bodies.size(); ++i) {
    const bool last_else = c.with_else && i + 1 == c.bodies.size();
    with_body(last_else ? make_flow_block_cselse(arena, "e") : make_flow_block_cselif(arena, "e", c2, std::nullopt),
              c.bodies[i]);
  }
  if (c.start)
    arena.take_flow_block(head, [&](FlowBlock& b) { b.get_base_mut().start_srcs.push_back(c2); });
  build_block(head);
  EXPECT_EQ(summary(head).cycle(), c.cycle);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CondCycles,
    ::testing::Values(CycleCase{false, {2}, false, false, IN_CONSIST_CYCLE_USED},
                      CycleCase{false, {2, 2}, false, false, IN_CONSIST_CYCLE_USED},
                      CycleCase{false, {2, 2}, true, false, 2},
                      CycleCase{false, {2, 3}, true, false, IN_CONSIST_CYCLE_USED},
                      CycleCase{false, {1, 1, 1}, true, false, 1},
                      CycleCase{false, {2, 2}, true, true, IN_CONSIST_CYCLE_USED},
                      CycleCase{true, {2, 2}, true, false, 3},
                      CycleCase{true, {1}, false, false, IN_CONSIST_CYCLE_USED},
                      CycleCase{true, {2, 3}, true, false, IN_CONSIST_CYCLE_USED}));

TEST_F(CondBuild, StartSourceEntersTheEntry) {
  const FlowBlockIdent cif = with_body(make_flow_block_cif(arena, "h", flag, std::nullopt, false), 1);
  arena.take_flow_block(cif, [&](FlowBlock& b) { b.get_base_mut().start_srcs.push_back(c2); });
  build_block(cif);
  const NcpIdent entry = summary(cif).entry_nodes()[0];
  ASSERT_EQ(depends(entry).size(), 1u);
  EXPECT_TRUE(same(depends(entry)[0].pred, *base(cif).ext_nodes.int_start()));
}

TEST_F(CondBuild, ConditionSliceOfAWideSignal) {
  arena.track_module_at_com_init(top);
  const HcpIdent c4 = arena.make_reg(true, "c4", 4);
  arena.untrack_module_at_flow_init(top);
  const FlowBlockIdent cif = make_flow_block_cif(arena, "blk", c4, Slice{2, 3}, false);
  const HcpIdent cond = arena.blocks().get_as<FlowBlockCond>(cif, "test").cond;
  expect_expr(cond, "blk_CONDSLICE", LogicOp::SliceBit, c4);
  EXPECT_EQ(expr(cond).width, 1);
  // A slice over the whole of a 1-bit signal is the signal itself.
  const FlowBlockIdent pif = make_flow_block_pif(arena, "p", flag, Slice{0, 1});
  EXPECT_TRUE(arena.blocks().get_as<FlowBlockPickIf>(pif, "test").cond == flag);
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { make_flow_block_zif(arena, "z", c4, std::nullopt); }),
            "cond must be 1-bit, got 4 (slice the cond variable down to one bit)");
}

// ---------------------------------------------------------------- zero-cycle blocks

TEST_F(CondBuild, ZifChainGivesOneConditionalEventPerDestination) {
  // zif flag { r0; r1 }  zelif c2 { r2 }  zelse { r0; r2 }
  const FlowBlockIdent zif = with(make_flow_block_zif(arena, "z", flag, std::nullopt), [&] {
    assign(0);
    assign(1);
  });
  with(make_flow_block_zelif(arena, "e1", c2, std::nullopt), [&] { assign(2); });
  with(make_flow_block_zelse(arena, "e2"), [&] {
    assign(0);
    assign(2);
  });
  build_block(zif);
  const std::string g = gid(zif);
  const NcpIdent result = result_of(zif);
  EXPECT_EQ(result.node_type, NodeType::Asm);
  EXPECT_EQ(rel(result), "zcif_result_" + g);
  ASSERT_EQ(asm_node(result).asm_metas.size(), 3u);

  const UeCond& r0 = ue_cond(meta_of(result, regs[0]).ue);
  ASSERT_EQ(r0.conds.size(), 3u);  // if, elif (empty), else
  EXPECT_TRUE(*r0.conds[0] == flag);
  EXPECT_TRUE(*r0.conds[1] == c2);
  EXPECT_FALSE(r0.conds[2].has_value());
  EXPECT_TRUE(r0.ues[0].has_value() && !r0.ues[1].has_value() && r0.ues[2].has_value());

  // r1 is assigned in the head only: the elif and the else are empty entries.
  const UeCond& r1 = ue_cond(meta_of(result, regs[1]).ue);
  ASSERT_EQ(r1.conds.size(), 3u);
  EXPECT_TRUE(*r1.conds[0] == flag);
  EXPECT_TRUE(*r1.conds[1] == c2);
  EXPECT_FALSE(r1.conds[2].has_value());
  EXPECT_TRUE(r1.ues[0].has_value() && !r1.ues[1].has_value() && !r1.ues[2].has_value());

  // r2 starts in the zelif: each entry is guarded so that it cannot apply
  // after the head was taken.
  const UeCond& r2 = ue_cond(meta_of(result, regs[2]).ue);
  ASSERT_EQ(r2.conds.size(), 2u);
  expect_expr(*r2.conds[0], "node_logic_expr", LogicOp::BitwiseAnd, c2);
  expect_expr(expr(*r2.conds[0]).b->ident, "zcif_not_cond_" + g, LogicOp::BitwiseInvr, flag);
  expect_expr(*r2.conds[1], "node_logic_expr", LogicOp::BitwiseAnd, expr(*r2.conds[0]).b->ident);
  expect_expr(expr(*r2.conds[1]).b->ident, "zcif_not_elif_" + g + "_0", LogicOp::BitwiseInvr, c2);
}

TEST_F(CondBuild, ZstateGivesOneSwitchEventPerDestination) {
  const FlowBlockIdent sw = open(make_flow_block_zstate(arena, "sw", sel));
  with(make_flow_block_zcase(arena, "k0", 0), [&] { assign(0); });
  with(make_flow_block_zcase(arena, "k1", 1), [&] {
    assign(0);
    assign(1);
  });
  close(sw);
  build_block(sw);
  const NcpIdent result = result_of(sw);
  EXPECT_EQ(rel(result), "zsw_result_" + gid(sw));
  const UeSwitch& r0 = ue_switch(meta_of(result, regs[0]).ue);
  EXPECT_TRUE(r0.selector == sel);
  EXPECT_EQ(r0.sub_stmt_idxs, (std::vector<std::int32_t>{0, 1}));
  const UeSwitch& r1 = ue_switch(meta_of(result, regs[1]).ue);
  EXPECT_EQ(r1.sub_stmt_idxs, (std::vector<std::int32_t>{1}));
}

// Regression: the result node of a zero-cycle element of a sequence never
// received the sequence's control nodes, so its assignments fired while the
// sequence was held or reset.
TEST_F(CondBuild, ZeroCycleResultsTakeTheControlNodesOfTheirSequence) {
  const FlowBlockIdent s = open_seq("outer");
  const FlowBlockIdent zif = with(make_flow_block_zif(arena, "z", flag, std::nullopt), [&] { assign(0); });
  const FlowBlockIdent sw = open(make_flow_block_zstate(arena, "sw", sel));
  with(make_flow_block_zcase(arena, "k", 1), [&] { assign(1); });
  close(sw);
  close(s);
  arena.take_flow_block(s, [&](FlowBlock& b) {
    b.get_base_mut().hold_srcs.push_back(c2);
    b.get_base_mut().rst_srcs.push_back(flag);
  });
  build_block(s);
  for (const FlowBlockIdent& b : {zif, sw}) {
    const NcpIdent result = result_of(b);
    EXPECT_TRUE(triggers(result).hold().has_value()) << rel(result);
    EXPECT_TRUE(triggers(result).int_reset().has_value()) << rel(result);
    EXPECT_TRUE(triggers(result).clk().has_value()) << rel(result);
  }
}

TEST_F(CondBuild, EmptyZeroCycleBlocksThatSkippedTheirChecksFailClearly) {
  const FlowBlockIdent zif = make_flow_block_zif(arena, "z", flag, std::nullopt);
  EXPECT_EQ(fatal_message([&] { build_block(zif); }), "zero-cond-if chain 'z' has no assignment");
  const FlowBlockIdent sw = make_flow_block_zstate(arena, "sw", sel);
  EXPECT_EQ(fatal_message([&] { build_block(sw); }), "zero-switch 'sw' has no assignment");
}

// ---------------------------------------------------------------- pick

TEST_F(CondBuild, PickEntersEveryBranchUnderItsConditionAndTheDefaultUnderNone) {
  const FlowBlockIdent p = open(make_flow_block_pick(arena, "p"));
  const FlowBlockIdent b0 = with_body(make_flow_block_pif(arena, "b0", flag, std::nullopt), 1);
  const FlowBlockIdent dflt = with_body(make_flow_block_pidef(arena, "d"), 1);
  const FlowBlockIdent b1 = with_body(make_flow_block_pif(arena, "b1", c2, std::nullopt), 1);
  close(p);
  EXPECT_EQ(build_for_warnings(p),
            "[velora][warn] pick block 'p': exit is NOT auto-synchronized; the matching branch drives the exit "
            "signal\n");

  const std::string g = gid(p);
  const NodeWrap w = summary(p);
  const NcpIdent entry = w.entry_nodes().at(0);
  EXPECT_EQ(rel(entry), "pick_entry_" + g);
  EXPECT_EQ(rel(w.exit_node()), "pick_exit_" + g);
  const auto entered = [&](const FlowBlockIdent& b) {
    const std::vector<DependEntry>& d = depends(summary(b).entry_nodes().at(0));
    EXPECT_EQ(d.size(), 1u);
    EXPECT_TRUE(same(d[0].pred, entry));
    return d[0].cond;
  };
  EXPECT_TRUE(*entered(b0) == flag);
  EXPECT_TRUE(*entered(b1) == c2);
  const HcpIdent none = *entered(dflt);
  expect_expr(none, "node_logic_expr", LogicOp::BitwiseAnd);
  expect_expr(expr(none).a->ident, "pick_not_" + g + "_0", LogicOp::BitwiseInvr, flag);
  expect_expr(expr(none).b->ident, "pick_not_" + g + "_1", LogicOp::BitwiseInvr, c2);
  // The exit follows the pif branches, then the default.
  const std::vector<NcpIdent> x = preds(w.exit_node());
  ASSERT_EQ(x.size(), 3u);
  EXPECT_TRUE(same(x[0], summary(b0).exit_node()));
  EXPECT_TRUE(same(x[1], summary(b1).exit_node()));
  EXPECT_TRUE(same(x[2], summary(dflt).exit_node()));
  EXPECT_EQ(w.cycle(), 1);
}

TEST_F(CondBuild, PickWithoutDefaultLeavesFromTheEntryWhenNothingHolds) {
  const FlowBlockIdent p = open(make_flow_block_pick(arena, "p"));
  with_body(make_flow_block_pif(arena, "b0", flag, std::nullopt), 2);
  close(p);
  build_for_warnings(p);
  const NodeWrap w = summary(p);
  const std::vector<DependEntry>& d = depends(w.exit_node());
  ASSERT_EQ(d.size(), 2u);
  EXPECT_TRUE(same(d[1].pred, w.entry_nodes()[0]));
  expect_expr(*d[1].cond, "pick_not_" + gid(p) + "_0", LogicOp::BitwiseInvr, flag);
  EXPECT_EQ(w.cycle(), IN_CONSIST_CYCLE_USED);  // 2 cycles, or 0 when nothing holds
}

TEST_F(CondBuild, PickWithOnlyADefaultEntersItUnconditionally) {
  const FlowBlockIdent p = open(make_flow_block_pick(arena, "p"));
  const FlowBlockIdent dflt = with_body(make_flow_block_pidef(arena, "d"), 2);
  close(p);
  build_for_warnings(p);
  const std::vector<DependEntry>& d = depends(summary(dflt).entry_nodes().at(0));
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FALSE(d[0].cond.has_value());
  EXPECT_EQ(summary(p).cycle(), 2);
}

}  // namespace
}  // namespace velora::flow_test
