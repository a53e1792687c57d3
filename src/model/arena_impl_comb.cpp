// Combinational generators.
//
// Every generator validates its whole request first (widths, condition,
// slices) and only then creates components, so a refused request leaves the
// model as it was. The reductions (`gen_any_of`, `gen_sum_cnt`) are one
// balanced fold: each level walks the operand list once, pairing neighbours
// from the front into new "{name}_t" expressions and carrying a trailing odd
// operand over; n operands take n - 1 expressions over ceil(log2 n) levels,
// in linear time and without recursion. A rotation is two constants, a shift
// each way and their OR. A multiplexer is a wire whose update pool holds one
// event that selects between the two (fitted) branches on the condition: it
// is combinational in every context, touches no flow block and adds no state
// to the sequence it may be made in.
#include "model/arena_impl_comb.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <string>
#include <utility>

#include "common/error.h"
#include "model/hw_component/component_store.h"
#include "model/model_arena.h"

namespace velora {

namespace {

// Generated-name suffixes.
constexpr std::string_view kTreeNodeSuffix = "_t";
constexpr std::string_view kExtendSuffix = "_ext";
constexpr std::string_view kShlSuffix = "_shl";
constexpr std::string_view kShrSuffix = "_shr";
constexpr std::string_view kMuxIfSuffix = "_zif";

std::string suffixed(std::string_view name, std::string_view suffix) {
  std::string out(name);
  out.append(suffix);
  return out;
}

std::int32_t whole_width(const ModelArena& arena, const HcpIdent& ident) { return arena.get_des_slice(ident).size(); }

/// An assignment source fitted to its destination: the range to read.
struct SourceRange {
  HcpIdent src;
  std::int32_t start;
  std::int32_t stop;
};

/// The basic events "des <- first" and "des <- second" at the destination's
/// priority, joined into one that picks `first` while `cond` is 1, appended
/// to the destination's pool.
void mux_ranges_into(ModelArena& arena, const HcpIdent& des, const SourceRange& first, const SourceRange& second,
                     const HcpIdent& cond) {
  auto event_of = [&](const SourceRange& s) {
    return arena.take_hcp(des, [&](auto& hcp) {
      return hcp.gen_update_event_with_pri(s.src, std::nullopt, s.start, s.stop, hcp.get_priority(),
                                           ClockMode::ClkUnused, arena);
    });
  };
  const UpdateEventIdent on_true = event_of(first);
  const UpdateEventIdent on_false = event_of(second);
  const UpdateEventIdent joined = arena.make_ue_mux(on_true, on_false, cond);
  arena.take_hcp(des, [&](auto& hcp) { hcp.add_update_event(joined); });
}

/// Bit length of n * (2^f - 1) for 1 <= f <= 100, computed exactly.
std::int64_t bit_length_of_all_ones_product(std::uint64_t n, std::int32_t f) {
  using u128 = unsigned __int128;
  // (2^f - 1) as two limbs.
  const std::uint64_t lo = f >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << f) - 1;
  const std::uint64_t hi = f <= 64 ? 0 : (std::uint64_t{1} << (f - 64)) - 1;
  const u128 p0 = static_cast<u128>(lo) * n;
  const u128 p1 = static_cast<u128>(hi) * n + static_cast<std::uint64_t>(p0 >> 64);
  const auto top = static_cast<std::uint64_t>(p1 >> 64);
  const auto mid = static_cast<std::uint64_t>(p1);
  const auto low = static_cast<std::uint64_t>(p0);
  if (top != 0) return 128 + static_cast<std::int64_t>(std::bit_width(top));
  if (mid != 0) return 64 + static_cast<std::int64_t>(std::bit_width(mid));
  return static_cast<std::int64_t>(std::bit_width(low));
}

}  // namespace

namespace {
constinit const NameAffix kConstName{"", "_c"};
}  // namespace

std::string const_name(std::string_view name) { return suffixed(name, kConstName.after()); }
GenName const_gen_name(std::string_view name) { return GenName::around(kConstName, name); }

// ---------------------------------------------------------------- checks

