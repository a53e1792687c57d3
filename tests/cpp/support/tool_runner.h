// Running external tools (iverilog, vvp, verilator) from unit tests.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace velora {

/// Runs `command` through the shell; returns its exit status and its output
/// (both streams).
inline std::pair<int, std::string> run_command(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {-1, "popen failed"};
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe) != nullptr) output += buf;
  const int status = ::pclose(pipe);
  return {status, output};
}

/// The output of `command` (both streams).
inline std::string command_output(const std::string& command) { return run_command(command).second; }

/// Whether `name` is on the PATH.
inline bool have_tool(const char* name) { return run_command(std::string("command -v ") + name).first == 0; }

/// Whether Icarus Verilog (compiler and runtime) is installed.
inline bool have_iverilog() { return have_tool("iverilog") && have_tool("vvp"); }

/// Verilator's lint with every warning on, but for those the emitted text
/// causes by design: non-blocking statements in combinational blocks
/// (COMBDLY), the top module's file named after the top file name
/// (DECLFILENAME), registers driven only by their reset (LATCH) and
/// generated signals without a reader (UNUSEDSIGNAL).
inline constexpr const char* kVerilatorLint =
    "verilator --lint-only -Wall -Wno-COMBDLY -Wno-DECLFILENAME -Wno-LATCH -Wno-UNUSEDSIGNAL";

/// Whether the tests run in CI (CI=true), where a missing tool is a failure.
inline bool in_ci() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

}  // namespace velora

/// Skips the test when `have` is false, or fails it in CI: a test that
/// needs a tool must not pass unchecked there.
#define VELORA_REQUIRE_TOOL(have, name)                                        \
  do {                                                                         \
    if (!(have)) {                                                             \
      if (::velora::in_ci()) FAIL() << name << " is missing in CI";            \
      GTEST_SKIP() << name << " is not installed";                             \
    }                                                                          \
  } while (false)

namespace velora {

}  // namespace velora
