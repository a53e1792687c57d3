/*
 * Exercises gen_basic_assign on a ModelArena. The call builds an Asm node holding one basic update
 * event that assigns a source to a destination. It fits the source to the destination range,
 * truncating it or zero-extending it through a generated ExtendBit expression, returns a resize
 * report, and files the node under the top module. The tests check the report widths, the event
 * slices, the names of generated components, and the aborts when there is no top module or the
 * destination kind refuses assignment. The last test checks the warning text built from a report.
 */
#include "model/hw_component/basic_assign.h"

#include <gtest/gtest.h>

#include "hw_test_support.h"

namespace velora {
namespace {

using hw_test::ArenaTest;

class BasicAssign : public ArenaTest {
 protected:
  // Looks the identifier up in the node store as an AsmNode; "test" is the context string the
  // lookup carries into its failure message.
  const AsmNode& node(const NcpIdent& n) const { return arena.nodes().get_as<AsmNode>(n, "test"); }
  // Expects the node to hold exactly one assignment meta, then returns that meta's update event
  // viewed as a basic event.
  const UeBasic& node_event(const NcpIdent& n) const {
    const AsmNode& a = node(n);
    EXPECT_EQ(a.asm_metas.size(), 1u);
    return basic(a.asm_metas[0].ue);
  }
};

// One resize scenario per row: label names the generated test, and the expected values follow the
// inputs.
struct ResizeCase {
  const char* label;
  std::int32_t des_width;
  // std::nullopt, and an empty slice such as Slice{5, 5}, both leave the whole destination
  // selected.
  OptSlice des_slice;
  std::int32_t src_width;
  // With -1, -1 the whole source is read, as the "exact" row shows by expecting the event source
  // slice 0..8.
  std::int32_t src_start, src_stop;
  ResizeKind kind;
  // Expected report widths: s for the source after slicing, d for the destination range.
  std::int32_t s, d;
  // Slices expected on the built event for destination and source.
  Slice event_des, event_src;
};

class ResizeReports : public BasicAssign, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeReports, SourceIsFittedToTheDestinationRange) {
  const ResizeCase& c = GetParam();
  HcpIdent des = arena.make_reg(true, "des", c.des_width);
  HcpIdent src = arena.make_wire(true, "src", c.src_width);
  BasicAssignResult res = arena.gen_basic_assign(des, src, c.des_slice, c.src_start, c.src_stop);
  EXPECT_EQ(res.report.kind, c.kind);
  EXPECT_EQ(res.report.src_width, c.s);
  EXPECT_EQ(res.report.des_width, c.d);
  const UeBasic& e = node_event(res.node);
  EXPECT_EQ(e.des_slice, c.event_des);
  EXPECT_EQ(e.src_slice, c.event_src);
  // An Extended result reads from the generated extension expression rather than from src, so the
  // identity is only checked for the other kinds.
  if (c.kind != ResizeKind::Extended) EXPECT_EQ(e.src, src);
}

// Worked rows: "destination_slice" has a 4-bit range 2..6 on a 16-bit register and an 8-bit
// source, so it is Truncated 8 to 4 and reads source 0..4. "wide_source_slice_cut_from_its_start"
// has an 8-bit source slice 3..11 into 4 bits, so it keeps the low end and reads 3..7.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResizeReports,
    ::testing::Values(
        ResizeCase{"exact", 8, std::nullopt, 8, -1, -1, ResizeKind::Exact, 8, 8, Slice{0, 8}, Slice{0, 8}},
        ResizeCase{"wider_source", 8, std::nullopt, 12, -1, -1, ResizeKind::Truncated, 12, 8, Slice{0, 8},
                   Slice{0, 8}},
        ResizeCase{"narrower_source", 8, std::nullopt, 4, -1, -1, ResizeKind::Extended, 4, 8, Slice{0, 8},
                   Slice{0, 8}},
        ResizeCase{"destination_slice", 16, Slice{2, 6}, 8, -1, -1, ResizeKind::Truncated, 8, 4, Slice{2, 6},
                   Slice{0, 4}},
        ResizeCase{"source_slice", 4, std::nullopt, 16, 8, 12, ResizeKind::Exact, 4, 4, Slice{0, 4}, Slice{8, 12}},
        ResizeCase{"wide_source_slice_cut_from_its_start", 4, std::nullopt, 16, 3, 11, ResizeKind::Truncated, 8, 4,
                   Slice{0, 4}, Slice{3, 7}},
        ResizeCase{"invalid_destination_slice_is_whole", 8, Slice{5, 5}, 8, -1, -1, ResizeKind::Exact, 8, 8,
                   Slice{0, 8}, Slice{0, 8}}),
    [](const auto& info) { return std::string(info.param.label); });

