// What each Python method does and returns, in one table keyed by the
// method's name. The calling convention appends the description to the
// method's text signature, so `help(ModelArena.mk_reg)` shows both.
#pragma once

#include <string_view>

namespace velora::py {

/// The description of the `ModelArena` or `BackendVerilog` method `name`,
/// or an empty view when the table has none.
std::string_view method_description(std::string_view name);

}  // namespace velora::py
