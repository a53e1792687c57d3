// What emission refuses before it writes a file.
//
// A design that the tools would reject, or that would not be the design the
// front end described, is refused with a ValueError instead of being written:
//   - file names: a module whose name holds a "/" or gives a file name of
//     more than 255 bytes with ".v" (checked when the module is made); a
//     `top_file_name` that is not a plain file name (portable characters
//     only: letters, digits, '.', '_', '-', not starting with '-'), or that is
//     the file name of another module of the design; an output directory
//     with a NUL;
//   - reads of what no file declares: a component of a module under the
//     top module that reads a component of a module that is not under it
//     (made but never linked, or of another tree), or that reads a memory
//     block or a write memory element (which declare no net);
//   - port names: two design ports written with the same name (after
//     legalisation, clk and mrst included), or a port written like another
//     name declared in the top module.
// The port check runs on the routed model, since routing makes the top
// module's ports and the nets of its sub-modules' outputs; it reads the model
// only, so a refused model is refused again by every later emission.
#pragma once

#include <string_view>

#include "model/common/identifier.h"

namespace velora {

class ModelArena;

/// ValueError "module name '{name}' holds a '/', which a file name cannot",
/// or "module name '{name}' gives a file name of {n} bytes, more than 255:
/// '{file}'".
void check_module_file_name(const ModuleIdent& module);

/// ValueError for an output directory with a NUL ("output_dir contains a
/// NUL character"), and for a `top_file_name` that is not a plain file name
/// ("top_file_name '{}' is not a plain file name"; one with a NUL: "...
/// contains a NUL character"), or
/// that is the file stem of another module of the design ("top_file_name
/// '{}' is the file name of module {}").
void check_output_names(const ModelArena& arena, std::string_view output_dir, std::string_view top_file_name);

/// What the components of the design read: ValueError "component {D} of
/// module {S} is read by {C} of module {M}, but {S} is not under the top
/// module {T}", and the TypeError of `ModelArena::require_readable` for a
/// read of a memory block or of a write memory element, for the first such
/// read (modules in depth-first order, readers in order, sources in
/// ascending global id). Reads the model only.
void check_reads(ModelArena& arena);

/// ValueError "port name clash: ..." for two design ports written alike, or
/// a design port written like another name of the top module.
void check_port_names(const ModelArena& arena);

}  // namespace velora
