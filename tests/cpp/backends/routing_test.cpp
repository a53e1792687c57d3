// Cross-module IO routing: ports made, names, agents, reuse, remapped
// references, failures of inconsistent module trees, and the agreement of
// routing with the plain walk on random designs.
#include <gtest/gtest.h>

#include "support/error_capture.h"

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "backends/common/module_paths.h"
#include "backends/common/routing.h"
#include "backends/verilog/hw_component/hcp_vb.h"
#include "common/error.h"
#include "model/model_arena.h"
#include "support/full_model.h"

namespace velora {
namespace {

// Index of the IoWire slot in a module's per-type lists, internal_hcps and user_hcps.
constexpr int kIoWire = static_cast<int>(HwComponentType::IoWire);

using RouteFn = void (*)(ModelArena&);

// One routing entry point plus the name that gtest appends to each parameterised test.
struct RouteImpl {
  const char* name;
  RouteFn route;
};

// Every InternalRouting test runs on both walks; RandomDesigns also compares the two walks on
// generated designs.
const RouteImpl kImpls[] = {
    {"indexed", &route_and_remap_io_model},
    {"plain", &routing_detail::route_and_remap_io_model_plain},
};



// Matches the way the error messages quote a module: its absolute name in quotes, then its global
// id.
std::string quoted(const ModuleIdent& m) {
  return "\"" + m.ident_base.abs_name() + "\" (id " + std::to_string(m.ident_base.global_id) + ")";
}

/// A model under construction, with readers for what routing makes.
class Design {
 public:
  // Owns every module, component and event of the design; the helpers below only read it or add to
  // it.
  ModelArena arena;

  /// A new module, current until `close`: a child of the module that is
  /// current now.
  ModuleIdent open(std::string_view name) {
    // The new module is created and then tracked, which makes it current until `close`.
    ModuleIdent m = arena.mk_module(true, name);
    arena.track_module_at_com_init(m);
    return m;
  }
  // Untracks `m`; closing children before their parents keeps the nesting consistent.
  void close(const ModuleIdent& m) { arena.untrack_module_at_com_init(m); }
  /// Makes `m` current again to add components (no re-parenting when the
  /// stack is otherwise empty).
  void reopen(const ModuleIdent& m) { arena.track_module_at_com_init(m); }

  /// A one-operand expression of the current module reading `x`.
  HcpIdent reader(const HcpIdent& x) {
    // A one-operand expression, so its only operand `a` is the reference that routing rewrites to
    // a port.
    return arena.make_expression_single(true, "rd", LogicOp::BitwiseInvr, x, std::nullopt);
  }

