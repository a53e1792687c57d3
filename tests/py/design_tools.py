"""Helpers of the tests that build a small design in one module and check
refusals and the emitted text."""
from contextlib import contextmanager

import pytest

import _velora
from verilog_tools import emit


@pytest.fixture
def design():
    """An arena with the top module at the component stage."""
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    a.set_top_module(top)
    return a, top


def next_id(a):
    """The next global id (a probe module consumes it)."""
    return a.mk_module("probe").global_id + 1


def refused(a, call, exc, message):
    """`call` raises `exc` with `message` and creates nothing."""
    before = next_id(a)
    with pytest.raises(exc) as e:
        call()
    assert str(e.value) == message
    assert next_id(a) == before + 1, "the refused call created something"


def text_of(a, top, tmp_path):
    """Ends the component stage, builds and returns the emitted Verilog of
    the top module."""
    a.untrack_module_at_com_init(top)
    a.build_flow()
    (f,) = emit(a, tmp_path / "out")
    return f.read_text()


@contextmanager
def flow_block(a, block, check=True):
    """Opens `block`; after the body, checks it (when asked) and closes it."""
    a.initialize_flow_block(block)
    yield block
    if check:
        a.check_flow_block_prefinalize(block)
    a.finalize_flow_block(block)
