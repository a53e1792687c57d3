// What emission refuses before it writes a file.
//
// A design that the tools would reject, or that would not be the design the
// front end described, is refused with a ValueError instead of being written:
//   - file names: a module whose Verilog name is not a plain file name (a
//     "/" in it, or more than 255 bytes with ".v"), checked when the module
//     is made; a `top_file_name` that is not one, or that is the file name of
//     another module of the design, and an output directory with a NUL;
//   - reads from outside the design: a component of a module under the top
//     module that reads a component of a module that is not under it (made
//     but never linked, or of another tree) would read a signal that no
//     file declares;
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

/// ValueError "module name '{name}' does not give a plain file name:
/// '{stem}.v'" for a module whose file would not be a plain file name.
void check_module_file_name(const ModuleIdent& module);

/// ValueError for an output directory with a NUL ("output_dir contains a
/// NUL character"), and for a `top_file_name` that is empty, holds a "/" or
/// a NUL, or is too long ("top_file_name '{}' is not a plain file name"), or
/// that is the file stem of another module of the design ("top_file_name
/// '{}' is the file name of module {}").
void check_output_names(const ModelArena& arena, std::string_view output_dir, std::string_view top_file_name);

/// ValueError "component {D} of module {S} is read by module {M}, but {S} is
/// not under the top module {T}" for the first such read (modules in
/// depth-first order, sources in ascending global id). Reads the model only.
void check_reads_under_top(ModelArena& arena);

/// ValueError "port name clash: ..." for two design ports written alike, or
/// a design port written like another name of the top module.
void check_port_names(const ModelArena& arena);

}  // namespace velora