  const Module& module(const ModuleIdent& m) const { return arena.modules().get(m); }
  std::vector<HcpIdent> ports(const ModuleIdent& m) const {
    // Reads only the internal IoWire list, which holds the ports routing makes; front-end ports
    // made with make_io_wire(true, ...) are kept in user_hcps, as the sibling test confirms for
    // routed modules.
    return arena.hcps().idents(HwComponentType::IoWire, module(m).internal_hcps[kIoWire]);
  }
  // The "test" string is passed to get_as and used in its failure message.
  const IoWire& wire(const HcpIdent& port) const { return arena.hcps().get_as<IoWire>(port, "test"); }
  const Expression& expr(const HcpIdent& e) const { return arena.hcps().get_as<Expression>(e, "test"); }
  const UpdatePool& pool(const HcpIdent& c) const { return arena.get_hcp_assign(c).update_pool; }
  const UeBasic& basic(const UpdateEventIdent& ue) const { return arena.events().get_as<UeBasic>(ue); }
  // Identity of the operand after routing: either the original signal or a port that replaced it.
  HcpIdent operand(const HcpIdent& e) const { return expr(e).a->ident; }
};

/// Checks a routed port: direction, carried signal, driver, width, name, and
/// the driver's event (priority 50, combinational, whole ranges).
void expect_port(const Design& d, const HcpIdent& port, const ModuleIdent& module, bool is_input,
                 const std::optional<HcpIdent>& actual, const std::optional<HcpIdent>& agent, std::int32_t width,
                 const std::string& name) {
  // Labels any failure with the expected name, so the failing port can be told apart.
  SCOPED_TRACE(name);
  const IoWire& w = d.wire(port);
  // parent_module holds the arena handle of the port's module.
  EXPECT_EQ(port.parent_module, module.ident_base.arena_handle);
  EXPECT_FALSE(port.ident_base.is_user_com());
  EXPECT_EQ(port.ident_base.rel_name(), name);
  // For example, a port named "IO_OUT_x" with global id 17 gets the absolute name
  // "IO_WIRE_IO_OUT_x_17".
  EXPECT_EQ(port.ident_base.abs_name(), "IO_WIRE_" + name + "_" + std::to_string(port.ident_base.global_id));
  EXPECT_EQ(w.is_input, is_input);
  EXPECT_EQ(w.actual_src_signal_i, actual);
  EXPECT_EQ(w.agent_src_signal_i, agent);
  EXPECT_EQ(w.width, width);
  // A port with no agent, such as a global input port of the top, has no driver event at all.
  if (!agent) {
    EXPECT_TRUE(w.get_update_pool().empty());
    return;
  }
  // A port driven by an agent has exactly one event, which copies all bits: width 8 gives both
  // slices {0, 8}.
  ASSERT_EQ(w.get_update_pool().size(), 1u);
  const UeBasic& ue = d.basic(w.get_update_pool()[0]);
  EXPECT_EQ(ue.src, *agent);
  EXPECT_EQ(ue.common.priority, DEFAULT_UE_PRI_INTERNAL_MIN);
  EXPECT_EQ(ue.common.clk_mode, ClockMode::ClkFree);
  EXPECT_FALSE(ue.common.clk_src.has_value());
  EXPECT_EQ(ue.des_slice, (Slice{0, width}));
  EXPECT_EQ(ue.src_slice, (Slice{0, width}));
}

/// The port line the Verilog writer makes of a port.
std::string port_line(const Design& d, const HcpIdent& port) {
  // Uses the port writer of the Verilog backend, so the test checks both the io name and the width
  // formatting.
  StringWriter out;
  gen_io_line_vb(out, d.arena, port, 0);
  return out.take();
}

// These prefixes are added to the source's absolute name; the wire's own absolute name then gets
// "IO_WIRE_" in front and its id at the end.
std::string out_name(const HcpIdent& x) { return "IO_OUT_" + x.ident_base.abs_name(); }
std::string in_name(const HcpIdent& x) { return "IO_IN_" + x.ident_base.abs_name(); }

// ================================================================ internal routing

class InternalRouting : public ::testing::TestWithParam<RouteImpl> {
 protected:
  // Runs the walk chosen by the test parameter on this test's arena.
  void route() { GetParam().route(d.arena); }
  Design d;
};

// Suffixes the test names with "indexed" or "plain".
INSTANTIATE_TEST_SUITE_P(Impl, InternalRouting, ::testing::ValuesIn(kImpls),
                         [](const auto& info) { return std::string(info.param.name); });

// Siblings a and b share the parent top. The signal leaves a through an output port and enters b
// through an input port, and top needs no port of its own.
TEST_P(InternalRouting, SiblingReadGoesOutOfTheSourceAndIntoTheReader) {
  const ModuleIdent top = d.open("top");
  const ModuleIdent a = d.open("a");
  const HcpIdent r = d.arena.make_reg(true, "r", 8);
  d.close(a);
  const ModuleIdent b = d.open("b");
  const HcpIdent e = d.reader(r);
  d.close(b);
  d.close(top);
  d.arena.set_top_module(top);

  route();

  ASSERT_EQ(d.ports(a).size(), 1u);
  ASSERT_EQ(d.ports(b).size(), 1u);
  EXPECT_TRUE(d.ports(top).empty());
  const HcpIdent out = d.ports(a)[0];
  const HcpIdent in = d.ports(b)[0];
  expect_port(d, out, a, false, r, r, 8, out_name(r));
  // The input's agent is a's output port, while the actual source stays r.
  expect_port(d, in, b, true, r, out, 8, in_name(r));
  // The output port is made before the input port.
  EXPECT_LT(out.ident_base.global_id, in.ident_base.global_id);
  EXPECT_EQ(d.operand(e), in);
  // Routing puts its ports in the internal list, not the user list.
  EXPECT_TRUE(d.module(a).user_hcps[kIoWire].empty());
}

// Reuse: the second reader of r gets the same pair of ports, not a new one.
TEST_P(InternalRouting, ReadersOfOneSignalShareItsPorts) {
  const ModuleIdent top = d.open("top");
  const ModuleIdent a = d.open("a");
  const HcpIdent r = d.arena.make_reg(true, "r", 4);
  d.close(a);
  const ModuleIdent b = d.open("b");
  const HcpIdent e1 = d.reader(r);
  const HcpIdent e2 = d.reader(r);
  d.close(b);
  d.close(top);
  d.arena.set_top_module(top);

  route();

  ASSERT_EQ(d.ports(a).size(), 1u);
  ASSERT_EQ(d.ports(b).size(), 1u);
  EXPECT_EQ(d.operand(e1), d.ports(b)[0]);
  EXPECT_EQ(d.operand(e2), d.ports(b)[0]);
}

// g is local to top, so top needs no port. p and c each get an input port, and c's port is driven
// by p's.
TEST_P(InternalRouting, GrandparentSignalComesDownThroughInputPortsOnly) {
  const ModuleIdent top = d.open("top");
  const HcpIdent g = d.arena.make_wire(true, "g", 3);
  const ModuleIdent p = d.open("p");
  const ModuleIdent c = d.open("c");
  const HcpIdent e = d.reader(g);
  d.close(c);
  d.close(p);
  d.close(top);
  d.arena.set_top_module(top);

  route();

  EXPECT_TRUE(d.ports(top).empty());
  ASSERT_EQ(d.ports(p).size(), 1u);
  ASSERT_EQ(d.ports(c).size(), 1u);
  expect_port(d, d.ports(p)[0], p, true, g, g, 3, in_name(g));
  expect_port(d, d.ports(c)[0], c, true, g, d.ports(p)[0], 3, in_name(g));
  EXPECT_EQ(d.operand(e), d.ports(c)[0]);
}

// The path runs up from c through p: each level gets an output port, the upper one driven by the
// lower one.
TEST_P(InternalRouting, DescendantSignalComesUpThroughOutputPortsOnly) {
  const ModuleIdent top = d.open("top");
  const ModuleIdent p = d.open("p");
  const ModuleIdent c = d.open("c");
  const HcpIdent r = d.arena.make_reg(true, "deep", 5);
  d.close(c);
  d.close(p);
  const HcpIdent e = d.reader(r);
  d.close(top);
  d.arena.set_top_module(top);

  route();

  EXPECT_TRUE(d.ports(top).empty());
  ASSERT_EQ(d.ports(c).size(), 1u);
  ASSERT_EQ(d.ports(p).size(), 1u);
  expect_port(d, d.ports(c)[0], c, false, r, r, 5, out_name(r));
  expect_port(d, d.ports(p)[0], p, false, r, d.ports(c)[0], 5, out_name(r));
  // The top reads the output port of its child (declared as a net there).
  EXPECT_EQ(d.operand(e), d.ports(p)[0]);
}

// Both reads stay within their own modules, whether the reader is in top or in a. Routing must
// therefore add no ports or events and rewrite no reference.
TEST_P(InternalRouting, DesignWithoutCrossModuleReadsIsLeftUnchanged) {
  const ModuleIdent top = d.open("top");
  const HcpIdent t = d.arena.make_wire(true, "t", 2);
  const HcpIdent et = d.reader(t);
  const ModuleIdent a = d.open("a");
  const HcpIdent r = d.arena.make_reg(true, "r", 2);
  const HcpIdent ea = d.reader(r);
  // This adds one event to r whose source ea is in the same module, so there is a source reference
  // left for routing to rewrite.
  d.arena.bind_src(r, ea, std::nullopt, 0, 2, std::nullopt, std::nullopt, std::nullopt);
  d.close(a);
  d.close(top);
  d.arena.set_top_module(top);
  // The count before routing, compared after routing to show that no driver events were added.
  const std::size_t events = d.arena.events().count<UeBasic>();

  route();

  EXPECT_EQ(d.arena.hcps().count<IoWire>(), 0u);
  EXPECT_EQ(d.arena.events().count<UeBasic>(), events);
  EXPECT_EQ(d.operand(et), t);
  EXPECT_EQ(d.operand(ea), r);
  EXPECT_EQ(d.basic(d.pool(r)[0]).src, ea);
}

// The module example of the Verilog writer: mid (a child of the top) has an
// 8-bit register acc, its child sub a register res; acc <= res and res <= acc
// on the top's clock.
TEST_P(InternalRouting, ClockAndCrossReadsOfANestedPairInCreationOrder) {
  // The same design as the Verilog writer's worked example, but here routing builds the ports
  // instead of the test.
  const ModuleIdent top = d.open("top");
  const HcpIdent clk = d.arena.make_wire(true, "clk", 1);
  const ModuleIdent mid = d.open("mid");
  const ModuleIdent sub = d.open("sub");
  const HcpIdent res = d.arena.make_reg(true, "res", 8);
  d.close(sub);
  const HcpIdent acc = d.arena.make_reg(true, "acc", 8);
  d.close(mid);
  d.close(top);
  d.arena.set_top_module(top);
  // acc is in mid, reads res from sub, and uses top's clk; res is in sub, reads acc from mid, and
  // uses clk too.
  d.arena.bind_src(acc, res, std::nullopt, 0, 8, std::nullopt, ClockMode::PosEdge, clk);
  d.arena.bind_src(res, acc, std::nullopt, 0, 8, std::nullopt, ClockMode::PosEdge, clk);

  route();

  ASSERT_EQ(d.ports(mid).size(), 1u);
  ASSERT_EQ(d.ports(sub).size(), 3u);
  // mid's only port is the clock; sub has, in id order, its output for res, then inputs for clk
  // and acc.
  const HcpIdent mid_clk = d.ports(mid)[0];
  const HcpIdent sub_res = d.ports(sub)[0];
  const HcpIdent sub_clk = d.ports(sub)[1];
  const HcpIdent sub_acc = d.ports(sub)[2];
  expect_port(d, mid_clk, mid, true, clk, clk, 1, in_name(clk));
  expect_port(d, sub_res, sub, false, res, res, 8, out_name(res));
  expect_port(d, sub_clk, sub, true, clk, mid_clk, 1, in_name(clk));
  expect_port(d, sub_acc, sub, true, acc, acc, 8, in_name(acc));
  // Each port is followed by its event: ids advance by two.
  EXPECT_EQ(sub_res.ident_base.global_id, mid_clk.ident_base.global_id + 2);
  EXPECT_EQ(sub_clk.ident_base.global_id, mid_clk.ident_base.global_id + 4);
  EXPECT_EQ(sub_acc.ident_base.global_id, mid_clk.ident_base.global_id + 6);

  // After routing, acc's event takes its data from sub's output port and its clock from mid's
  // clock port.
  const UeBasic& acc_ue = d.basic(d.pool(acc)[0]);
  EXPECT_EQ(acc_ue.src, sub_res);
  EXPECT_EQ(acc_ue.common.clk_src, mid_clk);
  // res's event takes its data and its clock from sub's own input ports.
  const UeBasic& res_ue = d.basic(d.pool(res)[0]);
  EXPECT_EQ(res_ue.src, sub_acc);
  EXPECT_EQ(res_ue.common.clk_src, sub_clk);
}

TEST_P(InternalRouting, ConditionsAndSelectorsAreRemapped) {
  const ModuleIdent top = d.open("top");
  const HcpIdent flag = d.arena.make_wire(true, "flag", 1);
  const HcpIdent sel = d.arena.make_wire(true, "sel", 2);
  const ModuleIdent a = d.open("a");
  const HcpIdent r = d.arena.make_reg(true, "r", 4);
  const HcpIdent v = d.arena.make_val(true, "v", 4, 3);
  d.close(a);
  d.close(top);
  d.arena.set_top_module(top);
  // v belongs to a, so the inner events read a local signal, and only the condition and the
  // selector cross modules.
  const UpdateEventIdent inner = d.arena.make_ue_basic(v, 0, 4, 0, 4, 10, ClockMode::ClkFree, false, std::nullopt);
  const UpdateEventIdent cond = d.arena.make_ue_add_dis(flag, std::nullopt, inner);
  const UpdateEventIdent inner2 = d.arena.make_ue_basic(v, 0, 4, 0, 4, 10, ClockMode::ClkFree, false, std::nullopt);
  const UpdateEventIdent sw = d.arena.make_ue_switch(sel, {1}, {inner2});
  // A UeCond gated by flag and a switch on sel, both in r's pool, so routing has to reach inside
  // compound events.
  d.arena.get_hcp_assign_mut(r).update_pool.push(cond);
  d.arena.get_hcp_assign_mut(r).update_pool.push(sw);

  route();

  ASSERT_EQ(d.ports(a).size(), 2u);
  // Sources in ascending global id: flag, then sel.
  expect_port(d, d.ports(a)[0], a, true, flag, flag, 1, in_name(flag));
  expect_port(d, d.ports(a)[1], a, true, sel, sel, 2, in_name(sel));
  // The condition and the selector now name a's input ports rather than top's wires.
  EXPECT_EQ(d.arena.events().get_as<UeCond>(cond).conds[0], d.ports(a)[0]);
  EXPECT_EQ(d.arena.events().get_as<UeSwitch>(sw).selector, d.ports(a)[1]);
  EXPECT_EQ(d.basic(inner).src, v);  // a signal of the module itself stays
}

// src is deep in a1. Readers sit in b1 and b2 under b, and in c directly under top, which checks
// that shared hops are not duplicated.
TEST_P(InternalRouting, CousinsReuseThePartOfTheChainTheyShare) {
  // top { a { a1 { src } }, b { b1 { rd1 }, b2 { rd2 } }, c { rd3 } }
  const ModuleIdent top = d.open("top");
  const ModuleIdent a = d.open("a");
  const ModuleIdent a1 = d.open("a1");
  const HcpIdent src = d.arena.make_reg(true, "src", 6);
  d.close(a1);
  d.close(a);
  const ModuleIdent b = d.open("b");
  const ModuleIdent b1 = d.open("b1");
  const HcpIdent rd1 = d.reader(src);
  d.close(b1);
  const ModuleIdent b2 = d.open("b2");
  const HcpIdent rd2 = d.reader(src);
  d.close(b2);
  d.close(b);
  const ModuleIdent c = d.open("c");
  const HcpIdent rd3 = d.reader(src);
  d.close(c);
  d.close(top);
  d.arena.set_top_module(top);

  route();

  ASSERT_EQ(d.ports(a1).size(), 1u);
  ASSERT_EQ(d.ports(a).size(), 1u);
  ASSERT_EQ(d.ports(b).size(), 1u);
  ASSERT_EQ(d.ports(b1).size(), 1u);
  ASSERT_EQ(d.ports(b2).size(), 1u);
  ASSERT_EQ(d.ports(c).size(), 1u);
  EXPECT_TRUE(d.ports(top).empty());
  // a1 and a carry src upward. b and c each take it from a's output port. b1 and b2 both take it
  // from b's single input.
  expect_port(d, d.ports(a1)[0], a1, false, src, src, 6, out_name(src));
  expect_port(d, d.ports(a)[0], a, false, src, d.ports(a1)[0], 6, out_name(src));
  expect_port(d, d.ports(b)[0], b, true, src, d.ports(a)[0], 6, in_name(src));
  expect_port(d, d.ports(b1)[0], b1, true, src, d.ports(b)[0], 6, in_name(src));
  expect_port(d, d.ports(b2)[0], b2, true, src, d.ports(b)[0], 6, in_name(src));
  expect_port(d, d.ports(c)[0], c, true, src, d.ports(a)[0], 6, in_name(src));
  EXPECT_EQ(d.operand(rd1), d.ports(b1)[0]);
  EXPECT_EQ(d.operand(rd2), d.ports(b2)[0]);
  EXPECT_EQ(d.operand(rd3), d.ports(c)[0]);
}

TEST_P(InternalRouting, AnUnroutedPortBeforeAMatchFailsAndAfterItDoesNot) {
  const ModuleIdent top = d.open("top");
  const HcpIdent w = d.arena.make_wire(true, "w", 4);
  const ModuleIdent c = d.open("c");
  const HcpIdent in_marked = d.arena.make_wire(true, "pin", 1);
  // Global routing later gives c an input port for this mark with no actual source, which is an
  // unrouted port.
  d.arena.mark_as_io(in_marked, true, "pin");
  const HcpIdent e1 = d.reader(w);
  d.close(c);
  d.close(top);
  d.arena.set_top_module(top);

  // Internal routing first: c's port for w comes before the unrouted port
  // that global routing adds; a later reader of w reuses it.
  route();
  // Order matters: w's port is made first and the unrouted port second, so c's ports are [w's
  // port, unrouted port].
  route_glob_io_model(d.arena);
  ASSERT_EQ(d.ports(c).size(), 2u);
  // A new reader of w added after both passes; the second internal pass must find w's existing
  // port, which comes before the unrouted one.
  d.reopen(c);
  const HcpIdent e2 = d.reader(w);
  d.close(c);
  route();
  EXPECT_EQ(d.operand(e1), d.ports(c)[0]);
  EXPECT_EQ(d.operand(e2), d.ports(c)[0]);
  // Reuse made no third port.
  EXPECT_EQ(d.ports(c).size(), 2u);

  // A reader of a signal without a port in c meets the unrouted port first.
  const HcpIdent w2 = [&] {
    d.reopen(top);
    HcpIdent x = d.arena.make_wire(true, "w2", 4);
    d.close(top);
    return x;
  }();
  d.reopen(c);
  d.reader(w2);
  d.close(c);
  // w2 has no port in c, so the lookup reaches the unrouted port first and fails instead of making
  // a new port.
  EXPECT_EQ(fatal_message([&] { route(); }), "IoWire: actual_src_signal_i is None");
}

// hidden is not in top's sub_modules list. Routing must still reach it through hidden's parent
// link and give it an output port.
TEST_P(InternalRouting, SourceOutsideTheSubModuleListsIsRoutedByItsParentLink) {
  const ModuleIdent top = d.open("top");
  const ModuleIdent hidden = d.open("hidden");
  const HcpIdent x = d.arena.make_reg(true, "x", 2);
  d.arena.untrack_module_at_flow_init(hidden);  // popped without joining the top's sub-modules
  const HcpIdent e = d.reader(x);
  d.close(top);
  d.arena.set_top_module(top);
  ASSERT_TRUE(d.module(top).sub_modules.empty());

  route();

  ASSERT_EQ(d.ports(hidden).size(), 1u);
  expect_port(d, d.ports(hidden)[0], hidden, false, x, x, 2, out_name(x));
  EXPECT_EQ(d.operand(e), d.ports(hidden)[0]);
}

TEST_P(InternalRouting, SourceWithoutModuleFailsTheHandleCheck) {
  const ModuleIdent top = d.open("top");
  const HcpIdent r = d.arena.make_reg(true, "r", 2);
  // The component is created normally; only this copy of its ident loses its module handle. The
  // copy then becomes the source of r's event.
  HcpIdent unstamped = d.arena.make_reg(true, "u", 2);
  unstamped.parent_module = ArenaHandle::nothing();
  d.close(top);
  d.arena.set_top_module(top);
  d.arena.get_hcp_assign_mut(r).update_pool.push(
      d.arena.make_ue_basic(unstamped, 0, 2, 0, 2, 10, ClockMode::ClkFree, false, std::nullopt));
  // Only the first line is compared, since the rest of the message holds the compared values.
  EXPECT_EQ(first_line(fatal_message([&] { route(); })), "left and right values differ: ArenaHandle generation mismatch");
}

// set_top_module is never called, so routing has no root to start from.
TEST_P(InternalRouting, NoTopModuleFails) {
  const ModuleIdent top = d.open("top");
  d.close(top);
  EXPECT_EQ(fatal_message([&] { route(); }), "route_and_remap_io_model: no top module set");
}

// other is opened before top and closed before top opens, so it is the root of a separate tree; a
// reader in top cannot reach it.
TEST_P(InternalRouting, ReadOfAModuleOfAnotherTreeFails) {
  const ModuleIdent other = d.open("other");
  const HcpIdent x = d.arena.make_reg(true, "x", 1);
  d.close(other);
  const ModuleIdent top = d.open("top");
  d.reader(x);
  d.close(top);
  d.arena.set_top_module(top);
  EXPECT_EQ(fatal_message([&] { route(); }),
            "find_common_ancestor_module_paths: modules " + quoted(top) + " and " + quoted(other) +
                " share no common ancestor \u2014 they are in different module trees");
}

// take gives mutable access to the stored module. Clearing its parent link leaves c below top by
// depth but without a parent.
TEST_P(InternalRouting, ModuleWithoutParentBelowTheTopFails) {
  const ModuleIdent top = d.open("top");
  const HcpIdent w = d.arena.make_wire(true, "w", 1);
  const ModuleIdent c = d.open("c");
  d.reader(w);
  d.close(c);
  d.close(top);
  d.arena.set_top_module(top);
  d.arena.modules().take(c)->module_ident.master_module_handle = ArenaHandle::nothing();
  ModuleIdent broken = c;
  broken.master_module_handle = ArenaHandle::nothing();
  EXPECT_EQ(first_line(fatal_message([&] { route(); })),
            "left and right values differ: get_parent_module_ident: module " + quoted(broken) +
                " is a top module and has no parent \u2014 module tree / depth_level is inconsistent");
}

// Reopening b and then tracking a while b is current lists a under b again, although a is b's
// parent: the sub-module lists now loop.
TEST_P(InternalRouting, SubModuleCycleFailsInsteadOfWalkingForever) {
  const ModuleIdent a = d.open("a");
  const ModuleIdent b = d.open("b");
  d.close(b);
  d.close(a);
  d.reopen(b);
  d.reopen(a);
  d.close(a);  // a is now also listed under b
  d.close(b);
  d.arena.set_top_module(a);
  EXPECT_EQ(fatal_message([&] { route(); }),
            "route_and_remap_io_model: module " + quoted(a) + " is reached twice in the module tree");
}

// a holds 2000 registers and b reads them 3000... rather, 6000 times across three rounds.
TEST_P(InternalRouting, LargeFanoutReusesOnePortPairPerSignal) {
  constexpr int kSignals = 2000;
  const ModuleIdent top = d.open("top");
  const ModuleIdent a = d.open("a");
  std::vector<HcpIdent> regs;
  for (int i = 0; i < kSignals; ++i) regs.push_back(d.arena.make_reg(true, "r", 16));
  d.close(a);
  const ModuleIdent b = d.open("b");
  std::vector<HcpIdent> readers;
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < kSignals; ++i) readers.push_back(d.reader(regs[(i * 7 + round) % kSignals]));
  d.close(b);
  d.close(top);
  d.arena.set_top_module(top);

