// What the zync and pipeline compilers build: their nodes and names, the
// request, grant and acknowledge signals they exchange with their arbiters,
// the control sources a pipeline adopts, and where `build_flow` puts the
// hardware of an arbiter bound from another module.
#include <gtest/gtest.h>

#include <sstream>

#include "flow_test_support.h"
#include "model/common/diagnostics.h"
#include "model/complex_hardware/dyn_counter/dyn_counter.h"

namespace velora::flow_test {
namespace {

class ArbBlocks : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    arena.track_module_at_com_init(top);
    c1 = arena.make_reg(true, "c1", 1);
    c2 = arena.make_reg(true, "c2", 1);
    arena.untrack_module_at_flow_init(top);  // pops without adopting
    a0 = make_arb(arena, true, "a0", ArbSamePriPolicy::AckOne);
    a1 = make_arb(arena, true, "a1", ArbSamePriPolicy::AckOne);
  }

  const Arb& arb(const CcpIdent& c) const { return arena.ccps().get_as<Arb>(c, "test"); }
  const OprNode& opr(const NcpIdent& n) const { return arena.nodes().get_as<OprNode>(n, "test"); }
  HcpIdent exit_of(const NcpIdent& n) const { return arena.get_ncp_node(n).get_exit_opr(); }

  /// The source of the one combinational event driving `wire` (besides
  /// the default a module build gives it).
  HcpIdent driver(const HcpIdent& wire) const {
    std::vector<UpdateEventIdent> driving;
    for (const UpdateEventIdent& ue : arena.get_hcp_assign(wire).update_pool)
      if (arena.get_ue_common(ue).priority != DEFAULT_UE_PRI_MIN) driving.push_back(ue);
    EXPECT_EQ(driving.size(), 1u) << rel(wire);
    EXPECT_EQ(arena.get_ue_common(driving.at(0)).clk_mode, ClockMode::ClkFree);
    EXPECT_EQ(arena.get_ue_common(driving.at(0)).priority, DEFAULT_UE_PRI_INTERNAL_MIN);
    return arena.events().get_as<UeBasic>(driving.at(0)).src;
  }
  /// The block's generated nodes, checked to be of the given kinds and named
  /// with the given prefixes followed by the block's global id.
  std::vector<NcpIdent> generated(const FlowBlockIdent& b,
                                  std::vector<std::pair<NodeType, std::string>> expected) const {
    const std::vector<NcpIdent>& made = base(b).generated_nodes;
    EXPECT_EQ(made.size(), expected.size());
    for (std::size_t i = 0; i < std::min(made.size(), expected.size()); ++i) {
      EXPECT_EQ(made[i].node_type, expected[i].first) << i;
      EXPECT_EQ(rel(made[i]), expected[i].second + gid(b));
    }
    return made;
  }
  /// A zync block holding one assignment.
  FlowBlockIdent zync(std::vector<ZyncBindRequest> binds, bool match_all) {
    const FlowBlockIdent z = open(make_flow_block_zync_multi(arena, "z", binds, match_all));
    assign(0);
    close(z);
    return z;
  }
  std::string build_for_warnings(const FlowBlockIdent& b) {
    std::ostringstream err;
    StreamDiagnosticSink sink(err);
    arena.set_diagnostics(&sink);
    build_block(b);
    arena.set_diagnostics(nullptr);
    return err.str();
  }
  /// A new sub-module of the top module, which leaves its flow stage.
  ModuleIdent sub_module() {
    arena.untrack_module_at_flow_init(top);
    arena.track_module_at_com_init(top);
    const ModuleIdent sub = arena.mk_module(true, "sub");
    arena.track_module_at_com_init(sub);
    arena.untrack_module_at_com_init(sub);
    arena.untrack_module_at_com_init(top);
    return sub;
  }
  /// A pipeline bound to a0 whose body is a sequence of `n` assignments.
  FlowBlockIdent pipeline(int n, bool auto_req, bool auto_restart) {
    const FlowBlockIdent p = open(make_flow_block_pip(arena, "p", a0, 3, auto_req, auto_restart));
    seq_of(n, "body");
    close(p);
    return p;
  }

