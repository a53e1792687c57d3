// The spelling rule of verilog_name.h, and the reserved words it avoids.
#include "backends/verilog/verilog_name.h"

#include <algorithm>
#include <array>

namespace velora {
namespace {

/// The reserved words of IEEE 1800-2017 (which include every Verilog-2005
/// keyword), sorted for binary search.
constexpr std::array<std::string_view, 248> kKeywords = {{
    "accept_on", "alias", "always", "always_comb", "always_ff", "always_latch", "and", "assert", "assign",
    "assume", "automatic", "before", "begin", "bind", "bins", "binsof", "bit", "break", "buf", "bufif0",
    "bufif1", "byte", "case", "casex", "casez", "cell", "chandle", "checker", "class", "clocking", "cmos",
    "config", "const", "constraint", "context", "continue", "cover", "covergroup", "coverpoint", "cross",
    "deassign", "default", "defparam", "design", "disable", "dist", "do", "edge", "else", "end", "endcase",
    "endchecker", "endclass", "endclocking", "endconfig", "endfunction", "endgenerate", "endgroup",
    "endinterface", "endmodule", "endpackage", "endprimitive", "endprogram", "endproperty", "endsequence",
    "endspecify", "endtable", "endtask", "enum", "event", "eventually", "expect", "export", "extends",
    "extern", "final", "first_match", "for", "force", "foreach", "forever", "fork", "forkjoin", "function",
    "generate", "genvar", "global", "highz0", "highz1", "if", "iff", "ifnone", "ignore_bins", "illegal_bins",
    "implements", "implies", "import", "incdir", "include", "initial", "inout", "input", "inside", "instance",
    "int", "integer", "interconnect", "interface", "intersect", "join", "join_any", "join_none", "large",
    "let", "liblist", "library", "local", "localparam", "logic", "longint", "macromodule", "matches",
    "medium", "modport", "module", "nand", "negedge", "nettype", "new", "nexttime", "nmos", "nor",
    "noshowcancelled", "not", "notif0", "notif1", "null", "or", "output", "package", "packed", "parameter",
    "pmos", "posedge", "primitive", "priority", "program", "property", "protected", "pull0", "pull1",
    "pulldown", "pullup", "pulsestyle_ondetect", "pulsestyle_onevent", "pure", "rand", "randc", "randcase",
    "randsequence", "rcmos", "real", "realtime", "ref", "reg", "reject_on", "release", "repeat", "restrict",
    "return", "rnmos", "rpmos", "rtran", "rtranif0", "rtranif1", "s_always", "s_eventually", "s_nexttime",
    "s_until", "s_until_with", "scalared", "sequence", "shortint", "shortreal", "showcancelled", "signed",
    "small", "soft", "solve", "specify", "specparam", "static", "string", "strong", "strong0", "strong1",
    "struct", "super", "supply0", "supply1", "sync_accept_on", "sync_reject_on", "table", "tagged", "task",
    "this", "throughout", "time", "timeprecision", "timeunit", "tran", "tranif0", "tranif1", "tri", "tri0",
    "tri1", "triand", "trior", "trireg", "type", "typedef", "union", "unique", "unique0", "unsigned", "until",
    "until_with", "untyped", "use", "uwire", "var", "vectored", "virtual", "void", "wait", "wait_order",
    "wand", "weak", "weak0", "weak1", "while", "wildcard", "wire", "with", "within", "wor", "xnor", "xor",
}};

static_assert(std::is_sorted(kKeywords.begin(), kKeywords.end()), "binary search needs the sorted list");

constexpr bool is_letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

bool is_simple_identifier(std::string_view s) {
  if (s.empty()) return false;
  const auto first = static_cast<unsigned char>(s.front());
  if (!is_letter(first) && first != '_') return false;
  return std::all_of(s.begin() + 1, s.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return is_letter(c) || is_digit(c) || c == '_' || c == '$';
  });
}

/// Written as it is: a simple identifier that is no keyword. Keywords are
/// lower case, so a name that starts otherwise (every global name) needs no
/// lookup.
bool is_plain(std::string_view s) {
  if (!is_simple_identifier(s)) return false;
  const auto first = static_cast<unsigned char>(s.front());
  return !(first >= 'a' && first <= 'z') || !is_verilog_keyword(s);
}

/// A byte that may stand in an escaped identifier as it is: printable
/// non-space ASCII, but for the backquote (a macro call to the
/// preprocessors), and '#' and '*', which Icarus Verilog misreads in an
/// escaped identifier ("\\# " as a delay, ".\\*p (" as a wildcard port
/// connection).
constexpr bool keeps_in_escape(unsigned char c) { return c > 0x20 && c < 0x7F && c != '`' && c != '#' && c != '*'; }

/// A byte that may stand in a file name as it is: the portable file name
/// characters of POSIX. (Verilator fails on files whose names hold some
/// other punctuation, ')' and '}' among them.)
constexpr bool keeps_in_file_name(unsigned char c) {
  return is_letter(c) || is_digit(c) || c == '.' || c == '_' || c == '-';
}

/// `name` with every byte that `keep` refuses written as "_xHH_"; the empty
/// name becomes "_".
template <class Keep>
std::string encoded(std::string_view name, Keep keep) {
  if (name.empty()) return "_";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(name.size() + 8);
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (keep(c)) {
      out.push_back(ch);
    } else {
      out.append("_x");
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
      out.push_back('_');
    }
  }
  return out;
}

/// The identifier's characters for a name that is not plain (rule 2).
std::string encoded(std::string_view name) { return encoded(name, keeps_in_escape); }

}  // namespace

bool is_verilog_keyword(std::string_view word) {
  return std::binary_search(kKeywords.begin(), kKeywords.end(), word);
}

void append_verilog_name(std::string& out, std::string_view name) {
  if (is_plain(name)) {
    out.append(name);
    return;
  }
  const std::string chars = encoded(name);
  if (is_plain(chars)) {
    out.append(chars);
    return;
  }
  out.push_back('\\');
  out.append(chars);
  out.push_back(' ');
}

void legalise_verilog_name_tail(std::string& out, std::size_t from) {
  if (is_plain(std::string_view(out).substr(from))) return;
  const std::string name = out.substr(from);
  out.resize(from);
  append_verilog_name(out, name);
}

std::string verilog_name(std::string_view name) {
  std::string out;
  append_verilog_name(out, name);
  return out;
}

std::string verilog_identifier(std::string_view name) {
  if (is_plain(name)) return std::string(name);
  return encoded(name);
}

std::string verilog_file_stem(std::string_view name) { return encoded(name, keeps_in_file_name); }

}  // namespace velora
