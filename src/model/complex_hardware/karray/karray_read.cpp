// Karray reads.
//
// A read walks the selected elements depth first, outermost dimension
// first, with an explicit stack (the number of dimensions is the caller's).
// A fixed index descends into one element. An index signal or a reduction
// fans out over every index of its dimension and folds the results, level by
// level, into one candidate: each level pairs neighbours from the front (an
// odd last one rides to the next level unchanged) and merges every pair into
// new wires, one per field, "{array}_D{d}L{level}N{pair}F{field}_DMUX",
// each driven by the left field while the pair's select is 1 and by the
// right one otherwise. For an index signal s the select of level L is
// "{s}_B{L}_N" = ~s[L] (made once per level), so index value i picks
// element i; for a reduction the selection function of the dimension gives
// the select of every pair and may add or replace fields of the merged
// candidate. A fold over n candidates makes n - 1 merges over ceil(log2 n)
// levels.
//
// A selection function may add fields to the candidates it merges (an
// argmax adds the index of the maximum). A candidate of a reduction that has
// no partner at a level (the last of an odd count) rides to the next level
// unchanged; when the merges of its level gained fields it lacks, or when it
// is the only element of its dimension, the function is asked once more with
// that candidate as both left and right, and the fields its extras add are
// added to it (fields it has keep their signals: nothing was chosen). So
// every size of a dimension gives the same fields.
//
// An index value beyond its dimension reads 0, as a write with it writes
// nothing. The tree alone would read the element its low bits lead to, so
// when an index signal can take such a value (its dimension is not 2^w
// elements for its width w), the read compares it first: "{s}_LT{size}" =
// s < "{s}_LT{size}_C" (the size, as wide as s), the comparisons of several
// dimensions ANDed into "{array}_D{d}_INRANGE"; at the end every field of
// the result passes through "{array}_F{f}_GUARD", which is the field while
// all indices are in range and the constant "{array}_F{f}_ZERO" otherwise.
//
// Candidates of one merge must have the same fields (names and widths, in
// order) and a reduction's select must be one bit: the selection function's
// extras may break that, so every merge checks it. Everything that does not
// depend on a selection function is checked before the first component is
// made. The selection function runs while the array is taken out of the
// arena; the walk keeps its own candidates and holds no reference into the
// arena across the call.
#include <string>
#include <utility>

#include "common/error.h"
#include "model/arena_impl_comb.h"
#include "model/complex_hardware/common/ccp_store.h"
#include "model/complex_hardware/karray/karray.h"
#include "model/complex_hardware/karray/karray_detail.h"
#include "model/model_arena.h"

