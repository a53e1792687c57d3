// Legal Verilog names.
//
// Every name the backend writes (component and module names, port names
// chosen by the front end) passes through `append_verilog_name`, the one
// place that decides how a name is spelled in the text. The rule is
// deterministic and leaves ordinary names alone:
//   1. a simple identifier ([A-Za-z_][A-Za-z0-9_$]*) that is not a keyword of
//      Verilog or SystemVerilog is written as it is;
//   2. otherwise every byte that cannot stand in an escaped identifier (a
//      byte outside printable non-space ASCII; the backquote, which the
//      preprocessors of the common tools take for a macro call; '#' and '*',
//      which Icarus Verilog misreads there) becomes "_xHH_" (two upper-case
//      hex digits); the empty name becomes "_";
//   3. the result is written plainly when it is now a simple identifier that
//      is not a keyword, else as an escaped identifier: a backslash, the
//      characters, and the space that ends it.
// So "a b" is written a_x20_b, "module" is written "\module " and
// "x(); initial" is written "\x();_x20_initial ". Distinct global names stay
// distinct (each ends in its unique global id, which the rule keeps), and
// declarations and uses agree because both come from here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velora {

/// Appends `name` as the text writes it.
void append_verilog_name(std::string& out, std::string_view name);
/// Rewrites `out[from..]` in place into its written form.
void legalise_verilog_name_tail(std::string& out, std::size_t from);
/// `name` as the text writes it.
std::string verilog_name(std::string_view name);
/// The characters of the identifier `name` is written as, without the
/// backslash and space of an escaped identifier.
std::string verilog_identifier(std::string_view name);
/// The stem of a file named after `name`: `name` with every byte outside the
/// portable file name characters (letters, digits, '.', '_', '-') written as
/// "_xHH_", as above. A name written plainly without '$' is its own stem.
std::string verilog_file_stem(std::string_view name);
/// Whether `word` is a reserved word of Verilog or SystemVerilog.
bool is_verilog_keyword(std::string_view word);

}  // namespace velora
