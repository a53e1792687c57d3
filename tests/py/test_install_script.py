"""tools/install_package.py, which `make demo` runs: before the compile it
says what is built and roughly for how long, then shows the compile's
progress one file at a time instead of a silent wait."""
import importlib.util
from pathlib import Path

import pytest

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "install_package.py"
_loader = importlib.util.spec_from_file_location("install_package", SCRIPT)
install_package = importlib.util.module_from_spec(_loader)
_loader.loader.exec_module(install_package)


def source_tree(root, files):
    for i in range(files):
        path = root / "src" / f"part{i % 3}" / f"f{i}.cpp"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("")
    (root / "src" / "part0" / "f0.h").write_text("")  # headers are not compiled on their own


@pytest.mark.parametrize("files, jobs, duration", [
    (110, 2, "4 minutes"), (110, 1, "8 minutes"), (110, 8, "a minute"), (3, 2, "a minute")])
def test_first_build_is_announced_with_its_size_and_duration(tmp_path, files, jobs, duration):
    source_tree(tmp_path, files)
    line = install_package.announcement(tmp_path, jobs)
    assert line == (f"[install] building the C++ extension _velora with CMake and Ninja ({jobs} jobs): "
                    f"this first build compiles {files} C++ files, which takes about {duration} "
                    f"with {jobs} jobs")


def test_a_later_build_is_announced_as_incremental(tmp_path):
    source_tree(tmp_path, 10)
    cache = tmp_path / "build" / "cp311-cp311-linux_x86_64" / "CMakeCache.txt"
    cache.parent.mkdir(parents=True)
    cache.write_text("")
    assert install_package.announcement(tmp_path, 2).endswith(
        "only what changed is recompiled, usually within a minute")


@pytest.mark.parametrize("line, shown", [
    ("[3/110] Building CXX object CMakeFiles/velora_core.dir/src/model/flow_block/seq.cpp.o\n",
     "[install] [3/110] compiling src/model/flow_block/seq.cpp"),
    ("  [110/110] Linking CXX shared module _velora.cpython-311-x86_64-linux-gnu.so\n",
     "[install] [110/110] Linking CXX shared module _velora.cpython-311-x86_64-linux-gnu.so"),
    ("-- Configuring done (0.4s)\n", None),
    ("Building wheel for velora-core (pyproject.toml): started\n", None),
    ("/usr/include/c++/12/bits/stl_vector.h:[1/2] not a step\n", None),
])
def test_progress_shows_the_compile_steps_only(line, shown):
    assert install_package.progress(line) == shown
