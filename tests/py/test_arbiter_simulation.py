"""Arbiters simulated with Icarus Verilog and linted with Verilator.

Every request combination is driven, one per clock cycle, into an arbiter
whose request wires (and master acknowledge, when it is a signal) are input
ports and whose acknowledge and master request wires are output ports. Each
sampled acknowledge is compared with the arbitration rule computed here
independently of the generated logic: a leaf is acknowledged while it
requests, the master acknowledge is 1, no leaf of higher priority requests,
and among equal priorities the policy's condition holds (AckOne: no
lower-indexed leaf requests; AckAll: always; NotAck: no other leaf requests).
"""
import itertools
import re

import pytest

import _velora
from verilog_tools import compile_and_run, emit, iverilog_check, lint, needs_iverilog

pytestmark = needs_iverilog

ACK_ONE, ACK_ALL, NOT_ACK = (int(p) for p in _velora.ArbSamePriPolicy)
REQ, ACK = int(_velora.ArbLockedChannel.Req), int(_velora.ArbLockedChannel.Ack)
PLAIN = None

# Leaf tables: (priority, locked channel or PLAIN).
LEAF_TABLES = {
    "one_five_five": [(1, PLAIN), (5, PLAIN), (5, PLAIN)],
    "locked_mix": [(3, PLAIN), (1, REQ), (3, ACK), (3, PLAIN), (2, PLAIN), (7, ACK)],
    "locked_req_on_top": [(2, PLAIN), (9, REQ), (2, PLAIN), (9, PLAIN)],
    "negative_and_equal": [(-4, PLAIN), (-4, PLAIN), (-4, PLAIN), (0, PLAIN)],
}

MACK_MODES = ["none", "signal", "locked", "sliced"]


def expected_acks(leaves, policy, reqs, mack):
    """The acknowledge of every leaf under the arbitration rule."""
    out = []
    for i, (pri, _) in enumerate(leaves):
        ok = reqs[i] and mack
        ok = ok and not any(reqs[j] for j, (p, _) in enumerate(leaves) if p > pri)
        same = [j for j, (p, _) in enumerate(leaves) if p == pri and j != i]
        if policy == ACK_ONE:
            ok = ok and not any(reqs[j] for j in same if j < i)
        elif policy == NOT_ACK:
            ok = ok and not any(reqs[j] for j in same)
        out.append(int(bool(ok)))
    return out


def drive_all(design_name, inputs, outputs, files, tmp_path):
    """Drives every combination of the 1-bit `inputs`, one per clock cycle
    after master reset, and returns per combination the sampled outputs."""
    n = len(inputs)
    conns = ", ".join([f".{p}(stim[{k}])" for k, p in enumerate(inputs)] +
                      [f".{p}({p})" for p in outputs] + [".clk(clk)", ".mrst(mrst)"])
    decls = "\n".join(f"  wire {p};" for p in outputs)
    fmt = " ".join(f"{p}=%0d" for p in outputs)
    args = "".join(f", {p}" for p in outputs)
    width = max(n, 1)
    tb = f"""
module tb;
  reg clk = 0, mrst = 1;
  reg [{width - 1}:0] stim = 0;
{decls}
  {design_name} dut({conns});
  always #5 clk = ~clk;
  integer k;
  initial begin
    @(posedge clk); @(posedge clk); #1 mrst = 0;
    for (k = 0; k < {2 ** n}; k = k + 1) begin
      @(negedge clk) stim = k;
      @(posedge clk); #1;
      $display("stim=%0d {fmt}", stim{args});
    end
    $finish;
  end
endmodule
"""
    lines = compile_and_run(files, tb, tmp_path)
    rows = [{key: int(v) for key, v in re.findall(r"(\w+)=(\d+)", line)} for line in lines]
    assert [r["stim"] for r in rows] == list(range(2 ** n)), lines
    return rows


def build_arbiter(policy, leaves, mack_mode):
    """A top module holding one arbiter with the given leaves; returns the
    arena, its top module, the input port names (request k is the bit of the
    k-th plain or Ack-locked leaf, the master acknowledge comes last) and the
    output port names."""
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    arb = a.mk_arb("arb", policy)
    inputs, outputs = [], []
    for i, (pri, locked) in enumerate(leaves):
        idx = a.arb_add_leaf(arb, pri) if locked is None else a.arb_add_leaf_locked(arb, pri, locked)
        assert idx == i
        if locked != REQ:
            a.mark_as_io(a.arb_get_leaf_req_wire(arb, i), True, f"req{i}")
            inputs.append(f"req{i}")
        if locked != ACK:
            a.mark_as_io(a.arb_get_leaf_ack_wire(arb, i), False, f"ack{i}")
            outputs.append(f"ack{i}")
    if mack_mode == "signal":
        mack = a.mk_wire("mack", 1)
        a.mark_as_io(mack, True, "mack")
        a.arb_set_master_ack(arb, mack)
        inputs.append("mack")
    elif mack_mode == "sliced":
        # Bit 2 of a 3-bit input, through the "{}_mack_CONDSLICE" expression.
        bus = a.mk_wire("bus", 3)
        a.mark_as_io(bus, True, "bus")
        a.arb_set_master_ack(arb, bus, _velora.Slice(2, 3))
    elif mack_mode == "locked":
        a.arb_lock_master_ack(arb)
    a.mark_as_io(a.arb_get_master_req_wire(arb), False, "mreq")
    outputs.append("mreq")
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    return a, top, inputs, outputs


