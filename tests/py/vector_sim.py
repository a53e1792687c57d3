"""Drives a built design with input vectors, one per clock cycle, under Icarus
Verilog, and reads back its outputs; Verilator lints it first.

A design is made with `VectorDesign`: input wires become input ports, probed
components become output ports. `run` builds it, emits it and simulates it:
master reset is raised at time 1 and held for the first RESET_CYCLES edges, then vector i is
applied one time unit after rising edge i and the outputs are sampled two
units later, before the next edge. Each sample is a dict of output name to
int, or to None when the value has x or z bits."""
import random

import _velora
from verilog_tools import EXPRESSION_VERILATOR_WARNINGS, compile_and_run, emit, iverilog_check, lint

RESET_CYCLES = 2

# The designs of these tests apply expressions to their inputs, and compare
# them with boundary constants on purpose (which Verilator reports as
# constant comparisons).
VECTOR_DESIGN_WARNINGS = {
    **EXPRESSION_VERILATOR_WARNINGS,
    "CMPCONST": "comparisons with boundary constants",
    "UNSIGNED": "comparisons of unsigned values with 0",
}


def mask(width):
    return (1 << width) - 1


def signed(value, width):
    return value - (1 << width) if value >> (width - 1) & 1 else value


class VectorDesign:
    def __init__(self, name="top"):
        self.arena = _velora.ModelArena()
        self.top = self.arena.mk_module(name)
        self.inputs = {}   # port name -> width
        self.outputs = {}  # port name -> width
        self.arena.track_module_at_com_init(self.top)

    def input(self, name, width):
        w = self.arena.mk_wire(name, width)
        self.arena.mark_as_io(w, True, name)
        self.inputs[name] = width
        return w

    def probe(self, name, ident):
        self.arena.mark_as_io(ident, False, name)
        self.outputs[name] = self.arena.get_hw_bit_sz(ident)
        return ident

    def end_components(self):
        self.arena.untrack_module_at_com_init(self.top)

    def random_vectors(self, count, rng, extra=()):
        """`extra` vectors first, then random ones; each maps every input."""
        vectors = [dict(v) for v in extra]
        for _ in range(count):
            vectors.append({n: rng.getrandbits(w) for n, w in self.inputs.items()})
        return vectors

    def run(self, tmp_path, vectors, top_module_set=False):
        a = self.arena
        if not top_module_set:
            a.set_top_module(self.top)
        a.build_flow()
        top_name = a.module_verilog_name(self.top)
        files = emit(a, tmp_path / "out")
        lint(files, top=top_name, allowed=VECTOR_DESIGN_WARNINGS)
        iverilog_check(files, tmp_path, top=top_name)
        lines = compile_and_run(files, self._testbench(top_name, vectors, tmp_path), tmp_path)
        samples = []
        for line in lines:
            if not line.startswith("S "):
                continue
            fields = line.split()[1:]
            assert len(fields) == len(self.outputs) + 1, line
            sample = {}
            for name, text in zip(self.outputs, fields[1:]):
                sample[name] = None if any(ch in text for ch in "xXzZ") else int(text, 2)
            samples.append(sample)
        assert len(samples) == len(vectors), lines[-5:]
        return samples

    def _testbench(self, top_name, vectors, tmp_path):
        names = list(self.inputs)
        total = sum(self.inputs.values())
        with open(tmp_path / "vectors.mem", "w") as f:
            for v in vectors:
                word = 0
                for n in names:
                    word = (word << self.inputs[n]) | (v[n] & mask(self.inputs[n]))
                f.write(f"{word:x}\n")
        decl_in = "\n".join(f"  reg [{w - 1}:0] {n};" for n, w in self.inputs.items())
        decl_out = "\n".join(f"  wire [{w - 1}:0] {n};" for n, w in self.outputs.items())
        conns = ", ".join([f".{p}({p})" for p in [*self.inputs, *self.outputs]] + [".clk(clk)", ".mrst(mrst)"])
        concat = "{" + ", ".join(names) + "}"
        fmt = " ".join(["%0d"] + ["%b"] * len(self.outputs))
        outs = ", ".join(self.outputs)
        mem = (tmp_path / "vectors.mem").as_posix()
        return f"""
module tb;
  reg clk = 0, mrst = 0;
{decl_in}
{decl_out}
  reg [{total - 1}:0] vec [0:{len(vectors) - 1}];
  {top_name} dut({conns});
  always #5 clk = ~clk;
  integer i;
  initial begin
    $readmemh("{mem}", vec);
    // changed after time 0, so that every always @(*) block sees them
    #1 mrst = 1;
    {concat} = 0;
    repeat ({RESET_CYCLES}) @(posedge clk);
    #1 mrst = 0;
    for (i = 0; i < {len(vectors)}; i = i + 1) begin
      if (i > 0) begin @(posedge clk); #1; end
      {concat} = vec[i];
      #2 $display("S {fmt}", i, {outs});
    end
    $finish;
  end
endmodule
"""


def rng_for(*key):
    return random.Random(repr(key))
