// `ModelArena` methods of dynamic counters.
#include <optional>
#include <string>

#include "applications/py/model/method_tables.h"
#include "common/error.h"
#include "model/complex_hardware/dyn_counter/dyn_counter.h"
#include "model/model_arena.h"

namespace velora::py {
namespace {

// The width is checked here, before make_dyn_counter runs: a width of 0 raises ValueError "counter
// width must be >= 1, got 0".
velora::CcpIdent mk_dyn_counter(Call& call, std::string_view name, std::int32_t width) {
  if (width < 1) velora::value_error("counter width must be >= 1, got " + std::to_string(width));
  return velora::make_dyn_counter(call.model(), true, name, width);
}

velora::HcpIdent dyn_counter_add(Call& call, velora::CcpIdent cnt_i, velora::HcpIdent addend_i,
                                 std::optional<velora::Slice> addend_slice, std::optional<velora::HcpIdent> enable_i,
                                 std::optional<velora::Slice> enable_slice) {
  velora::ModelArena& model = call.model();
  // Only an enable that is given is checked. It must be readable, and its selected part must be
  // one bit, as for arbiter conditions. addend_i and addend_slice go to the model without a check
  // here.
  if (enable_i) {
    model.require_readable(*enable_i, "dyn_counter_add");
    velora::check_cond_slice_match(model.get_des_slice(*enable_i).size(), enable_slice);
  }
  return velora::dyn_counter_add(model, cnt_i, addend_i, addend_slice, enable_i, enable_slice);
}

void dyn_counter_update(Call& call, velora::CcpIdent cnt_i) { velora::dyn_counter_update(call.model(), cnt_i); }

velora::HcpIdent dyn_counter_get_now(Call& call, velora::CcpIdent cnt_i) {
  return velora::dyn_counter_get_now(call.model(), cnt_i);
}

velora::HcpIdent dyn_counter_get_reg(Call& call, velora::CcpIdent cnt_i) {
  return velora::dyn_counter_get_reg(call.model(), cnt_i);
}

}  // namespace

// Registers the five wrappers. The keyword names of dyn_counter_add follow its parameters, so the
// optional enable and its slice come last.
void add_dyn_counter_methods(MethodTable& t) {
  t.push_back(method<&mk_dyn_counter, "mk_dyn_counter", "name", "width">());
  t.push_back(method<&dyn_counter_add, "dyn_counter_add", "cnt_i", "addend_i", "addend_slice", "enable_i",
                     "enable_slice">());
  t.push_back(method<&dyn_counter_update, "dyn_counter_update", "cnt_i">());
  t.push_back(method<&dyn_counter_get_now, "dyn_counter_get_now", "cnt_i">());
  t.push_back(method<&dyn_counter_get_reg, "dyn_counter_get_reg", "cnt_i">());
}

}  // namespace velora::py
