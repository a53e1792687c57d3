/*
 * Guards a model owner, a Python object holding a ModelArena, against use from another thread and
 * against nested calls. A Borrow marks the owner busy for one method call. A second Borrow is
 * refused unless a callback window opened by OpenCallbackWindow is present, not yet admitted, and
 * the method allows reentry. Windows chain through their outer pointer and carry the busy arrays,
 * which require_array_free checks along the whole chain. new_model_owner and model_owner_dealloc
 * construct and destroy the model pointer by hand, because tp_alloc gives raw memory.
 */
#include "applications/py/core/bound_object.h"

#include <new>
#include <string>

#include "applications/py/core/call.h"

namespace velora::py {

void check_thread(ModelOwner* self) {
  // Identity is compared against the thread recorded at creation. A mismatch is raised as the
  // module's fatal error type, not as a RuntimeError.
  if (self->thread_id != PyThread_get_thread_ident()) {
    PyErr_SetString(self->state->fatal_error,
                    (std::string(Py_TYPE(self)->tp_name) +
                     " is bound to the thread that created it and cannot be used from another thread")
                        .c_str());
    throw PythonErrorSet{};
  }
}

namespace {

[[noreturn]] void runtime_error(const std::string& message) {
  PyErr_SetString(PyExc_RuntimeError, message.c_str());
  throw PythonErrorSet{};
}

}  // namespace

Borrow::Borrow(ModelOwner* owner, const char* method, Reentry reentry) : owner_(owner) {
  // The first borrow only sets the flag, and admitted_by_ stays null, so the destructor clears the
  // flag.
  if (!owner->borrowed) {
    owner->borrowed = true;
    return;
  }
  CallbackWindow* window = owner->window;
  // Each window admits only one call at a time. A borrow with no window, or a second nested call
  // inside the same callback, gets "Already borrowed".
  if (window == nullptr || window->admitted) runtime_error("Already borrowed");
  if (reentry != Reentry::Allowed)
    runtime_error(std::string(method) + " cannot be called while a Karray selection function of " +
                  window->operation +
                  " runs; a selection function may call component, expression and Karray methods only");
  window->admitted = true;
  admitted_by_ = window;
}

Borrow::~Borrow() {
  // An admitted borrow clears only its window's admission. The outer borrow flag stays set for the
  // running call.
  if (admitted_by_ != nullptr) admitted_by_->admitted = false;
  else owner_->borrowed = false;
}

OpenCallbackWindow::OpenCallbackWindow(ModelOwner* owner, const char* operation,
                                       std::span<const velora::CcpIdent> busy_arrays)
    : owner_(owner), window_{owner->window, operation, busy_arrays, false} {
  // The callback may drop every other reference to the owner; the running
  // call still uses its model.
  Py_INCREF(reinterpret_cast<PyObject*>(owner));
  // window_.outer keeps the previous window, so nested windows are put back in order by the
  // destructor.
  owner->window = &window_;
}

OpenCallbackWindow::~OpenCallbackWindow() {
  owner_->window = window_.outer;
  Py_DECREF(reinterpret_cast<PyObject*>(owner_));
}

void require_array_free(const ModelOwner* owner, const velora::CcpIdent& array, std::string_view op) {
  for (const CallbackWindow* w = owner->window; w != nullptr; w = w->outer) {
    for (const velora::CcpIdent& busy : w->busy_arrays) {
      if (busy.ident_base.global_id == array.ident_base.global_id &&
          busy.ident_base.model_id() == array.ident_base.model_id())
        runtime_error(std::string(op) + ": Karray '" + std::string(busy.ident_base.rel_name()) +
                      "' is being read or written by the running " + w->operation +
                      ", so its selection function cannot use it");
    }
  }
}

void model_owner_dealloc(PyObject* self) {
  auto* owner = reinterpret_cast<ModelOwner*>(self);
  PyTypeObject* type = Py_TYPE(self);
  if (owner->thread_id == PyThread_get_thread_ident()) {
    // The unique_ptr was built with placement new, so it is destroyed explicitly, which frees the
    // model.
    owner->model.~unique_ptr();
  } else {
    // Releasing the model here could race with the owning thread's use of
    // the identifiers it handed out; leak it and say so.
    (void)owner->model.release();
    // The pointer has already been released, so destroying the now-empty unique_ptr leaves the
    // model alive.
    owner->model.~unique_ptr();
    PyObject *type_e, *value_e, *tb_e;
    PyErr_Fetch(&type_e, &value_e, &tb_e);
    PyErr_SetString(PyExc_RuntimeError,
                    "a model owner was released on a thread other than the one that created it; "
                    "its model is leaked");
    // Report against the type: the object itself is being destroyed.
    PyErr_WriteUnraisable(reinterpret_cast<PyObject*>(type));
    // Any error that was pending before the warning is restored, so PyErr_WriteUnraisable does not
    // replace it.
    PyErr_Restore(type_e, value_e, tb_e);
  }
  type->tp_free(self);
  // Heap-type instances hold a reference to their type, which is dropped after the memory is
  // freed.
  Py_DECREF(type);
}

PyObject* new_model_owner(PyTypeObject* type, ModuleState* state) {
  PyObject* obj = type->tp_alloc(type, 0);
  if (obj == nullptr) return nullptr;
  auto* owner = reinterpret_cast<ModelOwner*>(obj);
  owner->state = state;
  owner->thread_id = PyThread_get_thread_ident();
  owner->borrowed = false;
  owner->window = nullptr;
  // The empty pointer is constructed before make_unique, so the Py_DECREF on bad_alloc runs
  // dealloc on a valid, empty unique_ptr.
  new (&owner->model) std::unique_ptr<velora::ModelArena>();
  try {
    owner->model = std::make_unique<velora::ModelArena>();
  } catch (const std::bad_alloc&) {
    Py_DECREF(obj);
    return PyErr_NoMemory();
  }
  return obj;
}

}  // namespace velora::py