  const auto start = std::chrono::steady_clock::now();
  route();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // One output in a and one input in b per register, however many readers there are.
  ASSERT_EQ(d.ports(a).size(), static_cast<std::size_t>(kSignals));
  ASSERT_EQ(d.ports(b).size(), static_cast<std::size_t>(kSignals));
  // Ports follow the sources' global ids, which follow creation order.
  for (int i = 0; i < kSignals; ++i) {
    ASSERT_EQ(d.wire(d.ports(a)[i]).actual_src_signal_i, regs[i]);
    ASSERT_EQ(d.wire(d.ports(b)[i]).agent_src_signal_i, d.ports(a)[i]);
  }
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < kSignals; ++i)
      ASSERT_EQ(d.operand(readers[round * kSignals + i]), d.ports(b)[(i * 7 + round) % kSignals]);
  // The time limit applies only to the indexed walk; the plain walk is checked for results alone.
  if (std::string(GetParam().name) == "indexed") {
    EXPECT_LT(seconds, 2.0);
  }
}

// 1500 modules nest one inside another. Each register reads the register one level up and is
// clocked by clk in the top module.
TEST_P(InternalRouting, DeepChainReadingTheTopAndTheParent) {
  constexpr int kDepth = 1500;
  std::vector<ModuleIdent> chain;
  std::vector<HcpIdent> regs;
  chain.push_back(d.open("m"));
  // clk is created before any register, so its ports come first in each module's id order.
  const HcpIdent clk = d.arena.make_wire(true, "clk", 1);
  regs.push_back(d.arena.make_reg(true, "r", 2));
  for (int i = 1; i < kDepth; ++i) {
    // The previous module is still open, so each new one becomes its child.
    chain.push_back(d.open("m"));
    regs.push_back(d.arena.make_reg(true, "r", 2));
    d.arena.bind_src(regs[i], regs[i - 1], std::nullopt, 0, 2, std::nullopt, ClockMode::PosEdge, clk);
  }
  // Closing innermost first unwinds the tracking stack in order.
  for (int i = kDepth - 1; i >= 0; --i) d.close(chain[i]);
  d.arena.set_top_module(chain[0]);

  route();

  EXPECT_TRUE(d.ports(chain[0]).empty());
  for (int i = 1; i < kDepth; ++i) {
    const auto& ports = d.ports(chain[i]);
    ASSERT_EQ(ports.size(), 2u) << i;
    // Module i reads its parent's register and the top's clock, in id order.
    const HcpIdent& clk_port = ports[0];
    const HcpIdent& reg_port = ports[1];
    ASSERT_EQ(d.wire(clk_port).actual_src_signal_i, clk);
    // Module 1 takes clk straight from the top; each deeper module takes it from its parent's
    // clock port, passing it down one hop per level.
    ASSERT_EQ(d.wire(clk_port).agent_src_signal_i, i == 1 ? clk : d.ports(chain[i - 1])[0]);
    ASSERT_EQ(d.wire(reg_port).agent_src_signal_i, regs[i - 1]);
    const UeBasic& ue = d.basic(d.pool(regs[i])[0]);
    ASSERT_EQ(ue.src, reg_port);
    ASSERT_EQ(ue.common.clk_src, clk_port);
  }
}