void check_slice_fits(const ModelArena& arena, const HcpIdent& ident, const OptSlice& slice) {
  if (!slice || !slice->is_valid()) return;
  const std::int32_t width = whole_width(arena, ident);
  if (slice->stop > width) check_slice_fits(slice, width, ident.ident_base.abs_name());
}

void check_result_width(std::string_view label, std::int64_t width) {
  if (width >= 1 && width <= kMaxBitWidth) return;
  std::string msg(label);
  if (width < 1) msg.append(" needs a width >= 1, got ");
  else msg.append(" needs a width of at most " + std::to_string(kMaxBitWidth) + ", got ");
  msg.append(std::to_string(width));
  value_error(std::move(msg));
}

Slice resolve_range(const ModelArena& arena, const HcpIdent& ident, const OptSlice& slice) {
  return resolve_opt_slice(slice, whole_width(arena, ident));
}

// ---------------------------------------------------------------- reductions

HcpIdent fold_balanced(ModelArena& arena, std::string_view name, std::vector<CombOperand> operands, LogicOp op) {
  if (operands.empty()) fatal("fold_balanced: no operand to reduce");
  const std::string node_name = suffixed(name, kTreeNodeSuffix);
  std::vector<CombOperand> next;
  next.reserve((operands.size() + 1) / 2);
  while (operands.size() >= 2) {
    next.clear();
    const std::size_t n = operands.size();
    for (std::size_t i = 0; i + 1 < n; i += 2) {
      const CombOperand& l = operands[i];
      const CombOperand& r = operands[i + 1];
      const Slice ls = resolve_range(arena, l.ident, l.slice);
      const Slice rs = resolve_range(arena, r.ident, r.slice);
      next.push_back({arena.make_expression(false, node_name, op, l.ident, r.ident, ls, rs), std::nullopt});
    }
    if (n % 2 == 1) next.push_back(operands.back());
    std::swap(operands, next);
  }
  return operands.front().ident;
}

namespace {

/// Every term is a readable signal of this model and its slice fits:
/// checked for all terms before the fold makes its first node.
void check_terms(const ModelArena& arena, std::span<const CombTerm> terms) {
  for (const CombTerm& t : terms) {
    arena.require_readable(t.ident, "term");
    check_slice_fits(arena, t.ident, t.slice);
  }
}

}  // namespace

std::optional<HcpIdent> gen_any_of(ModelArena& arena, std::string_view name, std::span<const CombTerm> terms) {
  check_terms(arena, terms);
  if (terms.size() == 1) return std::nullopt;
  if (terms.empty()) return arena.make_val(false, name, 1, 0);
  std::vector<CombOperand> operands;
  operands.reserve(terms.size());
  for (const CombTerm& t : terms) operands.push_back({t.ident, t.slice});
  return fold_balanced(arena, name, std::move(operands), LogicOp::LogicalOr);
}

std::int64_t sum_cnt_width(std::uint64_t n, std::int32_t widest) {
  const std::int32_t f = widest >= 2 ? widest : 1;
  if (widest <= 100) return bit_length_of_all_ones_product(n, f);
  const std::int64_t ceil_log2 = n <= 1 ? 0 : static_cast<std::int64_t>(std::bit_width(n - 1));
  return std::int64_t{f} + ceil_log2;
}

HcpIdent gen_sum_cnt(ModelArena& arena, std::string_view name, std::span<const CombTerm> terms,
                     std::optional<std::int32_t> width) {
  if (terms.empty()) value_error("sum_cnt of no signals has no width — pass at least one");
  check_terms(arena, terms);
  std::int64_t w;
  if (width) {
    w = *width;
    check_result_width("sum_cnt", w);
  } else {
    std::int32_t widest = 0;
    for (const CombTerm& t : terms) widest = std::max(widest, resolve_range(arena, t.ident, t.slice).size());
    w = sum_cnt_width(terms.size(), widest);
    if (w > kMaxBitWidth)
      value_error("sum_cnt result width " + std::to_string(w) + " does not fit a signal (at most " +
                  std::to_string(kMaxBitWidth) + " bits)");
  }
  const std::string ext_name = suffixed(name, kExtendSuffix);
  std::vector<CombOperand> operands;
  operands.reserve(terms.size());
  for (const CombTerm& t : terms) {
    const HcpIdent ext = arena.make_expression_constant(false, ext_name, LogicOp::ExtendBit, t.ident,
                                                        static_cast<std::int32_t>(w), valid_or_whole(t.slice));
    operands.push_back({ext, std::nullopt});
  }
  return fold_balanced(arena, name, std::move(operands), LogicOp::ArithPlus);
}

