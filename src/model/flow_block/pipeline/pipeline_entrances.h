// The deferred final assignment of the pipeline entrances (grant_paths.h).
#pragma once

#include "model/common/identifier.h"
#include "util/func/function_ref.h"

namespace velora {

class ModelArena;

/// The states on the inputs of a stage's entrance, followed by the stage's
/// global id: on the back edge from its body, and on what enters it.
inline constexpr const char* kPipBackName = "pip_back_";
inline constexpr const char* kPipGoName = "pip_go_";

/// Runs a callable with `module` current (in stage FlowBlockBuild); what the
/// callable creates joins that module.
using InModule = FunctionRef<void(const ModuleIdent& module, FunctionRef<void()> work)>;

/// Assigns every recorded pipeline entrance, once every flow block of the
/// design is compiled and before the arbiters are built; forgets the
/// records.
void assign_pipeline_entrances(ModelArena& arena, InModule in_module);

}  // namespace velora