// ---------------------------------------------------------------- random designs

/// Builds the same random design for a seed in any arena: a random module
/// tree (depth-first construction), components in every module, and reads of
/// random components from random modules (expression operands, event
/// sources, clock sources and conditions).
void build_random(Design& d, unsigned seed) {
  // The draws depend only on the seed, so two arenas built with the same seed get the same calls
  // in the same order.
  std::mt19937 rng(seed);
  // Between 4 and 33 modules. Each module's parent has a smaller index, so module 0 is the root
  // and the parent links cannot loop.
  const int modules = 4 + static_cast<int>(rng() % 30);
  std::vector<int> parent(modules, -1);
  for (int i = 1; i < modules; ++i) parent[i] = static_cast<int>(rng() % i);
  if (seed % 3 == 0)  // deep and thin
    for (int i = 1; i < modules; ++i) parent[i] = std::max(0, i - 1 - static_cast<int>(rng() % 2));
  std::vector<std::vector<int>> children(modules);
  for (int i = 1; i < modules; ++i) children[parent[i]].push_back(i);

  std::vector<ModuleIdent> ids(modules);
  std::vector<HcpIdent> signals;
  std::vector<HcpIdent> regs;
  std::vector<std::pair<int, int>> stack{{0, -1}};  // (module, next child), -1: not opened yet
  // Iterative depth-first walk: a module is opened and filled on its first visit, its children are
  // pushed one at a time, and it is closed after its last child. Each child is thus created while
  // its parent is current.
  while (!stack.empty()) {
    auto& [m, next] = stack.back();
    if (next < 0) {
      ids[m] = d.open("m" + std::to_string(m));
      // Each module gets 1 to 3 pairs of a 4-bit register and a 1-bit wire. Registers also go into
      // `regs` so they can serve as event sources.
      const int count = 1 + static_cast<int>(rng() % 3);
      for (int k = 0; k < count; ++k) {
        regs.push_back(d.arena.make_reg(true, "r", 4));
        signals.push_back(regs.back());
        signals.push_back(d.arena.make_wire(true, "w", 1));
      }
      next = 0;
    }
    if (next < static_cast<int>(children[m].size())) {
      const int child = children[m][next++];
      stack.push_back({child, -1});
    } else {
      d.close(ids[m]);
      stack.pop_back();
    }
  }
  d.arena.set_top_module(ids[0]);

  // Between 10 and 69 reads. Each one reopens a random module and adds one of three kinds of
  // reference there.
  const int reads = 10 + static_cast<int>(rng() % 60);
  for (int i = 0; i < reads; ++i) {
    const int m = static_cast<int>(rng() % modules);
    const HcpIdent x = signals[rng() % signals.size()];
    d.reopen(ids[m]);
    switch (rng() % 3) {
      case 0:
        d.reader(x);
        break;
      case 1: {
        const HcpIdent r = d.arena.make_reg(true, "dst", 4);
        const HcpIdent clk = signals[rng() % signals.size()];
        const HcpIdent src = regs[rng() % regs.size()];
        // Case 1: a new register reads a random register and is clocked by a random signal, both
        // possibly in other modules.
        d.arena.bind_src(r, src, std::nullopt, 0, 4, std::nullopt, ClockMode::PosEdge, clk);
        break;
      }
      default: {
        const HcpIdent w = d.arena.make_wire(true, "dw", 4);
        const HcpIdent cond = signals[rng() % signals.size()];
        const HcpIdent src = regs[rng() % regs.size()];
        const UpdateEventIdent inner =
            d.arena.make_ue_basic(src, 0, 4, 0, 4, 10, ClockMode::ClkFree, false, std::nullopt);
        // Default case: a random signal gates a copy of a random register into a new wire, which
        // exercises the remapping of conditions.
        const UpdateEventIdent ue = d.arena.make_ue_add_dis(cond, std::nullopt, inner);
        d.arena.get_hcp_assign_mut(w).update_pool.push(ue);
        break;
      }
    }
    d.close(ids[m]);
  }
}