def simulate(a, top, inputs, outputs, tmp_path, mack_mode="none"):
    a.build_flow()
    name = a.module_verilog_name(top)
    files = emit(a, tmp_path / "out")
    lint(files, top=name)
    iverilog_check(files, tmp_path, top=name)
    if mack_mode != "sliced":
        return drive_all(name, inputs, outputs, files, tmp_path)
    # The sliced master acknowledge is bit 2 of "bus"; bits 0 and 1 are held
    # at the opposite value so that a wrong bit shows.
    wrapper = tmp_path / "wrap.v"
    ports = ", ".join([f"input wire {p}" for p in inputs] + ["input wire mack"] +
                      [f"output wire {p}" for p in outputs] + ["input wire clk", "input wire mrst"])
    conns = ", ".join([f".{p}({p})" for p in inputs] + [".bus({mack, ~mack, ~mack})"] +
                      [f".{p}({p})" for p in outputs] + [".clk(clk)", ".mrst(mrst)"])
    wrapper.write_text(f"module wrap({ports});\n  {name} d({conns});\nendmodule\n")
    return drive_all("wrap", inputs + ["mack"], outputs, [*files, wrapper], tmp_path)


@pytest.mark.parametrize("mack_mode", MACK_MODES)
@pytest.mark.parametrize("policy", [ACK_ONE, ACK_ALL, NOT_ACK], ids=["AckOne", "AckAll", "NotAck"])
@pytest.mark.parametrize("table", sorted(LEAF_TABLES))
def test_every_acknowledge_follows_the_arbitration_rule(tmp_path, table, policy, mack_mode):
    leaves = LEAF_TABLES[table]
    a, top, inputs, outputs = build_arbiter(policy, leaves, mack_mode)
    rows = simulate(a, top, inputs, outputs, tmp_path, mack_mode)
    driven = inputs + (["mack"] if mack_mode == "sliced" else [])
    for row in rows:
        bits = {p: (row["stim"] >> k) & 1 for k, p in enumerate(driven)}
        reqs = [1 if locked == REQ else bits[f"req{i}"] for i, (_, locked) in enumerate(leaves)]
        mack = bits.get("mack", 1)
        want = expected_acks(leaves, policy, reqs, mack)
        got = {i: row[f"ack{i}"] for i, (_, locked) in enumerate(leaves) if locked != ACK}
        assert got == {i: want[i] for i in got}, (row, reqs, mack)
        assert row["mreq"] == int(any(reqs)), row


@pytest.mark.parametrize("mack_mode", ["none", "signal"])
def test_an_arbiter_without_leaves_keeps_its_master_request_at_zero(tmp_path, mack_mode):
    a, top, inputs, outputs = build_arbiter(ACK_ONE, [], mack_mode)
    rows = simulate(a, top, inputs, outputs, tmp_path)
    assert [r["mreq"] for r in rows] == [0] * len(rows)


def test_two_arbiters_of_one_module_arbitrate_separately(tmp_path):
    """Each arbiter of a module is built from its own leaves only."""
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    arbs = [a.mk_arb("x", ACK_ONE), a.mk_arb("y", NOT_ACK)]
    ports = []
    for n, arb in enumerate(arbs):
        for i in range(2):
            a.arb_add_leaf(arb, 4)
            a.mark_as_io(a.arb_get_leaf_req_wire(arb, i), True, f"r{n}{i}")
            a.mark_as_io(a.arb_get_leaf_ack_wire(arb, i), False, f"a{n}{i}")
            ports.append((n, i))
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    a.build_flow()
    name = a.module_verilog_name(top)
    files = emit(a, tmp_path / "out")
    lint(files, top=name)
    rows = drive_all(name, [f"r{n}{i}" for n, i in ports], [f"a{n}{i}" for n, i in ports], files, tmp_path)
    for row in rows:
        r = [(row["stim"] >> k) & 1 for k in range(4)]
        # x (AckOne): leaf 0 wins a tie; y (NotAck): a tie acknowledges neither.
        assert (row["a00"], row["a01"]) == (r[0], r[1] & (1 - r[0])), row
        assert (row["a10"], row["a11"]) == (r[2] & (1 - r[3]), r[3] & (1 - r[2])), row


def test_expected_acks_reference_matches_the_documented_examples():
    """The reference rule itself, on the three-leaf example 1, 5, 5."""
    leaves = LEAF_TABLES["one_five_five"]
    for reqs in itertools.product((0, 1), repeat=3):
        r0, r1, r2 = reqs
        assert expected_acks(leaves, ACK_ONE, reqs, 1) == [r0 & (1 - (r1 | r2)), r1, r2 & (1 - r1)]
        assert expected_acks(leaves, NOT_ACK, reqs, 1) == [r0 & (1 - (r1 | r2)), r1 & (1 - r2), r2 & (1 - r1)]
        assert expected_acks(leaves, ACK_ALL, reqs, 1) == [r0 & (1 - (r1 | r2)), r1, r2]
        assert expected_acks(leaves, ACK_ALL, reqs, 0) == [0, 0, 0]
