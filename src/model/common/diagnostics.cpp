/*
 * Formats each warning as one prefixed, newline-terminated line and hands it whole to a sink; the
 * stream sink flushes after every line.
 */
#include "model/common/diagnostics.h"

#include <iostream>
#include <string>

namespace velora {

void DiagnosticSink::warn_line(std::string_view text) {
  std::string line = "[velora][warn] ";
  line.append(text);
  line.push_back('\n');
  write_line(line);
}

void StreamDiagnosticSink::write_line(std::string_view line) {
  out_->write(line.data(), static_cast<std::streamsize>(line.size()));
  out_->flush();
}

DiagnosticSink& standard_error_sink() {
  static StreamDiagnosticSink sink(std::cerr);
  return sink;
}

}  // namespace velora