/// What routing made and changed, by arena handles (the same in two arenas
/// built by the same calls, while global ids differ).
struct Ref {
  // Identifies a component by its type and arena index, which two arenas built with the same calls
  // share even though their global ids differ.
  HwComponentType type;
  std::uint64_t index;
  // Defaulted equality lets the ASSERT_EQ calls below compare two refs directly.
  friend bool operator==(const Ref&, const Ref&) = default;
};
Ref ref(const HcpIdent& id) { return {id.hw_type, id.ident_base.arena_handle.index}; }
std::optional<Ref> ref(const std::optional<HcpIdent>& id) {
  return id ? std::optional<Ref>(ref(*id)) : std::nullopt;
}

// Compares, position by position, every port, every expression operand, every basic event's source
// and clock, and every condition of the two arenas.
void expect_same_routing(const Design& x, const Design& y) {
  ASSERT_EQ(x.arena.hcps().count<IoWire>(), y.arena.hcps().count<IoWire>());
  for (std::uint64_t i = 0; i < x.arena.hcps().count<IoWire>(); ++i) {
    const IoWire& p = x.arena.hcps().at<IoWire>(i);
    const IoWire& q = y.arena.hcps().at<IoWire>(i);
    ASSERT_EQ(p.ident.parent_module, q.ident.parent_module) << i;
    ASSERT_EQ(p.is_input, q.is_input) << i;
    ASSERT_EQ(ref(p.actual_src_signal_i), ref(q.actual_src_signal_i)) << i;
    ASSERT_EQ(ref(p.agent_src_signal_i), ref(q.agent_src_signal_i)) << i;
    // Global ids are compared as offsets from the first port, so the spacing of ports between
    // other components must match as well. With no ports, the loop never reads index 0.
    ASSERT_EQ(p.ident.ident_base.global_id - x.arena.hcps().at<IoWire>(0).ident.ident_base.global_id,
              q.ident.ident_base.global_id - y.arena.hcps().at<IoWire>(0).ident.ident_base.global_id);
  }
  ASSERT_EQ(x.arena.hcps().count<Expression>(), y.arena.hcps().count<Expression>());
  for (std::uint64_t i = 0; i < x.arena.hcps().count<Expression>(); ++i)
    ASSERT_EQ(ref(x.arena.hcps().at<Expression>(i).a->ident), ref(y.arena.hcps().at<Expression>(i).a->ident));
  ASSERT_EQ(x.arena.events().count<UeBasic>(), y.arena.events().count<UeBasic>());
  for (std::uint64_t i = 0; i < x.arena.events().count<UeBasic>(); ++i) {
    ASSERT_EQ(ref(x.arena.events().at<UeBasic>(i).src), ref(y.arena.events().at<UeBasic>(i).src));
    ASSERT_EQ(ref(x.arena.events().at<UeBasic>(i).common.clk_src), ref(y.arena.events().at<UeBasic>(i).common.clk_src));
  }
  ASSERT_EQ(x.arena.events().count<UeCond>(), y.arena.events().count<UeCond>());
  for (std::uint64_t i = 0; i < x.arena.events().count<UeCond>(); ++i)
    ASSERT_EQ(ref(x.arena.events().at<UeCond>(i).conds[0]), ref(y.arena.events().at<UeCond>(i).conds[0]));
}

