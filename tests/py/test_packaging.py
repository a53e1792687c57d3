"""The distributions. The source distribution holds the tracked sources and
nothing else, even when the working copy also holds logs, wheels, simulation
outputs and build trees; a wheel built from it installs, imports, reports its
version through importlib.metadata, carries its license and typing stub, and
runs the main example."""
import os
import shutil
import subprocess
import sys
import tarfile
import textwrap
import tomllib
import zipfile
from pathlib import Path

import pytest

from verilog_tools import HAVE_IVERILOG

ROOT = Path(__file__).resolve().parents[2]
BUILD_TIMEOUT = 3600  # seconds: a whole compile of the extension on a busy machine

# What a working copy picks up while one works in it.
LEFTOVERS = [
    "build/cp311-cp311-linux_x86_64/CMakeCache.txt",
    "build/ext/_velora.cpython-311-x86_64-linux-gnu.so",
    "build/install.log",
    "dist/velora_core-0.1.0-cp311-cp311-linux_x86_64.whl",
    "dist/velora_core-0.1.0.tar.gz",
    "demo_out/top.v",
    "demo_out/demo.vcd",
    "demo_out/tb.sv",
    "examples/out/top.v",
    "examples/uart_tx_out/uart_tx.vcd",
    "tests/py/out/tb.vvp",
    ".hypothesis/examples/0a1b/2c3d",
    "tests/py/.hypothesis/examples/0a1b/2c3d",
    "tools/__pycache__/install_package.cpython-311.pyc",
    "bench/.mypy_cache/3.11/gallery.meta.json",
    "build/cpp/libvelora_core.a",
    "examples/__pycache__/gallery.cpython-311.pyc",
    "tests/py/__pycache__/conftest.cpython-311-pytest-7.4.0.pyc",
    "tests/py/failed_run.log",
    "src/model/model_arena.cpp.o",
    ".pytest_cache/v/cache/lastfailed",
    ".mypy_cache/3.11/_velora.data.json",
    "velora_core.egg-info/PKG-INFO",
    "pip.log",
]


def tracked_files():
    if shutil.which("git") is None or not (ROOT / ".git").exists():
        if os.environ.get("CI") == "true":
            raise AssertionError("the tests run from a git checkout in CI")
        pytest.skip("not a git checkout")
    out = subprocess.run(["git", "ls-files", "-z"], cwd=ROOT, capture_output=True, text=True, check=True).stdout
    return sorted(f for f in out.split("\0") if f and (ROOT / f).is_file())


def project_version():
    return tomllib.loads((ROOT / "pyproject.toml").read_text())["project"]["version"]


def build_env():
    env = dict(os.environ)
    env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", str(len(os.sched_getaffinity(0))))
    return env


@pytest.fixture(scope="module")
def sdist(tmp_path_factory):
    """A checkout of the tracked files with leftovers planted in it, and the
    source distribution built from it."""
    work = tmp_path_factory.mktemp("sdist")
    checkout = work / "checkout"
    tracked = tracked_files()
    for name in tracked:
        (checkout / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(ROOT / name, checkout / name)
    for name in LEFTOVERS:
        (checkout / name).parent.mkdir(parents=True, exist_ok=True)
        (checkout / name).write_text("left over\n")
    dist = work / "dist"
    code = f"from scikit_build_core.build import build_sdist; print(build_sdist({str(dist)!r}))"
    res = subprocess.run([sys.executable, "-c", code], cwd=checkout, capture_output=True, text=True, check=False)
    assert res.returncode == 0, res.stdout + res.stderr
    (archive,) = dist.glob("*.tar.gz")
    return archive, tracked


def test_sdist_holds_exactly_the_tracked_sources(sdist):
    archive, tracked = sdist
    with tarfile.open(archive) as tar:
        members = [m for m in tar.getmembers() if m.isfile()]
    top = {m.name.split("/", 1)[0] for m in members}
    assert top == {f"velora_core-{project_version()}"}
    names = sorted(m.name.split("/", 1)[1] for m in members)
    assert names == sorted([*tracked, "PKG-INFO"])


def test_a_wheel_built_from_the_sdist_works(sdist, tmp_path):
    archive, _ = sdist
    with tarfile.open(archive) as tar:
        if hasattr(tarfile, "data_filter"):
            tar.extractall(tmp_path, filter="data")
        else:  # Python before 3.11.4
            tar.extractall(tmp_path)
    (source,) = tmp_path.glob("velora_core-*")
    wheels = tmp_path / "wheels"
    res = subprocess.run([sys.executable, "-m", "pip", "wheel", "--no-build-isolation", "--no-deps", "-q",
                          "-w", str(wheels), str(source)], capture_output=True, text=True, env=build_env(),
                         timeout=BUILD_TIMEOUT, check=False)
    assert res.returncode == 0, res.stdout + res.stderr
    (wheel,) = wheels.glob("*.whl")

    with zipfile.ZipFile(wheel) as zf:
        names = set(zf.namelist())
        info = f"velora_core-{project_version()}.dist-info"
        metadata = zf.read(f"{info}/METADATA").decode()
        stub = zf.read("_velora.pyi").decode()
    assert any(n.startswith("_velora.") and n.endswith(".so") for n in names), names
    assert {"_velora.pyi", "_velora-stubs/__init__.pyi", "_velora-stubs/py.typed",
            f"{info}/licenses/LICENSE"} <= names
    assert stub == (ROOT / "src" / "applications" / "py" / "_velora.pyi").read_text()
    for line in ("License-Expression: Apache-2.0",
                 "Classifier: Topic :: Scientific/Engineering :: Electronic Design Automation (EDA)",
                 "Classifier: Programming Language :: Python :: 3.11", "Requires-Python: >=3.11",
                 "Description-Content-Type: text/markdown"):
        assert line in metadata.splitlines(), line

    target = tmp_path / "site"
    res = subprocess.run([sys.executable, "-m", "pip", "install", "--no-deps", "--no-index", "-q", "--target",
                          str(target), str(wheel)], capture_output=True, text=True, check=False)
    assert res.returncode == 0, res.stdout + res.stderr
    env = dict(os.environ, PYTHONPATH=str(target))
    probe = textwrap.dedent("""
        import importlib.metadata, _velora
        print(_velora.__file__)
        print(importlib.metadata.version("velora-core"))
        print(_velora.ModelArena().mk_module("m").global_id)
    """)
    res = subprocess.run([sys.executable, "-c", probe], capture_output=True, text=True, env=env, cwd=tmp_path,
                         check=False)
    assert res.returncode == 0, res.stdout + res.stderr
    where, version, ident = res.stdout.split()
    assert Path(where).parent == target and version == project_version() and ident == "0"

    if HAVE_IVERILOG or os.environ.get("CI") == "true":
        res = subprocess.run([sys.executable, str(source / "examples" / "demo.py"), str(tmp_path / "demo_out")],
                             capture_output=True, text=True, env=env, cwd=tmp_path, check=False)
        assert res.returncode == 0, res.stdout + res.stderr
        assert "[demo] OK: the observed values match the expectation" in res.stdout