  HcpIdent c1;
  HcpIdent c2;
  CcpIdent a0;
  CcpIdent a1;
};

// ---------------------------------------------------------------- zync factories

TEST_F(ArbBlocks, ZyncBindsAddTheirLeavesInOrder) {
  arb_add_leaf(arena, a0, 1);  // a leaf the front end made before
  const FlowBlockIdent z = make_flow_block_zync_multi(
      arena, "z", {{a0, 7, false, std::nullopt}, {a1, -2, true, c1}, {a0, 9, true, std::nullopt}}, true);
  const FlowBlockZync& rec = arena.blocks().get_as<FlowBlockZync>(z, "test");
  EXPECT_TRUE(rec.match_all);
  ASSERT_EQ(rec.binds.size(), 3u);
  EXPECT_EQ(rec.binds[0].leaf, 1u);
  EXPECT_EQ(rec.binds[1].leaf, 0u);
  EXPECT_EQ(rec.binds[2].leaf, 2u);
  EXPECT_TRUE(rec.binds[1].cond == c1);
  EXPECT_FALSE(rec.binds[0].cond || rec.binds[2].cond);
  ASSERT_EQ(arb(a0).leaves.size(), 3u);
  EXPECT_EQ(arb(a0).leaves[1].priority, 7);
  EXPECT_FALSE(arb(a0).leaves[1].ack_locked);
  EXPECT_EQ(arb(a0).leaves[2].priority, 9);
  EXPECT_TRUE(arb(a0).leaves[2].ack_locked);  // auto_ack: always acknowledged
  EXPECT_EQ(arb(a0).leaves[2].ack.hw_type, HwComponentType::Val);
  EXPECT_EQ(arb(a1).leaves.at(0).priority, -2);
  EXPECT_EQ(arb(a0).leaves[1].req.hw_type, HwComponentType::Wire);
}

TEST_F(ArbBlocks, RefusedZyncLeavesNoLeafBehind) {
  // The second bind is refused after the first was checked: nothing is
  // added to the first bind's arbiter.
  arena.track_module_at_com_init(top);
  const HcpIdent wide = arena.make_reg(true, "wide", 2);
  arena.untrack_module_at_flow_init(top);
  const CcpIdent counter = make_dyn_counter(arena, true, "cnt", 4);
  struct Case {
    ZyncBindRequest second;
    ErrorKind kind;
    const char* message;
  };
  for (const Case& c :
       {Case{{a1, 1, false, wide}, ErrorKind::Value,
             "cond must be 1-bit, got 2 (slice the cond variable down to one bit)"},
        Case{{counter, 1, false, std::nullopt}, ErrorKind::Type,
             "mk_flow_block_zync_multi: expected an ARB identifier, got DCNT"}}) {
    EXPECT_EQ(error_message(c.kind, [&] {
                make_flow_block_zync_multi(arena, "z", {{a0, 1, false, c1}, c.second}, false);
              }),
              c.message);
    EXPECT_TRUE(arb(a0).leaves.empty());
    EXPECT_TRUE(arb(a1).leaves.empty());
    EXPECT_EQ(arena.blocks().size(FlowBlockType::Zync), 0u);
  }
}

// ---------------------------------------------------------------- zync schematic

