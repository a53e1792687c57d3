// Generated names read back exactly the texts they are made from, keep the
// length limit of plain names, and add nothing to the name table per entity.
#include "model/common/generated_name.h"

#include <gtest/gtest.h>

#include "support/error_capture.h"

#include <cstdint>
#include <functional>
#include <string>

#include "flow_block/flow_test_support.h"
#include "model/common/identifier.h"
#include "util/intern/name_table.h"

namespace velora {
namespace {

// Affixes are prefix and suffix pairs wrapped around a name, as the expected texts show; for
// example, kBoth turns "" into "<>".
constinit const NameAffix kSuffix{"", "_sfx"};
constinit const NameAffix kPrefix{"PRE_", ""};
constinit const NameAffix kBoth{"<", ">"};
// Numbered formats put one or two numbers between their three texts; for example, kTwo with 7 and
// 12 reads two_7_12_end.
constinit const NumberedFormat kOne{"one_", "", ""};
constinit const NumberedFormat kTwo{"two_", "_", "_end"};

// The register kind's prefix, which reads REG in the global-style texts below.
const NamePrefix kRegPrefix = prefix_of(HwComponentType::Reg);

struct TextCase {
  const char* label;
  // Built lazily, so that each name, and any interning it does, is made inside the test body.
  std::function<GenName()> make;
  std::string expected;
};

class GeneratedNameText : public ::testing::TestWithParam<TextCase> {};

// Checks that all three read paths agree: the text, its size, and appending after existing
// content.
TEST_P(GeneratedNameText, ReadsBackTheTextItIsMadeOf) {
  const GenName name = GetParam().make();
  EXPECT_EQ(name.text(), GetParam().expected);
  EXPECT_EQ(name.size(), GetParam().expected.size());
  std::string appended = "x";
  name.append_to(appended);
  EXPECT_EQ(appended, "x" + GetParam().expected);
}

// 2^48 is the first id past the largest one kept in the identifier's words, so the high_id and
// too_big cases sit on either side of the fallback. The second number of a pair has the same kind
// of edge at 2^32.
constexpr std::uint64_t kBig48 = std::uint64_t{1} << 48;

INSTANTIATE_TEST_SUITE_P(
    Formats, GeneratedNameText,
    ::testing::Values(
        TextCase{"text_suffix", [] { return GenName::around(kSuffix, "owner"); }, "owner_sfx"},
        TextCase{"text_prefix", [] { return GenName::around(kPrefix, "owner"); }, "PRE_owner"},
        TextCase{"empty_owner", [] { return GenName::around(kBoth, ""); }, "<>"},
        TextCase{"global", [] { return GenName::around_global(kSuffix, kRegPrefix, intern_name("r"), 42); },
                 "REG_r_42_sfx"},
        TextCase{"global_high_id",
                 [] { return GenName::around_global(kSuffix, kRegPrefix, intern_name("r"), kBig48 - 1); },
                 "REG_r_" + std::to_string(kBig48 - 1) + "_sfx"},
        // Ids that do not fit the identifier's words fall back to an interned text.
        TextCase{"global_id_too_big_for_words",
                 [] { return GenName::around_global(kSuffix, kRegPrefix, intern_name("r"), kBig48); },
                 "REG_r_" + std::to_string(kBig48) + "_sfx"},
        TextCase{"one_number", [] { return GenName::numbered(kOne, 0); }, "one_0"},
        TextCase{"one_number_max", [] { return GenName::numbered(kOne, UINT64_MAX); },
                 "one_" + std::to_string(UINT64_MAX)},
        TextCase{"two_numbers", [] { return GenName::numbered(kTwo, 7, 12); }, "two_7_12_end"},
        TextCase{"two_numbers_wide", [] { return GenName::numbered(kTwo, kBig48 - 1, 0xFFFFFFFFu); },
                 "two_" + std::to_string(kBig48 - 1) + "_4294967295_end"},
        TextCase{"two_numbers_first_too_big", [] { return GenName::numbered(kTwo, kBig48, 1); },
                 "two_" + std::to_string(kBig48) + "_1_end"},
        TextCase{"two_numbers_second_too_big", [] { return GenName::numbered(kTwo, 3, std::uint64_t{1} << 32); },
                 "two_3_4294967296_end"},
        TextCase{"numbers_within_affix", [] { return GenName::numbered(kTwo, 5, 6).within(kSuffix); },
                 "two_5_6_end_sfx"},
        TextCase{"nested_affixes",
                 [] { return GenName::numbered(kOne, 9).within(kSuffix).within(kBoth).within(kPrefix); },
                 "PRE_<one_9_sfx>"},
        TextCase{"global_within_affix",
                 [] { return GenName::around_global(kPrefix, kRegPrefix, intern_name("w"), 3).within(kSuffix); },
                 "PRE_REG_w_3_sfx"},
        TextCase{"fallback_within_affix", [] { return GenName::numbered(kTwo, kBig48, 1).within(kSuffix); },
                 "two_" + std::to_string(kBig48) + "_1_end_sfx"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.label); });

TEST(GeneratedName, IdentifierReadsItsGeneratedNameAndDerivesTheGlobalName) {
  const NcpIdent n(NodeType::State, false, GenName::numbered(kTwo, 1, 2));
  EXPECT_EQ(n.ident_base.rel_name(), "two_1_2_end");
  // 11 is the length of two_1_2_end.
  EXPECT_EQ(n.ident_base.rel_name_len(), 11u);
  // The global name is the node kind's prefix, the generated text and the global id, joined by
  // underscores.
  const std::string global = "STATE_NODE_two_1_2_end_" + std::to_string(n.ident_base.global_id);
  EXPECT_EQ(n.ident_base.abs_name(), global);
  EXPECT_EQ(n.ident_base.abs_name_len(), global.size());
  // The global name of a generated name, inside an affix.
  EXPECT_EQ(n.ident_base.global_name_within(kSuffix).text(), global + "_sfx");
}

TEST(GeneratedName, GeneratedAndPlainIdentifiersOfOneTextAndIdAreEqual) {
  HcpIdent gen(HwComponentType::Reg, false, GenName::around(kSuffix, "a"));
  HcpIdent plain = gen;
  // The plain copy's global name is set explicitly to the same text, so equality must compare
  // texts rather than how they are held; both operand orders are checked.
  plain.ident_base.set_abs_name(gen.ident_base.abs_name());
  EXPECT_TRUE(gen.ident_base == plain.ident_base);
  EXPECT_TRUE(plain.ident_base == gen.ident_base);
  plain.ident_base.set_abs_name("REG_other_1");
  // A different global name breaks equality even though the id is the same.
  EXPECT_FALSE(gen.ident_base == plain.ident_base);
}

TEST(GeneratedName, RenamingAGeneratedIdentifierKeepsItsGlobalName) {
  HcpIdent r(HwComponentType::Reg, false, GenName::numbered(kOne, 4));
  const std::string global = r.ident_base.abs_name();
  // Renaming replaces only the relative text; the global name derived at construction stays.
  r.ident_base.set_rel_name("plain");
  EXPECT_EQ(r.ident_base.rel_name(), "plain");
  EXPECT_EQ(r.ident_base.abs_name(), global);

  HcpIdent s(HwComponentType::Reg, false, GenName::numbered(kOne, 5));
  // The reverse also holds: fixing the global name leaves the generated relative name.
  s.ident_base.set_abs_name("fixed");
  EXPECT_EQ(s.ident_base.rel_name(), "one_5");
  EXPECT_EQ(s.ident_base.abs_name(), "fixed");
}

TEST(GeneratedName, LengthLimitAppliesToTheProducedText) {
  const std::string owner(250, 'o');
  // "<250 o>_sfx" is 254 bytes: the relative name fits, the global name does not.
  const std::uint64_t before = peek_global_id();
  const std::string msg = fatal_message([&] { (void)HcpIdent(HwComponentType::Wire, false, GenName::around(kSuffix, owner)); });
  EXPECT_EQ(msg, "name exceeds MAX_NAME_LEN (256): \"WIRE_" + owner + "_sfx_" + std::to_string(before) + "\"");
  EXPECT_EQ(peek_global_id(), before + 1);
  // A relative name over the limit is reported with its whole text.
  const std::string longer(254, 'p');
  // 254 + 4 = 258 bytes is over the limit on its own, so the relative text is reported without a
  // kind prefix or id.
  EXPECT_EQ(fatal_message([&] { (void)HcpIdent(HwComponentType::Wire, false, GenName::around(kSuffix, longer)); }),
            "name exceeds MAX_NAME_LEN (256): \"" + longer + "_sfx\"");
}

TEST(GeneratedName, AnOwnerNameWithANulIsRefusedWithTheProducedText) {
  const std::string owner("a\0b", 3);
  // The message prints the NUL as a backslash followed by 0.
  EXPECT_EQ(error_message(ErrorKind::Value,
                          [&] { (void)HcpIdent(HwComponentType::Wire, false, GenName::around(kSuffix, owner)); }),
            "name contains a NUL character: \"a\\0b_sfx\"");
  // Numbers never hold one.
  EXPECT_FALSE(GenName::numbered(kTwo, 1, 2).core_has_nul());
  // The flag is kept through an outer affix.
  EXPECT_TRUE(GenName::around(kSuffix, owner).within(kBoth).core_has_nul());
}

TEST(GeneratedName, FormatsAreRegisteredOncePerProcess) {
  (void)GenName::numbered(kOne, 1);
  (void)GenName::numbered(kTwo, 1, 1).within(kSuffix);
  // The first two calls register every format used here; a hundred more names of the same formats
  // must register none.
  const std::size_t formats = registered_name_format_count();
  for (std::uint64_t i = 0; i < 100; ++i) (void)GenName::numbered(kTwo, i, i).within(kSuffix);
  EXPECT_EQ(registered_name_format_count(), formats);
}

// Regression: every generated entity used to intern its own text, so the
// process-wide name table grew with each state of a sequence and each
// assignment node, and kept that memory after the model was gone.
class GeneratedNameTable : public flow_test::FlowTest {
 protected:
  /// Names interned by one sequence of `n` assignments, built.
  std::size_t names_interned_by_sequence(int n) {
    // Difference in the process-wide interned-name count across creating and building one
    // sequence.
    const std::size_t before = interned_name_count();
    const FlowBlockIdent s = seq_of(n);
    build_block(s);
    return interned_name_count() - before;
  }
};

TEST_F(GeneratedNameTable, ABuiltSequenceInternsNoNamePerState) {
  (void)names_interned_by_sequence(2);  // the fixed texts of a sequence, once
  const std::size_t small = names_interned_by_sequence(2);
  const std::size_t large = names_interned_by_sequence(200);
  // Equal counts for 2 and 200 states show that no name is interned per state.
  EXPECT_EQ(large, small);
}

TEST(GeneratedNameTableLoose, AssignmentsInternNoNamePerRegister) {
  ModelArena arena;
  const ModuleIdent top = arena.mk_module(true, "top");
  arena.track_module_at_com_init(top);
  arena.set_top_module(top);
  // An 8-bit constant 1, assigned to each register.
  const HcpIdent one = arena.make_val(true, "one", 8, 1);
  std::vector<HcpIdent> regs;
  for (int i = 0; i < 100; ++i) regs.push_back(arena.make_reg(true, "r", 8));
  (void)arena.gen_basic_assign(regs[0], one, std::nullopt, -1, -1);
  // Measured after the first assignment has interned whatever a basic assignment needs once, so
  // the 99 further assignments must add nothing.
  const std::size_t before = interned_name_count();
  for (int i = 1; i < 100; ++i) (void)arena.gen_basic_assign(regs[i], one, std::nullopt, -1, -1);
  EXPECT_EQ(interned_name_count(), before);
}

}  // namespace
}  // namespace velora
