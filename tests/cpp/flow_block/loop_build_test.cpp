// What the loop and wait compilers build: node kinds and names, depend
// entries, summaries and cycle counts; the state on the back edge of a loop
// whose body can finish in the cycle it starts; cycle counts that overflow.
#include <gtest/gtest.h>

#include <unordered_map>
#include <unordered_set>

#include "flow_test_support.h"

namespace velora::flow_test {
namespace {

class LoopBuild : public FlowTest {
 protected:
  /// Opens a loop or wait made by `make`; the caller fills and closes it.
  FlowBlockIdent cwhile(std::string_view name = "w") {
    return open(make_flow_block_while(arena, name, flag, std::nullopt, false));
  }
  FlowBlockIdent swhile(std::string_view name = "w") {
    return open(make_flow_block_while(arena, name, flag, std::nullopt, true));
  }
  FlowBlockIdent do_while(std::string_view name = "d") {
    return open(make_flow_block_do_while(arena, name, flag, std::nullopt));
  }
  FlowBlockIdent counter_loop(std::int32_t k, std::string_view name = "c") {
    return open(make_flow_block_counter_loop(arena, name, k));
  }
  /// cif flag { seq of 2 }, lazily closed on the stack.
  FlowBlockIdent cif_without_else() {
    const FlowBlockIdent c = open(make_flow_block_cif(arena, "cif", flag, std::nullopt, false));
    seq_of(2, "then");
    close(c);
    return c;
  }
  /// cif flag { seq of 2 } cselse { seq of 1 }.
  FlowBlockIdent cif_with_else() {
    const FlowBlockIdent c = cif_without_else();
    const FlowBlockIdent e = open(make_flow_block_cselse(arena, "else"));
    seq_of(1, "otherwise");
    close(e);
    return c;
  }
  /// pick { pif flag { seq of 1 }; pif flag { seq of 2 }; [pidef { seq of 1 }] }.
  FlowBlockIdent pick_of(bool with_default) {
    const FlowBlockIdent p = open(make_flow_block_pick(arena, "pick"));
    for (int n = 1; n <= 2; ++n) {
      const FlowBlockIdent b = open(make_flow_block_pif(arena, "pif", flag, std::nullopt));
      seq_of(n, "branch");
      close(b);
    }
    if (with_default) {
      const FlowBlockIdent d = open(make_flow_block_pidef(arena, "pidef"));
      seq_of(1, "default");
      close(d);
    }
    close(p);
    return p;
  }
  /// A closed cwhile over a closed sequence of `n` assignments.
  FlowBlockIdent cwhile_of_seq(int n, std::string_view name = "inner") {
    const FlowBlockIdent w = cwhile(name);
    seq_of(n, "inner_body");
    close(w);
    return w;
  }
  void add_source(const FlowBlockIdent& b, ExtSigType kind, const HcpIdent& sig) {
    arena.take_flow_block(b, [&](FlowBlock& blk) { blk.get_base_mut().sources(kind).push_back(sig); });
  }
  std::vector<DependEntry> deps(const NcpIdent& n) const {
    const NodeTriggers::DependList& list = triggers(n).depends();
    return {list.begin(), list.end()};
  }
  /// The first generated node of `b` named `name`.
  NcpIdent generated(const FlowBlockIdent& b, const std::string& name) const {
    for (const NcpIdent& n : base(b).generated_nodes)
      if (rel(n) == name) return n;
    ADD_FAILURE() << "no generated node " << name;
    return {};
  }
  bool has_generated(const FlowBlockIdent& b, const std::string& prefix) const {
    for (const NcpIdent& n : base(b).generated_nodes)
      if (rel(n).rfind(prefix, 0) == 0) return true;
    return false;
  }
  const HcpIdent& cond_of(const DependEntry& d) const {
    EXPECT_TRUE(d.cond.has_value());
    return *d.cond;
  }
  std::optional<NcpIdent> back_state_of(const FlowBlockIdent& b) const {
    switch (b.block_type) {
      case FlowBlockType::WhileLoop: return arena.blocks().get_as<FlowBlockWhile>(b, "test").back_state;
      case FlowBlockType::DoWhile: return arena.blocks().get_as<FlowBlockDoWhile>(b, "test").back_state;
      case FlowBlockType::CounterLoop: return arena.blocks().get_as<FlowBlockCounterLoop>(b, "test").back_state;
      default: ADD_FAILURE() << "not a loop"; return std::nullopt;
    }
  }

