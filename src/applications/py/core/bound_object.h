// Python objects that own a model: `ModelArena` and `BackendVerilog`.
//
// Both are bound to the thread that created them and are borrowed
// exclusively for the duration of every call on them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "applications/py/core/module_state.h"
#include "model/model_arena.h"

namespace velora::py {

struct CallbackWindow;

struct ModelOwner {
  PyObject_HEAD
  ModuleState* state;
  unsigned long thread_id;
  bool borrowed;
  /// The innermost open callback window (see below), or null.
  CallbackWindow* window;
  std::unique_ptr<velora::ModelArena> model;
};

/// Refuses a call from a thread other than the creating one (fatal error).
void check_thread(ModelOwner* self);

/// Whether a method may run while a callback window is open.
enum class Reentry : std::uint8_t {
  Refused,  ///< the model is busy: refused
  Allowed,  ///< component, expression and array methods that a selection function may need
};

/// A running call that hands control to Python code which may call back
/// into the same model (a Karray selection function) opens a window for the
/// duration of that code. Through an open window, methods declared
/// `Reentry::Allowed` run one at a time (a call admitted through the window
/// is itself busy until it returns, and may open an inner window); every
/// other method, the hand-over of the model to a backend among them, is
/// refused with a RuntimeError naming it. The arrays the running calls read
/// or write are out of the arena meanwhile: `require_array_free` refuses them.
struct CallbackWindow {
  CallbackWindow* outer;
  const char* operation;                        ///< the method that runs the callback
  std::span<const velora::CcpIdent> busy_arrays;  ///< the arrays it reads or writes
  bool admitted = false;                        ///< a call admitted through the window is running
};

/// Opens a window on `owner` for the life of the guard; holds a reference
/// to the owner meanwhile.
class OpenCallbackWindow {
 public:
  OpenCallbackWindow(ModelOwner* owner, const char* operation, std::span<const velora::CcpIdent> busy_arrays);
  ~OpenCallbackWindow();
  OpenCallbackWindow(const OpenCallbackWindow&) = delete;
  OpenCallbackWindow& operator=(const OpenCallbackWindow&) = delete;

 private:
  ModelOwner* owner_;
  CallbackWindow window_;
};

/// RuntimeError when `array` is read or written by a call whose callback
/// window is open (it is out of the arena); `op` names the refused method.
void require_array_free(const ModelOwner* owner, const velora::CcpIdent& array, std::string_view op);

/// Exclusive access to an owner's model for the duration of one call.
class Borrow {
 public:
  /// Raises RuntimeError "Already borrowed" when a call is already running
  /// and no window admits `method` (a RuntimeError naming `method` when a
  /// window is open but refuses it).
  Borrow(ModelOwner* owner, const char* method, Reentry reentry);
  ~Borrow();
  Borrow(const Borrow&) = delete;
  Borrow& operator=(const Borrow&) = delete;

 private:
  ModelOwner* owner_;
  CallbackWindow* admitted_by_ = nullptr;
};

/// tp_dealloc of model owners: destroys the model on the creating thread;
/// on another thread the model is leaked and an unraisable error reported.
void model_owner_dealloc(PyObject* self);

/// Allocates an owner of `type` holding a fresh, empty model.
PyObject* new_model_owner(PyTypeObject* type, ModuleState* state);

}  // namespace velora::py
