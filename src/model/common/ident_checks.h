// Checks of identifiers that reach the model: do they belong to it, and are
// they of the kind an operation needs.
#pragma once

#include <string_view>

#include "model/common/identifier.h"

namespace velora {

/// ValueError "identifier {global name} belongs to another model" unless the
/// identifier was stored by `model`.
inline void require_model(const IdentBase& ident, ModelId model);
/// TypeError "{op}: expected a {expected} identifier, got {given}" (printed
/// kinds; "an" before a vowel).
[[noreturn]] [[gnu::cold]] void wrong_kind(std::string_view op, std::string_view expected, std::string_view given);
/// TypeError "{op}: {global name} is a {kind} {what}", for an entity whose
/// kind (or kind and role) the operation cannot use.
[[noreturn]] [[gnu::cold]] void kind_refused(std::string_view op, const IdentBase& ident, std::string_view kind,
                                             std::string_view what);

namespace ident_check_detail {
[[noreturn]] [[gnu::cold]] void foreign_identifier(const IdentBase& ident);
}  // namespace ident_check_detail

inline void require_model(const IdentBase& ident, ModelId model) {
  if (ident.model_id() != model) ident_check_detail::foreign_identifier(ident);
}

}  // namespace velora
