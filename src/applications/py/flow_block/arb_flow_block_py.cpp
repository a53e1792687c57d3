// `ModelArena` factories of the blocks bound to arbiters: zync blocks and
// pipeline stages.
//
// A zync bind list is a sequence of 4-tuples (CcpIdent, int or None, bool,
// HcpIdent or None): the arbiter, the leaf priority (None: the call's
// priority), auto_ack and the bind condition. Everything else, including the
// refusal of an identifier that is not an arbiter and of a condition that is
// not one bit wide, is the model's, before any leaf is added.
#include <optional>
#include <string>
#include <vector>

#include "applications/py/model/method_tables.h"
#include "model/flow_block/pipeline/flow_block_pip.h"
#include "model/flow_block/zync/flow_block_zync.h"

namespace velora::py {

/// One bind as given from Python.
struct PyZyncBind {
  velora::CcpIdent arb;
  std::optional<std::int32_t> priority;
  bool auto_ack = false;
  std::optional<velora::HcpIdent> cond;
};

namespace {

constexpr std::string_view kTupleText = "(CcpIdent, int or None, bool, HcpIdent or None)";

/// "'{type}' object {text}"
std::string object_text(PyObject* obj, const std::string& text) {
  std::string out = "'";
  out.append(type_name_of(obj)).append("' object ").append(text);
  return out;
}

}  // namespace

template <>
struct Arg<std::vector<PyZyncBind>> {
  static std::vector<PyZyncBind> convert(ModuleState* s, PyObject* obj, const char* name) {
    if (PyUnicode_Check(obj) || PyBytes_Check(obj) || !PySequence_Check(obj))
      argument_type_error(name, object_text(obj, "is not a sequence of " + std::string(kTupleText) + " tuples"));
    PyRef fast = checked(PySequence_Fast(obj, "expected a sequence"));
    const Py_ssize_t n = PySequence_Fast_GET_SIZE(fast.get());
    PyObject** items = PySequence_Fast_ITEMS(fast.get());
    std::vector<PyZyncBind> out;
    out.reserve(static_cast<std::size_t>(n));
    for (Py_ssize_t i = 0; i < n; ++i) {
      PyObject* item = items[i];
      // Each field is decoded under the name "{name}[{i}]".
      std::string field(name);
      field.append("[").append(std::to_string(i)).append("]");
      if (!PyTuple_Check(item) || PyTuple_GET_SIZE(item) != 4)
        argument_type_error(field.c_str(), object_text(item, "is not a 4-tuple " + std::string(kTupleText)));
      PyZyncBind b;
      b.arb = Arg<velora::CcpIdent>::convert(s, PyTuple_GET_ITEM(item, 0), field.c_str());
      b.priority = Arg<std::optional<std::int32_t>>::convert(s, PyTuple_GET_ITEM(item, 1), field.c_str());
      b.auto_ack = Arg<bool>::convert(s, PyTuple_GET_ITEM(item, 2), field.c_str());
      b.cond = Arg<std::optional<velora::HcpIdent>>::convert(s, PyTuple_GET_ITEM(item, 3), field.c_str());
      out.push_back(b);
    }
    return out;
  }
};

namespace {

using velora::CcpIdent;
using velora::FlowBlockIdent;

constexpr std::int32_t kDefaultPriority = 10;

FlowBlockIdent mk_flow_block_zync(Call& call, std::string_view name, CcpIdent arb_i,
                                  std::optional<std::int32_t> priority, std::optional<bool> auto_ack) {
  return velora::make_flow_block_zync(call.model(), name, arb_i, priority.value_or(kDefaultPriority),
                                      auto_ack.value_or(false));
}

FlowBlockIdent mk_flow_block_zync_multi(Call& call, std::string_view name, std::vector<PyZyncBind> binds,
                                        bool match_all, std::optional<std::int32_t> priority) {
  if (binds.empty()) velora::value_error("zync requires at least one arb bind");
  const std::int32_t fallback = priority.value_or(kDefaultPriority);
  std::vector<velora::ZyncBindRequest> requests;
  requests.reserve(binds.size());
  for (const PyZyncBind& b : binds) requests.push_back({b.arb, b.priority.value_or(fallback), b.auto_ack, b.cond});
  return velora::make_flow_block_zync_multi(call.model(), name, requests, match_all);
}

FlowBlockIdent mk_flow_block_pip(Call& call, std::string_view name, CcpIdent arb_i,
                                 std::optional<std::int32_t> priority, std::optional<bool> auto_req,
                                 std::optional<bool> auto_restart) {
  return velora::make_flow_block_pip(call.model(), name, arb_i, priority.value_or(kDefaultPriority),
                                     auto_req.value_or(false), auto_restart.value_or(false));
}

}  // namespace

void add_arb_flow_block_methods(MethodTable& t) {
  t.push_back(method<&mk_flow_block_zync, "mk_flow_block_zync", "name", "arb_i", "priority", "auto_ack">());
  t.push_back(
      method<&mk_flow_block_zync_multi, "mk_flow_block_zync_multi", "name", "binds", "match_all", "priority">());
  t.push_back(method<&mk_flow_block_pip, "mk_flow_block_pip", "name", "arb_i", "priority", "auto_req",
                     "auto_restart">());
}

}  // namespace velora::py