// The source slice 1..5 is 4 bits of a 6-bit wire feeding an 8-bit destination, so the source is
// wrapped in an 8-bit ExtendBit expression.
TEST_F(BasicAssign, NarrowerSourceIsZeroExtendedThroughAnExtExpression) {
  HcpIdent des = arena.make_wire(true, "des", 8);
  HcpIdent src = arena.make_wire(true, "src", 6);
  BasicAssignResult res = arena.gen_basic_assign(des, src, std::nullopt, 1, 5);
  const UeBasic& e = node_event(res.node);
  const HcpIdent& ext = e.src;
  ASSERT_EQ(ext.hw_type, HwComponentType::Expression);
  // The generated expression's relative name is the source's absolute name plus "_ext"; its
  // absolute name adds the EXPR_ prefix and its global id.
  EXPECT_EQ(ext.ident_base.rel_name(), src.ident_base.abs_name() + "_ext");
  EXPECT_EQ(ext.ident_base.abs_name(),
            "EXPR_" + src.ident_base.abs_name() + "_ext_" + std::to_string(ext.ident_base.global_id));
  EXPECT_FALSE(ext.ident_base.is_user_com());
  const Expression& x = arena.hcps().get_as<Expression>(ext, "test");
  EXPECT_EQ(x.op, LogicOp::ExtendBit);
  EXPECT_EQ(x.width, 8);
  EXPECT_EQ(x.constant, 8);
  EXPECT_EQ(x.a->ident, src);
  // The slice moves into the expression operand, so the event reads the whole 8-bit expression.
  EXPECT_EQ(x.a->slice, (Slice{1, 5}));
  EXPECT_EQ(e.src_slice, (Slice{0, 8}));
  // The report width comes from the 4-bit slice, not from the 6-bit declared width.
  EXPECT_EQ(res.report.src_width, 4);
  // Registered in the current module as a generated expression.
  EXPECT_EQ(listed(top_module(), HwComponentType::Expression).back(), ext);
}

// The manual priority set first is stamped on the event; a Reg destination gives the PosEdge clock
// mode on both the meta and the event.
TEST_F(BasicAssign, NodeCarriesTheEventAtTheCurrentPriorityAndJoinsTheTopModule) {
  set_asm_pri_to_manual(64);
  HcpIdent r = arena.make_reg(true, "r", 8);
  HcpIdent s = arena.make_wire(true, "s", 8);
  BasicAssignResult res = arena.gen_basic_assign(r, s, std::nullopt, -1, -1);
  EXPECT_EQ(res.node.node_type, NodeType::Asm);
  // The node is generated, not user-made, and is named after the destination's absolute name with
  // "_asm".
  EXPECT_EQ(res.node.ident_base.rel_name(), r.ident_base.abs_name() + "_asm");
  EXPECT_FALSE(res.node.ident_base.is_user_com());
  const AsmNode& n = node(res.node);
  ASSERT_EQ(n.asm_metas.size(), 1u);
  EXPECT_EQ(n.asm_metas[0].des, r);
  EXPECT_EQ(n.asm_metas[0].clk_mode, ClockMode::PosEdge);
  const UeBasic& e = basic(n.asm_metas[0].ue);
  EXPECT_EQ(e.get_priority(), 64);
  EXPECT_EQ(e.get_clk_mode(), ClockMode::PosEdge);
  EXPECT_FALSE(e.get_clk_src_i().has_value());  // the node gives the clock later
  EXPECT_TRUE(pool(r).empty());                 // the node adds the event when it is assigned
  // The top module lists the node by slot; resolving that slot in the node store must give back
  // the returned node.
  ASSERT_EQ(top_module().basic_nodes_i.size(), 1u);
  EXPECT_EQ(arena.nodes().ident_at(NodeType::Asm, top_module().basic_nodes_i[0].slot).ident_base, res.node.ident_base);
}

