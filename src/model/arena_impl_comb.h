// Combinational generators: small networks of ordinary components (constants,
// expressions, wires and their update events) for common combinational
// functions, registered with the current module like any component.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/common/identifier.h"
#include "model/hw_component/basic_assign.h"
#include "model/hw_component/common/operation.h"
#include "model/hw_component/common/slice.h"

namespace velora {

class ModelArena;

/// An operand of a reduction: a component and the bits of it that take part
/// (absent: the whole component).
struct CombOperand {
  HcpIdent ident;
  OptSlice slice;
};

/// A term of a reduction: a component and a bit range (an invalid range
/// selects the whole component).
struct CombTerm {
  HcpIdent ident;
  Slice slice;
};

/// "{name}_c": the name of a constant made for a request named `name` (an
/// integer literal operand, a rotation amount).
std::string const_name(std::string_view name);
/// The same name, kept as a generated name.
GenName const_gen_name(std::string_view name);

// ---------------------------------------------------------------- checks

/// The slice check (ValueError "slice {} does not fit signal '{global name}'
/// of width {}") against the whole width of `ident`.
void check_slice_fits(const ModelArena& arena, const HcpIdent& ident, const OptSlice& slice);
/// ValueError "{label} needs a width >= 1, got {width}" for a width below 1,
/// "{label} needs a width of at most 65536, got {width}" for one above
/// kMaxBitWidth.
void check_result_width(std::string_view label, std::int64_t width);
/// `slice` when it is valid, else nothing: the whole signal.
inline OptSlice valid_or_whole(const OptSlice& slice) {
  return slice && slice->is_valid() ? slice : std::nullopt;
}
/// The bit range an optional slice selects of `ident`.
Slice resolve_range(const ModelArena& arena, const HcpIdent& ident, const OptSlice& slice);

// ---------------------------------------------------------------- reductions

/// Balanced binary reduction with `op`, level by level: each level pairs
/// neighbours from the front into "{name}_t" expressions (left operand the
/// earlier one) and carries a trailing odd operand to the next level. At
/// least one operand; a single operand is returned as it is.
HcpIdent fold_balanced(ModelArena& arena, std::string_view name, std::vector<CombOperand> operands, LogicOp op);

/// The OR of the terms, 1 bit wide. One term gives nothing (the caller uses
/// the term itself); no term gives the 1-bit constant 0 named `name`.
std::optional<HcpIdent> gen_any_of(ModelArena& arena, std::string_view name, std::span<const CombTerm> terms);

/// The width of a population count of `n` terms whose widest term has
/// `widest` bits, when the caller gives none.
std::int64_t sum_cnt_width(std::uint64_t n, std::int32_t widest);
/// The sum of the terms, each zero-extended ("{name}_ext") to the result
/// width. ValueError for no term, for a width below 1 and for a slice that
/// does not fit its term.
HcpIdent gen_sum_cnt(ModelArena& arena, std::string_view name, std::span<const CombTerm> terms,
                     std::optional<std::int32_t> width);

// ---------------------------------------------------------------- rotation

/// Left rotation of `sig`'s range by `amount` modulo `width` (default: the
/// range width) as (x << r) | (x >> (m - r)); nothing when r is 0. `label`
/// names the operation in the messages.
std::optional<HcpIdent> gen_rotate(ModelArena& arena, std::string_view label, std::string_view name,
                                   const HcpIdent& sig, const OptSlice& sig_slice, std::int64_t amount,
                                   std::optional<std::int32_t> width);

// ---------------------------------------------------------------- multiplexers

struct MuxResult {
  HcpIdent wire;
  ResizeReport true_report;
  ResizeReport false_report;
};

/// The checks of a multiplexer request, run before anything is created: the
/// condition is one bit (the condition-check messages), the width is a
/// component width (`check_result_width`).
void check_mux_request(const ModelArena& arena, const HcpIdent& cond, const OptSlice& cond_slice,
                       std::int64_t width);
/// A new wire `name` driven, in every cycle, by if_true while the condition
/// holds and by if_false otherwise. The width is `width`, else the width of
/// the true branch's range; each branch is fitted to it like an assignment
/// source and its fitting reported.
MuxResult gen_mux(ModelArena& arena, std::string_view name, const HcpIdent& cond, const OptSlice& cond_slice,
                  const HcpIdent& if_true, const OptSlice& true_slice, const HcpIdent& if_false,
                  const OptSlice& false_slice, std::optional<std::int32_t> width);

/// Drives the existing component `des` with `first` (whole) while the 1-bit
/// `cond` is 1 and with `second` otherwise.
void mux_into_wire(ModelArena& arena, const HcpIdent& des, const HcpIdent& first, const HcpIdent& second,
                   const HcpIdent& cond);

}  // namespace velora
