/*
 * Turns widths, slices, memory sizes, constants, operators and clock modes into Verilog fragments
 * appended to a caller's TextWriter; vary_val_to_verilog is the one routine that returns a string,
 * running the writer form into a StringWriter.
 */
#include "backends/verilog/hw_component/verilog_text.h"

#include <string>

#include "common/error.h"

namespace velora {

void write_range_vb(TextWriter& out, std::int64_t width) {
  if (width <= 1) return;
  out.write('[');
  // Example: width 8 writes "[7:0] "; width 1, 0 or a negative width writes nothing.
  out.write_dec(width - 1);
  out.write(":0] ");
}

void write_slice_vb(TextWriter& out, std::int64_t width, const std::optional<Slice>& slice) {
  if (width < 2 || !slice || slice->start < 0) return;
  out.write('[');
  // The stop is widened to long long before one is subtracted; a slice with start 2 and stop 6
  // writes "[5:2]".
  out.write_dec(static_cast<long long>(slice->stop) - 1);
  out.write(':');
  out.write_dec(slice->start);
  out.write(']');
}

void write_last_index_vb(TextWriter& out, std::uint32_t exponent) {
  // Memories address at most 28 bits (hcp_factory.cpp); anything up to 64
  // still fits one machine word, so the digits come from one conversion.
  if (exponent > 64) fatal("write_last_index_vb: memory index width " + std::to_string(exponent) + " exceeds 64");
  // Shifting a 64-bit value by 64 is undefined in C++, so exponent 64 takes the all-ones word
  // directly; exponent 3 gives (1 << 3) - 1 = 7.
  out.write_udec(exponent == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << exponent) - 1);
}

void write_vary_val_vb(TextWriter& out, const VaryVal& value) {
  const auto limbs = value.limb_span();  // no copy: this runs once per constant written
  // Verilog has no literal without bits ("0'h0" is refused by the tools); a
  // constant of width 0 reads as 0 wherever it is used, as 1'b0 does.
  if (value.width() <= 1) {
    // The lowest bit of the first limb decides the bit; with no limbs the constant is written as
    // 0.
    out.write(!limbs.empty() && (limbs[0] & 1) != 0 ? "1'b1" : "1'b0");
    return;
  }
  out.write_udec(value.width());
  out.write("'h");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string& text = out.pending();
  bool leading = true;
  // Limbs run from the most significant (the last) down, each as 16 hex digits starting at bit 60,
  // and zero digits are dropped until the first nonzero one. Example: width 8 and value 255 in one
  // limb skip fourteen zeros, then give "ff", so "8'hff".
  for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
    for (int shift = 60; shift >= 0; shift -= 4) {
      const unsigned digit = static_cast<unsigned>((*it >> shift) & 0xF);
      if (leading && digit == 0) continue;
      leading = false;
      text.push_back(kHex[digit]);
    }
  }
  // Every digit was zero, so a single 0 is written, as in "64'h0".
  if (leading) text.push_back('0');
  out.commit();
}

std::string vary_val_to_verilog(const VaryVal& value) {
  StringWriter out;
  write_vary_val_vb(out, value);
  return out.take();
}

std::string_view logic_op_to_verilog(LogicOp op) {
  switch (op) {
    case LogicOp::BitwiseAnd: return "&";
    case LogicOp::BitwiseOr: return "|";
    case LogicOp::BitwiseXor: return "^";
    case LogicOp::BitwiseInvr: return "~";
    case LogicOp::BitwiseShl: return "<<";
    case LogicOp::BitwiseShr: return ">>";
    case LogicOp::LogicalAnd: return "&&";
    case LogicOp::LogicalOr: return "||";
    case LogicOp::LogicalNot: return "!";
    case LogicOp::RelationEq: return "==";
    case LogicOp::RelationNeq: return "!=";
    case LogicOp::RelationLe: return "<";
    case LogicOp::RelationLeq: return "<=";
    case LogicOp::RelationGe: return ">";
    case LogicOp::RelationGeq: return ">=";
    case LogicOp::RelationSlt: return "<";
    case LogicOp::RelationSgt: return ">";
    case LogicOp::ArithPlus: return "+";
    case LogicOp::ArithMinus: return "-";
    case LogicOp::ArithMul: return "*";
    case LogicOp::ArithDiv: return "/";
    case LogicOp::ArithDivr: return "%";
    case LogicOp::ExtendBit:
      fatal("logic_op_to_verilog: ExtendBit has no direct Verilog operator; not yet implemented");
    case LogicOp::SliceBit:
      fatal("logic_op_to_verilog: SliceBit has no operator token; handle as wire-through");
    case LogicOp::Assign:
      fatal("logic_op_to_verilog: Assign has no operator token; handle as wire-through");
    case LogicOp::Dummy:
      fatal("logic_op_to_verilog: Dummy op must not reach the Verilog backend");
  }
  // Reached only for a value outside the enumerators handled above, since every case returns or
  // fails.
  fatal("logic_op_to_verilog: operator value out of range");
}

void write_sensitivity_list(TextWriter& out, ClockMode mode, const std::optional<std::string>& clk_src) {
  switch (mode) {
    case ClockMode::PosEdge:
      if (!clk_src) fatal("sensitivity_list: PosEdge with no clk source");
      out.write("posedge ");
      out.write(*clk_src);
      return;
    case ClockMode::NegEdge:
      if (!clk_src) fatal("sensitivity_list: NegEdge with no clk source");
      out.write("negedge ");
      out.write(*clk_src);
      return;
    case ClockMode::ClkFree:
    case ClockMode::ClkUnused:
      break;
  }
  // ClkFree and ClkUnused reach here and get the implicit "*" list; the edge modes have already
  // returned.
  out.write('*');
}

}  // namespace velora
