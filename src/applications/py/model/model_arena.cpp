// The `ModelArena` class: a thread-bound owner of one model, whose methods
// are declared by the method families.
#include "applications/py/model/model_arena.h"

#include <mutex>

#include "applications/py/model/method_tables.h"

namespace velora::py {
namespace {

// Serves `ModelArena(...)` once `create_model_arena_type` has installed it as the type's
// vectorcall. `bind_arguments` is given an empty name list. When it returns false, its error is
// passed on by returning null.
PyObject* model_arena_vectorcall(PyObject* type, PyObject* const* args, std::size_t nargsf, PyObject* kwnames) {
  static constexpr const char* kNoNames[] = {nullptr};
  // Has one slot only because a C++ array cannot have zero elements. No argument is ever stored in
  // it.
  PyObject* slots[1] = {};
  if (!bind_arguments("ModelArena", kNoNames, 0, 0, args, PyVectorcall_NARGS(nargsf), kwnames, slots))
    return nullptr;
  auto* t = reinterpret_cast<PyTypeObject*>(type);
  // The owner is built with the module state reached through the type, so each instance is tied to
  // the module that created its class.
  return new_model_owner(t, state_of_type(t));
}

// The `tp_new` path used when the class is constructed without vectorcall. It refuses any
// positional argument and any non-empty keyword dict. `kwargs` is null when no keywords are
// passed, hence the null test before reading its size.
PyObject* model_arena_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  if (PyTuple_GET_SIZE(args) != 0 || (kwargs != nullptr && PyDict_GET_SIZE(kwargs) != 0)) {
    PyErr_SetString(PyExc_TypeError, "ModelArena() takes no arguments");
    return nullptr;
  }
  return new_model_owner(type, state_of_type(type));
}

// Built on first use. The vector is never freed, so the pointer handed to `Py_tp_methods` stays
// valid for the life of the process. The call order below fixes the order of the entries in the
// table.
PyMethodDef* method_table() {
  static PyMethodDef* table = [] {
    auto* t = new MethodTable();
    add_module_methods(*t);
    add_hw_component_methods(*t);
    add_comb_methods(*t);
    add_asm_priority_methods(*t);
    add_flow_block_methods(*t);
    add_loop_flow_block_methods(*t);
    add_cond_flow_block_methods(*t);
    add_arb_flow_block_methods(*t);
    add_arb_methods(*t);
    add_dyn_counter_methods(*t);
    add_karray_methods(*t);
    // The all-null entry ends the table, since Python stops reading method definitions at the
    // first entry with a null name. It is pushed last, and nothing is appended afterwards, so
    // `data()` is not invalidated by a reallocation.
    t->push_back(PyMethodDef{nullptr, nullptr, 0, nullptr});
    return t->data();
  }();
  return table;
}

}  // namespace

PyTypeObject* create_model_arena_type(PyObject* module) {
  PyType_Slot slots[] = {
      {Py_tp_new, reinterpret_cast<void*>(model_arena_new)},
      {Py_tp_dealloc, reinterpret_cast<void*>(model_owner_dealloc)},
      {Py_tp_methods, method_table()},
      {Py_tp_doc, const_cast<char*>("ModelArena()\n--\n\n")},
      {0, nullptr},
  };
  PyType_Spec type_spec = {"_velora.ModelArena", sizeof(ModelOwner), 0, Py_TPFLAGS_DEFAULT | Py_TPFLAGS_IMMUTABLETYPE,
                      slots};
  // Creating the type from the module ties it to that module. This is what lets `state_of_type`
  // recover the module state from the type later.
  auto* type = reinterpret_cast<PyTypeObject*>(PyType_FromModuleAndSpec(module, &type_spec, nullptr));
  // On failure the null result is returned with Python's error already set. Vectorcall is
  // installed only on a successfully created type.
  if (type != nullptr) type->tp_vectorcall = model_arena_vectorcall;
  return type;
}

}  // namespace velora::py
