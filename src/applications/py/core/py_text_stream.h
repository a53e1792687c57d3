// A C++ stream buffer that writes to one of Python's text streams
// (`sys.stdout`, `sys.stderr`), line by line, so that progress reports and
// warnings interleave with the program's own output and can be captured or
// redirected like it.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

#include "applications/py/core/py_ref.h"

namespace velora::py {

class PyTextStreamBuf : public std::streambuf {
 public:
  /// `stream`: the name of the attribute of `sys` ("stdout", "stderr").
  explicit PyTextStreamBuf(const char* stream) : stream_(stream) {}
  ~PyTextStreamBuf() override;
  /// Writes out what is pending; re-raises the first error the stream
  /// raised (as the pending Python exception) and returns false then.
  bool finish();

 protected:
  int overflow(int c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  void write_pending();

  const char* stream_;
  std::string pending_;
  PyObject* err_type_ = nullptr;
  PyObject* err_value_ = nullptr;
  PyObject* err_tb_ = nullptr;
};

}  // namespace velora::py
