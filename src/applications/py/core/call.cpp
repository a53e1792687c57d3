/*
 * Turns C++ exceptions into pending Python exceptions, binds fast-call arguments to named
 * parameter slots, lays out tuple-and-dict calls in the same form, issues queued warnings and
 * builds method docstrings. The entry point generated in call.h calls bind_arguments before
 * anything else and then runs the implementation. It then calls issue_warnings, and its catch
 * clause calls set_python_error. make_text_signature runs while method tables are built.
 */
#include "applications/py/core/call.h"

#include <deque>
#include <exception>
#include <mutex>
#include <new>

#include "applications/py/model/method_docs.h"
#include "common/error.h"

namespace velora::py {
namespace {

/// Raises the OSError subclass that the interpreter chooses for `os_errno`
/// (FileNotFoundError, PermissionError, ...), whose text is `message` and
/// whose `errno` is `os_errno`.
void set_os_error(int os_errno, const char* message) noexcept {
  // Stays plain OSError when the probe below cannot be built.
  PyObject* type = PyExc_OSError;
  // OSError(errno, text) picks the subclass; the instance raised is made
  // from the message alone, so that its text is exactly the message.
  PyRef probe = PyRef::steal(PyObject_CallFunction(PyExc_OSError, "is", os_errno, ""));
  if (!probe) {
    PyErr_Clear();
  } else {
    type = reinterpret_cast<PyObject*>(Py_TYPE(probe.get()));
  }
  PyRef exc = PyRef::steal(PyObject_CallFunction(type, "s", message));
  if (!exc) return;  // the constructor's own error stands
  PyRef number = PyRef::steal(PyLong_FromLong(os_errno));
  // If errno cannot be set, the error raised by that attempt is left pending instead of the built
  // exception.
  if (!number || PyObject_SetAttrString(exc.get(), "errno", number.get()) != 0) return;
  PyErr_SetObject(type, exc.get());
}

}  // namespace

// Rethrows the exception being handled, so it must be called from inside a catch handler;
// PythonErrorSet passes through because its Python error is already pending.
void set_python_error(ModuleState* state) noexcept {
  try {
    throw;
  } catch (const PythonErrorSet&) {
    // Already set by the code that threw.
  } catch (const velora::Error& e) {
    switch (e.kind()) {
      case velora::ErrorKind::Value:
        PyErr_SetString(PyExc_ValueError, e.what());
        break;
      case velora::ErrorKind::Type:
        PyErr_SetString(PyExc_TypeError, e.what());
        break;
      case velora::ErrorKind::Index:
        PyErr_SetString(PyExc_IndexError, e.what());
        break;
      // Fatal errors use the module's own exception type rather than a builtin one.
      case velora::ErrorKind::Fatal:
        PyErr_SetString(state->fatal_error, e.what());
        break;
      case velora::ErrorKind::Os:
        set_os_error(e.os_errno(), e.what());
        break;
    }
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
  } catch (const std::exception& e) {
    PyErr_SetString(state->fatal_error, e.what());
  } catch (...) {
    PyErr_SetString(state->fatal_error, "unknown internal error");
  }
}

// Expects `slots` to hold `count` null entries on entry, since a null slot is what marks a
// parameter as not yet given. Keyword values follow the positional ones in `args`. For
// mk_reg(name, bit_width) called as mk_reg('a', name='b'), slot 0 is already taken by position, so
// the keyword 'name' raises the given-by-name-and-position TypeError.
bool bind_arguments(const char* method, const char* const* names, std::size_t count, std::uint64_t optional_mask,
                    PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames, PyObject** slots) {
  if (static_cast<std::size_t>(nargs) > count) {
    if (count == 0)
      PyErr_Format(PyExc_TypeError, "%s() takes no arguments (%zd given)", method, nargs);
    else
      PyErr_Format(PyExc_TypeError, "%s() takes at most %zu argument%s (%zd given)", method, count,
                   count == 1 ? "" : "s", nargs);
    return false;
  }
  for (Py_ssize_t i = 0; i < nargs; ++i) slots[i] = args[i];
  if (kwnames != nullptr) {
    Py_ssize_t nkw = PyTuple_GET_SIZE(kwnames);
    for (Py_ssize_t k = 0; k < nkw; ++k) {
      PyObject* key = PyTuple_GET_ITEM(kwnames, k);
      std::size_t found = count;
      for (std::size_t p = 0; p < count; ++p) {
        if (PyUnicode_CompareWithASCIIString(key, names[p]) == 0) {
          found = p;
          break;
        }
      }
      if (found == count) {
        PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument '%U'", method, key);
        return false;
      }
      if (slots[found] != nullptr) {
        PyErr_Format(PyExc_TypeError, "argument for %s() given by name ('%s') and position (%zu)", method,
                     names[found], found + 1);
        return false;
      }
      slots[found] = args[nargs + k];
    }
  }
  for (std::size_t p = 0; p < count; ++p) {
    // Bit p of `optional_mask` marks parameter p as optional; only parameters without that bit
    // must be filled.
    if (slots[p] == nullptr && (optional_mask & (std::uint64_t{1} << p)) == 0) {
      PyErr_Format(PyExc_TypeError, "%s() missing required argument '%s' (pos %zu)", method, names[p], p + 1);
      return false;
    }
  }
  return true;
}

// Items are borrowed from `args` and `kwargs`, so those must outlive `out`; only the key tuple
// holds its own references.
bool flatten_call_args(PyObject* args, PyObject* kwargs, FlatArgs& out) {
  out.npos = PyTuple_GET_SIZE(args);
  Py_ssize_t nkw = kwargs != nullptr ? PyDict_GET_SIZE(kwargs) : 0;
  out.items.assign(static_cast<std::size_t>(out.npos + nkw), nullptr);
  for (Py_ssize_t i = 0; i < out.npos; ++i) out.items[static_cast<std::size_t>(i)] = PyTuple_GET_ITEM(args, i);
  // With no keywords, kwnames is left untouched.
  if (nkw == 0) return true;
  out.kwnames = PyRef::steal(PyTuple_New(nkw));
  if (!out.kwnames) return false;
  Py_ssize_t pos = 0, k = 0;
  PyObject *key, *value;
  while (PyDict_Next(kwargs, &pos, &key, &value)) {
    Py_INCREF(key);
    PyTuple_SET_ITEM(out.kwnames.get(), k, key);
    out.items[static_cast<std::size_t>(out.npos + k)] = value;
    ++k;
  }
  return true;
}

bool issue_warnings(const std::vector<std::string>& warnings) {
  for (const std::string& message : warnings) {
    // Stops at the first warning whose warn call raises, for instance one a filter turns into an
    // error, and the remaining messages are not issued.
    PyObject* module = PyImport_ImportModule("warnings");
    if (module == nullptr) return false;
    PyObject* result = PyObject_CallMethod(module, "warn", "s#", message.data(),
                                           static_cast<Py_ssize_t>(message.size()));
    Py_DECREF(module);
    if (result == nullptr) return false;
    Py_DECREF(result);
  }
  return true;
}

// With names (name, bit_width) and mask 0b10, method mk_reg gives "mk_reg($self, /, name,
// bit_width=None)" followed by a line of two dashes, a blank line and the description. With no
// parameters it gives "mk_reg($self, /)". The pointer stays valid because push_back never
// relocates deque elements and the heap-allocated deque is never destroyed.
const char* make_text_signature(const char* method, const char* const* names, std::size_t count,
                                std::uint64_t optional_mask) {
  // Method tables are built once per import; the texts live for the process.
  static std::mutex mutex;
  static auto& texts = *new std::deque<std::string>();
  std::string text = method;
  text += count == 0 ? "($self, /)" : "($self, /, ";
  for (std::size_t p = 0; p < count; ++p) {
    if (p != 0) text += ", ";
    text += names[p];
    if (optional_mask & (std::uint64_t{1} << p)) text += "=None";
  }
  if (count != 0) text += ")";
  text += "\n--\n\n";
  text += method_description(method);
  // Only the append is locked; the text is built outside the lock.
  std::lock_guard<std::mutex> lock(mutex);
  texts.push_back(std::move(text));
  return texts.back().c_str();
}

}  // namespace velora::py
