// The one spelling rule of names in the Verilog text.
#include "backends/verilog/verilog_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velora {
namespace {

struct NameCase {
  std::string given;
  std::string written;
};

class VerilogName : public ::testing::TestWithParam<NameCase> {};

TEST_P(VerilogName, IsWrittenByTheRule) {
  const NameCase& c = GetParam();
  EXPECT_EQ(verilog_name(c.given), c.written);
  std::string appended = "x ";
  append_verilog_name(appended, c.given);
  EXPECT_EQ(appended, "x " + c.written);
  std::string in_place = "prefix:" + c.given;
  legalise_verilog_name_tail(in_place, 7);
  EXPECT_EQ(in_place, "prefix:" + c.written);
  // The identifier's characters, as a file stem.
  const std::string chars = c.written.front() == '\\' ? c.written.substr(1, c.written.size() - 2) : c.written;
  EXPECT_EQ(verilog_identifier(c.given), chars);
}

INSTANTIATE_TEST_SUITE_P(
    Names, VerilogName,
    ::testing::Values(
        // Legal names stay as they are, so every existing text is unchanged.
        NameCase{"REG_count_12", "REG_count_12"}, NameCase{"_x", "_x"}, NameCase{"a$b", "a$b"},
        NameCase{"Module", "Module"}, NameCase{"clk", "clk"},
        // Keywords of both languages are escaped.
        NameCase{"module", "\\module "}, NameCase{"always", "\\always "}, NameCase{"logic", "\\logic "},
        NameCase{"endinterface", "\\endinterface "}, NameCase{"uwire", "\\uwire "},
        // Printable ASCII that is no simple identifier is escaped.
        NameCase{"1st", "\\1st "}, NameCase{"$display", "\\$display "}, NameCase{"x\\y", "\\x\\y "},
        NameCase{"a.b", "\\a.b "}, NameCase{"*/", "\\_x2A_/ "}, NameCase{"q\"", "\\q\" "},
        // Spaces, controls, non-ASCII and the characters tools misread are
        // encoded; the result is plain when it can be.
        NameCase{"a b", "a_x20_b"}, NameCase{"ü", "_xC3__xBC_"}, NameCase{"a\nb", "a_x0A_b"},
        NameCase{"`define", "_x60_define"}, NameCase{"#", "_x23_"}, NameCase{"*p", "_x2A_p"},
        NameCase{"x(); initial", "\\x();_x20_initial "}, NameCase{"", "_"}, NameCase{"9 lives", "\\9_x20_lives "}));

// Files are named in portable characters: Verilator cannot read a file whose
// name holds ')' or '}'.
TEST(VerilogFileStem, KeepsPortableCharactersOnly) {
  EXPECT_EQ(verilog_file_stem("MODULE_sub_3"), "MODULE_sub_3");
  EXPECT_EQ(verilog_file_stem("MODULE_a.b-c_3"), "MODULE_a.b-c_3");
  EXPECT_EQ(verilog_file_stem("MODULE_a b_3"), "MODULE_a_x20_b_3");
  EXPECT_EQ(verilog_file_stem("MODULE_}_3"), "MODULE__x7D__3");
  EXPECT_EQ(verilog_file_stem("MODULE_a$b\\c/d_3"), "MODULE_a_x24_b_x5C_c_x2F_d_3");
  EXPECT_EQ(verilog_file_stem("MODULE_\xC3\xBC_3"), "MODULE__xC3__xBC__3");
}

TEST(VerilogKeywords, CoverBothLanguagesAndNothingElse) {
  for (const char* word : {"module", "wire", "reg", "assign", "always_ff", "logic", "bit", "interface", "class",
                           "endclass", "accept_on", "xor", "until_with", "interconnect", "nettype", "soft"})
    EXPECT_TRUE(is_verilog_keyword(word)) << word;
  for (const char* word : {"Module", "clk", "mrst", "REG_x_1", "", "modules", "wires", "display", "$display"})
    EXPECT_FALSE(is_verilog_keyword(word)) << word;
}

}  // namespace
}  // namespace velora
