// The Karray: a multi-dimensional array of records.
//
// Every element is a record of named, fixed-width fields, stored as one
// ordinary component per (element, field): all registers (a clocked array)
// or all wires (a combinational array), created with the array and named
// "{array}_E{flat element index}_{field}". Elements are numbered row-major
// (the last dimension fastest); the component of element e and field f is
// `elements[e * fields + f]`.
//
// Reads and writes select elements with one selector per dimension (`KIdx`):
// a fixed index, an index signal, per-index enables (writes) or a reduction
// steered by a selection function (reads). They generate their hardware at
// once (expressions, wires, update events and one assignment node per
// write), so `build` has nothing to do.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "model/common/identifier.h"
#include "model/complex_hardware/common/ccp_base.h"
#include "model/hw_component/basic_assign.h"

namespace velora {

class ModelArena;

/// A field of the record layout.
struct KarrayField {
  std::string name;
  std::int32_t width = 0;
  friend bool operator==(const KarrayField&, const KarrayField&) = default;
};

/// The most components (elements times fields) one array may have.
inline constexpr std::uint64_t kKarrayMaxComponents = std::uint64_t{1} << 24;

// ---------------------------------------------------------------- selectors

struct KIdxStatic {
  std::int64_t index = 0;
};
struct KIdxDyn {
  HcpIdent signal;
};
struct KIdxCus {
  std::vector<HcpIdent> enables;
};
struct KIdxReduce {};
/// One selector per dimension.
using KIdx = std::variant<KIdxStatic, KIdxDyn, KIdxCus, KIdxReduce>;

/// Decodes a selector entry: "static" (one number, no signal), "dyn" (one
/// signal), "cus" (one or more signals), "reduce" (nothing). Anything else is
/// ValueError "malformed Karray index selector of kind '{kind}'".
KIdx decode_kidx(std::string_view kind, std::span<const std::int64_t> numbers, std::span<const HcpIdent> signals);

/// The flat element index of `coord` (row-major over `shape`); the caller
/// has checked every coordinate against its dimension.
std::uint64_t karray_flat_index(std::span<const std::uint64_t> shape, std::span<const std::uint64_t> coord);

// ---------------------------------------------------------------- reads

/// A named signal: a field of a read candidate, or an extra of a selection.
struct KNamedSignal {
  std::string name;
  HcpIdent signal;
};

/// What a selection function decides for one pair of candidates: the left
/// one is taken while `select` is 1; `extras` replace fields of the merged
/// candidate by name or add new ones.
struct KReduceChoice {
  HcpIdent select;
  std::vector<KNamedSignal> extras;
};

/// What a read needs from its caller: the selection function of each
/// dimension read with a "reduce" selector.
class KReadEnv {
 public:
  virtual bool has_select_fn(std::size_t dim) const = 0;
  /// Called for every pair merged in the reduction tree of `dim`, in tree
  /// order. May create components; must not touch the arrays being read or
  /// written.
  virtual KReduceChoice reduce_select(std::size_t dim, std::span<const KNamedSignal> left,
                                      std::span<const std::uint64_t> left_path, std::span<const KNamedSignal> right,
                                      std::span<const std::uint64_t> right_path, std::uint32_t level) = 0;

 protected:
  ~KReadEnv() = default;
};

/// The value of one element as a record: fields with one signal each, made
/// from explicit sources or by a read.
struct KView {
  std::vector<KarrayField> fields;
  std::vector<HcpIdent> signals;
  bool from_sources = false;
};

/// What a write reports besides the assignments it recorded.
struct KWriteResult {
  /// The array fields that a view made by a read had no partner for.
  std::vector<std::string> skipped;
  /// How the signal of each paired field was fitted to its field, in the
  /// order of the pairs (for a view of explicit sources: the view's order).
  std::vector<ResizeReport> fitted;
};

// ---------------------------------------------------------------- the record

class Karray final : public CcpRecord<CcpType::Karray> {
 public:
  Karray() = default;
  Karray(bool is_user, std::string_view name) : CcpRecord(is_user, name) {}

  void build(ModelArena&) override {}

  HwComponentType backing = HwComponentType::Reg;
  std::vector<std::uint64_t> shape;
  std::vector<KarrayField> fields;
  /// One component per (element, field), element-major.
  std::vector<HcpIdent> elements;

  std::string name() const { return ident.ident_base.rel_name(); }
  bool is_clocked() const { return backing == HwComponentType::Reg; }
  std::uint64_t element_count() const { return fields.empty() ? 0 : elements.size() / fields.size(); }
  const HcpIdent& element(std::uint64_t flat, std::size_t field) const {
    return elements[static_cast<std::size_t>(flat) * fields.size() + field];
  }