TEST_F(ArbBlocks, ZyncWaitsInOneStateAndLeavesOnlyWithTheGrant) {
  const FlowBlockIdent z = zync({{a0, 10, false, std::nullopt}}, false);
  EXPECT_EQ(build_for_warnings(z), "");
  const FlowBlockBase& b = base(z);
  const std::string g = gid(z);
  const std::vector<NcpIdent> made = generated(z, {{NodeType::State, "zync_state_"}, {NodeType::Pseudo, "zync_exit_"}});
  ASSERT_EQ(made.size(), 2u);
  const NcpIdent state = made[0];
  const NcpIdent exit = made[1];

  const ArbLeaf& leaf = arb(a0).leaves.at(0);
  // The request is the state's exit itself; the grant the acknowledge.
  EXPECT_TRUE(driver(leaf.req) == exit_of(state));
  ASSERT_EQ(depends(state).size(), 1u);
  EXPECT_TRUE(same(depends(state)[0].pred, state));
  const HcpIdent no_grant = *depends(state)[0].cond;
  expect_expr(no_grant, "zync_no_grant_" + g, LogicOp::BitwiseInvr, leaf.ack);
  // Regression: the state was the block's exit, so a successor started in
  // every cycle the block waited; the exit is state AND grant now.
  ASSERT_EQ(depends(exit).size(), 1u);
  EXPECT_TRUE(same(depends(exit)[0].pred, state));
  EXPECT_TRUE(*depends(exit)[0].cond == leaf.ack);
  const NcpIdent asm_node = b.basic_nodes.at(0);
  EXPECT_TRUE(arena.get_ncp_node(asm_node).get_node_triggers().depends().empty());  // merged into "zync_asm_{G}"

  const NodeWrap w = summary(z);
  ASSERT_EQ(w.entry_nodes().size(), 1u);
  EXPECT_TRUE(same(w.entry_nodes()[0], state));
  EXPECT_TRUE(same(w.exit_node(), exit));
  EXPECT_EQ(w.cycle(), IN_CONSIST_CYCLE_USED);
  EXPECT_EQ(state_reg_events(state), 0u);  // the parent finalises the entry
  EXPECT_EQ(arena.get_hcp_assign(regs[0]).update_pool.size(), 1u);  // the assignment fired into r0
}

TEST_F(ArbBlocks, ZyncBindConditionsGateRequestsAndGrantTerms) {
  for (bool match_all : {false, true}) {
    const FlowBlockIdent z = zync({{a0, 10, false, c1}, {a1, 10, false, c2}}, match_all);
    const std::string warned = build_for_warnings(z);
    const std::string g = gid(z);
    EXPECT_EQ(warned, match_all ? "[velora][warn] zync block 'z': All-mode grant is AND over (ack & cond); the "
                                  "target may activate when not all conditions are satisfied\n"
                                : "");
    const NcpIdent state = base(z).generated_nodes.at(0);
    const ArbLeaf& l0 = arb(a0).leaves.back();
    const ArbLeaf& l1 = arb(a1).leaves.back();
    expect_expr(driver(l0.req), "zync_req_" + g + "_0", LogicOp::BitwiseAnd, exit_of(state), c1);
    expect_expr(driver(l1.req), "zync_req_" + g + "_1", LogicOp::BitwiseAnd, exit_of(state), c2);
    const HcpIdent grant = *depends(base(z).generated_nodes.at(1))[0].cond;
    const Expression& chain = expr(grant);
    EXPECT_EQ(rel(grant), "node_logic_expr");
    EXPECT_EQ(chain.op, match_all ? LogicOp::BitwiseAnd : LogicOp::BitwiseOr);
    expect_expr(chain.a->ident, "zync_grant_term_" + g + "_0", LogicOp::BitwiseAnd, l0.ack, c1);
    expect_expr(chain.b->ident, "zync_grant_term_" + g + "_1", LogicOp::BitwiseAnd, l1.ack, c2);
  }
}

TEST_F(ArbBlocks, ZyncWithAStartSourceIsAlsoEnteredByIt) {
  const FlowBlockIdent z = zync({{a0, 10, true, std::nullopt}}, true);
  arena.take_flow_block(z, [&](FlowBlock& blk) { blk.get_base_mut().start_srcs.push_back(flag); });
  EXPECT_EQ(build_for_warnings(z), "");  // one bind: no warning, whatever the mode
  const NcpIdent state = base(z).generated_nodes.at(0);
  ASSERT_EQ(depends(state).size(), 2u);
  EXPECT_TRUE(same(depends(state)[1].pred, *base(z).ext_nodes.int_start()));
  EXPECT_FALSE(depends(state)[1].cond.has_value());
  // auto_ack: the grant is the constant acknowledge of the locked leaf.
  EXPECT_TRUE(*depends(base(z).generated_nodes.at(1))[0].cond == arb(a0).leaves.at(0).ack);
}