  /// Whether the nodes without state (pseudo joins and sync nodes) close a
  /// loop among themselves: a loop of combinational control signals.
  bool combinational_node_loop() const {
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> preds_of;
    const auto add = [&](const NcpNode& n) {
      std::vector<std::uint64_t>& out = preds_of[n.get_ncp_ident().ident_base.global_id];
      for (const DependEntry& d : n.get_node_triggers().depends())
        if (d.pred.node_type == NodeType::Pseudo || d.pred.node_type == NodeType::Syn)
          out.push_back(d.pred.ident_base.global_id);
    };
    for (std::size_t i = 0; i < arena.nodes().count<PseudoNode>(); ++i) add(arena.nodes().at<PseudoNode>(i));
    for (std::size_t i = 0; i < arena.nodes().count<SynNode>(); ++i) add(arena.nodes().at<SynNode>(i));
    // Iterative depth-first search: 1 = on the stack, 2 = done.
    std::unordered_map<std::uint64_t, int> mark;
    for (const auto& [start, unused] : preds_of) {
      if (mark[start] != 0) continue;
      std::vector<std::pair<std::uint64_t, std::size_t>> stack{{start, 0}};
      mark[start] = 1;
      while (!stack.empty()) {
        auto& [node, next] = stack.back();
        const std::vector<std::uint64_t>& ps = preds_of[node];
        if (next == ps.size()) {
          mark[node] = 2;
          stack.pop_back();
          continue;
        }
        const std::uint64_t p = ps[next++];
        if (mark[p] == 1) return true;
        if (mark[p] == 0) {
          mark[p] = 1;
          stack.emplace_back(p, 0);
        }
      }
    }
    return false;
  }
};

// ---------------------------------------------------------------- while

TEST_F(LoopBuild, CwhileAroundASequence) {
  const FlowBlockIdent w = cwhile();
  const FlowBlockIdent body = seq_of(3, "body");
  close(w);
  build_block(w);
  const std::string g = gid(w);
  const NodeWrap bw = summary(body);
  const NodeWrap ww = summary(w);
  EXPECT_EQ(ww.cycle(), IN_CONSIST_CYCLE_USED);
  ASSERT_EQ(ww.entry_nodes().size(), 1u);
  const NcpIdent head = ww.entry_nodes()[0];
  EXPECT_EQ(head.node_type, NodeType::Pseudo);
  EXPECT_EQ(rel(head), "cwhile_cond_" + g);
  // Back edge: straight from the body's exit, since the body ends in a state.
  ASSERT_EQ(deps(head).size(), 1u);
  EXPECT_TRUE(same(deps(head)[0].pred, bw.exit_node()));
  EXPECT_FALSE(deps(head)[0].cond.has_value());
  EXPECT_FALSE(back_state_of(w).has_value());
  // The body is entered from the head under the condition, and finalised.
  const NcpIdent entry = bw.entry_nodes()[0];
  ASSERT_EQ(deps(entry).size(), 1u);
  EXPECT_TRUE(same(deps(entry)[0].pred, head));
  EXPECT_TRUE(cond_of(deps(entry)[0]) == flag);
  EXPECT_GT(state_reg_events(entry), 0u);
  // The exit leaves from the head under NOT cond.
  const NcpIdent exit = ww.exit_node();
  EXPECT_EQ(exit.node_type, NodeType::Pseudo);
  EXPECT_EQ(rel(exit), "cwhile_exit_" + g);
  ASSERT_EQ(deps(exit).size(), 1u);
  EXPECT_TRUE(same(deps(exit)[0].pred, head));
  const HcpIdent not_cond = cond_of(deps(exit)[0]);
  EXPECT_EQ(rel(not_cond), "cwhile_not_cond_" + g);
  EXPECT_EQ(expr(not_cond).op, LogicOp::BitwiseInvr);
  EXPECT_TRUE(expr(not_cond).a->ident == flag);
  // Generated: the head and the exit, with the block's clock.
  ASSERT_EQ(base(w).generated_nodes.size(), 2u);
  EXPECT_TRUE(same(base(w).generated_nodes[0], head));
  EXPECT_TRUE(same(base(w).generated_nodes[1], exit));
  EXPECT_TRUE(triggers(head).clk().has_value());
  EXPECT_TRUE(triggers(exit).mrst().has_value());
}

TEST_F(LoopBuild, SwhileTestsInAStateAndNamesItsInverseLikeACwhile) {
  const FlowBlockIdent w = swhile();
  const FlowBlockIdent body = seq_of(1, "body");
  close(w);
  build_block(w);
  const std::string g = gid(w);
  const NcpIdent head = summary(w).entry_nodes()[0];
  EXPECT_EQ(head.node_type, NodeType::State);
  EXPECT_EQ(rel(head), "swhile_cond_" + g);
  ASSERT_EQ(deps(head).size(), 1u);
  EXPECT_TRUE(same(deps(head)[0].pred, summary(body).exit_node()));
  EXPECT_EQ(rel(cond_of(deps(summary(w).exit_node())[0])), "cwhile_not_cond_" + g);
  EXPECT_EQ(rel(summary(w).exit_node()), "cwhile_exit_" + g);
  // The head waits for the parent's final assignment.
  EXPECT_EQ(state_reg_events(head), 0u);
}

TEST_F(LoopBuild, WhileWithAStartSourceIsEnteredByIt) {
  const FlowBlockIdent w = cwhile();
  seq_of(1, "body");
  close(w);
  add_source(w, ExtSigType::Start, flag);
  build_block(w);
  const NcpIdent head = summary(w).entry_nodes()[0];
  ASSERT_EQ(deps(head).size(), 2u);
  EXPECT_TRUE(same(deps(head)[0].pred, *base(w).ext_nodes.int_start()));
}

// ---------------------------------------------------------------- do-while

TEST_F(LoopBuild, DoWhileExposesTheBodysEntries) {
  const FlowBlockIdent d = do_while();
  const FlowBlockIdent body = seq_of(2, "body");
  close(d);
  add_source(d, ExtSigType::Start, flag);
  build_block(d);
  const std::string g = gid(d);
  const NodeWrap bw = summary(body);
  const NodeWrap dw = summary(d);
  EXPECT_EQ(dw.cycle(), IN_CONSIST_CYCLE_USED);
  ASSERT_EQ(dw.entry_nodes().size(), 1u);
  EXPECT_TRUE(same(dw.entry_nodes()[0], bw.entry_nodes()[0]));
  // Entered by the start, and again from the body's exit under cond.
  const std::vector<DependEntry> e = deps(bw.entry_nodes()[0]);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_TRUE(same(e[0].pred, *base(d).ext_nodes.int_start()));
  EXPECT_TRUE(same(e[1].pred, bw.exit_node()));
  EXPECT_TRUE(cond_of(e[1]) == flag);
  // Not finalised here: the parent adds its predecessor first.
  EXPECT_EQ(state_reg_events(bw.entry_nodes()[0]), 0u);
  const NcpIdent exit = dw.exit_node();
  EXPECT_EQ(rel(exit), "dowhile_exit_" + g);
  ASSERT_EQ(deps(exit).size(), 1u);
  EXPECT_TRUE(same(deps(exit)[0].pred, bw.exit_node()));
  EXPECT_EQ(rel(cond_of(deps(exit)[0])), "dowhile_not_cond_" + g);
  EXPECT_FALSE(back_state_of(d).has_value());
}

// ---------------------------------------------------------------- counter loop

TEST_F(LoopBuild, CounterLoopAroundATwoCycleBody) {
  const FlowBlockIdent c = counter_loop(4);
  const FlowBlockIdent body = seq_of(2, "body");
  close(c);
  build_block(c);
  const std::string g = gid(c);
  const NodeWrap bw = summary(body);
  const NodeWrap cw = summary(c);
  EXPECT_EQ(cw.cycle(), 8);

  const NcpIdent counter = generated(c, "cloop_cnt_" + g);
  EXPECT_EQ(counter.node_type, NodeType::Counter);
  ASSERT_EQ(deps(counter).size(), 1u);
  EXPECT_TRUE(same(deps(counter)[0].pred, bw.exit_node()));
  const CounterNode& cn = arena.nodes().get_as<CounterNode>(counter, "test");
  EXPECT_EQ(cn.last_loop_cnt, 4);
  const HcpIdent index = arena.take_flow_block(c, [](FlowBlock& b) { return b.get_loop_id_expr_i(); });
  EXPECT_TRUE(index == cn.cnt_reg);
  EXPECT_EQ(arena.get_des_slice(index), (Slice{0, 2}));

  const NcpIdent loop = cw.entry_nodes().at(0);
  EXPECT_EQ(loop.node_type, NodeType::Pseudo);
  EXPECT_EQ(rel(loop), "cloop_loop_" + g);
  ASSERT_EQ(deps(loop).size(), 1u);
  EXPECT_TRUE(same(deps(loop)[0].pred, bw.exit_node()));
  const HcpIdent not_last = cond_of(deps(loop)[0]);
  EXPECT_EQ(rel(not_last), "cloop_not_last_" + g);
  EXPECT_TRUE(expr(not_last).a->ident == cn.get_exit_opr());
  ASSERT_EQ(deps(bw.entry_nodes()[0]).size(), 1u);
  EXPECT_TRUE(same(deps(bw.entry_nodes()[0])[0].pred, loop));
  EXPECT_FALSE(deps(bw.entry_nodes()[0])[0].cond.has_value());

  const NcpIdent exit = cw.exit_node();
  EXPECT_EQ(rel(exit), "cloop_exit_" + g);
  ASSERT_EQ(deps(exit).size(), 1u);
  EXPECT_TRUE(same(deps(exit)[0].pred, bw.exit_node()));
  EXPECT_TRUE(cond_of(deps(exit)[0]) == cn.get_exit_opr());
  EXPECT_FALSE(back_state_of(c).has_value());
}

TEST_F(LoopBuild, CounterLoopOfOneHasAOneBitCounter) {
  const FlowBlockIdent c = counter_loop(1);
  seq_of(3, "body");
  close(c);
  build_block(c);
  EXPECT_EQ(summary(c).cycle(), 3);
  const HcpIdent index = arena.take_flow_block(c, [](FlowBlock& b) { return b.get_loop_id_expr_i(); });
  EXPECT_EQ(arena.get_des_slice(index), (Slice{0, 1}));
}

TEST_F(LoopBuild, CounterLoopAroundAWhileLoopHasNoFixedCount) {
  const FlowBlockIdent c = counter_loop(3);
  const FlowBlockIdent s = open_seq("body");
  cwhile_of_seq(1);
  assign(0);
  close(s);
  close(c);
  build_block(c);
  EXPECT_EQ(summary(c).cycle(), IN_CONSIST_CYCLE_USED);
}

struct CountCase {
  std::int32_t k;
  int body_states;
  std::int32_t expected;
};

class CounterLoopCounts : public LoopBuild, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CounterLoopCounts, KTimesTheBodyOrNotFixed) {
  const CountCase& p = GetParam();
  const FlowBlockIdent c = counter_loop(p.k);
  seq_of(p.body_states, "body");
  close(c);
  build_block(c);
  EXPECT_EQ(summary(c).cycle(), p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CounterLoopCounts,
    ::testing::Values(CountCase{5, 1, 5}, CountCase{5, 3, 15}, CountCase{1 << 30, 1, 1 << 30},
                      CountCase{(1 << 30) - 1, 2, 2147483646},
                      // Regression: products beyond 32 bits saturated; they are not fixed.
                      CountCase{1 << 30, 2, IN_CONSIST_CYCLE_USED},
                      CountCase{2147483647, 3, IN_CONSIST_CYCLE_USED}));

TEST_F(LoopBuild, OverflowingBranchesMakeTheParallelBlockSynchronise) {
  // Regression: both branches saturated at the largest count and looked
  // equally long, so the block left with the first of them while the other
  // was still running.
  const FlowBlockIdent p = open(arena.mk_flow_block_par_auto("p"));
  const FlowBlockIdent a = counter_loop(1 << 30, "a");
  seq_of(2, "a_body");
  close(a);
  const FlowBlockIdent b = counter_loop(1 << 30, "b");
  seq_of(3, "b_body");
  close(b);
  close(p);
  build_block(p);
  EXPECT_EQ(summary(a).cycle(), IN_CONSIST_CYCLE_USED);
  EXPECT_EQ(summary(p).cycle(), IN_CONSIST_CYCLE_USED);
  const std::optional<NcpIdent>& syn = arena.blocks().get_as<FlowBlockPar>(p, "test").syn_node;
  ASSERT_TRUE(syn.has_value());
  EXPECT_EQ(rel(*syn), "par_syn_" + gid(p));
  EXPECT_TRUE(same(summary(p).exit_node(), *syn));
}

TEST_F(LoopBuild, SequenceWhoseSumOverflowsHasNoFixedCount) {
  const FlowBlockIdent s = open_seq("s");
  const FlowBlockIdent a = counter_loop(1 << 30, "a");
  seq_of(1, "a_body");
  close(a);
  const FlowBlockIdent b = counter_loop(1 << 30, "b");
  seq_of(1, "b_body");
  close(b);
  close(s);
  build_block(s);
  EXPECT_EQ(summary(a).cycle(), 1 << 30);
  EXPECT_EQ(summary(s).cycle(), IN_CONSIST_CYCLE_USED);
}

TEST_F(LoopBuild, CounterNodeOfTheLargestCountHasNoFixedCount) {
  // Its count plus one overflowed a signed 32-bit int.
  const NcpIdent n = arena.make_counter_node(false, "n", 2147483647);
  EXPECT_EQ(arena.get_ncp_node(n).get_cycle_used(), IN_CONSIST_CYCLE_USED);
  EXPECT_EQ(arena.get_ncp_node(arena.make_counter_node(false, "m", 3)).get_cycle_used(), 4);
}

// ---------------------------------------------------------------- waits

TEST_F(LoopBuild, CycleWaitReportsItsCyclesUnlessControlled) {
  const FlowBlockIdent w = make_flow_block_sywait(arena, "w", 5);
  build_block(w);
  const NodeWrap s = summary(w);
  EXPECT_EQ(s.cycle(), 5);
  ASSERT_EQ(s.entry_nodes().size(), 1u);
  const NcpIdent node = s.entry_nodes()[0];
  EXPECT_TRUE(same(s.exit_node(), node));
  EXPECT_EQ(node.node_type, NodeType::WaitCycle);
  EXPECT_EQ(rel(node), "sywait_" + gid(w));
  ASSERT_EQ(base(w).generated_nodes.size(), 1u);

  for (ExtSigType kind : {ExtSigType::Hold, ExtSigType::Reset, ExtSigType::Start}) {
    const FlowBlockIdent h = make_flow_block_sywait(arena, "h", 5);
    add_source(h, kind, flag);
    build_block(h);
    EXPECT_EQ(summary(h).cycle(), IN_CONSIST_CYCLE_USED);
    if (kind == ExtSigType::Start) {
      const NcpIdent hn = summary(h).entry_nodes()[0];
      ASSERT_EQ(deps(hn).size(), 1u);
      EXPECT_TRUE(same(deps(hn)[0].pred, *base(h).ext_nodes.int_start()));
    }
  }
}

TEST_F(LoopBuild, ConditionWaitHasNoFixedCount) {
  const FlowBlockIdent w = make_flow_block_scwait(arena, "w", regs[2], Slice{3, 4});
  build_block(w);
  const NodeWrap s = summary(w);
  EXPECT_EQ(s.cycle(), IN_CONSIST_CYCLE_USED);
  const NcpIdent node = s.entry_nodes()[0];
  EXPECT_EQ(node.node_type, NodeType::WaitCond);
  EXPECT_EQ(rel(node), "scwait_" + gid(w));
  const WaitCondNode& wn = arena.nodes().get_as<WaitCondNode>(node, "test");
  const CondWaitStateReg& reg = arena.hcps().get_as<CondWaitStateReg>(wn.wait_reg, "test");
  EXPECT_TRUE(reg.cond == regs[2]);
  EXPECT_EQ(reg.cond_slice, (Slice{3, 4}));
}

// ---------------------------------------------------------------- bodies that finish in the cycle they start

/// A loop kind around a body that can finish in the cycle it starts.
enum class Loop { Cwhile, Swhile, DoWhile, Counter };
/// Bodies: a cwhile; a seq holding only a cwhile; a no-sync par of two
/// cwhiles; a synchronised par of two cwhiles; a cwhile around a cwhile; a
/// cif without else; a pick without default; a seq of a cif and a pick.
enum class Body { Cwhile, SeqOfCwhile, ParNoSync, ParSync, NestedCwhile, CifNoElse, PickNoDefault, SeqOfChoices };

struct ZeroBodyCase {
  Loop loop;
  Body body;
};

class ZeroCycleBodies : public LoopBuild, public ::testing::WithParamInterface<ZeroBodyCase> {
 protected:
  FlowBlockIdent open_loop(Loop l) {
    switch (l) {
      case Loop::Cwhile: return cwhile("outer");
      case Loop::Swhile: return swhile("outer");
      case Loop::DoWhile: return do_while("outer");
      case Loop::Counter: return counter_loop(3, "outer");
    }
    return {};
  }
  FlowBlockIdent make_body(Body b) {
    switch (b) {
      case Body::Cwhile: return cwhile_of_seq(2);
      case Body::SeqOfCwhile: {
        const FlowBlockIdent s = open_seq("zero");
        cwhile_of_seq(1);
        close(s);
        return s;
      }
      case Body::ParNoSync:
      case Body::ParSync: {
        const FlowBlockIdent p = open(b == Body::ParSync ? arena.mk_flow_block_par_auto("zero")
                                                         : arena.mk_flow_block_par_no_sync("zero"));
        cwhile_of_seq(1, "i1");
        cwhile_of_seq(2, "i2");
        close(p);
        return p;
      }
      case Body::NestedCwhile: {
        const FlowBlockIdent w = cwhile("mid");
        cwhile_of_seq(1);
        close(w);
        return w;
      }
      case Body::CifNoElse: return cif_without_else();
      case Body::PickNoDefault: return pick_of(false);
      case Body::SeqOfChoices: {
        const FlowBlockIdent s = open_seq("zero");
        cif_without_else();
        pick_of(false);
        close(s);
        return s;
      }
    }
    return {};
  }
};

TEST_P(ZeroCycleBodies, BackEdgePassesThroughAState) {
  const ZeroBodyCase& c = GetParam();
  const FlowBlockIdent loop = open_loop(c.loop);
  const FlowBlockIdent body = make_body(c.body);
  close(loop);
  build_block(loop);
  const std::string g = gid(loop);
  const NodeWrap bw = summary(body);
  // Regression: the back edge closed a loop of combinational nodes.
  EXPECT_FALSE(combinational_node_loop());

  if (c.loop == Loop::Swhile) {
    // The head is a state already: no state of its own on the back edge.
    EXPECT_FALSE(back_state_of(loop).has_value());
    EXPECT_TRUE(same(deps(summary(loop).entry_nodes()[0])[0].pred, bw.exit_node()));
    return;
  }
  const std::optional<NcpIdent> back = back_state_of(loop);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->node_type, NodeType::State);
  const std::string prefix = c.loop == Loop::Cwhile    ? "cwhile_back_"
                             : c.loop == Loop::DoWhile ? "dowhile_back_"
                                                       : "cloop_back_";
  EXPECT_EQ(rel(*back), prefix + g);
  EXPECT_TRUE(same(generated(loop, prefix + g), *back));
  // The state is entered from the body's exit (under the loop's continue
  // condition) and is already assigned.
  ASSERT_EQ(deps(*back).size(), 1u);
  EXPECT_TRUE(same(deps(*back)[0].pred, bw.exit_node()));
  EXPECT_GT(state_reg_events(*back), 0u);
  switch (c.loop) {
    case Loop::Cwhile: {
      EXPECT_FALSE(deps(*back)[0].cond.has_value());
      const NcpIdent head = summary(loop).entry_nodes()[0];
      ASSERT_EQ(deps(head).size(), 1u);
      EXPECT_TRUE(same(deps(head)[0].pred, *back));
      break;
    }
    case Loop::DoWhile:
      EXPECT_TRUE(cond_of(deps(*back)[0]) == flag);
      // Each entry (an inner loop head, with its own back edge first) is
      // entered again through the state.
      for (const NcpIdent& e : bw.entry_nodes()) {
        ASSERT_FALSE(deps(e).empty());
        EXPECT_TRUE(same(deps(e).back().pred, *back));
        EXPECT_FALSE(deps(e).back().cond.has_value());
      }
      break;
    case Loop::Counter: {
      EXPECT_EQ(rel(cond_of(deps(*back)[0])), "cloop_not_last_" + g);
      const NcpIdent l = summary(loop).entry_nodes()[0];
      ASSERT_EQ(deps(l).size(), 1u);
      EXPECT_TRUE(same(deps(l)[0].pred, *back));
      EXPECT_EQ(summary(loop).cycle(), IN_CONSIST_CYCLE_USED);
      break;
    }
    case Loop::Swhile: break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ZeroCycleBodies,
    ::testing::Values(ZeroBodyCase{Loop::Cwhile, Body::Cwhile}, ZeroBodyCase{Loop::Cwhile, Body::SeqOfCwhile},
                      ZeroBodyCase{Loop::Cwhile, Body::ParNoSync}, ZeroBodyCase{Loop::Cwhile, Body::ParSync},
                      ZeroBodyCase{Loop::Cwhile, Body::NestedCwhile}, ZeroBodyCase{Loop::DoWhile, Body::Cwhile},
                      ZeroBodyCase{Loop::DoWhile, Body::ParNoSync}, ZeroBodyCase{Loop::DoWhile, Body::NestedCwhile},
                      ZeroBodyCase{Loop::Counter, Body::Cwhile}, ZeroBodyCase{Loop::Counter, Body::SeqOfCwhile},
                      ZeroBodyCase{Loop::Counter, Body::ParSync}, ZeroBodyCase{Loop::Swhile, Body::Cwhile},
                      ZeroBodyCase{Loop::Swhile, Body::ParNoSync}, ZeroBodyCase{Loop::Cwhile, Body::CifNoElse},
                      ZeroBodyCase{Loop::Cwhile, Body::PickNoDefault}, ZeroBodyCase{Loop::Cwhile, Body::SeqOfChoices},
                      ZeroBodyCase{Loop::DoWhile, Body::CifNoElse}, ZeroBodyCase{Loop::DoWhile, Body::PickNoDefault},
                      ZeroBodyCase{Loop::Counter, Body::CifNoElse}, ZeroBodyCase{Loop::Counter, Body::PickNoDefault},
                      ZeroBodyCase{Loop::Swhile, Body::CifNoElse}));

TEST_F(LoopBuild, ChoicesThatAlwaysTakeABranchNeedNoStateOnTheBackEdge) {
  // With an else or a default branch every way through the body passes a
  // state.
  for (int with_else = 0; with_else < 2; ++with_else) {
    const FlowBlockIdent w = cwhile("outer");
    const FlowBlockIdent body = with_else ? cif_with_else() : pick_of(true);
    close(w);
    build_block(w);
    EXPECT_FALSE(back_state_of(w).has_value()) << rel(summary(body).exit_node());
  }
  EXPECT_FALSE(combinational_node_loop());
}

TEST_F(LoopBuild, SifWithoutElseTestsInAStateAndNeedsNoStateOnTheBackEdge) {
  const FlowBlockIdent w = cwhile("outer");
  const FlowBlockIdent c = open(make_flow_block_cif(arena, "sif", flag, std::nullopt, true));
  seq_of(1, "then");
  close(c);
  close(w);
  build_block(w);
  EXPECT_FALSE(back_state_of(w).has_value());
  EXPECT_FALSE(combinational_node_loop());
}

TEST_F(LoopBuild, BodyThatStartsWithAStateNeedsNoStateOnTheBackEdge) {
  // assignment, then a cwhile: the body's exit is combinational, but every
  // path from its entry passes the assignment's state.
  const FlowBlockIdent w = cwhile("outer");
  const FlowBlockIdent s = open_seq("body");
  assign(0);
  cwhile_of_seq(1);
  close(s);
  close(w);
  build_block(w);
  EXPECT_FALSE(back_state_of(w).has_value());
  EXPECT_FALSE(combinational_node_loop());
}

TEST_F(LoopBuild, NodeLoopDetectorSeesALoopOfJoins) {
  // The detector used above finds a loop of two pseudo joins.
  const NcpIdent a = arena.make_pseudo_node("a", 1, LogicOp::BitwiseOr);
  const NcpIdent b = arena.make_pseudo_node("b", 1, LogicOp::BitwiseOr);
  arena.get_ncp_node_mut(a).add_depend_node(b, {});
  EXPECT_FALSE(combinational_node_loop());
  arena.get_ncp_node_mut(b).add_depend_node(a, {});
  EXPECT_TRUE(combinational_node_loop());
}

}  // namespace
}  // namespace velora::flow_test