class RandomDesigns : public ::testing::TestWithParam<unsigned> {};

// Seeds 1 to 40; every third seed gives a deep, thin tree.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomDesigns, ::testing::Range(1u, 41u));

TEST_P(RandomDesigns, RoutingAgreesWithThePlainWalk) {
  Design fast;
  Design plain;
  build_random(fast, GetParam());
  build_random(plain, GetParam());
  route_and_remap_io_model(fast.arena);
  routing_detail::route_and_remap_io_model_plain(plain.arena);
  expect_same_routing(fast, plain);
  // Every expression now reads a signal of its own module or an output port
  // of one of its sub-modules.
  for (std::uint64_t i = 0; i < fast.arena.hcps().count<Expression>(); ++i) {
    const Expression& e = fast.arena.hcps().at<Expression>(i);
    const HcpIdent& x = e.a->ident;
    // Only reads that cross modules are checked further.
    if (x.parent_module == e.ident.parent_module) continue;
    ASSERT_EQ(x.hw_type, HwComponentType::IoWire) << i;
    ASSERT_FALSE(fast.arena.hcps().get_as<IoWire>(x, "test").is_input) << i;
    // The port belongs to a module whose parent is the expression's own module: a read across
    // modules ends at an output of a direct child.
    ASSERT_EQ(fast.arena.modules().get_linked(x.parent_module).module_ident.master_module_handle, e.ident.parent_module) << i;
  }
}

/// Bends the parent links and depth levels of a few modules of a random
/// design (parents stay earlier modules, so the links cannot loop).
void damage_tree(Design& d, unsigned seed) {
  // Seeded differently from build_random, so the damage does not follow the design's own draws.
  std::mt19937 rng(seed * 7919u);
  const std::uint64_t count = d.arena.modules().size();
  const int changes = 1 + static_cast<int>(rng() % 3);
  for (int k = 0; k < changes; ++k) {
    // Never index 0. The new parent drawn below is smaller than victim, so links still point to
    // earlier modules; count is at least 4, which keeps count - 1 nonzero.
    const std::uint64_t victim = 1 + rng() % (count - 1);
    auto taken = d.arena.modules().take_linked({static_cast<std::uint32_t>(victim), 0});
    ModuleIdent& ident = taken->module_ident;
    switch (rng() % 3) {
      case 0:
        ident.master_module_handle = ArenaHandle{static_cast<std::uint32_t>(rng() % victim), 0};
        break;
      case 1:
        // The new depth lies in [0, depth + 1], so it may no longer agree with the parent chain.
        ident.depth_level = rng() % (ident.depth_level + 2);
        break;
      default:
        // Clearing the parent makes the module look like a root while it is still listed under its
        // parent.
        ident.master_module_handle = ArenaHandle::nothing();
        break;
    }
  }
}

/// Runs `route`; the message of its failure with every number as "#" (ids
/// differ between arenas), or "" when it succeeds.
std::string outcome(RouteFn route, ModelArena& arena) {
  try {
    route(arena);
  } catch (const Error& e) {
    std::string text;
    // Each run of digits becomes a single '#', so "id 42" and "id 7" both read "id #".
    for (const char c : std::string_view(e.what())) {
      const bool digit = c >= '0' && c <= '9';
      if (!digit) text.push_back(c);
      else if (text.empty() || text.back() != '#') text.push_back('#');
    }
    return text;
  }
  return {};
}

// Each damaged tree is built twice and damaged the same way, so both walks must fail with the same
// message or both succeed.
TEST_P(RandomDesigns, DamagedTreesRouteOrFailAlikeInBothWalks) {
  Design fast;
  Design plain;
  build_random(fast, GetParam());
  build_random(plain, GetParam());
  damage_tree(fast, GetParam());
  damage_tree(plain, GetParam());
  EXPECT_EQ(outcome(&route_and_remap_io_model, fast.arena),
            outcome(&routing_detail::route_and_remap_io_model_plain, plain.arena));
  // Also what was routed before a failure.
  expect_same_routing(fast, plain);
}

// ================================================================ global routing