// ---------------------------------------------------------------- rotation

std::optional<HcpIdent> gen_rotate(ModelArena& arena, std::string_view label, std::string_view name,
                                   const HcpIdent& sig, const OptSlice& sig_slice, std::int64_t amount,
                                   std::optional<std::int32_t> width) {
  check_slice_fits(arena, sig, sig_slice);
  const Slice range = resolve_range(arena, sig, sig_slice);
  const std::int32_t w = range.size();
  std::int32_t m = w;
  if (width) {
    check_result_width(label, *width);
    if (*width > w)
      value_error(std::string(label) + " width " + std::to_string(*width) + " exceeds the signal's " +
                  std::to_string(w) + " bits — a rotate is only a rotate over bits that are there");
    m = *width;
  } else {
    // a signal of no bits has nothing to rotate (and no modulus)
    check_result_width(label, w);
  }
  std::int64_t r = amount % m;
  if (r < 0) r += m;
  if (r == 0) return std::nullopt;

  const std::int32_t const_width = whole_width(arena, sig);
  const std::string amount_name = const_name(name);
  const HcpIdent left_by = arena.make_val(false, amount_name, const_width, static_cast<std::uint64_t>(r));
  const HcpIdent right_by = arena.make_val(false, amount_name, const_width, static_cast<std::uint64_t>(m - r));
  const HcpIdent shl =
      arena.make_expression(false, suffixed(name, kShlSuffix), LogicOp::BitwiseShl, sig, left_by, range, std::nullopt);
  const HcpIdent shr = arena.make_expression(false, suffixed(name, kShrSuffix), LogicOp::BitwiseShr, sig, right_by,
                                             range, std::nullopt);
  return arena.make_expression(false, name, LogicOp::BitwiseOr, shl, shr, std::nullopt, std::nullopt);
}

// ---------------------------------------------------------------- multiplexers

void check_mux_request(const ModelArena& arena, const HcpIdent& cond, const OptSlice& cond_slice,
                       std::int64_t width) {
  arena.require_readable(cond, "mux");
  check_cond_slice_match(whole_width(arena, cond), cond_slice);
  check_result_width("mux", width);
}

MuxResult gen_mux(ModelArena& arena, std::string_view name, const HcpIdent& cond, const OptSlice& cond_slice,
                  const HcpIdent& if_true, const OptSlice& true_slice, const HcpIdent& if_false,
                  const OptSlice& false_slice, std::optional<std::int32_t> width) {
  arena.require_readable(if_true, "mux");
  arena.require_readable(if_false, "mux");
  const Slice true_range = resolve_range(arena, if_true, true_slice);
  const std::int32_t w = width ? *width : true_range.size();
  check_mux_request(arena, cond, cond_slice, w);
  check_slice_fits(arena, if_true, true_slice);
  check_slice_fits(arena, if_false, false_slice);
  const Slice false_range = resolve_range(arena, if_false, false_slice);

  const HcpIdent wire = arena.make_wire(false, name, w);
  const HcpIdent c = arena.resolve_cond_slice(suffixed(name, kMuxIfSuffix), cond, cond_slice);
  const SanitizedSrc t = arena.sanitize_asm_src(wire, if_true, std::nullopt, true_range.start, true_range.stop);
  const SanitizedSrc f = arena.sanitize_asm_src(wire, if_false, std::nullopt, false_range.start, false_range.stop);
  mux_ranges_into(arena, wire, {t.src, t.start, t.stop}, {f.src, f.start, f.stop}, c);
  return MuxResult{wire, t.report, f.report};
}

void mux_into_wire(ModelArena& arena, const HcpIdent& des, const HcpIdent& first, const HcpIdent& second,
                   const HcpIdent& cond) {
  mux_ranges_into(arena, des, {first, 0, whole_width(arena, first)}, {second, 0, whole_width(arena, second)}, cond);
}

}  // namespace velora