// ---------------------------------------------------------------- pipeline

TEST_F(ArbBlocks, PipelineFactoryShapesItsLeaf) {
  make_flow_block_pip(arena, "p", a0, 4, true, false);
  make_flow_block_pip(arena, "q", a0, -1, false, true);
  ASSERT_EQ(arb(a0).leaves.size(), 2u);
  EXPECT_EQ(arb(a0).leaves[0].priority, 4);
  EXPECT_EQ(arb(a0).leaves[0].req.hw_type, HwComponentType::Val);  // auto_req: always requesting
  EXPECT_EQ(arb(a0).leaves[0].ack.hw_type, HwComponentType::Wire);
  EXPECT_EQ(arb(a0).leaves[1].priority, -1);
  EXPECT_EQ(arb(a0).leaves[1].req.hw_type, HwComponentType::Wire);
}

TEST_F(ArbBlocks, PipelineEntranceWaitStateAndDummyExit) {
  const FlowBlockIdent p = pipeline(2, false, false);
  build_block(p);
  const FlowBlockBase& b = base(p);
  const std::string g = gid(p);
  const std::vector<NcpIdent> made = generated(
      p, {{NodeType::State, "pip_wait4syn_"}, {NodeType::Pseudo, "pip_entrance_"}, {NodeType::Opr, "pip_dummy_exit_"}});
  ASSERT_EQ(made.size(), 3u);
  const NcpIdent wait = made[0];
  const NcpIdent entrance = made[1];
  const NcpIdent dummy = made[2];
  const HcpIdent zero = opr(dummy).signal;
  EXPECT_EQ(rel(zero), "pip_zero_" + g);
  EXPECT_EQ(arena.hcps().get_as<Val>(zero, "test").width, 1);

  const HcpIdent mreq = arb(a0).master_req;
  ASSERT_EQ(depends(wait).size(), 1u);
  EXPECT_TRUE(same(depends(wait)[0].pred, entrance));
  expect_expr(*depends(wait)[0].cond, "pip_no_mreq_" + g, LogicOp::BitwiseInvr, mreq);
  const NodeWrap body = summary(b.sub_blocks_i.at(0));
  for (const NcpIdent& n : body.entry_nodes()) {
    ASSERT_EQ(depends(n).size(), 1u);
    EXPECT_TRUE(same(depends(n)[0].pred, entrance));
    EXPECT_TRUE(*depends(n)[0].cond == mreq);
    EXPECT_GT(state_reg_events(n), 0u);
  }
  ASSERT_EQ(depends(entrance).size(), 2u);
  EXPECT_TRUE(same(depends(entrance)[0].pred, body.exit_node()));
  EXPECT_TRUE(same(depends(entrance)[1].pred, wait));
  // The entrance acknowledges the arbiter's leaves.
  ASSERT_TRUE(arb(a0).master_ack.has_value());
  EXPECT_TRUE(*arb(a0).master_ack == exit_of(entrance));

  const NodeWrap w = summary(p);
  ASSERT_EQ(w.entry_nodes().size(), 1u);
  EXPECT_TRUE(same(w.entry_nodes()[0], entrance));
  EXPECT_TRUE(same(w.exit_node(), dummy));
  EXPECT_EQ(w.cycle(), IN_CONSIST_CYCLE_USED);
  // No hold, reset or start without them on the arbiter.
  EXPECT_FALSE(b.ext_nodes.hold() || b.ext_nodes.int_reset() || b.ext_nodes.int_start());
}

struct AdoptCase {
  bool hold;
  bool reset;
  bool auto_restart;
};

class PipelineAdoption : public ArbBlocks, public ::testing::WithParamInterface<AdoptCase> {};