TEST(GlobalRouting, OutputMarkTwoLevelsDownMakesThreeOutputPorts) {
  // x is an output marked two modules below the top. Global routing carries it up through c, p and
  // top.
  Design d;
  const ModuleIdent top = d.open("top");
  const ModuleIdent p = d.open("p");
  const ModuleIdent c = d.open("c");
  const HcpIdent x = d.arena.make_reg(true, "x", 8);
  d.arena.mark_as_io(x, false, "result");
  d.close(c);
  d.close(p);
  d.close(top);
  d.arena.set_top_module(top);

  route_glob_io_model(d.arena);

  ASSERT_EQ(d.ports(c).size(), 1u);
  ASSERT_EQ(d.ports(p).size(), 1u);
  ASSERT_EQ(d.ports(top).size(), 1u);
  expect_port(d, d.ports(c)[0], c, false, x, x, 8, out_name(x));
  expect_port(d, d.ports(p)[0], p, false, x, d.ports(c)[0], 8, out_name(x));
  expect_port(d, d.ports(top)[0], top, false, x, d.ports(p)[0], 8, out_name(x));
  // Only the top port carries the io name; the intermediate ports are anonymous.
  EXPECT_FALSE(d.wire(d.ports(c)[0]).io_name.has_value());
  EXPECT_FALSE(d.wire(d.ports(p)[0]).io_name.has_value());
  ASSERT_TRUE(d.wire(d.ports(top)[0]).io_name.has_value());
  EXPECT_EQ(name_text(*d.wire(d.ports(top)[0]).io_name), "result");
  // The io name replaces the generated name in the port line, and width 8 gives "[7:0]".
  EXPECT_EQ(port_line(d, d.ports(top)[0]), "output reg  [7:0] result");
  EXPECT_TRUE(d.pool(x).empty());  // an output leaves the component alone
  EXPECT_TRUE(d.arena.get_hcp_assign(x).io_mark.has_value());
}

// The marked wire is already in the top, so one port is enough, and that port has no source of its
// own.
TEST(GlobalRouting, InputMarkedWireOfTheTopGetsOnePortAndIsDrivenByIt) {
  Design d;
  const ModuleIdent top = d.open("top");
  const HcpIdent w = d.arena.make_wire(true, "din", 4);
  d.arena.mark_as_io(w, true, "din");
  d.close(top);
  d.arena.set_top_module(top);

  route_glob_io_model(d.arena);

  ASSERT_EQ(d.ports(top).size(), 1u);
  const HcpIdent port = d.ports(top)[0];
  // An input from outside has no actual or agent source and is named "IO_IN_anon".
  expect_port(d, port, top, true, std::nullopt, std::nullopt, 4, "IO_IN_anon");
  EXPECT_EQ(name_text(*d.wire(port).io_name), "din");
  ASSERT_EQ(d.pool(w).size(), 1u);
  // The mark turns the wire into a reader of the port, with one full-width event at priority 50
  // and no clock.
  const UeBasic& ue = d.basic(d.pool(w)[0]);
  EXPECT_EQ(ue.src, port);
  EXPECT_EQ(ue.common.priority, 50);
  EXPECT_EQ(ue.common.clk_mode, ClockMode::ClkFree);
  EXPECT_FALSE(ue.common.clk_src.has_value());
  EXPECT_EQ(ue.des_slice, (Slice{0, 4}));
  EXPECT_EQ(ue.src_slice, (Slice{0, 4}));
}

// The mark sits two levels down, so the port chain starts at the top's unsourced port and runs
// down to c.
TEST(GlobalRouting, InputMarkBelowTheTopComesDownFromTheTopPort) {
  Design d;
  const ModuleIdent top = d.open("top");
  const ModuleIdent p = d.open("p");
  const ModuleIdent c = d.open("c");
  const HcpIdent w = d.arena.make_wire(true, "en", 1);
  d.arena.mark_as_io(w, true, "enable");
  d.close(c);
  d.close(p);
  d.close(top);
  d.arena.set_top_module(top);

  route_glob_io_model(d.arena);

  ASSERT_EQ(d.ports(top).size(), 1u);
  ASSERT_EQ(d.ports(p).size(), 1u);
  ASSERT_EQ(d.ports(c).size(), 1u);
  const HcpIdent tp = d.ports(top)[0];
  expect_port(d, tp, top, true, std::nullopt, std::nullopt, 1, "IO_IN_anon");
  expect_port(d, d.ports(p)[0], p, true, std::nullopt, tp, 1, "IO_IN_anon");
  expect_port(d, d.ports(c)[0], c, true, std::nullopt, d.ports(p)[0], 1, "IO_IN_anon");
  // The top's port is made first, then each lower port.
  EXPECT_LT(tp.ident_base.global_id, d.ports(p)[0].ident_base.global_id);
  EXPECT_EQ(name_text(*d.wire(tp).io_name), "enable");
  // The io name is used, and a 1-bit input gets no range.
  EXPECT_EQ(port_line(d, tp), "input wire enable");
  EXPECT_FALSE(d.wire(d.ports(c)[0]).io_name.has_value());
  ASSERT_EQ(d.pool(w).size(), 1u);
  EXPECT_EQ(d.basic(d.pool(w)[0]).src, d.ports(c)[0]);
}

// One output mark in the top and one in child a; each global pass makes new ports without checking
// for existing ones.
TEST(GlobalRouting, MarksAreRoutedInModuleOrderAndNeverReuse) {
  Design d;
  const ModuleIdent top = d.open("top");
  const HcpIdent t = d.arena.make_reg(true, "t", 2);
  d.arena.mark_as_io(t, false, "t_out");
  const ModuleIdent a = d.open("a");
  const HcpIdent x = d.arena.make_reg(true, "x", 3);
  d.arena.mark_as_io(x, false, "x_out");
  d.close(a);
  d.close(top);
  d.arena.set_top_module(top);

  route_glob_io_model(d.arena);
  route_glob_io_model(d.arena);  // a second pass routes again

  // Two passes give four ports on top and two on a. In each pass the top's own mark comes before
  // a's.
  ASSERT_EQ(d.ports(top).size(), 4u);
  EXPECT_EQ(d.wire(d.ports(top)[0]).actual_src_signal_i, t);
  EXPECT_EQ(d.wire(d.ports(top)[1]).actual_src_signal_i, x);
  // x reaches the top through a's output port.
  EXPECT_EQ(d.wire(d.ports(top)[1]).agent_src_signal_i, d.ports(a)[0]);
  EXPECT_EQ(name_text(*d.wire(d.ports(top)[0]).io_name), "t_out");
  EXPECT_EQ(name_text(*d.wire(d.ports(top)[1]).io_name), "x_out");
  EXPECT_EQ(d.wire(d.ports(top)[2]).actual_src_signal_i, t);
  EXPECT_EQ(d.ports(a).size(), 2u);
}

// Global routing also needs a top module, and fails on a fresh arena.
TEST(GlobalRouting, NoTopModuleFails) {
  Design d;
  EXPECT_EQ(fatal_message([&] { route_glob_io_model(d.arena); }), "route_glob_io_model: no top module set");
}

// ================================================================ module paths

class ModulePaths : public ::testing::Test {
 protected:
  // top { a { a1 { a11 } }, b { b1 } }
  void SetUp() override {
    // The two branches have different depths, so the common-ancestor cases include paths of
    // unequal length.
    top = d.open("top");
    a = d.open("a");
    a1 = d.open("a1");
    a11 = d.open("a11");
    x = d.arena.make_reg(true, "x", 1);
    d.close(a11);
    d.close(a1);
    d.close(a);
    b = d.open("b");
    b1 = d.open("b1");
    d.close(b1);
    d.close(b);
    d.close(top);
    d.arena.set_top_module(top);
  }
  Design d;
  ModuleIdent top, a, a1, a11, b, b1;
  HcpIdent x;
};

