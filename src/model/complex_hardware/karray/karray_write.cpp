// Karray writes.
//
// A write pairs the view's signals with array fields, then walks the
// selected elements depth first, outermost dimension first, with an explicit
// stack (the number of dimensions is the caller's), carrying the write
// enable WE of the dimensions chosen so far. A fixed index passes WE on; an
// index signal s makes, for every index i, EQ = (s == i) (the constant i as
// wide as the bits that address the dimension) and descends with
// WE' = WE & EQ; per-index enables descend with WE' = WE & enable i. At a
// fully chosen element every pair becomes an assignment of the element's
// component (the source fitted to its width like any assignment source)
// whose pending pre-condition is WE: it is applied when the assignment node
// is completed, after its clock source is set, like the enclosing block's
// own condition. All assignments of one write form one assignment node of
// the current scope. Every check runs before the first component is made.
#include <algorithm>
#include <string>

#include "common/error.h"
#include "model/complex_hardware/common/ccp_store.h"
#include "model/complex_hardware/karray/karray.h"
#include "model/complex_hardware/karray/karray_detail.h"
#include "model/hw_component/common/assign_meta.h"
#include "model/hw_component/component_store.h"
#include "model/model_arena.h"

namespace velora {

using karray_detail::fitted_name;

namespace {

constexpr std::string_view kEqInfix = "_EQ";
constexpr std::string_view kEqConstSuffix = "_C";
constexpr std::string_view kWeSuffix = "_WE";
constexpr std::string_view kElemAsmSuffix = "_elem_asm";
constexpr std::string_view kKarrAsmSuffix = "_karr_asm";

/// A destination field and the signal written to it.
struct WritePair {
  std::size_t field;
  HcpIdent source;
};

/// The pairs of a write: for a view of explicit sources, each view field
/// with the first array field of its name; for a view made by a read, each
/// array field with the first view field of the same name and width (the
/// array fields without one are recorded in `skipped`).
std::vector<WritePair> pair_fields(const Karray& k, const KView& view, std::vector<std::string>& skipped) {
  std::vector<WritePair> pairs;
  if (view.from_sources) {
    for (std::size_t v = 0; v < view.fields.size(); ++v)
      if (auto f = k.find_field(view.fields[v].name)) pairs.push_back({*f, view.signals[v]});
  } else {
    for (std::size_t f = 0; f < k.fields.size(); ++f) {
      bool matched = false;
      for (std::size_t v = 0; v < view.fields.size() && !matched; ++v) {
        if (view.fields[v] == k.fields[f]) {
          pairs.push_back({f, view.signals[v]});
          matched = true;
        }
      }
      if (!matched) skipped.push_back(k.fields[f].name);
    }
  }
  if (pairs.empty()) value_error("Karray assignment: no destination field matches a source field by name+width");
  return pairs;
}

/// "{name}_EQ{i}" = (s == "{name}_EQ{i}_C"), the constant i of `bits` bits.
HcpIdent make_index_eq(ModelArena& arena, const Karray& k, const HcpIdent& s, std::int32_t bits, std::uint64_t i) {
  std::string eq = s.ident_base.abs_name();
  eq.append(kEqInfix);
  eq.append(std::to_string(i));
  std::string c = eq;
  c.append(kEqConstSuffix);
  const HcpIdent value = arena.make_val(false, fitted_name(k, HwComponentType::Val, std::move(c)), bits, i);
  return arena.make_expression(false, fitted_name(k, HwComponentType::Expression, std::move(eq)),
                               LogicOp::RelationEq, s, value, std::nullopt, std::nullopt);
}

/// `cond` alone, or "{cond}_WE" = we[0] & cond[0].
HcpIdent and_we(ModelArena& arena, const Karray& k, const std::optional<HcpIdent>& we, const HcpIdent& cond) {
  if (!we) return cond;
  std::string name = cond.ident_base.abs_name();
  name.append(kWeSuffix);
  return arena.make_expression(false, fitted_name(k, HwComponentType::Expression, std::move(name)),
                               LogicOp::BitwiseAnd, *we, cond, Slice{0, 1}, Slice{0, 1});
}

AssignMeta element_meta(ModelArena& arena, const HcpIdent& des, const SanitizedSrc& src) {
  constexpr std::string_view kOp = "karray write";
  if (des.hw_type == HwComponentType::Reg)
    return arena.hcps().take_as<Reg>(des, kOp)->gen_asm_meta(src.src, std::nullopt, src.start, src.stop, arena);
  return arena.hcps().take_as<Wire>(des, kOp)->gen_asm_meta(src.src, std::nullopt, src.start, src.stop, arena);
}

/// The name checks of the sources that will be zero-extended ("{}_ext").
void check_extension_names(const ModelArena& arena, const Karray& k, std::span<const WritePair> pairs) {
  for (const WritePair& p : pairs) {
    if (arena.get_des_slice(p.source).size() < k.fields[p.field].width) {
      std::string ext = p.source.ident_base.abs_name();
      ext.append("_ext");
      fitted_name(k, HwComponentType::Expression, std::move(ext));
    }
  }
}

}  // namespace

namespace {

/// Steps 1 to 3 of a write: clocking, the selectors, dynamic writes to wires.
void check_write_target(const ModelArena& arena, const Karray& k, std::span<const KIdx> sel, bool expect_clocked) {
  if (expect_clocked && !k.is_clocked()) type_error("`|=` (clocked assign) requires a reg-backed Karray");
  if (!expect_clocked && k.is_clocked()) type_error("`*=` (combinational assign) requires a wire-backed Karray");
  k.check_kidx(arena, sel);
  const bool all_static =
      std::all_of(sel.begin(), sel.end(), [](const KIdx& s) { return std::holds_alternative<KIdxStatic>(s); });
  if (!all_static && !k.is_clocked())
    type_error(
        "a dynamic (signal / custom-fn indexed) Karray write requires a reg-backed Karray; a wire cannot hold its "
        "non-selected elements");
}

/// What the walk would refuse, dimension by dimension: a reduce selector, an
/// index signal too narrow.
void check_write_walk(const ModelArena& arena, const Karray& k, std::span<const KIdx> sel) {
  for (std::size_t d = 0; d < sel.size(); ++d) {
    if (std::holds_alternative<KIdxReduce>(sel[d]))
      type_error(
          "a reduce (read-side custom) index cannot be a write destination; on the write side a custom fn is a "
          "per-index enable (fn(i) -> 1-bit)");
    if (const auto* dyn = std::get_if<KIdxDyn>(&sel[d]))
      karray_detail::check_index_width(arena, d, k.shape[d], dyn->signal);
  }
}

}  // namespace

void Karray::check_write_ok(const ModelArena& arena, std::span<const KIdx> sel, bool expect_clocked) const {
  check_write_target(arena, *this, sel, expect_clocked);
  check_write_walk(arena, *this, sel);
}

KWriteResult Karray::write(ModelArena& arena, std::span<const KIdx> sel, const KView& view,
                           bool expect_clocked) const {
  // The checks of a write, in their order, before anything is made.
  check_write_target(arena, *this, sel, expect_clocked);
  for (const HcpIdent& s : view.signals) arena.require_own(s);
  KWriteResult result;
  const std::vector<WritePair> pairs = pair_fields(*this, view, result.skipped);
  check_write_walk(arena, *this, sel);
  check_extension_names(arena, *this, pairs);

  std::vector<AssignMeta> metas;
  // Every element of a field is as wide as the field: the first element
  // visited tells how each source fits them all.
  result.fitted.reserve(pairs.size());
  const auto at_element = [&](std::uint64_t flat, const std::optional<HcpIdent>& we) {
    for (const WritePair& p : pairs) {
      const HcpIdent& des = element(flat, p.field);
      const SanitizedSrc fitted = arena.sanitize_asm_src(des, p.source, std::nullopt, -1, -1);
      if (result.fitted.size() < pairs.size()) result.fitted.push_back(fitted.report);
      AssignMeta meta = element_meta(arena, des, fitted);
      if (we) meta.pending_pre_cond = *we;
      metas.push_back(std::move(meta));
    }
  };

  struct Frame {
    std::size_t dim;
    std::uint64_t prefix;  ///< flat index of the dimensions before `dim`
    std::uint64_t next;    ///< next index of `dim` to visit
    std::optional<HcpIdent> we;
  };
  std::vector<Frame> stack;
  // Fixed indices are followed without a frame.
  const auto descend = [&](std::size_t d, std::uint64_t prefix, std::optional<HcpIdent> we) {
    for (; d < sel.size(); ++d) {
      const auto* s = std::get_if<KIdxStatic>(&sel[d]);
      if (s == nullptr) break;
      prefix = prefix * shape[d] + static_cast<std::uint64_t>(s->index);
    }
    if (d == sel.size()) at_element(prefix, we);
    else stack.push_back({d, prefix, 0, std::move(we)});
  };
  descend(0, 0, std::nullopt);
  while (!stack.empty()) {
    Frame& top = stack.back();
    const std::size_t d = top.dim;
    if (top.next == shape[d]) {
      stack.pop_back();
      continue;
    }
    const std::uint64_t i = top.next++;
    const std::uint64_t prefix = top.prefix * shape[d] + i;
    const std::optional<HcpIdent> we = top.we;  // `top` may move when the walk descends
    HcpIdent cond;
    if (const auto* dyn = std::get_if<KIdxDyn>(&sel[d]))
      cond = make_index_eq(arena, *this, dyn->signal, karray_detail::index_bits(shape[d]), i);
    else
      cond = std::get<KIdxCus>(sel[d]).enables[static_cast<std::size_t>(i)];
    descend(d + 1, prefix, and_we(arena, *this, we, cond));
  }

  if (!metas.empty()) {
    std::string node = ident.ident_base.abs_name();
    node.append(view.from_sources ? kElemAsmSuffix : kKarrAsmSuffix);
    arena.attach_basic_node_to_current_scope(arena.make_asm_node_many(node, std::move(metas)));
  }
  return result;
}

// ---------------------------------------------------------------- by identifier

void karray_check_write(const ModelArena& arena, const CcpIdent& karray, std::span<const KIdx> sel,
                        bool expect_clocked) {
  arena.ccps().get_as<Karray>(karray, "karray_assign_hcps").check_write_ok(arena, sel, expect_clocked);
}

std::vector<ResizeReport> karray_assign_hcps(ModelArena& arena, const CcpIdent& karray, std::span<const KIdx> sel,
                                             std::span<const std::pair<std::size_t, HcpIdent>> sources,
                                             bool expect_clocked) {
  auto k = arena.ccps().take_as<Karray>(karray, "karray_assign_hcps");
  KView view;
  view.from_sources = true;
  for (const auto& [field, signal] : sources) {
    if (field >= k->fields.size())
      value_error("source field index " + std::to_string(field) + " out of range (have " +
                  std::to_string(k->fields.size()) + " fields)");
    view.fields.push_back(k->fields[field]);
    view.signals.push_back(signal);
  }
  return k->write(arena, sel, view, expect_clocked).fitted;
}

std::vector<std::string> karray_assign_k2k(ModelArena& arena, const CcpIdent& dst, std::span<const KIdx> dst_sel,
                                           const CcpIdent& src, std::span<const KIdx> src_sel, KReadEnv& env,
                                           bool expect_clocked) {
  constexpr std::string_view kOp = "karray_assign_k2k";
  auto d = arena.ccps().take_as<Karray>(dst, kOp);
  // Copying an array onto itself reads and writes the one record.
  std::optional<Taken<Karray>> s;
  arena.require_own(src);
  const bool same = src.ccp_type == CcpType::Karray && src.ident_base.arena_handle == dst.ident_base.arena_handle;
  if (!same) s.emplace(arena.ccps().take_as<Karray>(src, kOp));
  const Karray& source = s ? **s : *d;

  // Nothing is read before the write is known to be possible.
  d->check_write_ok(arena, dst_sel, expect_clocked);
  source.check_read_ok(arena, src_sel, env);
  const bool reduces =
      std::any_of(src_sel.begin(), src_sel.end(), [](const KIdx& x) { return std::holds_alternative<KIdxReduce>(x); });
  if (!reduces) {
    // Without a selection function the read gives exactly the source fields.
    KView probe;
    probe.fields = source.fields;
    probe.signals.resize(source.fields.size());
    std::vector<std::string> skipped;
    pair_fields(*d, probe, skipped);
  }
  const KView view = source.read_view(arena, src_sel, env);
  // Fields pair by name and width: no source is resized.
  return d->write(arena, dst_sel, view, expect_clocked).skipped;
}

}  // namespace velora
