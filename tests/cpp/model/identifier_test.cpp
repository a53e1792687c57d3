/*
 * Checks how identifiers are named and numbered and how the shared name table interns text. Each
 * identifier takes the next value of a process-wide id counter when it is constructed, whatever
 * its kind. Its global name is derived as kind prefix, relative name and id joined by underscores.
 * Both the relative name and the derived global name are held to a 256-byte limit, checked at
 * construction and in the setters, and the id is consumed even when the check fails. Equality,
 * renaming and the debug form are checked on the same identifiers, and the name-table suite checks
 * texts on both sides of the 16-bit length boundary.
 */
#include "model/common/identifier.h"

#include <gtest/gtest.h>

#include "support/error_capture.h"

#include <string>

namespace velora {
namespace {


TEST(Identifier, GlobalNamesFollowKindNameAndId) {
  HcpIdent reg(HwComponentType::Reg, true, "cnt");
  EXPECT_EQ(reg.ident_base.abs_name(), "REG_cnt_" + std::to_string(reg.ident_base.global_id));
  // A register is clocked.
  EXPECT_EQ(reg.sensitivity, SensitiveType::Clocked);
  ModuleIdent mod(true, "alu");
  EXPECT_EQ(mod.ident_base.abs_name(), "MODULE_alu_" + std::to_string(mod.ident_base.global_id));
  NcpIdent node(NodeType::Asm, false, "asm");
  EXPECT_EQ(node.ident_base.abs_name(), "ASM_NODE_asm_" + std::to_string(node.ident_base.global_id));
  FlowBlockIdent fb(FlowBlockType::Sequential, FlowBlockJoinPolicy::SubFlow, false, "main");
  EXPECT_EQ(fb.ident_base.abs_name(), "SEQUENTIAL_main_" + std::to_string(fb.ident_base.global_id));
  EXPECT_FALSE(fb.ident_base.is_user_com());
  CcpIdent arb(CcpType::Arb, true, "arb");
  EXPECT_EQ(arb.ident_base.abs_name(), "ARB_arb_" + std::to_string(arb.ident_base.global_id));
  HcpIdent empty(HwComponentType::Reg, true, "");
  // An empty relative name leaves two underscores side by side.
  EXPECT_EQ(empty.ident_base.abs_name(), "REG__" + std::to_string(empty.ident_base.global_id));
}

TEST(Identifier, IdsAreConsecutiveAcrossKinds) {
  ModuleIdent m(true, "m");
  HcpIdent r(HwComponentType::Reg, true, "r");
  FlowBlockIdent f(FlowBlockType::Parallel, FlowBlockJoinPolicy::SubFlow, false, "f");
  EXPECT_EQ(r.ident_base.global_id, m.ident_base.global_id + 1);
  EXPECT_EQ(f.ident_base.global_id, r.ident_base.global_id + 1);
  // An identifier built on its own is not placed in any arena.
  EXPECT_TRUE(m.ident_base.arena_handle.is_nothing());
}

TEST(Identifier, NameLengthLimits) {
  std::string exact(256, 'a');
  // A module prefix would push the global name over; set_rel_name takes 256.
  HcpIdent r(HwComponentType::Reg, true, "x");
  // 256 bytes is exactly the limit and is accepted.
  r.ident_base.set_rel_name(exact);
  EXPECT_EQ(r.ident_base.rel_name(), exact);
  std::string too_long(257, 'b');
  EXPECT_EQ(fatal_message([&] { (void)HcpIdent(HwComponentType::Wire, true, too_long); }),
            "name exceeds MAX_NAME_LEN (256): \"" + too_long + "\"");
  std::uint64_t before = peek_global_id();
  // Prefix, two underscores and the id push a 252-byte name over the limit.
  std::string msg = fatal_message([&] { (void)HcpIdent(HwComponentType::Reg, true, std::string(252, 'c')); });
  // "REG_" is 4 bytes, so 252 characters already fill the limit before the separator and id are
  // added.
  EXPECT_EQ(msg.rfind("name exceeds MAX_NAME_LEN (256): \"REG_ccc", 0), 0u);
  EXPECT_EQ(peek_global_id(), before + 1);  // the id is consumed
  EXPECT_EQ(fatal_message([&] { r.ident_base.set_abs_name(too_long); }),
            "name exceeds MAX_NAME_LEN (256): \"" + too_long + "\"");
}

TEST(Identifier, SetRelNameKeepsGlobalName) {
  HcpIdent r(HwComponentType::Reg, true, "old");
  std::string global = r.ident_base.abs_name();
  r.ident_base.set_rel_name("new");
  EXPECT_EQ(r.ident_base.rel_name(), "new");
  EXPECT_EQ(r.ident_base.abs_name(), global);
}

TEST(Identifier, EqualityComparesIdAndGlobalNameOnly) {
  HcpIdent a(HwComponentType::Reg, true, "a");
  HcpIdent b = a;
  b.ident_base.set_rel_name("other");
  // Neither the relative name nor the arena handle takes part in equality.
  b.ident_base.arena_handle = ArenaHandle{5, 0};
  EXPECT_TRUE(a.ident_base == b.ident_base);
  b.ident_base.set_abs_name("REG_zzz_1");
  EXPECT_FALSE(a.ident_base == b.ident_base);
  // A global name set explicitly to the derived text is the same name.
  HcpIdent c = a;
  c.ident_base.set_abs_name(a.ident_base.abs_name());
  EXPECT_TRUE(a.ident_base == c.ident_base);
}

TEST(Identifier, DebugFormPrintsNameBuffers) {
  ModuleIdent m(true, "m");
  std::string text = debug_repr(m);
  EXPECT_EQ(text.rfind("ModuleIdent { ident_base: IdentBase { global_id: ", 0), 0u);
  // The name buffer holds the byte of "m", 109, padded with zeros.
  EXPECT_NE(text.find("rel_name_buf: [109, 0, 0"), std::string::npos);
  // Unplaced handles print with generation 4294967295, the largest 32-bit value.
  EXPECT_NE(text.find("rel_name_len: 1, arena_handle: ArenaHandle { index: 0, generation: 4294967295 } }, "
                      "master_module_handle: ArenaHandle { index: 0, generation: 4294967295 }, depth_level: 0 }"),
            std::string::npos);
}

TEST(NameTable, InterningGivesOneIdPerText) {
  NameId a = intern_name("same");
  // A text built at run time from parts interns to the same id as the literal.
  NameId b = intern_name(std::string("sa") + "me");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, intern_name("different"));
  EXPECT_EQ(name_text(a), "same");
  EXPECT_EQ(intern_name(""), kEmptyName);
}

// An entry keeps a name's length in 16 bits; longer names keep it beside
// their characters. Texts around that boundary read back whole and intern
// once each.
class NameTableLengths : public ::testing::TestWithParam<std::size_t> {};

TEST_P(NameTableLengths, LongTextsReadBackWhole) {
  std::string text(GetParam(), 'x');
  // Distinct first and last characters make a text that was cut short at either end read back
  // differently.
  text.front() = 'a';
  text.back() = 'z';
  const NameId id = intern_name(text);
  EXPECT_EQ(name_text(id), text);
  EXPECT_EQ(intern_name(text), id);
  EXPECT_NE(intern_name(text + "!"), id);
}

// 0xFFFE, 0xFFFF and 0x10000 sit on both sides of the largest 16-bit value, 65535.
INSTANTIATE_TEST_SUITE_P(AroundTheInlineLimit, NameTableLengths,
                         ::testing::Values(std::size_t{2}, std::size_t{0xFFFE}, std::size_t{0xFFFF},
                                           std::size_t{0x10000}, std::size_t{300000}));

}  // namespace
}  // namespace velora
