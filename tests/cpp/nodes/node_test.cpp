/*
 * Exercises the control nodes built in a ModelArena. It covers their triggers, the cycle counts
 * and clock modes each kind reports, the operations each kind refuses, and the expressions and
 * update events that the preliminary and final assignment steps produce for state, start, sync,
 * wait, counter, pseudo and assignment nodes. NodeFixture makes OprNode triggers over fresh 1-bit
 * wires, and each test attaches them through the node's setters before calling assign_ncp_node,
 * whose two flags select the preliminary and the final step. Results are checked by walking the
 * generated expression tree operand by operand and by reading the flattened update pool of the
 * node's register.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "../sp_reg/ctrl_test_util.h"

namespace velora {
namespace {

using ctrl_test::ArenaWithModule;
using ctrl_test::flat_pool;
using ctrl_test::flatten;
using ctrl_test::priorities;
using ctrl_test::starts_with;

// Priority expected for the last event of a flattened pool when the node has a reset or is a state
// node; the state and counter tests compare against it.
constexpr std::int32_t kRst = DEFAULT_UE_PRI_RST;

/// An arena with a module, a clock and reset wire, and OprNode triggers over
/// 1-bit wires, as a block's control nodes would be.
struct NodeFixture : ::testing::Test {
  ArenaWithModule a;
  // Each wire pairs with the OprNode of the same name on the next line, and tests compare node
  // exits and trigger signals against these wires rather than the nodes.
  HcpIdent clk_w, mrst_w, hold_w, rst_w, start_w;
  NcpIdent clk, mrst, hold, rst, start;

  // Each wire is made before its node because make_opr_node takes the wire as that node's exit, so
  // exit(clk) later returns clk_w.
  void SetUp() override {
    clk_w = a.wire("clk");
    mrst_w = a.wire("mrst");
    hold_w = a.wire("hold");
    rst_w = a.wire("rst");
    start_w = a.wire("start");
    clk = a.arena.make_opr_node("clk", clk_w);
    mrst = a.arena.make_opr_node("mrst", mrst_w);
    hold = a.arena.make_opr_node("hold", hold_w);
    rst = a.arena.make_opr_node("rst", rst_w);
    start = a.arena.make_opr_node("start", start_w);
  }
  // Mutable access for the trigger setters; exit() below goes through the const getter, which
  // fails with a kind-specific message for kinds whose exit is not yet bound.
  NcpNode& node(const NcpIdent& id) { return a.arena.get_ncp_node_mut(id); }
  HcpIdent exit(const NcpIdent& id) { return a.arena.get_ncp_node(id).get_exit_opr(); }
  /// A predecessor whose exit is a fresh 1-bit wire.
  NcpIdent pred(const char* name) { return a.arena.make_opr_node(name, a.wire(name)); }
  const Expression& expr(const HcpIdent& e) { return a.expr(e); }
  /// The basic assignment "des <- src" as an assignment node (not attached).
  NcpIdent asm_node(const HcpIdent& des, const HcpIdent& src) {
    // take_hcp passes the destination's component to the lambda, and do_asm builds the node from
    // src with the remaining arguments as given. KindsReportTheirModes shows that a register
    // destination yields a PosEdge node and a wire destination a ClkFree node.
    return a.arena.take_hcp(des, [&](auto& hcp) { return hcp.do_asm(src, std::nullopt, 0, 1, a.arena); });
  }
};

// ---------------------------------------------------------------- triggers

TEST_F(NodeFixture, FillExtNodeCopiesTheBlockTriggers) {
  // fill_ext_node copies the clock, master reset and hold from the block's triggers, overwriting
  // with absent values too. It replaces the internal start only when its second argument is true,
  // and it leaves the depends as they are.
  NcpIdent s = a.arena.make_state_node(false, "s");
  NodeTriggers ext;
  ext.set(TriggerSlot::Clk, clk);
  ext.set(TriggerSlot::Mrst, mrst);
  ext.set(TriggerSlot::IntStart, start);
  node(s).set_int_start_node(rst);
  node(s).set_hold_node(hold);
  node(s).add_depend_node(clk, std::nullopt);

  // First call with with_start false: clk and mrst take the block's nodes, hold is cleared because
  // ext has none, and the internal start set to rst just above survives.
  node(s).fill_ext_node(ext, false);
  EXPECT_TRUE(same_node(*node(s).get_clk_node(), clk));
  EXPECT_TRUE(same_node(*node(s).get_mrst_node(), mrst));
  EXPECT_FALSE(node(s).get_hold_node().has_value());  // the block's absent hold clears it
  EXPECT_TRUE(same_node(*node(s).get_int_start_node(), rst));  // kept without with_start
  EXPECT_EQ(node(s).get_node_triggers().depends().size(), 1u);   // never touched

  // An empty NodeTriggers with with_start true clears every slot it copies, so the clock taken in
  // the first call is gone too.
  NodeTriggers no_start;
  node(s).fill_ext_node(no_start, true);
  EXPECT_FALSE(node(s).get_int_start_node().has_value());  // replaced by the block's absent one
  EXPECT_FALSE(node(s).get_clk_node().has_value());
}

// to_trigger_sig turns each trigger node into its exit wire and each depend, in insertion order,
// into its predecessor's exit with the optional qualifier kept. Unset slots stay empty.
TEST_F(NodeFixture, TriggerSigFollowsTheTriggersAndDependOrder) {
  NcpIdent s = a.arena.make_state_node(false, "s");
  NcpIdent p1 = pred("p1"), p2 = pred("p2");
  HcpIdent c = a.wire("c");
  node(s).set_clk_node(clk);
  node(s).set_hold_node(hold);
  node(s).add_depend_node(p1, std::nullopt);
  node(s).add_depend_node(p2, c);
  TriggerSig sig = node(s).to_trigger_sig(a.arena);
  EXPECT_EQ(sig.clk_sig_i(), clk_w);
  EXPECT_EQ(sig.hold(), hold_w);
  EXPECT_FALSE(sig.int_reset().has_value());
  EXPECT_FALSE(sig.mrst().has_value());
  ASSERT_EQ(sig.depends.size(), 2u);
  EXPECT_EQ(sig.depends[0].trigger, exit(p1));
  EXPECT_FALSE(sig.depends[0].qualifier.has_value());
  EXPECT_EQ(sig.depends[1].trigger, exit(p2));
  EXPECT_EQ(sig.depends[1].qualifier, c);
}

TEST_F(NodeFixture, AssignWithoutFlagsLeavesTheNodeAsItWas) {
  NcpIdent s = a.arena.make_state_node(false, "s");
  // Count of the module's expressions before the call; an unchanged count afterwards shows that
  // neither step ran.
  const std::size_t exprs = a.internal(HwComponentType::Expression).size();
  // With both flags false neither step runs. The node still goes back into its slot and its exit
  // stays unset.
  a.arena.assign_ncp_node(s, false, false);
  EXPECT_FALSE(a.arena.nodes().is_taken(s));
  EXPECT_EQ(fatal_message([&] { exit(s); }), "exit opr is not set yet");
  EXPECT_EQ(a.internal(HwComponentType::Expression).size(), exprs);
}

TEST_F(NodeFixture, DiagnosticLabelNamesTheKind) {
  NcpIdent s = a.arena.make_state_node(false, "s");
  // The label starts with the kind name followed by " @ "; the rest is not checked.
  EXPECT_TRUE(starts_with(node(s).get_md_ident_val(), "STATE_NODE @ ")) << node(s).get_md_ident_val();
}

// ---------------------------------------------------------------- cycles

struct CycleCase {
  // Suite name used by the instantiation's name generator.
  const char* label;
  // Builds the node under test in the fixture's arena, so the fixture's trigger nodes can be
  // attached to it.
  std::function<NcpIdent(ModelArena&)> make;
  // Slot that is filled to make the cycle count inconsistent. The hold node fills it whatever the
  // slot, since only the slot's presence matters here.
  TriggerSlot trigger;
  // get_cycle_used expected while only the clock and master reset are set.
  std::int32_t plain;
};

class NodeCycles : public NodeFixture, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(NodeCycles, FixedUntilHoldResetOrStartAppear) {
  const CycleCase& c = GetParam();
  NcpIdent n = c.make(a.arena);
  node(n).set_clk_node(clk);
  node(n).set_mrst_node(mrst);  // clock and master reset do not count
  EXPECT_EQ(node(n).get_cycle_used(), c.plain);
  // Setting any of hold, internal reset or internal start makes the count IN_CONSIST_CYCLE_USED,
  // whatever the plain count was.
  node(n).get_node_triggers_mut().set(c.trigger, hold);
  EXPECT_EQ(node(n).get_cycle_used(), IN_CONSIST_CYCLE_USED);
}

// Plain counts per row: every state node reports 1, a five-cycle wait reports 5, and a counter of
// 3 reports 4, one more than its count.
INSTANTIATE_TEST_SUITE_P(
    Table, NodeCycles,
    ::testing::Values(
        CycleCase{"StateHold", [](ModelArena& m) { return m.make_state_node(false, "s"); }, TriggerSlot::Hold, 1},
        CycleCase{"StateReset", [](ModelArena& m) { return m.make_state_node(false, "s"); }, TriggerSlot::IntReset,
                  1},
        CycleCase{"StateStart", [](ModelArena& m) { return m.make_state_node(false, "s"); }, TriggerSlot::IntStart,
                  1},
        CycleCase{"WaitCycle5", [](ModelArena& m) { return m.make_wait_cycle_node(false, "w", 5); },
                  TriggerSlot::Hold, 5},
        CycleCase{"Counter3", [](ModelArena& m) { return m.make_counter_node(false, "c", 3); },
                  TriggerSlot::IntReset, 4}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(NodeFixture, KindsReportTheirModes) {
  struct Row {
    // Node built in place by the factory call in the row, so each row also checks that node's own
    // kind.
    NcpIdent id;
    // Clock mode the kind reports; OprNodes and pseudo nodes are ClkFree.
    ClockMode mode;
    // Cycles reported with no triggers set; a condition wait is already IN_CONSIST_CYCLE_USED.
    std::int32_t cycles;
    // Whether the node is state full; syn, pseudo and OprNode rows expect false.
    bool state_full;
  };
  HcpIdent c = a.wire("c");
  // Assignment nodes differ only by destination: a register gives PosEdge and a wire ClkFree. Both
  // report 1 cycle and count as state full.
  const std::vector<Row> rows = {
      {a.arena.make_start_node("start", mrst_w), ClockMode::PosEdge, 1, true},
      {a.arena.make_syn_node(false, "y", 2), ClockMode::PosEdge, 0, false},
      {a.arena.make_wait_cond_node(false, "w", c, -1, -1), ClockMode::PosEdge, IN_CONSIST_CYCLE_USED, true},
      {a.arena.make_pseudo_node("p", 1, LogicOp::BitwiseOr), ClockMode::ClkFree, 0, false},
      {clk, ClockMode::ClkFree, 0, false},
      {asm_node(a.arena.make_reg(true, "r", 1), c), ClockMode::PosEdge, 1, true},
      {asm_node(a.wire("w2"), c), ClockMode::ClkFree, 1, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id.ident_base.abs_name());
    EXPECT_EQ(node(r.id).get_clock_mode(), r.mode);
    EXPECT_EQ(node(r.id).get_cycle_used(), r.cycles);
    EXPECT_EQ(node(r.id).is_state_full_node(), r.state_full);
    // The node object's type must agree with the type carried in its identifier.
    EXPECT_EQ(node(r.id).get_node_type(), r.id.node_type);
  }
  // A default-built AsmNode has no metas and reports ClkUnused instead of a clocked or clock-free
  // mode.
  EXPECT_EQ(AsmNode().get_clock_mode(), ClockMode::ClkUnused);
}

// ---------------------------------------------------------------- default refusals

TEST_F(NodeFixture, DefaultOperationsRefuse) {
  // Each kind that does not provide an operation fails with the default's "not implemented"
  // message, which names the operation.
  HcpIdent c = a.wire("c");
  NcpIdent n_asm = asm_node(a.wire("d"), c);
  NcpIdent n_state = a.arena.make_state_node(false, "s");
  NcpIdent n_start = a.arena.make_start_node("start", mrst_w);
  NcpIdent n_syn = a.arena.make_syn_node(false, "y", 1);
  NcpIdent n_cycle = a.arena.make_wait_cycle_node(false, "w", 2);
  NcpIdent n_cnt = a.arena.make_counter_node(false, "k", 2);
  NcpIdent n_pseudo = a.arena.make_pseudo_node("p", 1, LogicOp::BitwiseOr);
  // An assignment node has no exit of its own, so even reading it is refused.
  EXPECT_EQ(fatal_message([&] { exit(n_asm); }), "get_exit_opr: not implemented");
  // StateNode is left out of this loop, and AsmNode out of the next, because each provides the
  // operation the other refuses.
  for (const NcpIdent& id : {n_asm, n_start, n_syn, n_cycle, n_cnt, n_pseudo, clk})
    EXPECT_EQ(fatal_message([&] { a.arena.get_ncp_node(id).get_state_operating(); }),
              "get_state_operating: not implemented")
        << id.ident_base.abs_name();
  for (const NcpIdent& id : {n_state, n_start, n_syn, n_cycle, n_cnt, n_pseudo, clk})
    EXPECT_EQ(fatal_message([&] { node(id).dry_assign(a.arena); }), "dry_assign: not implemented");
  // Neither step of assign_ncp_node applies to an assignment node. The messages point to
  // assign_from_state_node and dry_assign as the way in.
  EXPECT_EQ(fatal_message([&] { a.arena.assign_ncp_node(n_asm, true, false); }),
            "AsmNode::assign_prelim(): is not support in AsmNode");
  EXPECT_EQ(fatal_message([&] { a.arena.assign_ncp_node(n_asm, false, true); }),
            "AsmNode::assign_final(): use assign_from_state_node or dry_assign");
  // The node went back into its slot although the assignment failed.
  EXPECT_FALSE(a.arena.nodes().is_taken(n_asm));
}

// Reading an exit before the preliminary step fails with a message per kind, naming the field
// still unbound.
TEST_F(NodeFixture, ExitBeforePrelimNamesTheKind) {
  HcpIdent c = a.wire("c");
  const std::vector<std::pair<NcpIdent, std::string>> cases = {
      {a.arena.make_state_node(false, "s"), "exit opr is not set yet"},
      {a.arena.make_syn_node(false, "y", 2),
       "SynNode::get_exit_opr: bound_exit_i not set — call assign_prelim before reading exit_opr"},
      {a.arena.make_wait_cond_node(false, "w", c, -1, -1),
       "WaitCondNode::get_exit_opr: bound_exit_i not set — call assign_prelim first"},
      {a.arena.make_wait_cycle_node(false, "y", 3),
       "WaitCycleNode::get_exit_opr: bound_exit_i not set — call assign_prelim first"},
      {a.arena.make_counter_node(false, "k", 3),
       "CounterNode::get_exit_opr: end_expr_i not set — call assign_prelim first"},
  };
  // Only the reading of the exit is inside the callable; building the nodes in the table above
  // must succeed.
  for (const auto& [id, msg] : cases) EXPECT_EQ(fatal_message([&] { exit(id); }), msg);
  // cases[0] is the state node and cases[2] the condition wait, the two kinds here that provide a
  // state operating. Each fails the same way before the preliminary step.
  NcpIdent s = cases[0].first;
  EXPECT_EQ(fatal_message([&] { node(s).get_state_operating(); }), "state operating is not set yet");
  EXPECT_EQ(fatal_message([&] { node(cases[2].first).get_state_operating(); }),
            "WaitCondNode::get_state_operating: raw_state_op_i not set — call assign_prelim first");
}

struct CtorError {
  const char* label;
  // Calls the factory under test; its return value is dropped because only the failure matters.
  std::function<void(ModelArena&)> make;
  // Full text of the assertion raised by the factory, compared exactly.
  const char* message;
};

// No fixture is used, since each row needs only an arena with a module and no trigger nodes.
class NodeCtorErrors : public ::testing::TestWithParam<CtorError> {};

TEST_P(NodeCtorErrors, Refuse) {
  ArenaWithModule a;
  EXPECT_EQ(fatal_message([&] { GetParam().make(a.arena); }), GetParam().message);
}

// Zero sizes, cycles and counts are refused, pseudo nodes accept only AND or OR as their join, and
// a many-meta assignment node needs at least one meta.
INSTANTIATE_TEST_SUITE_P(
    Table, NodeCtorErrors,
    ::testing::Values(
        CtorError{"Syn0", [](ModelArena& m) { m.make_syn_node(false, "y", 0); }, "assertion failed: syn_size > 0"},
        CtorError{"Cycle0", [](ModelArena& m) { m.make_wait_cycle_node(false, "w", 0); },
                  "assertion failed: cycle > 0"},
        CtorError{"Counter0", [](ModelArena& m) { m.make_counter_node(false, "c", 0); },
                  "assertion failed: last_loop_cnt > 0"},
        CtorError{"PseudoXor", [](ModelArena& m) { m.make_pseudo_node("p", 1, LogicOp::BitwiseXor); },
                  "assertion failed: op == LogicOp::BitwiseAnd || op == LogicOp::BitwiseOr"},
        CtorError{"NoMetas", [](ModelArena& m) { m.make_asm_node_many("a", {}); },
                  "assertion failed: !metas.is_empty()"}),
    [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------- OprNode

TEST_F(NodeFixture, OprNodeHasNoTriggers) {
  // An OprNode's exit is its wire, and resolve_node_exit_opr returns the exit of the node passed
  // in (clk or mrst), not of the receiver.
  EXPECT_EQ(exit(clk), clk_w);
  EXPECT_EQ(node(clk).resolve_node_exit_opr(a.arena, clk), clk_w);
  EXPECT_EQ(node(clk).resolve_node_exit_opr(a.arena, mrst), mrst_w);
  // Every trigger read, write, conversion and binding on an OprNode fails with the same message,
  // since it carries no NodeTriggers.
  const std::vector<std::function<void()>> ops = {
      [&] { node(clk).get_node_triggers(); },
      [&] { node(clk).get_hold_node(); },
      [&] { node(clk).set_clk_node(mrst); },
      [&] { node(clk).add_depend_node(mrst, std::nullopt); },
      [&] { node(clk).fill_ext_node(NodeTriggers{}, false); },
      [&] { node(clk).to_trigger_sig(a.arena); },
      [&] {
        TriggerSig sig;
        node(clk).init_int_start_sig(sig, a.arena);
      },
      [&] { node(clk).bind_with_rst_output_if_reset(a.arena, clk_w); },
      [&] { node(clk).bind_with_hold_if_hold(a.arena, clk_w); },
  };
  for (const auto& op : ops) EXPECT_EQ(fatal_message(op), "OprNode has no triggers");
  a.arena.assign_ncp_node(clk, true, false);  // prelim does nothing
  // The final step, unlike the preliminary one, is refused.
  EXPECT_EQ(fatal_message([&] { a.arena.assign_ncp_node(clk, false, true); }), "OprNode: assign() is not implemented");
}

// ---------------------------------------------------------------- StateNode

TEST_F(NodeFixture, StateExitIsBoundWithResetThenHold) {
  NcpIdent s = a.arena.make_state_node(false, "seq_state_1");
  const HcpIdent reg = a.arena.nodes().get_as<StateNode>(s, "test").state_reg;
  // The state register is named after the node with the suffix _ST.
  EXPECT_EQ(reg.ident_base.rel_name(), "seq_state_1_ST");
  node(s).set_int_reset_node(rst);
  node(s).set_hold_node(hold);
  // Preliminary step only. The state operating becomes the register, and the exit is wrapped first
  // with the reset and then with the hold.
  a.arena.assign_ncp_node(s, true, false);
  EXPECT_EQ(node(s).get_state_operating(), reg);
  const HcpIdent e = exit(s);
  EXPECT_EQ(e.ident_base.rel_name(), "node_bind_hold");
  // Expected tree: node_bind_hold = node_bind_rst AND node_hold_inv, where node_bind_rst = reg AND
  // node_int_inv, node_int_inv inverts rst_w and node_hold_inv inverts hold_w.
  const Expression& bind_hold = expr(e);
  EXPECT_EQ(bind_hold.op, LogicOp::BitwiseAnd);
  const Expression& hold_inv = expr(bind_hold.b->ident);
  EXPECT_EQ(bind_hold.b->ident.ident_base.rel_name(), "node_hold_inv");
  EXPECT_EQ(hold_inv.op, LogicOp::BitwiseInvr);
  EXPECT_EQ(hold_inv.a->ident, hold_w);
  EXPECT_EQ(bind_hold.a->ident.ident_base.rel_name(), "node_bind_rst");
  const Expression& bind_rst = expr(bind_hold.a->ident);
  EXPECT_EQ(bind_rst.a->ident, reg);
  EXPECT_EQ(bind_rst.b->ident.ident_base.rel_name(), "node_int_inv");
  EXPECT_EQ(expr(bind_rst.b->ident).a->ident, rst_w);
  // Every generated term is 1 bit wide and not marked as a user component.
  for (const HcpIdent& x : {e, bind_hold.a->ident, bind_hold.b->ident, bind_rst.b->ident}) {
    EXPECT_EQ(expr(x).width, 1);
    EXPECT_FALSE(x.ident_base.is_user_com());
  }
}

TEST_F(NodeFixture, StateWithoutResetOrHoldExitsWithItsRegister) {
  NcpIdent s = a.arena.make_state_node(false, "s");
  a.arena.assign_ncp_node(s, true, false);
  // With neither reset nor hold set no binding term is generated, and the exit is the state
  // register itself.
  EXPECT_EQ(exit(s), a.arena.nodes().get_as<StateNode>(s, "test").state_reg);
}

TEST_F(NodeFixture, StateFinalReplacesTheRegisterTriggers) {
  NcpIdent s = a.arena.make_state_node(false, "s");
  NcpIdent p = pred("p");
  node(s).set_clk_node(clk);
  node(s).set_mrst_node(mrst);
  node(s).add_depend_node(p, std::nullopt);
  // Both steps in one call. The register's trigger signal is rebuilt from the node's triggers, so
  // its single depend is the exit of p.
  a.arena.assign_ncp_node(s, true, true);
  const StateNode& sn = a.arena.nodes().get_as<StateNode>(s, "test");
  const StateReg& reg = a.arena.hcps().get_as<StateReg>(sn.state_reg, "test");
  ASSERT_EQ(reg.trigger_sig.depends.size(), 1u);
  EXPECT_EQ(reg.trigger_sig.depends[0].trigger, exit(p));
  auto events = flat_pool(a, sn.state_reg);
  // Three events in this priority order, the reset clear last, with the clock wire as the first
  // event's clock source.
  EXPECT_EQ(priorities(events), (std::vector<std::int32_t>{50, 53, kRst}));
  EXPECT_EQ(events[0].clk_src, clk_w);
}

// ---------------------------------------------------------------- StartNode

TEST_F(NodeFixture, StartNodePulsesAfterTheMasterReset) {
  // make_start_node takes the master reset wire, which becomes the only condition of the second
  // event.
  NcpIdent st = a.arena.make_start_node("start", mrst_w);
  // A separate OprNode over the same clock wire; the events get its exit, clk_w, as their clock
  // source.
  NcpIdent start_clk = a.arena.make_opr_node("start_clk", clk_w);
  node(st).set_clk_node(start_clk);
  a.arena.assign_ncp_node(st, true, true);
  const StartNode& sn = a.arena.nodes().get_as<StartNode>(st, "test");
  EXPECT_EQ(sn.state_reg.ident_base.rel_name(), "start_ST");
  const HcpIdent e = exit(st);
  // The exit compares the start register with the upState term for equality.
  EXPECT_EQ(e.ident_base.rel_name(), "startExpr");
  EXPECT_EQ(expr(e).op, LogicOp::RelationEq);
  EXPECT_EQ(expr(e).a->ident, sn.state_reg);
  EXPECT_EQ(expr(e).b->ident.ident_base.rel_name(), "upState");
  auto events = flat_pool(a, sn.state_reg);
  // Two events only; the priority list ends without the reset clear that a state node gets.
  EXPECT_EQ(priorities(events), (std::vector<std::int32_t>{50, 53}));
  EXPECT_EQ(events[1].conds, std::vector<HcpIdent>{mrst_w});
  EXPECT_EQ(events[1].clk_src, clk_w);
}

// ---------------------------------------------------------------- SynNode

TEST_F(NodeFixture, SyncNodeExitsWithTheRegisterEnd) {
  // Sync of size 2 over two predecessors, with only a clock trigger.
  NcpIdent y = a.arena.make_syn_node(false, "par_syn_9", 2);
  node(y).set_clk_node(clk);
  node(y).add_depend_node(pred("b0"), std::nullopt);
  node(y).add_depend_node(pred("b1"), std::nullopt);
  a.arena.assign_ncp_node(y, true, false);
  const SynNode& sn = a.arena.nodes().get_as<SynNode>(y, "test");
  // The sync register takes the suffix _SY, and the exit is named from the register's absolute
  // name plus _END_EXPR.
  EXPECT_EQ(sn.sync_reg.ident_base.rel_name(), "par_syn_9_SY");
  EXPECT_EQ(exit(y).ident_base.rel_name(), sn.sync_reg.ident_base.abs_name() + "_END_EXPR");
  a.arena.assign_ncp_node(y, false, true);
  // The final step adds three events to the sync register's pool.
  EXPECT_EQ(flat_pool(a, sn.sync_reg).size(), 3u);
}

// In a reset cycle the ends recorded for the run the reset ends do not count:
// the end is "{N}_RUN_END" = (END_EXPR AND NOT reset) OR (TEST_END AND reset),
// and the exit is bound with the hold only (the end already knows the reset).
TEST_F(NodeFixture, SyncNodeWithAResetForgetsTheEndedRunsEnds) {
  NcpIdent y = a.arena.make_syn_node(false, "par_syn_9", 2);
  node(y).set_clk_node(clk);
  node(y).set_int_reset_node(rst);
  node(y).set_hold_node(hold);
  node(y).add_depend_node(pred("b0"), std::nullopt);
  node(y).add_depend_node(pred("b1"), std::nullopt);
  a.arena.assign_ncp_node(y, true, false);
  const SynNode& sn = a.arena.nodes().get_as<SynNode>(y, "test");
  const std::string n = sn.sync_reg.ident_base.abs_name();
  // Support holds the terms generated in the preliminary step; with a reset its end_expr is the
  // _RUN_END term and not _END_EXPR.
  const SyncReg::Support s = *a.arena.hcps().get_as<SyncReg>(sn.sync_reg, "test").support;
  EXPECT_EQ(a.rel(s.end_expr), n + "_RUN_END");
  const Expression& run_end = expr(s.end_expr);
  const Expression& kept = expr(run_end.a->ident);
  const Expression& fresh = expr(run_end.b->ident);
  EXPECT_EQ(a.rel(kept.a->ident), n + "_END_EXPR");
  // The kept branch inverts the reset's exit, while the fresh branch below takes the reset's exit
  // directly.
  EXPECT_EQ(expr(kept.b->ident).a->ident, exit(rst));
  EXPECT_EQ(a.rel(fresh.a->ident), n + "_TEST_END");
  EXPECT_EQ(fresh.b->ident, exit(rst));
  EXPECT_EQ(a.rel(exit(y)), "node_bind_hold");
  // The hold binding wraps the run end, so the exit reaches _END_EXPR only through it.
  EXPECT_EQ(expr(exit(y)).a->ident, s.end_expr);
}

// ---------------------------------------------------------------- waits

TEST_F(NodeFixture, ConditionWaitNeedsAPredecessor) {
  HcpIdent c = a.wire("c");
  NcpIdent w = a.arena.make_wait_cond_node(false, "scwait_4", c, -1, -1);
  node(w).set_clk_node(clk);
  node(w).set_int_reset_node(rst);
  // Preliminary step: the _CW register is made, the state operating is its _END_EXPR term, and the
  // exit is bound with the reset only because no hold is set.
  a.arena.assign_ncp_node(w, true, false);
  const WaitCondNode& wn = a.arena.nodes().get_as<WaitCondNode>(w, "test");
  EXPECT_EQ(wn.wait_reg.ident_base.rel_name(), "scwait_4_CW");
  EXPECT_EQ(node(w).get_state_operating().ident_base.rel_name(), wn.wait_reg.ident_base.abs_name() + "_END_EXPR");
  EXPECT_EQ(exit(w).ident_base.rel_name(), "node_bind_rst");
  // The final step checks the depends and fails with none; once a predecessor is added it succeeds
  // on the preliminary results, which are not rebuilt.
  EXPECT_EQ(fatal_message([&] { a.arena.assign_ncp_node(w, false, true); }),
            "WaitCondNode requires at least one depend node");
  node(w).add_depend_node(pred("p"), std::nullopt);
  a.arena.assign_ncp_node(w, false, true);
  EXPECT_EQ(priorities(flat_pool(a, wn.wait_reg)), (std::vector<std::int32_t>{50, 53, 52}));
}

TEST_F(NodeFixture, CycleWaitExitsAtTheEndOfItsCount) {
  // The wait keeps its count, the register takes the suffix _CY, and the exit is the _IS_END term.
  // No reset or hold is set, so no binding wraps it.
  NcpIdent w = a.arena.make_wait_cycle_node(false, "sywait_2", 3);
  node(w).set_clk_node(clk);
  a.arena.assign_ncp_node(w, true, false);
  const WaitCycleNode& wn = a.arena.nodes().get_as<WaitCycleNode>(w, "test");
  EXPECT_EQ(wn.wait_reg.ident_base.rel_name(), "sywait_2_CY");
  EXPECT_EQ(wn.wait_cycle, 3);
  EXPECT_EQ(exit(w).ident_base.rel_name(), wn.wait_reg.ident_base.abs_name() + "_IS_END");
  node(w).add_depend_node(pred("p"), std::nullopt);
  a.arena.assign_ncp_node(w, false, true);
  // Three events in this priority order, without a reset clear.
  EXPECT_EQ(priorities(flat_pool(a, wn.wait_reg)), (std::vector<std::int32_t>{50, 51, 54}));
}

// ---------------------------------------------------------------- CounterNode

TEST_F(NodeFixture, CounterSupportAndEvents) {
  NcpIdent k = a.arena.make_counter_node(false, "cloop_cnt_5", 3);
  node(k).set_clk_node(clk);
  node(k).set_hold_node(hold);
  node(k).set_int_reset_node(rst);
  node(k).set_int_start_node(start);
  node(k).set_mrst_node(mrst);
  NcpIdent body = pred("body");
  HcpIdent q = a.wire("q");
  node(k).add_depend_node(body, std::nullopt);
  node(k).add_depend_node(pred("other"), q);
  // Preliminary step with every trigger set and two depends, one of them qualified by q.
  a.arena.assign_ncp_node(k, true, false);
  const CounterNode& kn = a.arena.nodes().get_as<CounterNode>(k, "test");
  const CntReg& reg = a.arena.hcps().get_as<CntReg>(kn.cnt_reg, "test");
  const std::string n = kn.cnt_reg.ident_base.abs_name();
  EXPECT_EQ(kn.cnt_reg.ident_base.rel_name(), "cloop_cnt_5_CNT");
  // A count of 3 gives a 2-bit register, a _LAST_CYCLE constant of 2 and an _INC_VAL constant of
  // 1.
  EXPECT_EQ(reg.width, 2);
  ASSERT_TRUE(reg.support.has_value());
  const CntReg::Support s = *reg.support;
  // The exit is "{N}_AT_LAST" bound with the reset (a reset cycle starts a
  // run at count 0), not with the hold.
  EXPECT_EQ(a.rel(exit(k)), "node_bind_rst");
  EXPECT_EQ(expr(exit(k)).a->ident, s.at_last);
  EXPECT_EQ(a.rel(s.at_last), n + "_AT_LAST");
  EXPECT_EQ(a.rel(s.last_cycle), n + "_LAST_CYCLE");
  EXPECT_EQ(a.val(s.last_cycle).value.limbs(), std::vector<std::uint64_t>{2});
  EXPECT_EQ(a.rel(s.zero), n + "_ZERO");
  EXPECT_EQ(a.rel(s.inc), n + "_INC");
  EXPECT_EQ(a.rel(expr(s.inc).b->ident), n + "_INC_VAL");
  EXPECT_EQ(a.val(expr(s.inc).b->ident).value.limbs(), std::vector<std::uint64_t>{1});

  a.arena.assign_ncp_node(k, false, true);
  // Nine events: four at 51 (two increments and two wraps to zero), three at 53 (a zero and two
  // loads of _INC_VAL), one increment at 54, and the reset clear.
  auto events = flat_pool(a, kn.cnt_reg);
  // No hold event: a step that ends in a held cycle belongs to a run
  // entered in it and counts.
  ASSERT_EQ(priorities(events), (std::vector<std::int32_t>{51, 51, 51, 51, 53, 53, 53, 54, kRst}));
  // The unqualified depend conditions its increment on the body's exit alone, while the depend
  // qualified by q gives two conditions.
  EXPECT_EQ(events[0].conds, std::vector<HcpIdent>{exit(body)});
  EXPECT_EQ(events[0].src, s.inc);
  EXPECT_EQ(events[1].conds.size(), 2u);  // condition AND predecessor exit
  // The count's last increment returns the counter to 0, ranked above the
  // increments and below hold.
  EXPECT_EQ(events[2].sub_priority, 1);
  EXPECT_EQ(events[2].conds, (std::vector<HcpIdent>{s.at_last, exit(body)}));
  EXPECT_EQ(events[2].src, s.zero);
  EXPECT_EQ(events[3].sub_priority, 1);
  // The wrap for the qualified depend uses a generated _WRAP_COND_1 term in place of the raw
  // predecessor exit.
  EXPECT_EQ(a.rel(events[3].conds[1]), n + "_WRAP_COND_1");
  EXPECT_EQ(events[4].src, s.zero);
  // A step that ends in the reset cycle is the first of the run the reset
  // starts: the counter takes 1, ranked above the reset's clear.
  for (std::size_t i : {5u, 6u}) {
    EXPECT_EQ(events[i].sub_priority, 1);
    EXPECT_EQ(events[i].src, s.inc_val);
    EXPECT_EQ(events[i].conds.at(0), exit(rst));
  }
  EXPECT_EQ(events[5].conds.at(1), exit(body));
  EXPECT_EQ(a.rel(events[6].conds.at(1)), n + "_WRAP_COND_1");
  EXPECT_EQ(events[7].src, s.inc);
  EXPECT_EQ(events[8].src, s.zero);
  // Every event writes the full 2-bit slice of the counter and uses the clock wire.
  for (const auto& e : events) {
    EXPECT_EQ(e.des_slice, (Slice{0, 2}));
    EXPECT_EQ(e.clk_src, clk_w);
  }
}

// Without a reset, or with a count of 1 (whose only count is the first),
// the exit is "{N}_AT_LAST" itself and no step counts from the reset.
TEST_F(NodeFixture, CounterWithoutResetOrCountingOnceKeepsItsPlainExit) {
  // Count 3 without a reset, then count 1 with one. In both the exit is _AT_LAST unwrapped, and no
  // event loads _INC_VAL.
  for (const bool with_reset : {false, true}) {
    const std::int32_t count = with_reset ? 1 : 3;
    NcpIdent k = a.arena.make_counter_node(false, "k", count);
    node(k).set_clk_node(clk);
    if (with_reset) node(k).set_int_reset_node(rst);
    node(k).add_depend_node(pred("body"), std::nullopt);
    a.arena.assign_ncp_node(k, true, true);
    const CounterNode& kn = a.arena.nodes().get_as<CounterNode>(k, "test");
    const CntReg::Support s = *a.arena.hcps().get_as<CntReg>(kn.cnt_reg, "test").support;
    EXPECT_EQ(exit(k), s.at_last) << count;
    for (const auto& e : flat_pool(a, kn.cnt_reg)) EXPECT_NE(e.src, s.inc_val) << count;
  }
}

TEST_F(NodeFixture, CounterFinalNeedsPrelim) {
  NcpIdent k = a.arena.make_counter_node(false, "k", 2);
  node(k).set_clk_node(clk);
  // The final step alone fails because the support terms it uses come from the preliminary step.
  EXPECT_EQ(fatal_message([&] { a.arena.assign_ncp_node(k, false, true); }),
            "build_support_signal must be called first");
}

// ---------------------------------------------------------------- PseudoNode

TEST_F(NodeFixture, PseudoJoinsPredecessorsUnderTheirConditions) {
  NcpIdent p = a.arena.make_pseudo_node("pip_entrance_3", 1, LogicOp::BitwiseOr);
  const HcpIdent join = exit(p);  // exists before the node is final
  // Before the final step the exit is an operand-less placeholder named pseudo_init_expr.
  EXPECT_EQ(join.ident_base.rel_name(), "pseudo_init_expr");
  EXPECT_FALSE(expr(join).has_operands);
  // The final step with no depends is refused.
  EXPECT_EQ(fatal_message([&] { a.arena.assign_ncp_node(p, false, true); }),
            "PseudoNode requires at least one depend node");
  NcpIdent p1 = pred("p1"), p2 = pred("p2");
  HcpIdent c = a.wire("c");
  node(p).add_depend_node(p1, std::nullopt);
  node(p).add_depend_node(p2, c);
  // The placeholder is filled in place with an Assign of the joined term, so the identifier read
  // before stays the exit.
  a.arena.assign_ncp_node(p, true, true);
  // pred1 OR (pred2 AND cond)
  const Expression& j = expr(join);
  EXPECT_TRUE(j.has_operands);
  EXPECT_EQ(j.op, LogicOp::Assign);
  const Expression& ored = expr(j.a->ident);
  EXPECT_EQ(j.a->ident.ident_base.rel_name(), "node_logic_expr");
  EXPECT_EQ(ored.op, LogicOp::BitwiseOr);
  EXPECT_EQ(ored.a->ident, exit(p1));
  const Expression& anded = expr(ored.b->ident);
  EXPECT_EQ(anded.op, LogicOp::BitwiseAnd);
  EXPECT_EQ(anded.a->ident, exit(p2));
  EXPECT_EQ(anded.b->ident, c);
  EXPECT_EQ(exit(p), join);
  // A second final step would assign the placeholder again and is refused.
  EXPECT_EQ(fatal_message([&] { a.arena.assign_ncp_node(p, false, true); }), "multiple expression assign detected");
}

TEST_F(NodeFixture, PseudoSelfReferenceReadsItsOwnExpression) {
  // The node depends on itself; with only the final step, the AND's second operand is the pseudo's
  // own exit.
  NcpIdent p = a.arena.make_pseudo_node("loop", 1, LogicOp::BitwiseAnd);
  NcpIdent p1 = pred("p1");
  node(p).add_depend_node(p1, std::nullopt);
  node(p).add_depend_node(p, std::nullopt);
  a.arena.assign_ncp_node(p, false, true);
  const Expression& anded = expr(expr(exit(p)).a->ident);
  EXPECT_EQ(anded.op, LogicOp::BitwiseAnd);
  EXPECT_EQ(anded.b->ident, exit(p));
}

TEST_F(NodeFixture, PseudoOfTheWrongWidthIsRefused) {
  // A 2-bit pseudo whose join is built from a 1-bit predecessor exit fails the check that the
  // wrapper covers the whole expression.
  NcpIdent p = a.arena.make_pseudo_node("p", 2, LogicOp::BitwiseOr);
  node(p).add_depend_node(pred("p1"), std::nullopt);
  std::string msg = fatal_message([&] { a.arena.assign_ncp_node(p, false, true); });
  EXPECT_TRUE(ctrl_test::contains(msg, "src expression assign wrapper doesn't cover entire expression")) << msg;
}

// ---------------------------------------------------------------- AsmNode

TEST_F(NodeFixture, BasicAssignmentNodeIsNamedAfterItsDestination) {
  HcpIdent r = a.arena.make_reg(true, "r", 1);
  HcpIdent x = a.wire("x");
  NcpIdent n = asm_node(r, x);
  // rel name is the destination's absolute name plus _asm; the absolute name adds an ASM_NODE_
  // prefix and the global id, as in ASM_NODE_<dest>_asm_<id>.
  EXPECT_EQ(n.ident_base.rel_name(), r.ident_base.abs_name() + "_asm");
  EXPECT_EQ(n.ident_base.abs_name(),
            "ASM_NODE_" + r.ident_base.abs_name() + "_asm_" + std::to_string(n.ident_base.global_id));
  EXPECT_FALSE(n.ident_base.is_user_com());
  const AsmNode& an = a.arena.nodes().get_as<AsmNode>(n, "test");
  ASSERT_EQ(an.asm_metas.size(), 1u);
  EXPECT_EQ(an.asm_metas[0].des, r);
  EXPECT_EQ(an.asm_metas[0].clk_mode, ClockMode::PosEdge);
  // With a single meta the update event equals the first one.
  EXPECT_EQ(an.asm_metas[0].ue, an.asm_metas[0].first_ue);
}

TEST_F(NodeFixture, ManyWithOneMetaIsTheSingleFactoryNotByTheUser) {
  HcpIdent r = a.arena.make_reg(true, "r", 1);
  // The meta is generated once and shared, so both factories below start from the same update
  // event.
  AssignMeta meta = a.arena.take_hcp(r, [&](auto& hcp) { return hcp.gen_asm_meta(clk_w, std::nullopt, 0, 1, a.arena); });
  NcpIdent one = a.arena.make_asm_node(false, "n", meta);
  NcpIdent many = a.arena.make_asm_node_many("n", {meta});
  const AsmNode& x = a.arena.nodes().get_as<AsmNode>(one, "test");
  const AsmNode& y = a.arena.nodes().get_as<AsmNode>(many, "test");
  // make_asm_node with the user flag false and make_asm_node_many with one meta give nodes alike
  // in user mark, name, metas and clock mode.
  EXPECT_EQ(one.ident_base.is_user_com(), many.ident_base.is_user_com());
  EXPECT_EQ(one.ident_base.rel_name(), many.ident_base.rel_name());
  EXPECT_EQ(x.asm_metas.size(), y.asm_metas.size());
  EXPECT_EQ(x.asm_metas[0].ue, y.asm_metas[0].ue);
  EXPECT_EQ(x.get_clock_mode(), y.get_clock_mode());
}

TEST_F(NodeFixture, DryAssignAddsTheEventsAsTheyAre) {
  HcpIdent w = a.wire("w");
  HcpIdent r = a.arena.make_reg(true, "r", 1);
  NcpIdent nw = asm_node(w, clk_w);
  NcpIdent nr = asm_node(r, clk_w);
  const UpdateEventIdent ue = a.arena.nodes().get_as<AsmNode>(nw, "test").asm_metas[0].ue;
  // The wire's update event is placed in its pool unchanged, by identifier, so the pool holds
  // exactly ue.
  a.arena.dry_assign_asm_node(nw);
  ASSERT_EQ(a.arena.get_hcp_assign(w).update_pool.size(), 1u);
  EXPECT_EQ(a.arena.get_hcp_assign(w).update_pool[0], ue);
  // Module-level assignments get the clock directly.
  a.arena.set_asm_node_clk_src_direct(nr, clk_w);
  // The pending pre-condition is applied before the dry assignment, which then adds the register's
  // event.
  a.arena.apply_asm_node_pending_pre_cond(nr);
  a.arena.dry_assign_asm_node(nr);
  auto events = flat_pool(a, r);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].clk_src, clk_w);
}

TEST_F(NodeFixture, DryAssignRefusesADependEntry) {
  NcpIdent n = asm_node(a.wire("w"), clk_w);
  node(n).add_depend_node(clk, std::nullopt);
  // A dry assignment must have no depends; the refusal still returns the node to its slot.
  std::string msg = fatal_message([&] { a.arena.dry_assign_asm_node(n); });
  EXPECT_TRUE(starts_with(msg, "left and right values differ: dry assign must have no depend nodes")) << msg;
  EXPECT_FALSE(a.arena.nodes().is_taken(n));
}

TEST_F(NodeFixture, AsmOperationsRefuseOtherKinds) {
  NcpIdent s = a.arena.make_state_node(false, "s");
  const std::vector<std::pair<std::string, std::function<void()>>> ops = {
      {"dry_assign_asm_node", [&] { a.arena.dry_assign_asm_node(s); }},
      {"init_asm_node_clk_src", [&] { a.arena.init_asm_node_clk_src(s); }},
      {"assign_asm_from_state_node", [&] { a.arena.assign_asm_from_state_node(s); }},
      {"set_asm_node_clk_src_direct", [&] { a.arena.set_asm_node_clk_src_direct(s, clk_w); }},
      {"apply_asm_node_pending_pre_cond", [&] { a.arena.apply_asm_node_pending_pre_cond(s); }},
  };
  for (const auto& [name, op] : ops) {
    // Each assignment-node operation checks the node type first; the message shows the actual type
    // on the left and the required Asm on the right.
    EXPECT_EQ(fatal_message(op),
              "left and right values differ: " + name + ": node type must be Asm\n  left: State\n right: Asm");
  }
}

TEST_F(NodeFixture, ClockTriggerReachesEdgeClockedEventsOnly) {
  HcpIdent r = a.arena.make_reg(true, "r", 1);
  HcpIdent w = a.wire("w");
  // Both metas are generated with hold_w as the clock argument, so any clock source seen later
  // comes from init_asm_node_clk_src.
  AssignMeta mr = a.arena.take_hcp(r, [&](auto& hcp) { return hcp.gen_asm_meta(hold_w, std::nullopt, 0, 1, a.arena); });
  AssignMeta mw = a.arena.take_hcp(w, [&](auto& hcp) { return hcp.gen_asm_meta(hold_w, std::nullopt, 0, 1, a.arena); });
  NcpIdent n = a.arena.make_asm_node_many("n", {mr, mw});
  a.arena.init_asm_node_clk_src(n);  // no clk trigger: nothing happens
  EXPECT_FALSE(a.arena.get_ue_common(mr.ue).clk_src.has_value());
  node(n).set_clk_node(clk);
  // With a clock trigger, only the register's edge-clocked event gets its exit; the wire's event
  // stays without a clock source.
  a.arena.init_asm_node_clk_src(n);
  EXPECT_EQ(a.arena.get_ue_common(mr.ue).clk_src, clk_w);
  EXPECT_FALSE(a.arena.get_ue_common(mw.ue).clk_src.has_value());
}

struct PreCondCase {
  // Name of the instantiated case.
  const char* label;
  // Whether the parent depend carries the qualifier c.
  bool with_cond;
};

class AsmFromState : public NodeFixture, public ::testing::WithParamInterface<PreCondCase> {};

TEST_P(AsmFromState, PreConditionIsCondNotHoldNotResetAndTheParentState) {
  NcpIdent s = a.arena.make_state_node(false, "s");
  a.arena.assign_ncp_node(s, true, false);
  const HcpIdent state = node(s).get_state_operating();
  HcpIdent r = a.arena.make_reg(true, "r", 1);
  HcpIdent c = a.wire("c");
  NcpIdent n = asm_node(r, clk_w);
  node(n).set_clk_node(clk);
  node(n).set_hold_node(hold);
  node(n).set_int_reset_node(rst);
  // The single parent depend is the state node, with or without the qualifier c.
  node(n).add_depend_node(s, GetParam().with_cond ? std::optional<HcpIdent>(c) : std::nullopt);
  a.arena.init_asm_node_clk_src(n);
  // The pre-condition is built from the qualifier and the inverted hold, then ANDed with the
  // inverted reset, and finally ANDed with the parent's state operating.
  a.arena.assign_asm_from_state_node(n);

  auto events = flat_pool(a, r);
  ASSERT_EQ(events.size(), 1u);
  const HcpIdent pre = *events[0].cond;
  // (... AND NOT rst) AND state
  const Expression& top = expr(pre);
  EXPECT_EQ(pre.ident_base.rel_name(), "node_logic_expr");
  EXPECT_EQ(top.b->ident, state);
  const Expression& with_rst = expr(top.a->ident);
  EXPECT_EQ(with_rst.b->ident.ident_base.rel_name(), "asm_rst_inv");
  EXPECT_EQ(expr(with_rst.b->ident).a->ident, rst_w);
  const HcpIdent left = with_rst.a->ident;
  if (GetParam().with_cond) {
    // (cond AND NOT hold)
    EXPECT_EQ(left.ident_base.rel_name(), "node_logic_expr");
    EXPECT_EQ(expr(left).a->ident, c);
    EXPECT_EQ(expr(left).b->ident.ident_base.rel_name(), "asm_hold_inv");
  } else {
    EXPECT_EQ(left.ident_base.rel_name(), "asm_hold_inv");
    EXPECT_EQ(expr(left).a->ident, hold_w);
  }
  EXPECT_EQ(events[0].clk_src, clk_w);
  // The one event takes the clock trigger's exit as its source and the user priority.
  EXPECT_EQ(events[0].priority, DEFAULT_UE_PRI_USER);
}

INSTANTIATE_TEST_SUITE_P(Table, AsmFromState,
                         ::testing::Values(PreCondCase{"WithCondition", true}, PreCondCase{"WithoutCondition", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(NodeFixture, AsmFromStateNeedsExactlyOneParent) {
  NcpIdent n = asm_node(a.wire("w"), clk_w);
  std::string msg = fatal_message([&] { a.arena.assign_asm_from_state_node(n); });
  // With no depend the exactly-one check fails. An OprNode parent passes it, and the call then
  // fails in that parent's get_state_operating.
  EXPECT_TRUE(starts_with(msg, "left and right values differ: AsmNode must have exactly one parent depend")) << msg;
  // A parent without a state of its own is refused by the default.
  node(n).add_depend_node(clk, std::nullopt);
  EXPECT_EQ(fatal_message([&] { a.arena.assign_asm_from_state_node(n); }), "get_state_operating: not implemented");
}

}  // namespace
}  // namespace velora