namespace velora {

using karray_detail::fitted_name;

namespace {

constexpr std::string_view kBitInfix = "_B";
constexpr std::string_view kInvSuffix = "_N";
constexpr std::string_view kMuxSuffix = "_DMUX";
constexpr std::string_view kBelowInfix = "_LT";
constexpr std::string_view kConstSuffix = "_C";
constexpr std::string_view kInRangeSuffix = "_INRANGE";
constexpr std::string_view kGuardSuffix = "_GUARD";
constexpr std::string_view kZeroSuffix = "_ZERO";

/// Whether the index signal `s` of a dimension of `size` elements can take a
/// value beyond the dimension.
bool can_exceed(const ModelArena& arena, std::uint64_t size, const HcpIdent& s) {
  const std::int32_t w = arena.get_des_slice(s).size();
  return w >= 64 || size < (std::uint64_t{1} << w);
}

/// "{s}_LT{size}".
std::string below_name(const HcpIdent& s, std::uint64_t size) {
  std::string name = s.ident_base.abs_name();
  name.append(kBelowInfix);
  name.append(std::to_string(size));
  return name;
}

/// "{array}_D{dim}_INRANGE", "{array}_F{field}_GUARD", "{array}_F{field}_ZERO".
std::string range_name(const Karray& k, char kind, std::size_t index, std::string_view suffix) {
  std::string name = k.ident.ident_base.abs_name();
  name.append("_");
  name.push_back(kind);
  name.append(std::to_string(index));
  name.append(suffix);
  return name;
}

/// An intermediate result of a read.
struct ReadNode {
  std::vector<KNamedSignal> fields;
  std::vector<std::int32_t> widths;  ///< of each field's signal
  /// The indices of the dimension being reduced that the node stands for
  /// (kept in reductions only: no one reads it elsewhere).
  std::vector<std::uint64_t> path;
};

std::string level_prefix(std::size_t dim, std::uint32_t level) {
  return "Karray read: dimension " + std::to_string(dim) + " level " + std::to_string(level) + ": ";
}

[[noreturn]] void disagree(std::size_t dim, std::uint32_t level, std::string_view field, const std::string& detail) {
  std::string msg = level_prefix(dim, level);
  msg.append("candidates disagree on field '");
  msg.append(field);
  msg.append("' (");
  msg.append(detail);
  msg.append(")");
  value_error(std::move(msg));
}

/// Whether two candidates have the same fields, names and widths in order.
bool same_fields(const ReadNode& a, const ReadNode& b) {
  if (a.widths != b.widths) return false;
  for (std::size_t f = 0; f < a.fields.size(); ++f)
    if (a.fields[f].name != b.fields[f].name) return false;
  return true;
}

/// The two candidates of a merge have the same fields, names and widths in
/// the same order.
void check_agree(const ReadNode& l, const ReadNode& r, std::size_t dim, std::uint32_t level) {
  const std::size_t n = std::max(l.fields.size(), r.fields.size());
  for (std::size_t f = 0; f < n; ++f) {
    if (f >= r.fields.size()) disagree(dim, level, l.fields[f].name, "only in the left candidate");
    if (f >= l.fields.size()) disagree(dim, level, r.fields[f].name, "only in the right candidate");
    if (l.fields[f].name != r.fields[f].name)
      disagree(dim, level, l.fields[f].name, "the right candidate has '" + r.fields[f].name + "' in its place");
    if (l.widths[f] != r.widths[f])
      disagree(dim, level, l.fields[f].name,
               std::to_string(l.widths[f]) + " bits on the left, " + std::to_string(r.widths[f]) + " on the right");
  }
}

class Reader {
 public:
  Reader(ModelArena& arena, const Karray& k, std::span<const KIdx> sel, KReadEnv& env,
         std::optional<std::size_t> only_field)
      : arena_(arena), k_(k), sel_(sel), env_(env), only_field_(only_field) {}

  ReadNode run();

 private:
  ReadNode leaf(std::uint64_t flat) const;
  /// 1 while every index signal that can exceed its dimension is within it;
  /// nothing when none can.
  std::optional<HcpIdent> make_in_range();
  /// Every field of `node` as it is while `in_range` is 1, else 0.
  void guard(ReadNode& node, const HcpIdent& in_range);
  ReadNode fold(std::size_t dim, std::vector<ReadNode> nodes);
  /// The select "{s}_B{L}_N" of level L of the multiplexer tree over `s`.
  HcpIdent level_select(const HcpIdent& s, std::uint32_t level);
  ReadNode merge(const ReadNode& l, const ReadNode& r, const HcpIdent& select, std::size_t dim, std::uint32_t level,
                 std::uint64_t pair, bool keep_path);
  /// Asks the selection function of `dim`; checks its answer.
  KReduceChoice choose(const ReadNode& l, const ReadNode& r, std::size_t dim, std::uint32_t level);
  /// Adds to a candidate without a partner at `level` the fields that the
  /// selection function adds when it is paired with itself.
  void complete_alone(ReadNode& node, std::size_t dim, std::uint32_t level);

