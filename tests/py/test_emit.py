"""BackendVerilog.emit from Python: files, order, progress lines, failures."""
import errno
import os

import pytest

import _velora
from conftest import fatal


def hierarchy():
    """top with sub-modules a (which has c) and b, in that order."""
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    mods = {}
    ma = a.mk_module("a")
    a.track_module_at_com_init(ma)
    mc = a.mk_module("c")
    a.track_module_at_com_init(mc)
    a.untrack_module_at_com_init(mc)
    a.untrack_module_at_com_init(ma)
    mb = a.mk_module("b")
    a.track_module_at_com_init(mb)
    a.untrack_module_at_com_init(mb)
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    for name, m in (("a", ma), ("b", mb), ("c", mc)):
        mods[name] = a.module_verilog_name(m)
    a.build_flow()
    return a, mods


def test_files_in_depth_first_order_with_progress_on_stdout(tmp_path, capsys):
    a, mods = hierarchy()
    out = tmp_path / "out"
    out.mkdir()
    _velora.BackendVerilog(a).emit(str(out), "top")
    lines = capsys.readouterr().out.splitlines()
    files = [f"{out}/top.v", f"{out}/{mods['a']}.v", f"{out}/{mods['c']}.v", f"{out}/{mods['b']}.v"]
    assert lines == [
        "[BackendVerilog] Phase 1: routing cross-module IO dependencies",
        "[BackendVerilog] Phase 1: done",
        "[BackendVerilog] Phase 2: initialising HCP update pools",
        "[BackendVerilog] Phase 2: done",
        f"[BackendVerilog] Phase 3: emitting Verilog to '{out}'",
        *[f"[BackendVerilog] Phase 3:   writing {f}" for f in files],
        "[BackendVerilog] Phase 3: done",
    ]
    assert all(os.path.exists(f) for f in files)


def test_trailing_slash_gives_a_double_slash(tmp_path, capsys):
    a, _ = hierarchy()
    _velora.BackendVerilog(a).emit(f"{tmp_path}/", "top")
    assert f"writing {tmp_path}//top.v" in capsys.readouterr().out
    assert (tmp_path / "top.v").exists()


def test_missing_directory_fails_with_file_not_found_and_writes_nothing(tmp_path):
    # Regression: file errors arrived as the fatal error class, which
    # `except Exception` (and `except OSError`) missed.
    a, _ = hierarchy()
    missing = tmp_path / "missing"
    with pytest.raises(FileNotFoundError) as e:
        _velora.BackendVerilog(a).emit(str(missing), "top")
    assert str(e.value) == f"BackendVerilog::phase_emit — cannot open {missing}/top.v: No such file or directory"
    assert e.value.errno == errno.ENOENT
    assert not missing.exists()


def test_a_file_that_cannot_be_created_fails_with_its_os_error_after_complete_files(tmp_path):
    a, mods = hierarchy()
    out = tmp_path / "out"
    out.mkdir()
    # The second file cannot be created: a directory stands in its place.
    (out / f"{mods['a']}.v").mkdir()
    with pytest.raises(IsADirectoryError) as e:
        _velora.BackendVerilog(a).emit(str(out), "top")
    assert str(e.value) == (f"BackendVerilog::phase_emit — cannot open {out}/{mods['a']}.v: Is a directory")
    assert e.value.errno == errno.EISDIR
    # The file written before the failure is complete.
    assert (out / "top.v").read_text().endswith("\nendmodule\n\n")


def test_no_top_module_fails_after_the_first_line(tmp_path, capsys):
    a = _velora.ModelArena()
    a.mk_module("lonely")
    with pytest.raises(BaseException) as e:
        _velora.BackendVerilog(a).emit(str(tmp_path), "top")
    assert fatal(e) == "route_and_remap_io_model: no top module set"
    assert capsys.readouterr().out == "[BackendVerilog] Phase 1: routing cross-module IO dependencies\n"


@pytest.mark.skipif(not os.path.exists("/dev/full"), reason="needs /dev/full")
def test_write_errors_are_reported_with_the_path(tmp_path):
    a, _ = hierarchy()
    os.symlink("/dev/full", tmp_path / "top.v")
    with pytest.raises(OSError) as e:
        _velora.BackendVerilog(a).emit(str(tmp_path), "top")
    assert str(e.value) == f"BackendVerilog::phase_emit — cannot write {tmp_path}/top.v: No space left on device"
    assert e.value.errno == errno.ENOSPC


@pytest.mark.parametrize("args, name", [((3, "top"), "output_dir"), (("x", None), "top_file_name")])
def test_emit_argument_errors(tmp_path, args, name):
    a, _ = hierarchy()
    with pytest.raises(TypeError, match=f"^argument '{name}': "):
        _velora.BackendVerilog(a).emit(*args)


