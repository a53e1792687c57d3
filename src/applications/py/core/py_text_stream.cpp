/*
 * Buffers characters written through the C++ stream and, on each newline or sync, passes the
 * pending text to the write method of the named sys stream, then calls its flush. The first Python
 * error from either call is kept, and later output is dropped. finish writes what is left and
 * restores that error as the current Python exception.
 */
#include "applications/py/core/py_text_stream.h"

#include <cstring>

namespace velora::py {

PyTextStreamBuf::~PyTextStreamBuf() {
  Py_XDECREF(err_type_);
  Py_XDECREF(err_value_);
  Py_XDECREF(err_tb_);
}

int PyTextStreamBuf::overflow(int c) {
  if (c != traits_type::eof()) {
    pending_.push_back(static_cast<char>(c));
    if (c == '\n') write_pending();
  }
  return c;
}

std::streamsize PyTextStreamBuf::xsputn(const char* s, std::streamsize n) {
  pending_.append(s, static_cast<std::size_t>(n));
  if (std::memchr(s, '\n', static_cast<std::size_t>(n)) != nullptr) write_pending();
  return n;
}

int PyTextStreamBuf::sync() {
  write_pending();
  return 0;
}

void PyTextStreamBuf::write_pending() {
  if (pending_.empty()) return;
  std::string text = std::move(pending_);
  pending_.clear();
  if (err_type_ != nullptr) return;  // the stream already failed: keep the first error
  PyObject* out = PySys_GetObject(stream_);  // borrowed
  if (out == nullptr || out == Py_None) return;
  PyObject* res = PyObject_CallMethod(out, "write", "s#", text.data(), static_cast<Py_ssize_t>(text.size()));
  if (res == nullptr) {
    PyErr_Fetch(&err_type_, &err_value_, &err_tb_);
    return;
  }
  Py_DECREF(res);
  res = PyObject_CallMethod(out, "flush", nullptr);
  if (res == nullptr) {
    PyErr_Fetch(&err_type_, &err_value_, &err_tb_);
    return;
  }
  Py_DECREF(res);
}

bool PyTextStreamBuf::finish() {
  write_pending();
  if (err_type_ == nullptr) return true;
  PyErr_Restore(err_type_, err_value_, err_tb_);
  // PyErr_Restore takes over the three references, so the fields are cleared to keep the
  // destructor from releasing them a second time.
  err_type_ = err_value_ = err_tb_ = nullptr;
  return false;
}

}  // namespace velora::py