TEST_F(ModulePaths, PathToTopFromAComponent) {
  // The path starts at the component's module and ends at the top, inclusive at both ends.
  EXPECT_EQ(find_module_path_to_top_from_hcp(d.arena, x), (ModulePath{a11, a1, a, top}));
  d.reopen(top);
  const HcpIdent t = d.arena.make_wire(true, "t", 1);
  d.close(top);
  // A component of the top gives a single-element path.
  EXPECT_EQ(find_module_path_to_top_from_hcp(d.arena, t), (ModulePath{top}));
}

TEST_F(ModulePaths, CommonAncestorPaths) {
  struct Case {
    ModuleIdent first, second;
    ModulePath path_a, path_b;
  };
  // Each pair of paths runs from its module up to and including the shared ancestor. When one
  // module is an ancestor of the other, its path is just itself, and equal modules give two
  // one-element paths.
  const Case cases[] = {
      {a11, b1, {a11, a1, a, top}, {b1, b, top}},
      {b1, a11, {b1, b, top}, {a11, a1, a, top}},
      {a, a11, {a}, {a11, a1, a}},
      {a11, a, {a11, a1, a}, {a}},
      {top, top, {top}, {top}},
      {a1, b, {a1, a, top}, {b, top}},
      {a11, a11, {a11}, {a11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first.ident_base.abs_name() + " / " + c.second.ident_base.abs_name());
    const auto [pa, pb] = find_common_ancestor_module_paths(d.arena, c.first, c.second);
    EXPECT_EQ(pa, c.path_a);
    EXPECT_EQ(pb, c.path_b);
  }
}

TEST_F(ModulePaths, DifferentTreesShareNoAncestor) {
  // Opened after top is closed, so lone is the root of a tree of its own.
  const ModuleIdent lone = d.open("lone");
  d.close(lone);
  EXPECT_EQ(fatal_message([&] { find_common_ancestor_module_paths(d.arena, b1, lone); }),
            "find_common_ancestor_module_paths: modules " + quoted(b1) + " and " + quoted(lone) +
                " share no common ancestor \u2014 they are in different module trees");
}

TEST_F(ModulePaths, MissingParentBelowTheTopIsInconsistent) {
  // a1 keeps its depth but loses its parent, so climbing from a11 stops below the top.
  d.arena.modules().take(a1)->module_ident.master_module_handle = ArenaHandle::nothing();
  ModuleIdent broken = a1;
  broken.master_module_handle = ArenaHandle::nothing();
  const std::string msg = fatal_message([&] { find_module_path_to_top_from_hcp(d.arena, x); });
  // The full message ends with the compared values: None, where a parent was expected.
  EXPECT_EQ(msg, "left and right values differ: get_parent_module_ident: module " + quoted(broken) +
                     " is a top module and has no parent \u2014 module tree / depth_level is inconsistent"
                     "\n  left: None\n right: Some(parent module)");
  // The common-ancestor search climbs the same broken link and fails with the same first line.
  EXPECT_EQ(first_line(fatal_message([&] { find_common_ancestor_module_paths(d.arena, a11, b1); })),
            first_line(msg));
}

TEST_F(ModulePaths, ParentLinksThatLoopFailInsteadOfClimbingForever) {
  // a and a1 now name each other as parent, so climbing from x loops between them.
  d.arena.modules().take(a)->module_ident.master_module_handle =
      a1.ident_base.arena_handle;  // a1 <-> a
  const std::string msg = fatal_message([&] { find_module_path_to_top_from_hcp(d.arena, x); });
  // The check needs only the message prefix: rfind at position 0 returning 0 means the message
  // starts with it.
  EXPECT_EQ(msg.rfind("module parent links form a cycle through module ", 0), 0u) << msg;
  d.arena.modules().take(b)->module_ident.master_module_handle =
      b1.ident_base.arena_handle;  // b1 <-> b
  EXPECT_EQ(fatal_message([&] { find_common_ancestor_module_paths(d.arena, a11, b1); }).rfind(
                "module parent links form a cycle through module ", 0),
            0u);
}

// ================================================================ port reuse lookup

TEST(FindReusableIoWire, FirstPortOfTheDirectionCarryingTheSignal) {
  // Ports are made directly in the top. The first argument, true, marks the front-end ports, and
  // false marks the generated ones.
  Design d;
  const ModuleIdent top = d.open("top");
  const HcpIdent s = d.arena.make_reg(true, "s", 2);
  const HcpIdent t = d.arena.make_reg(true, "t", 2);
  const HcpIdent q = d.arena.make_reg(true, "q", 2);
  const HcpIdent u = d.arena.make_reg(true, "u", 2);
  // The front end's ports come after the generated ones, whatever the order
  // of creation.
  const HcpIdent user_in_s = d.arena.make_io_wire(true, "i", true, 2, s, s);
  const HcpIdent user_in_q = d.arena.make_io_wire(true, "i", true, 2, q, q);
  const HcpIdent out_s = d.arena.make_io_wire(false, "o", false, 2, s, s);
  const HcpIdent in_t = d.arena.make_io_wire(false, "i", true, 2, t, t);
  const HcpIdent in_s = d.arena.make_io_wire(false, "i", true, 2, s, s);
  // A second matching generated input for s; the lookup returns the first one, in_s.
  d.arena.make_io_wire(false, "i", true, 2, s, s);
  d.close(top);

  // Direction matters: s has one output and several inputs, and each kind is found separately.
  EXPECT_EQ(find_reusable_io_wire(d.arena, top, s, false), out_s);
  EXPECT_EQ(find_reusable_io_wire(d.arena, top, s, true), in_s);
  EXPECT_EQ(find_reusable_io_wire(d.arena, top, t, true), in_t);
  // q has only a front-end port, which is found once the generated ports yield no match.
  EXPECT_EQ(find_reusable_io_wire(d.arena, top, q, true), user_in_q);
  // t has no output port, and u has no port at all.
  EXPECT_EQ(find_reusable_io_wire(d.arena, top, t, false), std::nullopt);
  EXPECT_EQ(find_reusable_io_wire(d.arena, top, u, true), std::nullopt);
  EXPECT_NE(find_reusable_io_wire(d.arena, top, s, true), user_in_s);

  // An unrouted input port: matches before it are still found; a lookup that
  // reaches it first fails, also when a front-end port would match later;
  // outputs are not affected.
  d.reopen(top);
  // An unrouted generated input, made after in_s and in_t.
  d.arena.make_io_wire(false, "IO_IN_anon", true, 2, std::nullopt, std::nullopt);
  d.close(top);
  EXPECT_EQ(find_reusable_io_wire(d.arena, top, s, true), in_s);
  EXPECT_EQ(find_reusable_io_wire(d.arena, top, t, true), in_t);
  // u has no earlier match, and q's only match is a front-end port searched after the generated
  // ones, so both lookups reach the unrouted port and fail.
  EXPECT_EQ(fatal_message([&] { find_reusable_io_wire(d.arena, top, u, true); }),
            "IoWire: actual_src_signal_i is None");
  EXPECT_EQ(fatal_message([&] { find_reusable_io_wire(d.arena, top, q, true); }),
            "IoWire: actual_src_signal_i is None");
  // Output lookups pass over the unrouted input port.
  EXPECT_EQ(find_reusable_io_wire(d.arena, top, u, false), std::nullopt);
}

}  // namespace
}  // namespace velora
