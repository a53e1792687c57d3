// `ModelArena` methods of the flow-block lifecycle, the block factories and
// `build_flow`.
#include <ostream>
#include <string>

#include "applications/py/core/py_text_stream.h"
#include "applications/py/model/method_tables.h"
#include "model/common/diagnostics.h"

namespace velora::py {
namespace {

void initialize_flow_block(Call& call, velora::FlowBlockIdent block_i) { call.model().initialize_flow_block(block_i); }

// The model returns an optional problem text; when one is present it is raised through
// value_error, and an empty result means the block passed.
void check_flow_block_prefinalize(Call& call, velora::FlowBlockIdent block_i) {
  if (auto problem = call.model().check_flow_block_prefinalize(block_i)) velora::value_error(*problem);
}

void finalize_flow_block(Call& call, velora::FlowBlockIdent block_i) {
  // The second argument is fixed to false for every call from Python.
  call.model().finalize_flow_block(block_i, false);
}

void finalize_flow_procedure(Call& call) { call.model().finalize_flow_procedure(); }

// The block type is returned as its underlying number, cast to int32 for Python.
std::int32_t get_last_skeleton_flow_block_type(Call& call) {
  return static_cast<std::int32_t>(call.model().get_last_skeleton_flow_block_type());
}

/// Installs a diagnostic sink on the model for the life of the guard.
class DiagnosticsScope {
 public:
  // Keeps the sink that was installed before, so the destructor can put it back and nested scopes
  // unwind in reverse order.
  DiagnosticsScope(velora::ModelArena& model, velora::DiagnosticSink& sink)
      : model_(model), before_(model.set_diagnostics(&sink)) {}
  // Copying is refused so the previous sink is restored exactly once.
  DiagnosticsScope(const DiagnosticsScope&) = delete;
  DiagnosticsScope& operator=(const DiagnosticsScope&) = delete;
  ~DiagnosticsScope() { model_.set_diagnostics(before_); }

 private:
  velora::ModelArena& model_;
  velora::DiagnosticSink* before_;
};

// The compilers' warning lines go to sys.stderr. When the build itself
// fails, its error is raised; a failure to print a warning is dropped then.
void build_flow(Call& call) {
  PyTextStreamBuf buffer("stderr");
  std::ostream out(&buffer);
  velora::StreamDiagnosticSink sink(out);
  {
    // The inner block ends the scope before finish, so the model has stopped writing to the sink
    // before the buffer is flushed. If build_flow throws, the scope still restores the previous
    // sink, and the buffer's pending text and any stashed write error are dropped with it.
    DiagnosticsScope scope(call.model(), sink);
    call.model().build_flow();
  }
  // finish writes the last unterminated line; if a write to sys.stderr failed, the Python error is
  // already set again and PythonErrorSet passes it to the caller.
  if (!buffer.finish()) throw PythonErrorSet{};
}

velora::FlowBlockIdent mk_flow_block_seq(Call& call, std::string_view name) {
  return call.model().mk_flow_block_seq(name);
}

velora::FlowBlockIdent mk_flow_block_par_auto(Call& call, std::string_view name) {
  return call.model().mk_flow_block_par_auto(name);
}

velora::FlowBlockIdent mk_flow_block_par_no_sync(Call& call, std::string_view name) {
  return call.model().mk_flow_block_par_no_sync(name);
}

}  // namespace

void add_flow_block_methods(MethodTable& t) {
  t.push_back(method<&initialize_flow_block, "initialize_flow_block", "block_i">());
  t.push_back(method<&check_flow_block_prefinalize, "check_flow_block_prefinalize", "block_i">());
  t.push_back(method<&finalize_flow_block, "finalize_flow_block", "block_i">());
  t.push_back(method<&finalize_flow_procedure, "finalize_flow_procedure">());
  t.push_back(method<&get_last_skeleton_flow_block_type, "get_last_skeleton_flow_block_type">());
  t.push_back(method<&build_flow, "build_flow">());
  t.push_back(method<&mk_flow_block_seq, "mk_flow_block_seq", "name">());
  t.push_back(method<&mk_flow_block_par_auto, "mk_flow_block_par_auto", "name">());
  t.push_back(method<&mk_flow_block_par_no_sync, "mk_flow_block_par_no_sync", "name">());
}

}  // namespace velora::py
