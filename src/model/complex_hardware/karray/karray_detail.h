// Shared internals of the Karray sources: generated names and the messages
// that more than one of them raises.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/common/identifier.h"
#include "model/complex_hardware/karray/karray.h"

namespace velora::karray_detail {

/// `rel` when an identifier of `kind` made now can carry it (relative and
/// global name within MAX_NAME_LEN); ValueError "Karray '{array}': generated
/// name '{rel}' would exceed 256 bytes" otherwise.
std::string fitted_name(std::string_view array, HwComponentType kind, std::string rel);

/// The name of a component made for a read or write of `k`, checked by
/// `fitted_name`.
inline std::string fitted_name(const Karray& k, HwComponentType kind, std::string rel) {
  return fitted_name(k.name(), kind, std::move(rel));
}

/// b = the smallest b >= 1 with 2^b >= size: the bits that address a
/// dimension of `size` elements.
std::int32_t index_bits(std::uint64_t size);

/// ValueError "dynamic index for dim {} needs >= {} bits to address {}
/// elements, got {}" unless `signal` is at least `index_bits(size)` wide.
void check_index_width(const ModelArena& arena, std::size_t dim, std::uint64_t size, const HcpIdent& signal);

}  // namespace velora::karray_detail
