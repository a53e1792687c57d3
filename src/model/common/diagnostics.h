// Warning lines of the build.
//
// Some compilers report a warning line while they build (a pick block whose
// exit is not synchronised, a zync block whose grant may not cover every
// condition). They write it to the arena's diagnostic sink; the default sink
// is the process's standard error, and the binding layer installs one that
// writes to Python's `sys.stderr` for the duration of a call.
#pragma once

#include <ostream>
#include <string_view>

namespace velora {

class DiagnosticSink {
 public:
  virtual ~DiagnosticSink() = default;
  /// Writes "[velora][warn] " + `text` + "\n".
  void warn_line(std::string_view text);

 protected:
  /// Receives one whole line, newline included.
  virtual void write_line(std::string_view line) = 0;
};

/// A sink writing to a C++ stream.
class StreamDiagnosticSink final : public DiagnosticSink {
 public:
  explicit StreamDiagnosticSink(std::ostream& out) : out_(&out) {}

 protected:
  void write_line(std::string_view line) override;

 private:
  std::ostream* out_;
};

/// The process's standard error.
DiagnosticSink& standard_error_sink();

}  // namespace velora
