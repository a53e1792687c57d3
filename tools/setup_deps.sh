#!/usr/bin/env bash
# Installs what the build and the tests need, when it is missing:
# Python packages from PyPI (the build tools, pytest, hypothesis for the
# fuzzing tests, pyslang, the slang front end that judges emitted Verilog, and
# mypy for the strict type check of the examples), and iverilog, verilator and
# GoogleTest from the system's package manager.
set -euo pipefail

PYTHON=${PYTHON:-python3}
need_py=()
"$PYTHON" -c "import scikit_build_core as s, sys; sys.exit(int(s.__version__.split('.')[0]) < 1)" 2>/dev/null \
  || need_py+=("scikit-build-core>=1.0")
"$PYTHON" -c "import pytest" 2>/dev/null || need_py+=("pytest>=7")
"$PYTHON" -c "import hypothesis" 2>/dev/null || need_py+=("hypothesis>=6")
"$PYTHON" -c "import pyslang" 2>/dev/null || need_py+=("pyslang")
"$PYTHON" -c "import mypy" 2>/dev/null || need_py+=("mypy>=1.8")
command -v cmake >/dev/null 2>&1 || need_py+=("cmake>=3.20")
command -v ninja >/dev/null 2>&1 || need_py+=("ninja")
if [ ${#need_py[@]} -gt 0 ]; then
  echo "[setup] pip install ${need_py[*]}"
  "$PYTHON" -m pip install --quiet "${need_py[@]}"
fi

need_apt=()
command -v iverilog >/dev/null 2>&1 || need_apt+=(iverilog)
command -v verilator >/dev/null 2>&1 || need_apt+=(verilator)
[ -f /usr/include/gtest/gtest.h ] || need_apt+=(libgtest-dev)
if [ ${#need_apt[@]} -gt 0 ] && [ "${1:-}" != "--python-only" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "[setup] apt-get install ${need_apt[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need_apt[@]}" >/dev/null
fi