  /// The first field named `name`; ValueError "Karray has no field '{}'
  /// (fields: {})" when there is none.
  std::size_t field_index(std::string_view name) const;
  std::optional<std::size_t> find_field(std::string_view name) const;

  /// The selector check: one selector per dimension, static indices in
  /// range, one enable per index (each 1 bit wide), signals of this model.
  void check_kidx(const ModelArena& arena, std::span<const KIdx> sel) const;
  /// Everything a write checks before it creates anything: clocking, the
  /// selectors, dynamic writes to wires, reduce selectors and index widths.
  void check_write_ok(const ModelArena& arena, std::span<const KIdx> sel, bool expect_clocked) const;
  /// Records the view's signals into the selected elements as one
  /// assignment node of the current scope.
  KWriteResult write(ModelArena& arena, std::span<const KIdx> sel, const KView& view, bool expect_clocked) const;

  /// Everything a read checks before it creates anything: the selectors,
  /// index widths, selection functions and enables used on the read side.
  void check_read_ok(const ModelArena& arena, std::span<const KIdx> sel, const KReadEnv& env) const;
  /// Reads every field of the selected element(s).
  KView read_view(ModelArena& arena, std::span<const KIdx> sel, KReadEnv& env) const;
  /// Reads one field ("Karray has no field '{}'" for an unknown name).
  HcpIdent read_one_field(ModelArena& arena, std::span<const KIdx> sel, KReadEnv& env,
                          std::string_view field) const;
};

// ---------------------------------------------------------------- operations by identifier
//
// Each refuses an identifier of another model (ValueError) or of another
// complex kind (TypeError "{op}: expected a KARRAY identifier, got {KIND}").

/// A new array of `shape` (outermost first) whose elements have `fields`,
/// backed by `backing` (Reg or Wire), stamped into the current module.
/// ValueError, before anything is created, for a bad backing, an empty
/// shape, a dimension below 1, a field width below 1, no field, a field
/// declared twice, more than `kKarrayMaxComponents` components or a
/// generated name beyond `MAX_NAME_LEN`.
CcpIdent make_karray(ModelArena& arena, bool is_user, std::string_view name, std::span<const std::int64_t> shape,
                     std::vector<KarrayField> fields, HwComponentType backing);

std::vector<std::uint64_t> karray_shape(const ModelArena& arena, const CcpIdent& karray);
/// `op` names the operation in the message of a wrong kind.
std::vector<KarrayField> karray_fields(const ModelArena& arena, const CcpIdent& karray,
                                       std::string_view op = "karray_fields");
bool karray_is_clocked(const ModelArena& arena, const CcpIdent& karray);
std::int32_t karray_field_width(const ModelArena& arena, const CcpIdent& karray, std::string_view field);
/// The component of `field` of the element at `coord`.
HcpIdent karray_element_hcp(const ModelArena& arena, const CcpIdent& karray, std::span<const std::int64_t> coord,
                            std::string_view field);

/// The checks of a field reset that need no value (backing, field, reset
/// already set); returns the field's width.
std::int32_t karray_reset_field_width(const ModelArena& arena, const CcpIdent& karray, std::string_view field);
/// Gives every register of `field` the reset value `value`, which must be
/// as wide as the field. Nothing changes when any check fails.
void karray_reset_field(ModelArena& arena, const CcpIdent& karray, std::string_view field, const HcpIdent& value);

/// `Karray::check_write_ok` by identifier.
void karray_check_write(const ModelArena& arena, const CcpIdent& karray, std::span<const KIdx> sel,
                        bool expect_clocked);
/// Writes explicit sources, given as (field index, signal), to the selected
/// elements; returns how each source was fitted to its field, in order.
std::vector<ResizeReport> karray_assign_hcps(ModelArena& arena, const CcpIdent& karray, std::span<const KIdx> sel,
                                             std::span<const std::pair<std::size_t, HcpIdent>> sources,
                                             bool expect_clocked);
/// Copies a read of `src` into `dst`, fields paired by name and width;
/// returns the destination fields that were skipped. `src` may be `dst`.
std::vector<std::string> karray_assign_k2k(ModelArena& arena, const CcpIdent& dst, std::span<const KIdx> dst_sel,
                                           const CcpIdent& src, std::span<const KIdx> src_sel, KReadEnv& env,
                                           bool expect_clocked);
/// Reads one field of the selected element(s).
HcpIdent karray_read_field_hcp(ModelArena& arena, const CcpIdent& karray, std::span<const KIdx> sel, KReadEnv& env,
                               std::string_view field);

}  // namespace velora
