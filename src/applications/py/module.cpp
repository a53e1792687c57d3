// Entry point of the `_velora` extension module.
//
// Multi-phase initialisation with one execution step, which adds, in this
// order: the seven classes, the five `IntEnum` enumerations (built through
// the `enum` module), the seven assignment-priority constants and the list of
// their names. The fatal-error class lives in the module state and derives
// from BaseException, so `except Exception` does not swallow it.
#include <array>
#include <string_view>
#include <utility>

#include "applications/py/backends/verilog/backend_verilog.h"
#include "applications/py/core/module_state.h"
#include "applications/py/model/model_arena.h"
#include "applications/py/value_classes.h"
#include "model/common/kinds.h"
#include "model/hw_component/common/update_event.h"

namespace velora::py {
namespace {

ModuleState* state_of(PyObject* module) { return static_cast<ModuleState*>(PyModule_GetState(module)); }

// A null type means its creation already failed and set the error, so this returns false without
// adding anything. `PyModule_AddObjectRef` adds its own reference, so the one held in the module
// state is kept.
bool add_type(PyObject* module, const char* name, PyTypeObject* type) {
  return type != nullptr && PyModule_AddObjectRef(module, name, reinterpret_cast<PyObject*>(type)) == 0;
}

/// An `IntEnum` whose members are `names`, valued 0, 1, 2, ... in order.
template <class Names>
bool add_int_enum(PyObject* module, PyObject* int_enum, const char* name, const Names& names) {
  // Builds the members for the functional form of `IntEnum`, which is called with the class name
  // and a dict of members. Any failed step returns false, and each `PyRef` releases what was made
  // so far.
  PyRef dict = PyRef::steal(PyDict_New());
  if (!dict) return false;
  // A member's value is its position in `names`. For example, `ArbLockedChannel` gets Req = 0 and
  // Ack = 1.
  long value = 0;
  for (std::string_view member : names) {
    PyRef key = PyRef::steal(PyUnicode_FromStringAndSize(member.data(), static_cast<Py_ssize_t>(member.size())));
    PyRef v = PyRef::steal(PyLong_FromLong(value++));
    if (!key || !v || PyDict_SetItem(dict.get(), key.get(), v.get()) != 0) return false;
  }
  PyRef args = PyRef::steal(Py_BuildValue("(sO)", name, dict.get()));
  // The `module` keyword sets the class's `__module__` to "_velora". This makes its repr and
  // pickling refer to this module.
  PyRef kwargs = PyRef::steal(Py_BuildValue("{ss}", "module", "_velora"));
  if (!args || !kwargs) return false;
  PyRef cls = PyRef::steal(PyObject_Call(int_enum, args.get(), kwargs.get()));
  return cls && PyModule_AddObjectRef(module, name, cls.get()) == 0;
}

bool add_enumerations(PyObject* module) {
  PyRef enum_module = PyRef::steal(PyImport_ImportModule("enum"));
  if (!enum_module) return false;
  PyRef int_enum = PyRef::steal(PyObject_GetAttrString(enum_module.get(), "IntEnum"));
  if (!int_enum) return false;
  // Here too, values follow positions: BitwiseAnd is 0, ArithPlus is 17 and Dummy is 25.
  // Reordering the names changes the number each member stands for.
  static constexpr std::array<std::string_view, 26> kLogicOp = {
      "BitwiseAnd", "BitwiseOr",   "BitwiseXor",  "BitwiseInvr", "BitwiseShl", "BitwiseShr", "LogicalAnd",
      "LogicalOr",  "LogicalNot",  "RelationEq",  "RelationNeq", "RelationLe", "RelationLeq", "RelationGe",
      "RelationGeq", "RelationSlt", "RelationSgt", "ArithPlus", "ArithMinus", "ArithMul", "ArithDiv",
      "ArithDivr",  "ExtendBit",   "SliceBit",    "Assign",      "Dummy"};
  static constexpr std::array<std::string_view, 3> kArbSamePriPolicy = {"AckOne", "AckAll", "NotAck"};
  static constexpr std::array<std::string_view, 2> kArbLockedChannel = {"Req", "Ack"};
  PyObject* ie = int_enum.get();
  // The component kinds are members by their printed forms, the block kinds
  // by their variant names, both from the kind lists.
  return add_int_enum(module, ie, "LogicOp", kLogicOp) &&
         add_int_enum(module, ie, "ArbSamePriPolicy", kArbSamePriPolicy) &&
         add_int_enum(module, ie, "ArbLockedChannel", kArbLockedChannel) &&
         add_int_enum(module, ie, "HwComponentType", velora::hw_component_printed_names()) &&
         add_int_enum(module, ie, "FlowBlockType", velora::flow_block_variant_names());
}

bool add_priority_constants(PyObject* module) {
  static constexpr std::array<std::pair<const char*, long>, 7> kConstants = {{
      {"DEFAULT_UE_PRI_USER", velora::DEFAULT_UE_PRI_USER},
      {"DEFAULT_UE_PRI_INTERNAL_MAX", velora::DEFAULT_UE_PRI_INTERNAL_MAX},
      {"DEFAULT_UE_PRI_INTERNAL_MIN", velora::DEFAULT_UE_PRI_INTERNAL_MIN},
      {"DEFAULT_UE_PRI_RST", velora::DEFAULT_UE_PRI_RST},
      {"DEFAULT_UE_PRI_MIN", velora::DEFAULT_UE_PRI_MIN},
      {"DEFAULT_UE_PRI_FALLBACK", velora::DEFAULT_UE_PRI_FALLBACK},
      {"DEFAULT_UE_SUB_PRIORITY_USER", velora::DEFAULT_UE_SUB_PRIORITY_USER},
  }};
  PyRef names = PyRef::steal(PyList_New(0));
  if (!names) return false;
  // The constants are added, and their names listed, in array order. A failure at any step stops
  // the loop with the error set.
  for (const auto& [name, value] : kConstants) {
    if (PyModule_AddIntConstant(module, name, value) != 0) return false;
    PyRef text = PyRef::steal(PyUnicode_FromString(name));
    if (!text || PyList_Append(names.get(), text.get()) != 0) return false;
  }
  // Publishes the list of the seven constants' names, in the same order in which the constants
  // were added.
  return PyModule_AddObjectRef(module, "_ASM_PRIORITY_CONST_NAMES", names.get()) == 0;
}

// Adds everything in one pass, in a fixed order. The first failure returns -1 with the Python
// error set, and nothing after it is added.
int velora_exec(PyObject* module) {
  ModuleState* state = state_of(module);
  // Deriving from `BaseException` keeps a plain `except Exception` from catching it. The class is
  // stored only in the module state.
  state->fatal_error = PyErr_NewExceptionWithDoc(
      "_velora.FatalError",
      "A violated invariant of the model. The model is left as it was when the error arose; discard it.",
      PyExc_BaseException, nullptr);
  if (state->fatal_error == nullptr) return -1;
  // The state keeps the reference returned at creation, and `add_type` adds another one for the
  // module attribute.
  state->model_arena_type = create_model_arena_type(module);
  if (!add_type(module, "ModelArena", state->model_arena_type)) return -1;
  // Fills the five value types into the state, which the following `add_type` calls then publish.
  if (!create_value_classes(module, state)) return -1;
  if (!add_type(module, "HcpIdent", state->hcp_ident_type) || !add_type(module, "Slice", state->slice_type) ||
      !add_type(module, "CcpIdent", state->ccp_ident_type) ||
      !add_type(module, "FlowBlockIdent", state->flow_block_ident_type) ||
      !add_type(module, "ModuleIdent", state->module_ident_type))
    return -1;
  state->backend_verilog_type = create_backend_verilog_type(module);
  if (!add_type(module, "BackendVerilog", state->backend_verilog_type)) return -1;
  if (!add_enumerations(module)) return -1;
  if (!add_priority_constants(module)) return -1;
  return 0;
}

// Reports every object the module state holds, so the cyclic garbage collector can see references
// that run through the module. A null state means there is nothing to visit.
int velora_traverse(PyObject* module, visitproc visit, void* arg) {
  ModuleState* s = state_of(module);
  if (s == nullptr) return 0;
  Py_VISIT(s->fatal_error);
  Py_VISIT(s->model_arena_type);
  Py_VISIT(s->hcp_ident_type);
  Py_VISIT(s->slice_type);
  Py_VISIT(s->ccp_ident_type);
  Py_VISIT(s->flow_block_ident_type);
  Py_VISIT(s->module_ident_type);
  Py_VISIT(s->backend_verilog_type);
  return 0;
}

// `Py_CLEAR` sets each field to null as it drops the reference. A second call, such as the one
// from `velora_free`, therefore finds nothing left to release.
int velora_clear(PyObject* module) {
  ModuleState* s = state_of(module);
  if (s == nullptr) return 0;
  Py_CLEAR(s->fatal_error);
  Py_CLEAR(s->model_arena_type);
  Py_CLEAR(s->hcp_ident_type);
  Py_CLEAR(s->slice_type);
  Py_CLEAR(s->ccp_ident_type);
  Py_CLEAR(s->flow_block_ident_type);
  Py_CLEAR(s->module_ident_type);
  Py_CLEAR(s->backend_verilog_type);
  return 0;
}

void velora_free(void* module) { velora_clear(static_cast<PyObject*>(module)); }

PyModuleDef_Slot velora_slots[] = {
    {Py_mod_exec, reinterpret_cast<void*>(velora_exec)},
    {0, nullptr},
};

}  // namespace

// `m_size` reserves one `ModuleState` per module object. The only slot is the execution step, and
// the module defines no functions of its own.
PyModuleDef velora_module_def = {
    PyModuleDef_HEAD_INIT, "_velora", "", sizeof(ModuleState), nullptr, velora_slots,
    velora_traverse,       velora_clear, velora_free,
};

// Finds the module created from this definition through the type, which works for the types
// created by `PyType_FromModuleAndSpec` above. It returns null when no such module is found.
ModuleState* state_of_type(PyTypeObject* type) {
  PyObject* module = PyType_GetModuleByDef(type, &velora_module_def);
  return module == nullptr ? nullptr : state_of(module);
}

}  // namespace velora::py

// Multi-phase initialisation: this returns the initialised definition, and Python then creates the
// module and runs `velora_exec` on it.
PyMODINIT_FUNC PyInit__velora(void) { return PyModuleDef_Init(&velora::py::velora_module_def); }
