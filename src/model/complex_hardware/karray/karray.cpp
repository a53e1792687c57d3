// The Karray record: creation, lookups, selectors and field resets.
//
// Creation validates the whole request first (backing, shape, fields, the
// component count and every name the array's components will carry), then
// creates one component per (element, field) in flat element order, then the
// array's own identifier, so a refused request creates nothing. The element
// count is the product of the shape, multiplied with an overflow check: an
// array beyond `kKarrayMaxComponents` components is refused with its exact
// count, computed in decimal for the message only. Selectors are checked as
// a whole before any read or write creates anything (karray_read.cpp,
// karray_write.cpp).
#include "model/complex_hardware/karray/karray.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "common/error.h"
#include "model/complex_hardware/common/ccp_store.h"
#include "model/complex_hardware/karray/karray_detail.h"
#include "model/hw_component/component_store.h"
#include "model/model_arena.h"

namespace velora {

// Defines velora_ccp_group_Karray, the hook through which CcpFamily::make_group creates the store
// group that holds Karray records.
VELORA_CCP_GROUP(Karray, Karray)

namespace {

// Sits between the array name and the flat element number, so array "buf", element 5, field "data"
// yields "buf_E5_data".
constexpr std::string_view kElementInfix = "_E";

std::string quoted(std::string_view text) {
  std::string out = "'";
  out.append(text);
  out.push_back('\'');
  return out;
}

// Prefixes the text with the quoted array name, as in "Karray 'buf': ...", and raises ValueError;
// it never returns.
[[noreturn]] void array_error(std::string_view array, std::string_view text) {
  value_error("Karray " + quoted(array) + ": " + std::string(text));
}

/// "{array}_E{flat}_{field}"
std::string element_name(std::string_view array, std::uint64_t flat, std::string_view field) {
  // The element is named by its flat index, not its coordinate: element (1, 2) of a 3x4 array is
  // "E6".
  std::string out(array);
  out.append(kElementInfix);
  out.append(std::to_string(flat));
  out.push_back('_');
  out.append(field);
  return out;
}

/// The decimal text of the product of `factors`, exactly (the message of an
/// oversized array names its count, which may not fit any machine word).
std::string decimal_product(std::span<const std::uint64_t> factors) {
  // Little-endian base-10^9 digits.
  constexpr std::uint64_t kBase = 1'000'000'000;
  // Starting at 1 makes an empty factor list give "1". Each factor, below 2^64 and so below 10^27,
  // is split into three base-10^9 parts and multiplied into every digit, schoolbook fashion.
  std::vector<std::uint64_t> digits{1};
  for (std::uint64_t f : factors) {
    const std::uint64_t lo = f % kBase;
    const std::uint64_t mid = (f / kBase) % kBase;
    const std::uint64_t hi = f / kBase / kBase;
    // Multiplying n digits by a three-digit number gives at most n + 3 digits, so the carry loop
    // never runs past the end.
    std::vector<std::uint64_t> out(digits.size() + 3, 0);
    for (std::size_t i = 0; i < digits.size(); ++i) {
      const std::uint64_t parts[3] = {lo, mid, hi};
      for (std::size_t j = 0; j < 3; ++j) {
        std::uint64_t carry = digits[i] * parts[j];  // < 10^18
        for (std::size_t k = i + j; carry != 0; ++k) {
          carry += out[k];
          out[k] = carry % kBase;
          carry /= kBase;
        }
      }
    }
    while (out.size() > 1 && out.back() == 0) out.pop_back();
    digits = std::move(out);
  }
  // Only the top digit is printed unpadded; each lower one is padded to nine digits, so
  // little-endian digits {5, 12} give "12" + "000000005" = "12000000005".
  std::string text = std::to_string(digits.back());
  // Walks i from size - 2 down to 0; the test reads i before decrementing, so the loop ends
  // without using a wrapped value.
  for (std::size_t i = digits.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(digits[i]);
    text.append(9 - part.size(), '0');
    text.append(part);
  }
  return text;
}

/// ValueError unless an identifier of `prefix` named `rel` with global id
/// `id` keeps its names within MAX_NAME_LEN.
void require_name_fits(std::string_view array, NamePrefix prefix, std::string_view rel, std::uint64_t id) {
  // The check takes the kind prefix and the id as well as the relative name, which is why callers
  // pass the id the identifier will receive.
  if (!names_fit(prefix, rel, id))
    array_error(array, "generated name " + quoted(rel) + " would exceed " + std::to_string(MAX_NAME_LEN) + " bytes");
}

std::string out_of_bounds(std::int64_t index, std::size_t dim, std::uint64_t size) {
  return "index " + std::to_string(index) + " out of bounds for dimension " + std::to_string(dim) + " of size " +
         std::to_string(size);
}

}  // namespace

// ---------------------------------------------------------------- shared internals

namespace karray_detail {

// Checks against peek_global_id(), the id the next identifier takes, so the check holds only if
// the named component is created right after this call; the name comes back unchanged.
std::string fitted_name(std::string_view array, HwComponentType kind, std::string rel) {
  require_name_fits(array, prefix_of(kind), rel, peek_global_id());
  return rel;
}

// The smallest b from 1 to 64 with 2^b >= size: size 5 gives 3 (4 < 5 <= 8), and sizes 1 and 2
// give 1. Stopping at 64 keeps the shift in range.
std::int32_t index_bits(std::uint64_t size) {
  std::int32_t b = 1;
  while (b < 64 && (std::uint64_t{1} << b) < size) ++b;
  return b;
}

// An index signal narrower than index_bits(size) is refused, and a wider one is accepted; for 5
// elements a 2-bit index fails with "needs >= 3 bits".
void check_index_width(const ModelArena& arena, std::size_t dim, std::uint64_t size, const HcpIdent& signal) {
  const std::int32_t b = index_bits(size);
  const std::int32_t w = arena.get_des_slice(signal).size();
  if (w < b)
    value_error("dynamic index for dim " + std::to_string(dim) + " needs >= " + std::to_string(b) +
                " bits to address " + std::to_string(size) + " elements, got " + std::to_string(w));
}

}  // namespace karray_detail

// ---------------------------------------------------------------- selectors

KIdx decode_kidx(std::string_view kind, std::span<const std::int64_t> numbers, std::span<const HcpIdent> signals) {
  // Each kind demands an exact argument shape: static one number, dyn one signal, cus one or more
  // signals, reduce nothing. Any other kind or shape is a ValueError.
  if (kind == "static" && numbers.size() == 1 && signals.empty()) return KIdxStatic{numbers[0]};
  if (kind == "dyn" && numbers.empty() && signals.size() == 1) return KIdxDyn{signals[0]};
  if (kind == "cus" && numbers.empty() && !signals.empty())
    return KIdxCus{std::vector<HcpIdent>(signals.begin(), signals.end())};
  if (kind == "reduce" && numbers.empty() && signals.empty()) return KIdxReduce{};
  value_error("malformed Karray index selector of kind " + quoted(kind));
}

// Row-major, so the last dimension varies fastest: shape {3, 4} and coordinate {1, 2} give (0 * 3
// + 1) * 4 + 2 = 6. The coordinate needs one in-range entry per dimension, which the callers
// check.
std::uint64_t karray_flat_index(std::span<const std::uint64_t> shape, std::span<const std::uint64_t> coord) {
  std::uint64_t index = 0;
  for (std::size_t d = 0; d < shape.size(); ++d) index = index * shape[d] + coord[d];
  return index;
}

// A whole selection is validated before anything is made. It needs one selector per dimension,
// in-range static indices, owned dynamic signals and one owned 1-bit enable per index for a custom
// selector. A reduce selector needs no check, and a dynamic index's width is not checked here.
void Karray::check_kidx(const ModelArena& arena, std::span<const KIdx> sel) const {
  if (sel.size() != shape.size())
    value_error("a Karray selection must index every dimension: got " + std::to_string(sel.size()) +
                " indices for a " + std::to_string(shape.size()) + "-D Karray");
  for (std::size_t d = 0; d < sel.size(); ++d) {
    const std::uint64_t size = shape[d];
    if (const auto* s = std::get_if<KIdxStatic>(&sel[d])) {
      if (s->index < 0 || static_cast<std::uint64_t>(s->index) >= size) value_error(out_of_bounds(s->index, d, size));
    } else if (const auto* dyn = std::get_if<KIdxDyn>(&sel[d])) {
      arena.require_own(dyn->signal);
    } else if (const auto* cus = std::get_if<KIdxCus>(&sel[d])) {
      // A custom selector enables the indices one by one, so a dimension of size 4 needs exactly 4
      // enable signals.
      if (cus->enables.size() != size)
        value_error("custom write index for dimension " + std::to_string(d) + " needs one enable bit per index (" +
                    std::to_string(size) + "), got " + std::to_string(cus->enables.size()));
      for (std::size_t i = 0; i < cus->enables.size(); ++i) {
        arena.require_own(cus->enables[i]);
        const std::int32_t w = arena.get_des_slice(cus->enables[i]).size();
        if (w != 1)
          value_error("custom write index for dimension " + std::to_string(d) + " needs 1-bit enables, enable " +
                      std::to_string(i) + " is " + std::to_string(w) + " bits wide");
      }
    }
  }
}

// ---------------------------------------------------------------- lookups

std::optional<std::size_t> Karray::find_field(std::string_view field) const {
  // Linear search in declaration order; make_karray refuses duplicate names, so the first match is
  // the only one.
  for (std::size_t f = 0; f < fields.size(); ++f)
    if (fields[f].name == field) return f;
  return std::nullopt;
}

// An unknown field is a ValueError listing every field in declaration order, e.g. "(fields: data,
// valid)".
std::size_t Karray::field_index(std::string_view field) const {
  if (auto f = find_field(field)) return *f;
  std::string all;
  for (const KarrayField& kf : fields) {
    if (!all.empty()) all.append(", ");
    all.append(kf.name);
  }
  value_error("Karray has no field " + quoted(field) + " (fields: " + all + ")");
}

// ---------------------------------------------------------------- creation

CcpIdent make_karray(ModelArena& arena, bool is_user, std::string_view name, std::span<const std::int64_t> shape,
                     std::vector<KarrayField> fields, HwComponentType backing) {
  // Runs before every other check, so creating an array during flow-block build is fatal whatever
  // the arguments.
  arena.check_ccp_creation_allowed();
  if (backing != HwComponentType::Reg && backing != HwComponentType::Wire)
    array_error(name, "backing must be Reg or Wire, got " + std::string(variant_name(backing)));
  if (shape.empty()) array_error(name, "shape must have at least one dimension");
  if (std::any_of(shape.begin(), shape.end(), [](std::int64_t s) { return s < 1; }))
    array_error(name, "every dimension must be positive");
  // Widths must lie in 1..kMaxBitWidth; an empty field list passes this loop and is refused just
  // below.
  for (const KarrayField& f : fields) {
    if (f.width < 1)
      value_error("KarrayType: field " + quoted(f.name) + " width must be positive, got " + std::to_string(f.width));
    if (f.width > kMaxBitWidth)
      value_error("KarrayType: field " + quoted(f.name) + " width must be at most " + std::to_string(kMaxBitWidth) +
                  ", got " + std::to_string(f.width));
  }
  if (fields.empty()) array_error(name, "element must have at least one field");
  {
    // Holds views into the names in `fields`, which stay unchanged while the set exists.
    std::unordered_set<std::string_view> seen;
    for (const KarrayField& f : fields)
      if (!seen.insert(f.name).second) value_error("KarrayType: field " + quoted(f.name) + " is declared twice");
  }

  // Components = product of the shape times the field count, checked at
  // every step so that it cannot wrap.
  std::vector<std::uint64_t> dims(shape.begin(), shape.end());
  // The running product never exceeds kKarrayMaxComponents: a dimension is multiplied in only when
  // s <= limit / components, which with integer division holds exactly when s * components <=
  // limit. With 2 fields and shape {3, 4} the product goes 2, 6, 24.
  std::uint64_t components = fields.size();
  bool too_many = components > kKarrayMaxComponents;
  for (std::uint64_t s : dims) {
    if (too_many) break;
    if (s > kKarrayMaxComponents / components) too_many = true;
    else components *= s;
  }
  if (too_many) {
    // The message gives the full count, including dimensions the loop never reached, which is why
    // it uses exact decimal arithmetic.
    std::vector<std::uint64_t> factors = dims;
    factors.push_back(fields.size());
    array_error(name, decimal_product(factors) + " components (elements x fields) exceed the limit of " +
                          std::to_string(kKarrayMaxComponents));
  }
  // Exact, since components is the field count times the product of the shape.
  const std::uint64_t elements = components / fields.size();

  // Every name is checked against the largest id it can receive: the
  // elements take the next ids, the array the one after them.
  const std::uint64_t last_id = peek_global_id() + components;
  std::size_t longest_field = 0;
  for (std::size_t f = 1; f < fields.size(); ++f)
    if (fields[f].name.size() > fields[longest_field].name.size()) longest_field = f;
  // The last element has the largest flat number, so the most digits. Pairing it with the longest
  // field name gives the longest element name, so this one check covers every element.
  const std::string longest = element_name(name, elements - 1, fields[longest_field].name);
  require_name_fits(name, prefix_of(backing), longest, last_id);
  // The array's own relative name, checked under the Karray prefix.
  require_name_fits(name, prefix_of(CcpType::Karray), name, last_id);

  // Components are made element by element in flat order, with the fields in declaration order
  // within each element.
  std::vector<HcpIdent> components_i;
  components_i.reserve(static_cast<std::size_t>(components));
  for (std::uint64_t e = 0; e < elements; ++e) {
    for (const KarrayField& f : fields) {
      const std::string n = element_name(name, e, f.name);
      // Every component is generated (is_user false) with its field's width; the backing alone
      // chooses register or wire.
      components_i.push_back(backing == HwComponentType::Reg ? arena.make_reg(false, n, f.width)
                                                             : arena.make_wire(false, n, f.width));
    }
  }
  // The record is built only after all of its components exist. It is then inserted and stamped
  // into the current module.
  Karray k(is_user, name);
  k.backing = backing;
  k.shape = std::move(dims);
  k.fields = std::move(fields);
  k.elements = std::move(components_i);
  return arena.stamp_ccp_to_parent_module(arena.ccps().insert(std::move(k)));
}

// ---------------------------------------------------------------- introspection

namespace {

const Karray& array_of(const ModelArena& arena, const CcpIdent& karray, std::string_view op) {
  return arena.ccps().get_as<Karray>(karray, op);
}

}  // namespace

std::vector<std::uint64_t> karray_shape(const ModelArena& arena, const CcpIdent& karray) {
  return array_of(arena, karray, "karray_shape").shape;
}

std::vector<KarrayField> karray_fields(const ModelArena& arena, const CcpIdent& karray, std::string_view op) {
  return array_of(arena, karray, op).fields;
}

bool karray_is_clocked(const ModelArena& arena, const CcpIdent& karray) {
  return array_of(arena, karray, "karray_is_clocked").is_clocked();
}

std::int32_t karray_field_width(const ModelArena& arena, const CcpIdent& karray, std::string_view field) {
  const Karray& k = array_of(arena, karray, "karray_field_width");
  return k.fields[k.field_index(field)].width;
}

HcpIdent karray_element_hcp(const ModelArena& arena, const CcpIdent& karray, std::span<const std::int64_t> coord,
                            std::string_view field) {
  const Karray& k = array_of(arena, karray, "karray_element_hcp");
  // The coordinate is checked as a whole, first its length and then each entry's range, before the
  // field name is looked up.
  if (coord.size() != k.shape.size())
    value_error("a Karray coordinate must name every dimension: got " + std::to_string(coord.size()) + " for a " +
                std::to_string(k.shape.size()) + "-D Karray");
  std::vector<std::uint64_t> c(coord.size());
  for (std::size_t d = 0; d < coord.size(); ++d) {
    if (coord[d] < 0 || static_cast<std::uint64_t>(coord[d]) >= k.shape[d])
      value_error(out_of_bounds(coord[d], d, k.shape[d]));
    c[d] = static_cast<std::uint64_t>(coord[d]);
  }
  const std::size_t f = k.field_index(field);
  return k.element(karray_flat_index(k.shape, c), f);
}

// ---------------------------------------------------------------- resets

namespace {

/// The reset checks that need no value; returns the field index.
std::size_t check_reset(const ModelArena& arena, const Karray& k, std::string_view field) {
  if (!k.is_clocked())
    type_error("reset(...) requires a reg-backed Karray (a wire has no state to reset; use default(...))");
  const std::size_t f = k.field_index(field);
  // Refuses when any element's register for this field already has a reset value, so a field is
  // reset at most once and never on only some elements.
  for (std::uint64_t e = 0; e < k.element_count(); ++e)
    if (arena.hcps().get_as<Reg>(k.element(e, f), "karray_reset_field").reset_val)
      value_error("reset_val is set already");
  return f;
}

}  // namespace

// Runs the reset checks before any value exists, so a caller learns the width the value must have,
// or fails, before making it.
std::int32_t karray_reset_field_width(const ModelArena& arena, const CcpIdent& karray, std::string_view field) {
  const Karray& k = array_of(arena, karray, "karray_reset_field");
  return k.fields[check_reset(arena, k, field)].width;
}

void karray_reset_field(ModelArena& arena, const CcpIdent& karray, std::string_view field, const HcpIdent& value) {
  // Every check below runs before the first register gets its reset value, so a refused reset
  // changes nothing.
  auto k = arena.ccps().take_as<Karray>(karray, "karray_reset_field");
  const std::size_t f = check_reset(arena, *k, field);
  arena.require_own(value);
  // The value's width must equal the field width exactly; a narrower value is refused.
  const std::int32_t width = arena.get_des_slice(value).size();
  if (width != k->fields[f].width)
    value_error("Karray reset: value for field " + quoted(k->fields[f].name) + " must be " +
                std::to_string(k->fields[f].width) + " bits wide, got " + std::to_string(width));
  // Each element's register for this field gets the same `value` as its reset.
  for (std::uint64_t e = 0; e < k->element_count(); ++e) arena.set_reg_reset(k->element(e, f), value);
}

}  // namespace velora