TEST_P(PipelineAdoption, ArbiterHoldAndResetReachTheBodyButNotTheStart) {
  const AdoptCase& c = GetParam();
  arena.track_module_at_com_init(top);
  const HcpIdent h = arena.make_reg(true, "h", 1);
  const HcpIdent r = arena.make_reg(true, "rs", 1);
  arena.untrack_module_at_flow_init(top);
  const FlowBlockIdent p = pipeline(1, true, c.auto_restart);
  // Set after the block was made: the build reads them.
  if (c.hold) arb_set_user_hold(arena, a0, h, std::nullopt);
  if (c.reset) arb_set_user_reset(arena, a0, r, std::nullopt);
  build_block(p);
  const FlowBlockBase& b = base(p);
  const std::string g = gid(p);
  const auto wraps = [&](const std::optional<NcpIdent>& node, const std::string& name, const HcpIdent& sig) {
    ASSERT_TRUE(node.has_value()) << name;
    EXPECT_EQ(rel(*node), name);
    EXPECT_TRUE(opr(*node).signal == sig);
  };
  EXPECT_EQ(b.ext_nodes.hold().has_value(), c.hold);
  if (c.hold) wraps(b.ext_nodes.hold(), "flow_hold_" + g, h);
  EXPECT_EQ(b.ext_nodes.int_reset().has_value(), c.reset);
  if (c.reset) wraps(b.ext_nodes.int_reset(), "flow_rst_" + g, r);
  const bool start = c.reset && c.auto_restart;
  EXPECT_EQ(b.ext_nodes.int_start().has_value(), start);
  if (start) wraps(b.ext_nodes.int_start(), "flow_start_" + g, r);
  const NcpIdent entrance = b.generated_nodes.at(1);
  ASSERT_EQ(depends(entrance).size(), start ? 3u : 2u);
  if (start) EXPECT_TRUE(same(depends(entrance)[2].pred, *b.ext_nodes.int_start()));
  // The wait state and the entrance are held and reset with the stage.
  EXPECT_EQ(triggers(b.generated_nodes.at(0)).hold().has_value(), c.hold);
  EXPECT_EQ(triggers(entrance).int_reset().has_value(), c.reset);

  const FlowBlockBase& body = base(b.sub_blocks_i.at(0));
  EXPECT_EQ(body.hold_srcs, c.hold ? std::vector<HcpIdent>{h} : std::vector<HcpIdent>{});
  EXPECT_EQ(body.rst_srcs, c.reset ? std::vector<HcpIdent>{r} : std::vector<HcpIdent>{});
  EXPECT_TRUE(body.start_srcs.empty());
  EXPECT_EQ(triggers(body.generated_nodes.at(0)).hold().has_value(), c.hold);
}

INSTANTIATE_TEST_SUITE_P(Sources, PipelineAdoption,
                         ::testing::Values(AdoptCase{false, false, true}, AdoptCase{true, false, false},
                                           AdoptCase{false, true, false}, AdoptCase{false, true, true},
                                           AdoptCase{true, true, true}));

TEST_F(ArbBlocks, SecondPipelineOnOneArbiterIsRefusedAtItsBuild) {
  const FlowBlockIdent outer = open(arena.mk_flow_block_par_no_sync("both"));
  pipeline(1, true, false);
  pipeline(1, false, false);
  close(outer);
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { build_block(outer); }),
            "Arb::set_master_ack_src: master ack already set");
}

// ---------------------------------------------------------------- build_flow

