/*
 * Tests the component factories of ModelArena and how each component kind behaves. Each make_*
 * call checks its widths, inserts a record in the component store, and stamps the identifier into
 * the current module's user or internal list. While the module is in its flow-block build stage,
 * the identifier goes to pending_hcps instead. Later tests reach the typed record through take_hcp
 * or take_as and check per-kind clock mode and priority, the operations a kind refuses, and port
 * marking. They also cover event building and its size rule, bound sources, reset and default
 * events, dependency gathering and event pool sorting.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include <climits>
#include <vector>

#include "hw_test_support.h"

namespace velora {
namespace {

using hw_test::ArenaTest;
using hw_test::not_equal_heading;

// Integer forms of the kind enum, used to index per-kind arrays such as user_hcps.
constexpr int kReg = static_cast<int>(HwComponentType::Reg);
constexpr int kVal = static_cast<int>(HwComponentType::Val);

class Components : public ArenaTest {};

TEST_F(Components, FactoriesStampIntoTheCurrentModuleByUserFlag) {
  // The first argument chooses the list: true files the register as a user component, false as an
  // internal one, as the two listed calls show.
  HcpIdent user = arena.make_reg(true, "cnt", 8);
  HcpIdent gen = arena.make_reg(false, "gen", 3);
  // The absolute name is "REG_", the given name, "_" and the global id.
  EXPECT_EQ(user.ident_base.abs_name(), "REG_cnt_" + std::to_string(user.ident_base.global_id));
  EXPECT_EQ(user.parent_module, top.ident_base.arena_handle);
  // A register is Clocked; its parent module is the top module's arena handle.
  EXPECT_EQ(user.sensitivity, SensitiveType::Clocked);
  EXPECT_EQ(listed(top_module(), HwComponentType::Reg, true), std::vector<HcpIdent>{user});
  EXPECT_EQ(listed(top_module(), HwComponentType::Reg), std::vector<HcpIdent>{gen});
  // The stored record carries the stamped identifier too.
  const Reg& r = arena.hcps().get_as<Reg>(user, "test");
  EXPECT_EQ(r.ident, user);
  EXPECT_EQ(r.width, 8);
  EXPECT_FALSE(r.reset_val.has_value());
  // Without a slice, the destination slice is the whole width, 0..3 for this 3-bit register.
  EXPECT_EQ(arena.get_des_slice(gen), (Slice{0, 3}));
  // New wires have default_enabled set, so try_build_default later gives them a default event.
  EXPECT_TRUE(arena.hcps().get_as<Wire>(arena.make_wire(true, "w", 2), "test").default_enabled);
}

// With no module on the trace stack, the record is inserted before stamping aborts, so one Reg
// remains in the store.
TEST_F(Components, WithoutModuleTheComponentIsInsertedButStampingFails) {
  ModelArena fresh;
  EXPECT_EQ(fatal_message([&] { fresh.make_reg(true, "r", 4); }), "module trace stack is empty");
  EXPECT_EQ(fresh.hcps().count<Reg>(), 1u);
}

// With the top module in FlowBlockBuild on the stack, the new wire is queued in pending_hcps with
// its user flag instead of being listed. Its parent module is still stamped.
TEST_F(Components, WhileAModuleIsBuiltNewComponentsWaitInPendingHcps) {
  arena.module_stack.push_back({top, ModuleInitStage::FlowBlockBuild});
  HcpIdent w = arena.make_wire(false, "late", 1);
  ASSERT_EQ(arena.pending_hcps.size(), 1u);
  EXPECT_EQ(arena.hcps().ident_at(arena.pending_hcps[0].hw_type, arena.pending_hcps[0].slot), w);
  EXPECT_FALSE(arena.pending_hcps[0].is_user);
  EXPECT_EQ(w.parent_module, top.ident_base.arena_handle);
  EXPECT_TRUE(top_module().internal_hcps[static_cast<int>(HwComponentType::Wire)].empty());
}

// Values are cut to their width: 0x1F in 4 bits keeps 0xF.
TEST_F(Components, ConstantsAreCutToTheirWidth) {
  const Val& v4 = arena.hcps().get_as<Val>(arena.make_val(true, "v", 4, 0x1F), "test");
  EXPECT_EQ(v4.value.limbs(), std::vector<std::uint64_t>{0xF});
  EXPECT_EQ(v4.width, 4);
  const std::uint64_t limbs[] = {1, 2};
  // For 65 bits, limb 0 is kept whole and limb 1 keeps only bit 64. Limb 1 holds 2, which is bit
  // 65, so it becomes 0.
  const Val& v65 = arena.hcps().get_as<Val>(arena.make_val_vv(true, "vv", 65, limbs), "test");
  EXPECT_EQ(v65.value.limbs(), (std::vector<std::uint64_t>{1, 0}));
  EXPECT_EQ(top_module().user_hcps[kVal].size(), 2u);
}

// Regression: widths below 1 were accepted and written as [-1:0] or as
// 1-bit signals; a negative constant width asked for an enormous limb count.
TEST_F(Components, WidthsOutsideTheirRangeAreRefusedBeforeAnythingIsMade) {
  const std::uint64_t limbs[] = {1};
  // Wraps a call and returns the text of the Value error it raises.
  const auto refused = [&](auto&& f) { return error_message(ErrorKind::Value, f); };
  // Every factory accepts widths from 1 up to kMaxBitWidth, which the messages show as 65536.
  EXPECT_EQ(refused([&] { arena.make_reg(true, "r", 0); }), "bit_width must be positive, got 0");
  EXPECT_EQ(refused([&] { arena.make_wire(true, "w", -3); }), "bit_width must be positive, got -3");
  EXPECT_EQ(refused([&] { arena.make_val(true, "v", 0, 7); }), "bit_width must be positive, got 0");
  EXPECT_EQ(refused([&] { arena.make_val(true, "v", -1, 1); }), "bit_width must be positive, got -1");
  EXPECT_EQ(refused([&] { arena.make_val_vv(true, "v", INT32_MIN, limbs); }),
            "bit_width must be positive, got -2147483648");
  EXPECT_EQ(refused([&] { arena.make_expression_empty(true, "x", 0); }), "bit_width must be positive, got 0");
  EXPECT_EQ(refused([&] { arena.make_io_wire(false, "io", true, 0, std::nullopt, std::nullopt); }),
            "bit_width must be positive, got 0");
  // Regression: wider components were written with constants (resets,
  // defaults) that Verilator rejects.
  EXPECT_EQ(refused([&] { arena.make_reg(true, "r", kMaxBitWidth + 1); }),
            "bit_width must be at most 65536, got 65537");
  EXPECT_EQ(refused([&] { arena.make_val_vv(true, "v", INT32_MAX, limbs); }),
            "bit_width must be at most 65536, got 2147483647");
  EXPECT_EQ(refused([&] { arena.make_io_wire(false, "io", true, kMaxBitWidth + 1, std::nullopt, std::nullopt); }),
            "bit_width must be at most 65536, got 65537");
  // No record of any tested kind exists afterwards, so these checks run before insertion, unlike
  // the missing-module abort above.
  EXPECT_EQ(arena.hcps().count<Reg>() + arena.hcps().count<Wire>() + arena.hcps().count<Val>() +
                arena.hcps().count<Expression>() + arena.hcps().count<IoWire>(),
            0u);
}

// Memory blocks check bit width, an index width from 1 to 28, and a total size. For example, 2^28
// words of 64 bits is 2^34 bits, one over the limit.
TEST_F(Components, MemoryWidthsMustBePositive) {
  HcpIdent idx = arena.make_wire(true, "idx", 4);
  const auto refused = [&](auto&& f) { return error_message(ErrorKind::Value, f); };
  EXPECT_EQ(refused([&] { arena.make_mem_blk(true, "m", 0, 4); }), "bit_width must be positive, got 0");
  EXPECT_EQ(refused([&] { arena.make_mem_blk(true, "m", 8, -2); }), "index_width must be positive, got -2");
  EXPECT_EQ(refused([&] { arena.make_mem_blk(true, "m", 8, 29); }), "index_width must be at most 28, got 29");
  EXPECT_EQ(refused([&] { arena.make_mem_blk(true, "m", 64, 28); }),
            "memory of 2^28 words of 64 bits is too large (at most 2^34 - 1 bits)");
  HcpIdent blk = arena.make_mem_blk(true, "m", 8, 4);
  EXPECT_EQ(refused([&] { arena.make_mem_ele(true, "e", blk, idx, -1, true); }),
            "bit_width must be positive, got -1");
  // The false flag makes a write element: is_read is false and its destination slice is its whole
  // 8 bits.
  HcpIdent ele = arena.make_mem_ele(true, "e", blk, idx, 8, false);
  const MemEle& e = arena.hcps().get_as<MemEle>(ele, "test");
  EXPECT_EQ(e.master_mem_blk_i, blk);
  EXPECT_EQ(e.index_ident, idx);
  EXPECT_FALSE(e.is_read);
  EXPECT_EQ(arena.get_des_slice(ele), (Slice{0, 8}));
}

// ---- expression widths

struct ExprCase {
  // op is the operator, a_slice the slice on operand a, and width the expected result width.
  LogicOp op;
  OptSlice a_slice;
  std::int32_t width;  // -1: refused
};

class ExpressionWidths : public Components, public ::testing::WithParamInterface<ExprCase> {};

// Operand a is 8 bits and b is 3. When the case expects a refusal, the abort message names the
// operator through variant_name.
TEST_P(ExpressionWidths, TwoOperandConstructor) {
  const ExprCase& c = GetParam();
  HcpIdent a = arena.make_wire(true, "a", 8);
  HcpIdent b = arena.make_wire(true, "b", 3);  // b's width is never compared
  if (c.width < 0) {
    EXPECT_EQ(fatal_message([&] { arena.make_expression(true, "x", c.op, a, b, c.a_slice, std::nullopt); }),
              "Expression::new — unsupported op " + std::string(variant_name(c.op)) + " for this constructor");
    return;
  }
  HcpIdent x = arena.make_expression(true, "x", c.op, a, b, c.a_slice, std::nullopt);
  const Expression& e = arena.hcps().get_as<Expression>(x, "test");
  EXPECT_EQ(e.width, c.width);
  EXPECT_EQ(e.op, c.op);
  EXPECT_TRUE(e.has_operands);
  EXPECT_EQ(e.a->ident, a);
  EXPECT_EQ(e.b->ident, b);
  // Every successfully built two-operand expression is ReadOnly.
  EXPECT_EQ(x.sensitivity, SensitiveType::ReadOnly);
}

// Logical and relational operators give 1 bit. Bitwise, arithmetic and shift operators take a's
// width or its slice width, so ArithPlus on 2..5 gives 3. Slice{-1, -1} counts as the whole 8
// bits. Single-operand operators, ExtendBit and Assign are refused by this constructor.
INSTANTIATE_TEST_SUITE_P(
    Ops, ExpressionWidths,
    ::testing::Values(ExprCase{LogicOp::LogicalAnd, std::nullopt, 1}, ExprCase{LogicOp::RelationSgt, std::nullopt, 1},
                      ExprCase{LogicOp::RelationEq, Slice{0, 4}, 1}, ExprCase{LogicOp::BitwiseAnd, std::nullopt, 8},
                      ExprCase{LogicOp::ArithPlus, Slice{2, 5}, 3}, ExprCase{LogicOp::ArithDivr, Slice{-1, -1}, 8},
                      ExprCase{LogicOp::BitwiseShl, std::nullopt, 8}, ExprCase{LogicOp::BitwiseInvr, std::nullopt, -1},
                      ExprCase{LogicOp::ExtendBit, std::nullopt, -1}, ExprCase{LogicOp::Assign, std::nullopt, -1}));

TEST_F(Components, SingleOperandAndConstantConstructors) {
  HcpIdent a = arena.make_wire(true, "a", 8);
  auto width_of = [&](const HcpIdent& x) { return arena.hcps().get_as<Expression>(x, "test").width; };
  // BitwiseInvr over slice 1..4 gives 3 bits, SliceBit without a slice keeps 8, and LogicalNot
  // gives 1.
  EXPECT_EQ(width_of(arena.make_expression_single(true, "inv", LogicOp::BitwiseInvr, a, Slice{1, 4})), 3);
  EXPECT_EQ(width_of(arena.make_expression_single(true, "sl", LogicOp::SliceBit, a, std::nullopt)), 8);
  EXPECT_EQ(width_of(arena.make_expression_single(true, "not", LogicOp::LogicalNot, a, std::nullopt)), 1);
  EXPECT_EQ(fatal_message([&] { arena.make_expression_single(true, "x", LogicOp::ArithPlus, a, std::nullopt); }),
            "Expression::new_single_operand — unsupported op ArithPlus for this constructor");
  // The constant constructor with ExtendBit takes the constant 12 as its width and leaves operand
  // b empty.
  HcpIdent ext = arena.make_expression_constant(true, "ext", LogicOp::ExtendBit, a, 12, Slice{0, 4});
  const Expression& e = arena.hcps().get_as<Expression>(ext, "test");
  EXPECT_EQ(e.width, 12);
  EXPECT_EQ(e.constant, 12);
  EXPECT_FALSE(e.b.has_value());
  EXPECT_EQ(fatal_message([&] { arena.make_expression_constant(true, "x", LogicOp::SliceBit, a, 3, std::nullopt); }),
            "Expression::new_with_const — unsupported op SliceBit for this constructor");
  // The empty constructor records op Assign, no operands and only the given width.
  const Expression& empty =
      arena.hcps().get_as<Expression>(arena.make_expression_empty(false, "e", 5), "test");
  EXPECT_EQ(empty.op, LogicOp::Assign);
  EXPECT_FALSE(empty.has_operands);
  EXPECT_FALSE(empty.a.has_value());
  EXPECT_EQ(empty.width, 5);
}

// ---- dispatch and interface behaviour by kind

TEST_F(Components, NestHasNoGroup) {
  // A Nest identifier is built by hand with just the model id. Neither dispatcher accepts that
  // kind, and each aborts with its own message.
  HcpIdent nest;
  nest.hw_type = HwComponentType::Nest;
  nest.ident_base.set_model_id(arena.model_id());
  EXPECT_EQ(fatal_message([&] { arena.get_hcp_assign(nest); }), "HwComponentType Nest is not HCP-assignable");
  EXPECT_EQ(fatal_message([&] { arena.take_hcp(nest, [](auto&) {}); }), "HwComponentType Nest is not HcpBase");
}

// Setting the generation to the largest 32-bit value makes the handle stop matching the stored
// record, so the lookup check aborts first.
TEST_F(Components, StaleIdentifierFailsWithTheArenaCheck) {
  HcpIdent r = arena.make_reg(true, "r", 1);
  r.ident_base.arena_handle.generation = 4294967295u;
  EXPECT_EQ(first_line(fatal_message([&] { arena.mark_as_io(r, true, "p"); })),
            not_equal_heading("ArenaHandle generation mismatch"));
}

// Reg and MemEle report PosEdge, while Wire, Val, Expression and IoWire report ClkFree. All six
// take the manual priority 23.
TEST_F(Components, ClockModeAndPriorityByKind) {
  set_asm_pri_to_manual(23);
  HcpIdent idx = arena.make_wire(true, "idx", 2);
  HcpIdent blk = arena.make_mem_blk(true, "m", 4, 2);
  struct Case {
    HcpIdent id;
    ClockMode mode;
  };
  const std::vector<Case> cases = {{arena.make_reg(true, "r", 1), ClockMode::PosEdge},
                                   {arena.make_mem_ele(true, "e", blk, idx, 4, false), ClockMode::PosEdge},
                                   {arena.make_wire(true, "w", 1), ClockMode::ClkFree},
                                   {arena.make_val(true, "v", 1, 0), ClockMode::ClkFree},
                                   {arena.make_expression_empty(true, "x", 1), ClockMode::ClkFree},
                                   {arena.make_io_wire(true, "io", true, 1, std::nullopt, std::nullopt),
                                    ClockMode::ClkFree}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.ident_base.abs_name());
    // take_hcp passes the typed record to the generic lambda, so one lambda body is checked
    // against every kind in the list.
    arena.take_hcp(c.id, [&](auto& hcp) {
      EXPECT_EQ(hcp.retrieve_clk_mode(), c.mode);
      EXPECT_EQ(hcp.get_priority(), 23);
    });
  }
}

TEST_F(Components, OperationsAKindRefuses) {
  HcpIdent v = arena.make_val(true, "v", 8, 1);
  HcpIdent src = arena.make_wire(true, "s", 8);
  HcpIdent blk = arena.make_mem_blk(true, "m", 8, 2);
  HcpIdent x = arena.make_expression_empty(true, "x", 8);
  HcpIdent io = arena.make_io_wire(true, "io", false, 8, std::nullopt, std::nullopt);
  // Each kind is taken from its own group, so that only the kind under test
  // is instantiated.
  auto run = [&](auto kind, const HcpIdent& id, auto op) {
    using T = typename decltype(kind)::type;
    // The kind travels as a std::type_identity value, and take_as<T> gives a pointer to that
    // kind's record.
    return fatal_message([&] { op(*arena.hcps().take_as<T>(id, "test")); });
  };
  auto do_asm = [&](auto& h) { h.do_asm(src, std::nullopt, 0, 8, arena); };
  EXPECT_EQ(run(std::type_identity<Val>{}, v, do_asm), "Val::do_asm should not be called");
  EXPECT_EQ(run(std::type_identity<Val>{}, v, [&](auto& h) { h.gen_update_event(src, std::nullopt, 0, 8, arena); }),
            "Val::gen_update_event should not be called");
  EXPECT_EQ(run(std::type_identity<Val>{}, v, [&](auto& h) { h.gen_asm_meta(src, std::nullopt, 0, 8, arena); }),
            "Val::gen_asm_meta should not be called");
  // gen_asm_node on a Val aborts with the gen_asm_meta message.
  EXPECT_EQ(run(std::type_identity<Val>{}, v, [&](auto& h) { h.gen_asm_node(src, std::nullopt, 0, 8, arena); }),
            "Val::gen_asm_meta should not be called");
  EXPECT_EQ(run(std::type_identity<Expression>{}, x, do_asm), "Expression::do_asm — not implemented");
  EXPECT_EQ(run(std::type_identity<IoWire>{}, io, do_asm), "the io wire cannot be do_asm");
  const std::string not_des = "MemBlk is not an assignment destination";
  // A MemBlk refuses every assignment-side operation, including clock mode, destination slice and
  // priority queries, with the same message.
  EXPECT_EQ(run(std::type_identity<MemBlk>{}, blk, do_asm), not_des);
  EXPECT_EQ(run(std::type_identity<MemBlk>{}, blk, [&](auto& h) { h.retrieve_clk_mode(); }), not_des);
  EXPECT_EQ(run(std::type_identity<MemBlk>{}, blk, [&](auto& h) { h.get_des_slice(); }), not_des);
  EXPECT_EQ(run(std::type_identity<MemBlk>{}, blk, [&](auto& h) { h.get_priority(); }), not_des);
  EXPECT_EQ(run(std::type_identity<MemBlk>{}, blk, [&](auto& h) { h.gen_asm_meta(src, std::nullopt, 0, 8, arena); }), not_des);
  EXPECT_EQ(run(std::type_identity<MemBlk>{}, blk, [&](auto& h) { h.gen_asm_node(src, std::nullopt, 0, 8, arena); }), not_des);
  EXPECT_EQ(run(std::type_identity<MemBlk>{}, blk, [&](auto& h) { h.gen_update_event(src, std::nullopt, 0, 8, arena); }),
            not_des);
  EXPECT_EQ(run(std::type_identity<MemBlk>{}, blk,
                [&](auto& h) { h.gen_update_event_with_pri(src, std::nullopt, 0, 8, 3, ClockMode::ClkFree, arena); }),
            not_des);
  // A Val still takes explicit events and bound sources.
  arena.take_hcp(v, [&](auto& h) {
    // The explicit priority 7 is kept on the event, even on a Val.
    UpdateEventIdent ue = h.gen_update_event_with_pri(src, std::nullopt, 0, 8, 7, ClockMode::ClkUnused, arena);
    EXPECT_EQ(arena.get_ue_common(ue).priority, 7);
  });
  arena.bind_src(v, src, std::nullopt, 0, 8, std::nullopt, std::nullopt, std::nullopt);
  // bind_src on a Val adds the event to its pool.
  EXPECT_EQ(pool(v).size(), 1u);
}

// A MemBlk still holds a port mark and an update pool, even though it refuses assignments.
TEST_F(Components, PoolAndPortMarkWorkOnEveryKindIncludingMemBlk) {
  HcpIdent blk = arena.make_mem_blk(true, "m", 8, 2);
  HcpIdent w = arena.make_wire(true, "w", 8);
  EXPECT_FALSE(arena.get_hcp_assign(blk).io_mark.has_value());
  arena.take_hcp(blk, [&](auto& h) {
    h.mark_as_io(true, "first");
    // Marking again overwrites the earlier mark's name and direction.
    h.mark_as_io(false, "second");  // replaces the first mark
    EXPECT_TRUE(h.is_marked_as_io());
    EXPECT_EQ(h.get_io_mark()->io_name(), "second");
    EXPECT_FALSE(h.get_io_mark()->is_input);
    // free_event builds an event on w over 8 bits with the third argument 3; sort_events on a
    // one-event pool keeps it.
    h.add_update_event(free_event(w, 8, 3));
    h.sort_events(arena);
    EXPECT_EQ(h.get_update_pool().size(), 1u);
  });
  arena.mark_as_io(w, true, "w_in");
  arena.mark_as_io(w, false, "w_out");  // the arena's mark replaces too
  EXPECT_EQ(arena.get_hcp_assign(w).io_mark->io_name(), "w_out");
}

// Regression: a memory block marked as a port failed only at emission, and
// kinds that ignore their assignments (or are never declared) became ports
// that carried nothing.
TEST_F(Components, PortsAreRefusedOnKindsThatCannotCarryThem) {
  HcpIdent blk = arena.make_mem_blk(true, "m", 8, 2);
  HcpIdent idx = arena.make_wire(true, "idx", 2);
  HcpIdent rd = arena.make_mem_ele(true, "rd", blk, idx, 8, true);
  HcpIdent wr = arena.make_mem_ele(true, "wr", blk, idx, 8, false);
  HcpIdent v = arena.make_val(true, "v", 8, 1);
  HcpIdent x = arena.make_expression_single(true, "x", LogicOp::BitwiseInvr, idx, std::nullopt);
  // Wraps mark_as_io and returns the text of the Type error it raises.
  const auto refused = [&](const HcpIdent& h, bool is_input) {
    return error_message(ErrorKind::Type, [&] { arena.mark_as_io(h, is_input, "p"); });
  };
  // A MemBlk is refused in either direction with the same message.
  EXPECT_EQ(refused(blk, false), "mark_as_io: expected a REG, WIRE, VAL, EXPR or MEM_BLOCK_INDEXER identifier, got "
                                 "MEM_BLOCK");
  EXPECT_EQ(refused(blk, true), refused(blk, false));
  // Input ports are limited to a REG, a WIRE or a write MEM_BLOCK_INDEXER. A write indexer cannot
  // be an output.
  const std::string input_only = " and cannot be an input port (an input port drives a REG, a WIRE or a write "
                                 "MEM_BLOCK_INDEXER)";
  EXPECT_EQ(refused(v, true), "mark_as_io: " + v.ident_base.abs_name() + " is a VAL" + input_only);
  EXPECT_EQ(refused(x, true), "mark_as_io: " + x.ident_base.abs_name() + " is a EXPR" + input_only);
  EXPECT_EQ(refused(rd, true), "mark_as_io: " + rd.ident_base.abs_name() + " is a read MEM_BLOCK_INDEXER" + input_only);
  EXPECT_EQ(refused(wr, false), "mark_as_io: " + wr.ident_base.abs_name() +
                                    " is a write MEM_BLOCK_INDEXER and cannot be read (read the memory through a "
                                    "read MEM_BLOCK_INDEXER)");
  // A refused mark leaves no io_mark behind.
  for (const HcpIdent& h : {blk, rd, wr, v, x}) EXPECT_FALSE(arena.get_hcp_assign(h).io_mark.has_value());
  // What can carry a port.
  arena.mark_as_io(v, false, "v");
  // Accepted: an expression and a read element as outputs, a write element and a wire as inputs.
  arena.mark_as_io(x, false, "x");
  arena.mark_as_io(rd, false, "rd");
  arena.mark_as_io(wr, true, "wr");
  arena.mark_as_io(idx, true, "idx");
}

// ---- building events from assignments

TEST_F(Components, EventRangesFollowTheDestinationSlice) {
  // The register's destination slice 2..6 is 4 bits, matched by source 4..8. The event takes
  // manual priority 31, the register's PosEdge, no clock source and sub-priority 0.
  HcpIdent r = arena.make_reg(true, "r", 16);
  HcpIdent s = arena.make_wire(true, "s", 8);
  set_asm_pri_to_manual(31);
  UpdateEventIdent ue =
      arena.take_hcp(r, [&](auto& h) { return h.gen_update_event(s, Slice{2, 6}, 4, 8, arena); });
  const UeBasic& e = basic(ue);
  EXPECT_EQ(e.des_slice, (Slice{2, 6}));
  EXPECT_EQ(e.src_slice, (Slice{4, 8}));
  EXPECT_EQ(e.get_priority(), 31);
  EXPECT_EQ(e.get_clk_mode(), ClockMode::PosEdge);
  EXPECT_FALSE(e.get_clk_src_i().has_value());
  EXPECT_EQ(e.get_sub_priority(), 0);
  EXPECT_TRUE(pool(r).empty());  // built, not yet added
}

struct SizeCase {
  OptSlice des_slice;
  std::int32_t src_start, src_stop;
  // ok says whether building the event should succeed rather than abort.
  bool ok;
};

class EventSizeRule : public Components, public ::testing::WithParamInterface<SizeCase> {};

// The source range stop minus start must equal the size of the destination range, the whole 8-bit
// wire when no slice is given.
TEST_P(EventSizeRule, SourceRangeMustMatchTheDestinationRange) {
  const SizeCase& c = GetParam();
  HcpIdent w = arena.make_wire(true, "w", 8);
  HcpIdent s = arena.make_wire(true, "s", 16);
  auto build = [&] {
    arena.take_hcp(w, [&](auto& h) { h.gen_update_event(s, c.des_slice, c.src_start, c.src_stop, arena); });
  };
  if (c.ok) {
    build();
  } else {
    EXPECT_EQ(fatal_message(build), "assertion failed: self.is_size_in_range_rel(b.get_size())");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EventSizeRule,
                         ::testing::Values(SizeCase{std::nullopt, 0, 8, true}, SizeCase{std::nullopt, 8, 16, true},
                                           SizeCase{std::nullopt, 0, 7, false}, SizeCase{std::nullopt, 0, 9, false},
                                           SizeCase{Slice{2, 5}, 1, 4, true}, SizeCase{Slice{2, 5}, 0, 4, false},
                                           SizeCase{Slice{-1, -1}, 0, 8, true}));

// A fresh meta starts with its current event equal to its first event, a basic event, and the
// register's PosEdge mode.
TEST_F(Components, AsmMetaCarriesDestinationEventAndKindClockMode) {
  HcpIdent r = arena.make_reg(true, "r", 4);
  HcpIdent s = arena.make_wire(true, "s", 4);
  AssignMeta meta = arena.take_hcp(r, [&](auto& h) { return h.gen_asm_meta(s, std::nullopt, 0, 4, arena); });
  EXPECT_EQ(meta.des, r);
  EXPECT_EQ(meta.ue, meta.first_ue);
  EXPECT_EQ(meta.ue.ue_type, UeType::UE_BASIC);
  EXPECT_EQ(meta.clk_mode, ClockMode::PosEdge);
  EXPECT_FALSE(meta.pending_pre_cond.has_value());
}

// bind_src takes the destination slice, source start and stop, then an optional priority, clock
// mode and clock source.
TEST_F(Components, BindSrc) {
  HcpIdent w = arena.make_wire(true, "w", 8);
  HcpIdent s = arena.make_wire(true, "s", 8);
  HcpIdent clk = arena.make_wire(true, "clk", 1);
  // An edge clock mode without a clock source aborts before any event is added.
  EXPECT_EQ(fatal_message([&] {
              arena.bind_src(w, s, std::nullopt, 0, 8, std::nullopt, ClockMode::NegEdge, std::nullopt);
            }),
            "no clk_src specified for binded source with posedge or negedge clk");
  EXPECT_TRUE(pool(w).empty());
  arena.bind_src(w, s, std::nullopt, 0, 8, std::nullopt, std::nullopt, std::nullopt);
  arena.bind_src(w, s, Slice{0, 4}, 4, 8, 77, ClockMode::PosEdge, clk);
  ASSERT_EQ(pool(w).size(), 2u);
  const UeBasic& plain = basic(pool(w)[0]);
  // Without a priority or mode, the event gets DEFAULT_UE_PRI_INTERNAL_MIN and ClkFree; events are
  // appended in call order.
  EXPECT_EQ(plain.get_priority(), DEFAULT_UE_PRI_INTERNAL_MIN);
  EXPECT_EQ(plain.get_clk_mode(), ClockMode::ClkFree);
  EXPECT_FALSE(plain.get_clk_src_i().has_value());
  const UeBasic& clocked = basic(pool(w)[1]);
  EXPECT_EQ(clocked.get_priority(), 77);
  EXPECT_EQ(clocked.get_clk_mode(), ClockMode::PosEdge);
  EXPECT_EQ(clocked.get_clk_src_i(), clk);
  EXPECT_EQ(clocked.des_slice, (Slice{0, 4}));
  EXPECT_EQ(clocked.src_slice, (Slice{4, 8}));
  // A memory block applies the clock check first, then refuses.
  HcpIdent blk = arena.make_mem_blk(true, "m", 8, 2);
  EXPECT_EQ(fatal_message([&] {
              arena.bind_src(blk, s, std::nullopt, 0, 8, std::nullopt, ClockMode::PosEdge, std::nullopt);
            }),
            "no clk_src specified for binded source with posedge or negedge clk");
  EXPECT_EQ(fatal_message([&] { arena.bind_src(blk, s, std::nullopt, 0, 8, std::nullopt, std::nullopt, std::nullopt); }),
            "MemBlk is not an assignment destination");
}

// ---- reset, default and port sources

TEST_F(Components, ResetValueIsSetOnceAndBuildsTheHighestPriorityEvent) {
  // try_build_reset adds nothing while the register has no reset value.
  HcpIdent r = arena.make_reg(true, "r", 8);
  HcpIdent rv = arena.make_val(true, "rv", 8, 3);
  HcpIdent clk = arena.make_wire(false, "clk", 1);
  HcpIdent rst = arena.make_wire(false, "mrst", 1);
  arena.hcps().take_as<Reg>(r, "test")->try_build_reset(clk, rst, arena);
  EXPECT_TRUE(pool(r).empty());  // no reset value: nothing
  arena.set_reg_reset(r, rv);
  // A reset value can be set once; the second set aborts.
  EXPECT_EQ(fatal_message([&] { arena.set_reg_reset(r, rv); }), "reset_val is set already");
  arena.hcps().take_as<Reg>(r, "test")->try_build_reset(clk, rst, arena);
  ASSERT_EQ(pool(r).size(), 1u);
  // The reset event is a conditional event on the reset wire. It has the reset priority and
  // ClkFree mode, and it wraps a basic event copying the whole 8-bit reset value.
  const UeCond& c = cond(pool(r)[0]);
  EXPECT_EQ(c.conds, (std::vector<std::optional<HcpIdent>>{rst}));
  EXPECT_EQ(c.get_priority(), DEFAULT_UE_PRI_RST);
  EXPECT_EQ(c.get_clk_mode(), ClockMode::ClkFree);
  EXPECT_FALSE(c.get_clk_src_i().has_value());
  const UeBasic& inner = basic(*c.ues[0]);
  EXPECT_EQ(inner.src, rv);
  EXPECT_EQ(inner.des_slice, (Slice{0, 8}));
  EXPECT_EQ(inner.src_slice, (Slice{0, 8}));
}

TEST_F(Components, WireDefaults) {
  // A wire with no default value gets a generated zero Val of its own width, named after the
  // wire's absolute name plus "_DEFAULT_ZERO", at DEFAULT_UE_PRI_MIN.
  HcpIdent w = arena.make_wire(true, "w", 6);
  arena.hcps().take_as<Wire>(w, "test")->try_build_default(arena);
  ASSERT_EQ(pool(w).size(), 1u);
  const UeBasic& zero = basic(pool(w)[0]);
  EXPECT_EQ(zero.src.ident_base.rel_name(), w.ident_base.abs_name() + "_DEFAULT_ZERO");
  EXPECT_FALSE(zero.src.ident_base.is_user_com());
  const Val& zv = arena.hcps().get_as<Val>(zero.src, "test");
  EXPECT_EQ(zv.width, 6);
  EXPECT_TRUE(zv.value.is_zero());
  EXPECT_EQ(zero.get_priority(), DEFAULT_UE_PRI_MIN);
  EXPECT_EQ(zero.get_clk_mode(), ClockMode::ClkFree);

  // An explicit default is used as the source instead, at DEFAULT_UE_PRI_FALLBACK, and can be set
  // only once.
  HcpIdent u = arena.make_wire(true, "u", 4);
  HcpIdent dv = arena.make_val(true, "dv", 4, 9);
  arena.set_wire_default(u, dv);
  EXPECT_EQ(fatal_message([&] { arena.set_wire_default(u, dv); }), "default_val is set already");
  arena.hcps().take_as<Wire>(u, "test")->try_build_default(arena);
  ASSERT_EQ(pool(u).size(), 1u);
  EXPECT_EQ(basic(pool(u)[0]).src, dv);
  EXPECT_EQ(basic(pool(u)[0]).get_priority(), DEFAULT_UE_PRI_FALLBACK);

  // With default_enabled cleared, setting a default aborts and building adds nothing.
  HcpIdent off = arena.make_wire(false, "clk", 1);
  arena.hcps().take_as<Wire>(off, "test")->default_enabled = false;
  EXPECT_EQ(fatal_message([&] { arena.set_wire_default(off, dv); }), "cannot set default_val on a no-default wire");
  arena.hcps().take_as<Wire>(off, "test")->try_build_default(arena);
  EXPECT_TRUE(pool(off).empty());

  // The 4-bit default is accepted when set and fails the event size rule only when the default
  // event is built.
  HcpIdent narrow = arena.make_wire(true, "n", 8);
  arena.set_wire_default(narrow, dv);  // 4 bits for an 8-bit wire
  EXPECT_EQ(fatal_message([&] { arena.hcps().take_as<Wire>(narrow, "test")->try_build_default(arena); }),
            "assertion failed: self.is_size_in_range_rel(b.get_size())");
}

// new_opt_src returns the IoWire record itself. actual_src_signal_i records the actual signal.
TEST_F(Components, IoWireWithAgentSourceIsDrivenByIt) {
  HcpIdent agent = arena.make_wire(true, "agent", 5);
  HcpIdent actual = arena.make_reg(true, "actual", 5);
  IoWire port = IoWire::new_opt_src(false, "p", true, 5, actual, agent, arena);
  EXPECT_EQ(port.ident.hw_type, HwComponentType::IoWire);
  EXPECT_TRUE(port.is_input);
  EXPECT_EQ(port.actual_src_signal_i, actual);
  ASSERT_EQ(port.get_update_pool().size(), 1u);
  // With an agent, the port gets one ClkFree event at DEFAULT_UE_PRI_INTERNAL_MIN copying the
  // whole agent.
  const UeBasic& e = basic(port.get_update_pool()[0]);
  EXPECT_EQ(e.src, agent);
  EXPECT_EQ(e.src_slice, (Slice{0, 5}));
  EXPECT_EQ(e.des_slice, (Slice{0, 5}));
  EXPECT_EQ(e.get_priority(), DEFAULT_UE_PRI_INTERNAL_MIN);
  EXPECT_EQ(e.get_clk_mode(), ClockMode::ClkFree);
  // Without an agent, no event is built.
  IoWire bare = IoWire::new_opt_src(false, "q", false, 5, actual, std::nullopt, arena);
  EXPECT_TRUE(bare.get_update_pool().empty());
}

// ---- checks, dependencies, sorting

TEST_F(Components, CheckIdentBitSize) {
  HcpIdent w = arena.make_wire(true, "w", 4);
  HcpIdent other = arena.make_wire(true, "o", 1);
  arena.check_ident_bit_size(w, 4, "ctx", std::nullopt, 0);
  arena.check_ident_bit_size(w, 1, "ctx", w, 1);       // the slice applies to w
  arena.check_ident_bit_size(w, 4, "ctx", other, 1);   // the slice is another signal's
  // A mismatch aborts with a heading naming the context, the signal and both widths, followed by
  // left and right values.
  const std::string msg = fatal_message([&] { arena.check_ident_bit_size(w, 1, "StateReg", std::nullopt, 0); });
  EXPECT_EQ(msg, not_equal_heading("'StateReg': signal '" + w.ident_base.abs_name() + "' must be 1-bit, got 4") +
                     "\n  left: 4\n right: 1");
}

// An expression's dependencies are its operands plus the sources in its update pool. Both go into
// one set, so the result here is a, b and s.
TEST_F(Components, ExpressionDependenciesAreItsOperandsAndItsPool) {
  HcpIdent a = arena.make_wire(true, "a", 8);
  HcpIdent b = arena.make_wire(true, "b", 8);
  HcpIdent s = arena.make_wire(true, "s", 8);
  HcpIdent x = arena.make_expression(true, "x", LogicOp::ArithPlus, a, b, std::nullopt, std::nullopt);
  HcpIdent e = arena.make_expression_empty(true, "e", 8);
  arena.bind_src(e, s, std::nullopt, 0, 8, std::nullopt, std::nullopt, std::nullopt);
  HcpIdentSet deps;
  arena.take_hcp(x, [&](auto& h) { h.gather_dep_hcps(arena, deps); });
  arena.take_hcp(e, [&](auto& h) { h.gather_dep_hcps(arena, deps); });
  EXPECT_EQ(deps, (HcpIdentSet{a, b, s}));
  HcpIdent a2 = arena.make_wire(true, "a2", 8);
  // Remapping replaces operand a with a2 in place.
  arena.take_hcp(x, [&](auto& h) { h.remap_dep_hcps(HcpIdentMap{{a, a2}}, arena); });
  EXPECT_EQ(arena.hcps().get_as<Expression>(x, "test").a->ident, a2);
}

// A callable sink receives each read in order, including the repeated operand a, while a set
// merges the repeats.
TEST_F(Components, ACallableSinkSeesEveryReadAsItComes) {
  HcpIdent a = arena.make_wire(true, "a", 8);
  HcpIdent s = arena.make_wire(true, "s", 8);
  HcpIdent x = arena.make_expression(true, "x", LogicOp::ArithPlus, a, a, std::nullopt, std::nullopt);
  arena.bind_src(x, s, std::nullopt, 0, 8, std::nullopt, std::nullopt, std::nullopt);
  std::vector<HcpIdent> seen;
  arena.take_hcp(x, [&](auto& h) { h.gather_dep_hcps(arena, [&](const HcpIdent& d) { seen.push_back(d); }); });
  EXPECT_EQ(seen, (std::vector<HcpIdent>{a, a, s}));  // both operands, then the pool; nothing merged
  HcpIdentSet set;
  arena.take_hcp(x, [&](auto& h) { h.gather_dep_hcps(arena, set); });
  EXPECT_EQ(set, (HcpIdentSet{a, s}));
}

// Each of r, the internal wire g and the expression x gets events at priority 9, then 3. Sorting
// orders r and g ascending and leaves x in insertion order.
TEST_F(Components, SortUpdateEventPoolSortsRegistersToMemElementsOnly) {
  HcpIdent r = arena.make_reg(true, "r", 8);
  HcpIdent g = arena.make_wire(false, "g", 8);
  HcpIdent x = arena.make_expression_empty(true, "x", 8);
  HcpIdent s = arena.make_wire(true, "s", 8);
  for (const HcpIdent& id : {r, g, x})
    for (std::int32_t p : {9, 3}) arena.bind_src(id, s, std::nullopt, 0, 8, p, std::nullopt, std::nullopt);
  arena.sort_update_event_pool(top);
  auto priorities = [&](const HcpIdent& id) {
    std::vector<std::int32_t> out;
    for (const auto& ue : pool(id)) out.push_back(arena.get_ue_common(ue).priority);
    return out;
  };
  EXPECT_EQ(priorities(r), (std::vector<std::int32_t>{3, 9}));
  EXPECT_EQ(priorities(g), (std::vector<std::int32_t>{3, 9}));
  EXPECT_EQ(priorities(x), (std::vector<std::int32_t>{9, 3}));  // expressions are left alone
}

TEST_F(Components, RecordsStayCompact) {
  // A register with one assignment costs its record, one event and an
  // identifier in the module list: keep the records small.
  EXPECT_LE(sizeof(Reg), 256u);
  // The update event record and the event identifier are bounded as well.
  EXPECT_LE(sizeof(UeBasic), 256u);
  EXPECT_LE(sizeof(UpdateEventIdent), 32u);
}

}  // namespace
}  // namespace velora