// Tracking sub makes it the current module, yet the node is still filed under the top module and
// sub's list stays empty.
TEST_F(BasicAssign, LooseNodesGoToTheTopModuleEvenWhenAnotherModuleIsCurrent) {
  ModuleIdent sub = arena.mk_module(true, "sub");
  arena.track_module_at_com_init(sub);
  HcpIdent w = arena.make_wire(true, "w", 2);
  HcpIdent s = arena.make_wire(true, "s", 2);
  arena.gen_basic_assign(w, s, std::nullopt, -1, -1);
  EXPECT_EQ(top_module().basic_nodes_i.size(), 1u);
  EXPECT_TRUE(arena.modules().get(sub).basic_nodes_i.empty());
}

// The fresh arena has a current module but no top module, and the abort comes from the step that
// files the node.
TEST_F(BasicAssign, WithoutTopModuleTheAssignmentHasNowhereToGo) {
  ModelArena fresh;
  ModuleIdent m = fresh.mk_module(true, "m");
  fresh.track_module_at_com_init(m);
  HcpIdent w = fresh.make_wire(true, "w", 1);
  HcpIdent s = fresh.make_wire(true, "s", 1);
  EXPECT_EQ(fatal_message([&] { fresh.gen_basic_assign(w, s, std::nullopt, -1, -1); }),
            "add_basic_node_to_top_module: no top module set");
}

// Val, empty Expression and MemBlk destinations each abort with their own message, and none of the
// three leaves a node in the top module.
TEST_F(BasicAssign, DestinationsThatCannotBeAssigned) {
  HcpIdent s = arena.make_wire(true, "s", 8);
  HcpIdent v = arena.make_val(true, "v", 8, 0);
  HcpIdent x = arena.make_expression_empty(true, "x", 8);
  HcpIdent blk = arena.make_mem_blk(true, "m", 8, 2);
  EXPECT_EQ(fatal_message([&] { arena.gen_basic_assign(v, s, std::nullopt, -1, -1); }),
            "Val::do_asm should not be called");
  EXPECT_EQ(fatal_message([&] { arena.gen_basic_assign(x, s, std::nullopt, -1, -1); }),
            "Expression::do_asm — not implemented");
  EXPECT_EQ(fatal_message([&] { arena.gen_basic_assign(blk, s, std::nullopt, -1, -1); }),
            "MemBlk is not an assignment destination");
  EXPECT_TRUE(top_module().basic_nodes_i.empty());
  // The destinations were put back although the assignment failed.
  EXPECT_FALSE(arena.hcps().is_taken(v));
}

// The last make_mem_ele argument false gives a write element; assigning to it is clocked on
// PosEdge like a register.
TEST_F(BasicAssign, MemoryElementAssignmentIsClocked) {
  HcpIdent idx = arena.make_wire(true, "idx", 2);
  HcpIdent blk = arena.make_mem_blk(true, "m", 8, 2);
  HcpIdent port = arena.make_mem_ele(true, "wr", blk, idx, 8, false);
  HcpIdent s = arena.make_wire(true, "s", 8);
  BasicAssignResult res = arena.gen_basic_assign(port, s, std::nullopt, -1, -1);
  EXPECT_EQ(node(res.node).asm_metas[0].clk_mode, ClockMode::PosEdge);
}

// The report is given as kind, source width and destination width. Extended and Truncated texts
// name both widths and the destination; Exact gives an empty string.
TEST(ResizeWarningText, NamesWidthsAndDestination) {
  EXPECT_EQ(resize_warning_text({ResizeKind::Extended, 4, 8}, "REG_r_5"),
            "assignment source (4 bits) is narrower than destination 'REG_r_5' (8 bits); zero-extended (unsigned) to "
            "fit");
  EXPECT_EQ(resize_warning_text({ResizeKind::Truncated, 12, 8}, "WIRE_w_2"),
            "assignment source (12 bits) is wider than destination 'WIRE_w_2' (8 bits); MSBs dropped to fit");
  EXPECT_EQ(resize_warning_text({ResizeKind::Exact, 8, 8}, "WIRE_w_2"), "");
}

}  // namespace
}  // namespace velora