  ModelArena& arena_;
  const Karray& k_;
  std::span<const KIdx> sel_;
  KReadEnv& env_;
  std::optional<std::size_t> only_field_;
};

ReadNode Reader::leaf(std::uint64_t flat) const {
  ReadNode node;
  const auto add = [&](std::size_t f) {
    node.fields.push_back({k_.fields[f].name, k_.element(flat, f)});
    node.widths.push_back(k_.fields[f].width);
  };
  if (only_field_) {
    add(*only_field_);
  } else {
    node.fields.reserve(k_.fields.size());
    node.widths.reserve(k_.fields.size());
    for (std::size_t f = 0; f < k_.fields.size(); ++f) add(f);
  }
  return node;
}

std::optional<HcpIdent> Reader::make_in_range() {
  std::optional<HcpIdent> all;
  for (std::size_t d = 0; d < sel_.size(); ++d) {
    const auto* dyn = std::get_if<KIdxDyn>(&sel_[d]);
    if (dyn == nullptr || !can_exceed(arena_, k_.shape[d], dyn->signal)) continue;
    const std::string below = below_name(dyn->signal, k_.shape[d]);
    std::string c = below;
    c.append(kConstSuffix);
    const HcpIdent size =
        arena_.make_val(false, fitted_name(k_, HwComponentType::Val, std::move(c)),
                        arena_.get_des_slice(dyn->signal).size(), k_.shape[d]);
    const HcpIdent lt = arena_.make_expression(false, fitted_name(k_, HwComponentType::Expression, below),
                                               LogicOp::RelationLe, dyn->signal, size, std::nullopt, std::nullopt);
    all = all ? arena_.make_expression(
                    false, fitted_name(k_, HwComponentType::Expression, range_name(k_, 'D', d, kInRangeSuffix)),
                    LogicOp::BitwiseAnd, *all, lt, std::nullopt, std::nullopt)
              : lt;
  }
  return all;
}

void Reader::guard(ReadNode& node, const HcpIdent& in_range) {
  for (std::size_t f = 0; f < node.fields.size(); ++f) {
    const std::int32_t w = node.widths[f];
    const HcpIdent zero =
        arena_.make_val(false, fitted_name(k_, HwComponentType::Val, range_name(k_, 'F', f, kZeroSuffix)), w, 0);
    const HcpIdent wire =
        arena_.make_wire(false, fitted_name(k_, HwComponentType::Wire, range_name(k_, 'F', f, kGuardSuffix)), w);
    mux_into_wire(arena_, wire, node.fields[f].signal, zero, in_range);
    node.fields[f].signal = wire;
  }
}

HcpIdent Reader::level_select(const HcpIdent& s, std::uint32_t level) {
  std::string bit = s.ident_base.abs_name();
  bit.append(kBitInfix);
  bit.append(std::to_string(level));
  std::string inv = bit;
  inv.append(kInvSuffix);
  const auto l = static_cast<std::int32_t>(level);
  const HcpIdent b = arena_.make_expression_single(false, fitted_name(k_, HwComponentType::Expression, std::move(bit)),
                                                   LogicOp::SliceBit, s, Slice{l, l + 1});
  return arena_.make_expression_single(false, fitted_name(k_, HwComponentType::Expression, std::move(inv)),
                                       LogicOp::BitwiseInvr, b, std::nullopt);
}

KReduceChoice Reader::choose(const ReadNode& l, const ReadNode& r, std::size_t dim, std::uint32_t level) {
  KReduceChoice choice = env_.reduce_select(dim, l.fields, l.path, r.fields, r.path, level);
  arena_.require_own(choice.select);
  const std::int32_t w = arena_.get_des_slice(choice.select).size();
  if (w != 1)
    value_error("Karray reduce: dimension " + std::to_string(dim) + " level " + std::to_string(level) +
                ": select must be 1-bit, got " + std::to_string(w));
  for (const KNamedSignal& e : choice.extras) arena_.require_own(e.signal);
  return choice;
}

void Reader::complete_alone(ReadNode& node, std::size_t dim, std::uint32_t level) {
  KReduceChoice choice = choose(node, node, dim, level);
  for (KNamedSignal& extra : choice.extras) {
    bool known = false;
    for (const KNamedSignal& f : node.fields) known = known || f.name == extra.name;
    if (known) continue;
    node.widths.push_back(arena_.get_des_slice(extra.signal).size());
    node.fields.push_back(std::move(extra));
  }
}

ReadNode Reader::merge(const ReadNode& l, const ReadNode& r, const HcpIdent& select, std::size_t dim,
                       std::uint32_t level, std::uint64_t pair, bool keep_path) {
  ReadNode out;
  out.fields.reserve(l.fields.size());
  out.widths = l.widths;
  const std::string stem = k_.ident.ident_base.abs_name() + "_D" + std::to_string(dim) + "L" + std::to_string(level) +
                           "N" + std::to_string(pair) + "F";
  for (std::size_t f = 0; f < l.fields.size(); ++f) {
    std::string name = stem;
    name.append(std::to_string(f));
    name.append(kMuxSuffix);
    const HcpIdent wire =
        arena_.make_wire(false, fitted_name(k_, HwComponentType::Wire, std::move(name)), l.widths[f]);
    mux_into_wire(arena_, wire, l.fields[f].signal, r.fields[f].signal, select);
    out.fields.push_back({l.fields[f].name, wire});
  }
  if (keep_path) {
    out.path.reserve(l.path.size() + r.path.size());
    out.path = l.path;
    out.path.insert(out.path.end(), r.path.begin(), r.path.end());
  }
  return out;
}

ReadNode Reader::fold(std::size_t dim, std::vector<ReadNode> nodes) {
  if (nodes.empty()) fatal("a Karray dimension has at least one element");
  const auto* dyn = std::get_if<KIdxDyn>(&sel_[dim]);
  if (!dyn && nodes.size() == 1) complete_alone(nodes.front(), dim, 0);
  std::vector<ReadNode> next;
  next.reserve((nodes.size() + 1) / 2);
  for (std::uint32_t level = 0; nodes.size() > 1; ++level) {
    std::optional<HcpIdent> select;
    if (dyn) select = level_select(dyn->signal, level);
    next.clear();
    const std::size_t n = nodes.size();
    for (std::size_t i = 0; i + 1 < n; i += 2) {
      const ReadNode& l = nodes[i];
      const ReadNode& r = nodes[i + 1];
      check_agree(l, r, dim, level);
      const std::uint64_t pair = i / 2;
      if (select) {
        next.push_back(merge(l, r, *select, dim, level, pair, false));
        continue;
      }
      KReduceChoice choice = choose(l, r, dim, level);
      ReadNode merged = merge(l, r, choice.select, dim, level, pair, true);
      for (KNamedSignal& extra : choice.extras) {
        const std::int32_t w = arena_.get_des_slice(extra.signal).size();
        std::size_t f = 0;
        while (f < merged.fields.size() && merged.fields[f].name != extra.name) ++f;
        if (f < merged.fields.size()) {
          merged.fields[f].signal = extra.signal;
          merged.widths[f] = w;
        } else {
          merged.fields.push_back(std::move(extra));
          merged.widths.push_back(w);
        }
      }
      next.push_back(std::move(merged));
    }
    if (n % 2 == 1) {
      ReadNode& alone = nodes.back();
      if (!dyn && !same_fields(alone, next.front())) complete_alone(alone, dim, level);
      next.push_back(std::move(alone));
    }
    std::swap(nodes, next);
  }
  return std::move(nodes.front());
}

ReadNode Reader::run() {
  struct Frame {
    std::size_t dim;
    std::uint64_t prefix;  ///< flat index of the dimensions before `dim`
    std::uint64_t next;    ///< next index of `dim` to visit
    std::vector<ReadNode> done;
  };
  std::vector<Frame> stack;
  std::optional<ReadNode> produced;
  const std::optional<HcpIdent> in_range = make_in_range();
  // Fixed indices are followed without a frame.
  const auto descend = [&](std::size_t d, std::uint64_t prefix) {
    for (; d < sel_.size(); ++d) {
      const auto* s = std::get_if<KIdxStatic>(&sel_[d]);
      if (s == nullptr) break;
      prefix = prefix * k_.shape[d] + static_cast<std::uint64_t>(s->index);
    }
    if (d == sel_.size()) {
      produced = leaf(prefix);
      return;
    }
    stack.push_back({d, prefix, 0, {}});
    stack.back().done.reserve(static_cast<std::size_t>(k_.shape[d]));
  };
  descend(0, 0);
  while (!stack.empty()) {
    Frame& top = stack.back();
    const std::size_t d = top.dim;
    if (produced) {
      ReadNode node = std::move(*produced);
      produced.reset();
      if (std::holds_alternative<KIdxReduce>(sel_[d])) node.path.assign(1, top.next - 1);
      else node.path.clear();
      top.done.push_back(std::move(node));
    }
    if (top.next < k_.shape[d]) {
      const std::uint64_t i = top.next++;
      descend(d + 1, top.prefix * k_.shape[d] + i);
      continue;
    }
    std::vector<ReadNode> done = std::move(top.done);
    stack.pop_back();
    produced = fold(d, std::move(done));
  }
  if (in_range) guard(*produced, *in_range);
  return std::move(*produced);
}

/// What the walk would refuse, dimension by dimension.
void check_read_walk(const ModelArena& arena, const Karray& k, std::span<const KIdx> sel, const KReadEnv& env) {
  for (std::size_t d = 0; d < sel.size(); ++d) {
    if (std::holds_alternative<KIdxCus>(sel[d]))
      value_error(
          "a custom write-enable index cannot select a read; on the read side a custom fn is a reduce select "
          "(fn(a, b, level) -> pick-a)");
    if (const auto* dyn = std::get_if<KIdxDyn>(&sel[d])) {
      karray_detail::check_index_width(arena, d, k.shape[d], dyn->signal);
      if (can_exceed(arena, k.shape[d], dyn->signal)) {
        // The names of the range check, before anything is made.
        const std::string below = below_name(dyn->signal, k.shape[d]);
        fitted_name(k, HwComponentType::Val, below + std::string(kConstSuffix));
        fitted_name(k, HwComponentType::Expression, below);
        fitted_name(k, HwComponentType::Expression, range_name(k, 'D', d, kInRangeSuffix));
        fitted_name(k, HwComponentType::Val, range_name(k, 'F', k.fields.size(), kZeroSuffix));
        fitted_name(k, HwComponentType::Wire, range_name(k, 'F', k.fields.size(), kGuardSuffix));
      }
    }
    if (std::holds_alternative<KIdxReduce>(sel[d]) && !env.has_select_fn(d))
      value_error("Karray reduce: dimension " + std::to_string(d) + " has no select fn");
  }
}

}  // namespace

void Karray::check_read_ok(const ModelArena& arena, std::span<const KIdx> sel, const KReadEnv& env) const {
  check_kidx(arena, sel);
  check_read_walk(arena, *this, sel, env);
}

KView Karray::read_view(ModelArena& arena, std::span<const KIdx> sel, KReadEnv& env) const {
  check_read_ok(arena, sel, env);
  ReadNode node = Reader(arena, *this, sel, env, std::nullopt).run();
  KView view;
  view.fields.reserve(node.fields.size());
  view.signals.reserve(node.fields.size());
  for (std::size_t f = 0; f < node.fields.size(); ++f) {
    view.fields.push_back({std::move(node.fields[f].name), node.widths[f]});
    view.signals.push_back(node.fields[f].signal);
  }
  return view;
}

HcpIdent Karray::read_one_field(ModelArena& arena, std::span<const KIdx> sel, KReadEnv& env,
                                std::string_view field) const {
  check_kidx(arena, sel);
  const std::optional<std::size_t> f = find_field(field);
  if (!f) value_error("Karray has no field '" + std::string(field) + "'");
  check_read_walk(arena, *this, sel, env);
  // Extras may add fields; the requested one keeps the first place.
  return Reader(arena, *this, sel, env, f).run().fields.front().signal;
}

HcpIdent karray_read_field_hcp(ModelArena& arena, const CcpIdent& karray, std::span<const KIdx> sel, KReadEnv& env,
                               std::string_view field) {
  auto k = arena.ccps().take_as<Karray>(karray, "karray_read_field_hcp");
  return k->read_one_field(arena, sel, env, field);
}

}  // namespace velora