def test_failing_stdout_is_reported_after_the_files_are_written(tmp_path, monkeypatch):
    class Broken:
        def write(self, text):
            raise OSError("stdout is gone")

        def flush(self):
            pass

    a, _ = hierarchy()
    monkeypatch.setattr("sys.stdout", Broken())
    with pytest.raises(OSError, match="stdout is gone"):
        _velora.BackendVerilog(a).emit(str(tmp_path), "top")
    assert (tmp_path / "top.v").exists()


def small_design(port_names=("out",), top_name="top"):
    """A top module with one 8-bit register per port name, each marked as an
    output port with that name; build_flow has run."""
    a = _velora.ModelArena()
    top = a.mk_module(top_name)
    a.track_module_at_com_init(top)
    regs = [a.mk_reg(f"r{i}", 8) for i in range(len(port_names))]
    for reg, name in zip(regs, port_names):
        a.mark_as_io(reg, False, name)
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    return a, top, regs


def test_emit_before_build_flow_is_refused_and_writes_nothing(tmp_path, capsys):
    # Regression: the design was written without clock, reset or control logic.
    a, _, _ = small_design()
    backend = _velora.BackendVerilog(a)
    with pytest.raises(ValueError, match="^build_flow has not run on this model$"):
        backend.emit(str(tmp_path), "top")
    assert list(tmp_path.iterdir()) == []
    assert capsys.readouterr().out == ""


def test_a_second_emit_writes_the_same_files_without_routing_again(tmp_path, capsys):
    # Regression: a second emit routed the routed model again and duplicated
    # the ports.
    a, mods = hierarchy()
    backend = _velora.BackendVerilog(a)
    first, second = tmp_path / "first", tmp_path / "second"
    first.mkdir()
    second.mkdir()
    backend.emit(str(first), "top")
    backend.emit(str(second), "top")
    names = sorted(p.name for p in first.iterdir())
    assert names == sorted(p.name for p in second.iterdir()) and len(names) == 4
    for name in names:
        assert (first / name).read_bytes() == (second / name).read_bytes()
    backend.emit(str(first), "top")  # over the files of the first emit
    for name in names:
        assert (first / name).read_bytes() == (second / name).read_bytes()


def test_a_second_emit_after_a_failed_open_writes_the_whole_design(tmp_path):
    a, _ = hierarchy()
    backend = _velora.BackendVerilog(a)
    with pytest.raises(FileNotFoundError):
        backend.emit(str(tmp_path / "missing"), "top")
    backend.emit(str(tmp_path), "top")
    assert len(list(tmp_path.glob("*.v"))) == 4


@pytest.mark.parametrize("top_file_name", ["", "../x", "a/b", "/abs", "x" * 254, "a\0b", "-o", "a b", "x)", "t}",
                                           "ü", "a\\b", "a*"])
def test_top_file_names_that_are_not_plain_file_names_are_refused(tmp_path, top_file_name):
    # Regression: "../x" and "a/b" wrote outside output_dir, "" wrote ".v",
    # a NUL cut the name short; "x)" and "t}" gave files that Verilator
    # cannot read, "-o" one that tools take for an option.
    a, _, _ = small_design()
    a.build_flow()
    out = tmp_path / "out"
    out.mkdir()
    with pytest.raises(ValueError) as e:
        _velora.BackendVerilog(a).emit(str(out), top_file_name)
    if "\0" in top_file_name:
        assert str(e.value) == "top_file_name contains a NUL character"
    else:
        assert str(e.value) == f"top_file_name '{top_file_name}' is not a plain file name"
    assert [p for p in tmp_path.rglob("*") if p != out] == []


@pytest.mark.parametrize("top_file_name", ["x" * 253, "top", "design.v1", "a-b_C.9", ".hidden", ".."])
def test_plain_top_file_names_are_accepted(tmp_path, top_file_name):
    a, _, _ = small_design()
    a.build_flow()
    _velora.BackendVerilog(a).emit(str(tmp_path), top_file_name)
    assert [p.name for p in tmp_path.iterdir()] == [top_file_name + ".v"]


def test_a_top_file_name_that_names_another_module_file_is_refused(tmp_path):
    # The sub-module's file would overwrite the top module's.
    a, mods = hierarchy()
    with pytest.raises(ValueError) as e:
        _velora.BackendVerilog(a).emit(str(tmp_path), mods["b"])
    assert str(e.value) == f"top_file_name '{mods['b']}' is the file name of module {mods['b']}"
    assert list(tmp_path.iterdir()) == []


def test_output_dir_with_a_nul_is_refused(tmp_path):
    a, _ = hierarchy()
    with pytest.raises(ValueError, match="^output_dir contains a NUL character$"):
        _velora.BackendVerilog(a).emit(f"{tmp_path}\0/x", "top")
    assert list(tmp_path.iterdir()) == []