TEST_F(ArbBlocks, ArbiterIsBuiltAfterEveryModuleAndIntoItsOwnModule) {
  // The arbiter lives in the top module; the pipeline that sets its master
  // acknowledge is compiled with a sub-module, after the top module.
  const ModuleIdent sub = sub_module();
  arena.track_module_at_flow_init(sub);
  const std::size_t front_leaf = arb_add_leaf(arena, a0, 5);
  const FlowBlockIdent p = pipeline(2, false, false);
  arena.untrack_module_at_flow_init(sub);
  arena.build_flow();

  EXPECT_TRUE(arb(a0).built);
  ASSERT_TRUE(arb(a0).master_ack.has_value());
  EXPECT_TRUE(*arb(a0).master_ack == exit_of(summary(p).entry_nodes().at(0)));
  // The acknowledge of every driven leaf requires the master acknowledge.
  // (Each acknowledge chain starts with "arb_ack_mack", the pipeline's leaf
  // being followed by the mask of the higher-priority front-end leaf.)
  for (std::size_t i : {front_leaf, front_leaf + 1}) {
    HcpIdent e = driver(arb(a0).leaves.at(i).ack);
    for (int step = 0; step < 2 && rel(e) != "arb_ack_mack"; ++step) e = expr(e).a->ident;
    expect_expr(e, "arb_ack_mack", LogicOp::BitwiseAnd, arb(a0).leaves.at(i).req, *arb(a0).master_ack);
  }
  // What the arbiter made belongs to the arbiter's module.
  const auto holds = [&](const ModuleIdent& m, const char* name) {
    for (const HcpIdent& e : listed(module_of(m), HwComponentType::Expression))
      if (rel(e) == name) return true;
    return false;
  };
  EXPECT_TRUE(holds(top, "arb_ack_mack"));
  EXPECT_FALSE(holds(sub, "arb_ack_mack"));
  EXPECT_TRUE(holds(sub, ("pip_no_mreq_" + gid(p)).c_str()));
}

// A stage whose body ends with a handover to another stage: when the other
// stage hands back (a ring), each entrance would follow a grant that follows
// it; both back edges then pass through states, made with each stage's own
// module current. Without the ring the entrance keeps the body's exit.
class StageRing : public ArbBlocks, public ::testing::WithParamInterface<bool> {
 protected:
  /// A stage on `own` whose body is an assignment and, with `hand_to`, a zync on it.
  FlowBlockIdent stage(const CcpIdent& own, std::optional<CcpIdent> hand_to) {
    const FlowBlockIdent p = open(make_flow_block_pip(arena, "p", own, 3, true, false));
    const FlowBlockIdent s = open_seq("body");
    assign(0);
    if (hand_to) zync({{*hand_to, 10, false, std::nullopt}}, false);
    close(s);
    close(p);
    return p;
  }
};

TEST_P(StageRing, BackEdgesPassThroughStatesOnlyInARing) {
  const bool ring = GetParam();
  const ModuleIdent sub = sub_module();
  arena.track_module_at_flow_init(top);
  const FlowBlockIdent first = stage(a0, a1);
  arena.untrack_module_at_flow_init(top);
  arena.track_module_at_flow_init(sub);
  const FlowBlockIdent second = stage(a1, ring ? std::optional<CcpIdent>(a0) : std::nullopt);
  arena.untrack_module_at_flow_init(sub);
  arena.build_flow();

  for (const auto& [p, m] : {std::pair{first, top}, std::pair{second, sub}}) {
    const NcpIdent entrance = summary(p).entry_nodes().at(0);
    const NcpIdent back = depends(entrance).at(0).pred;
    const NodeWrap body = summary(base(p).sub_blocks_i.at(0));
    const std::string reg = "pip_back_" + gid(p) + "_ST";
    const auto listed_here = [&](const ModuleIdent& where) {
      for (const HcpIdent& r : listed(module_of(where), HwComponentType::StateReg))
        if (rel(r) == reg) return true;
      return false;
    };
    EXPECT_EQ(!ring, same(back, body.exit_node())) << gid(p);
    if (ring) {
      EXPECT_EQ(rel(back), "pip_back_" + gid(p));
      EXPECT_TRUE(same(depends(back).at(0).pred, body.exit_node()));
      EXPECT_TRUE(listed_here(m)) << reg;
      EXPECT_FALSE(listed_here(m == top ? sub : top)) << reg;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageRing, ::testing::Bool(), [](const auto& info) {
  return info.param ? "Ring" : "OneWay";
});

}  // namespace
}  // namespace velora::flow_test