@pytest.mark.parametrize("names, clash", [
    # Two ports of the same name.
    (("o", "o"), ("o", 0, "o", 1, "o")),
    # Two names that are written alike once legalised.
    (("a b", "a_x20_b"), ("a b", 0, "a_x20_b", 1, "a_x20_b")),
])
def test_ports_written_with_the_same_name_are_refused_before_writing(tmp_path, names, clash):
    # Regression: duplicate port declarations.
    a, top, regs = small_design(names)
    a.build_flow()
    given_a, ia, given_b, ib, written = clash
    with pytest.raises(ValueError) as e:
        _velora.BackendVerilog(a).emit(str(tmp_path), "top")
    assert str(e.value) == (f"port name clash: port '{given_a}' of REG_r{ia}_{regs[ia].global_id} and port "
                            f"'{given_b}' of REG_r{ib}_{regs[ib].global_id} are both written as \"{written}\"")
    assert list(tmp_path.iterdir()) == []


@pytest.mark.parametrize("port", ["clk", "mrst"])
def test_a_port_named_like_the_clock_or_reset_is_refused(tmp_path, port):
    a, top, regs = small_design((port,))
    a.build_flow()
    with pytest.raises(ValueError) as e:
        _velora.BackendVerilog(a).emit(str(tmp_path), "top")
    text = str(e.value)
    assert text.startswith(f"port name clash: port '{port}' of WIRE_{port}_") or \
        text.startswith(f"port name clash: port '{port}' of REG_r0_{regs[0].global_id}")
    assert f"REG_r0_{regs[0].global_id}" in text and f"WIRE_{port}_" in text
    assert list(tmp_path.iterdir()) == []


def test_a_port_named_like_a_component_of_the_top_module_is_refused(tmp_path):
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    r = a.mk_reg("r", 8)
    w = a.mk_wire("w", 8)
    a.mark_as_io(w, False, a.hcp_verilog_name(r))
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    a.build_flow()
    with pytest.raises(ValueError) as e:
        _velora.BackendVerilog(a).emit(str(tmp_path), "top")
    name = f"REG_r_{r.global_id}"
    assert str(e.value) == (f"port name clash: port '{name}' of WIRE_w_{w.global_id} is written as \"{name}\", "
                            f"which is also the Verilog name of {name}")
    assert list(tmp_path.iterdir()) == []


def unlinked_read_design(separate_root):
    """The top module reads a register of a module that is not under it:
    one made inside the top module but never closed into it, or one made as
    a second root."""
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    r = a.mk_reg("r", 8)
    a.untrack_module_at_com_init(top)
    if separate_root:
        lost = a.mk_module("lost")
        a.track_module_at_com_init(lost)
        x = a.mk_reg("x", 8)
        a.untrack_module_at_com_init(lost)
    else:
        a.track_module_at_com_init(top)
        lost = a.mk_module("lost")  # made under top, never tracked and closed
        a.untrack_module_at_com_init(top)
        a.track_module_at_com_init(lost)
        x = a.mk_reg("x", 8)
        a.untrack_module_at_com_init(lost)
    a.set_top_module(top)
    a.gen_basic_assign(r, x)
    a.mark_as_io(r, False, "r")
    a.build_flow()
    return a, top, lost, x, r


@pytest.mark.parametrize("separate_root", [False, True])
def test_a_read_of_a_module_not_under_the_top_is_refused(tmp_path, separate_root):
    # Regression: the read was routed to a port that no file declares (or
    # failed with a fatal error about module trees).
    a, top, lost, x, r = unlinked_read_design(separate_root)
    with pytest.raises(ValueError) as e:
        _velora.BackendVerilog(a).emit(str(tmp_path), "top")
    assert str(e.value) == (f"component REG_x_{x.global_id} of module MODULE_lost_{lost.global_id} is read by "
                            f"REG_r_{r.global_id} of module "
                            f"MODULE_top_{top.global_id}, but MODULE_lost_{lost.global_id} is not under "
                            f"the top module MODULE_top_{top.global_id}")
    assert list(tmp_path.iterdir()) == []


@pytest.mark.parametrize("first_read", ["low", "high"])
def test_of_several_refused_reads_the_one_of_lowest_id_is_named(tmp_path, first_read):
    # Reads are checked as they are found; the message still names the same
    # read whatever order the register's assignments came in.
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    r = a.mk_reg("r", 8)
    a.untrack_module_at_com_init(top)
    lost = a.mk_module("lost")
    a.track_module_at_com_init(lost)
    low, high = a.mk_reg("low", 8), a.mk_reg("high", 8)
    a.untrack_module_at_com_init(lost)
    a.set_top_module(top)
    for source in ([low, high] if first_read == "low" else [high, low]):
        a.gen_basic_assign(r, source)
    a.build_flow()
    with pytest.raises(ValueError) as e:
        _velora.BackendVerilog(a).emit(str(tmp_path), "top")
    assert str(e.value).startswith(f"component REG_low_{low.global_id} of module MODULE_lost_{lost.global_id} "
                                   f"is read by REG_r_{r.global_id} ")
