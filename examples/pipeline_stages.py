"""Two pipeline stages handing items over through a shared arbiter.

The design (top module with two sub-modules):
  producer  a pipeline stage bound to its own arbiter "feed" with auto_req,
            so it runs its body over and over: count <- count + 1, then a zync
            block on the arbiter "link" of the top module that hands the item
            over (item <- count, sent <- sent + 1) in the cycle it is granted.
  consumer  a pipeline stage bound to "link": it takes work whenever a leaf
            of "link" requests, and its body needs three states per item
            (total <- total + item, busy <- busy + 1, taken <- taken + 1).
The consumer's entrance is the master acknowledge of "link", so the
producer's zync is granted only when the consumer is ready: the slower
consumer holds the producer back, and no item is lost or taken twice.

The script describes the design through the `_velora` API, compiles it with
`build_flow`, writes the Verilog files and, when Icarus Verilog is installed,
simulates it and prints its signals cycle by cycle (cycle 0 is the start
pulse after master reset). The table is compared with a reference model of
the two stages written here; the script prints whether they match and exits
with status 1 when they do not.

Usage: python examples/pipeline_stages.py [OUTPUT_DIR]
"""
import shutil
import subprocess
import sys
from pathlib import Path

import _velora

CYCLES = 24
WIDTH = 8
# Output ports: registers of the stages, then the request and acknowledge of
# the producer's leaf on "link".
REGS = {"count": "producer", "item": "producer", "sent": "producer",
        "total": "consumer", "busy": "consumer", "taken": "consumer"}
COLUMNS = [*REGS, "req", "ack"]

ACK_ONE = int(_velora.ArbSamePriPolicy.AckOne)
PLUS = int(_velora.LogicOp.ArithPlus)


class Builder:
    def __init__(self):
        self.a = _velora.ModelArena()
        self.regs = {}

    def block(self, block, body):
        a = self.a
        a.initialize_flow_block(block)
        body()
        a.check_flow_block_prefinalize(block)
        a.finalize_flow_block(block)

    def reg(self, name):
        a = self.a
        r = a.mk_reg(name, WIDTH)
        a.set_reg_reset(r, a.mk_val(f"{name}_init", WIDTH, 0))
        a.mark_as_io(r, False, name)
        self.regs[name] = r

    def add(self, name, operand):
        """name <- name + operand (a register or an int)."""
        a = self.a
        reg = self.regs[name]
        src = self.regs[operand] if isinstance(operand, str) else operand
        a.gen_basic_assign(reg, a.mk_expression(f"{name}_next", PLUS, reg, src))

    def describe(self):
        a = self.a
        top = a.mk_module("top")
        a.track_module_at_com_init(top)
        link = a.mk_arb("link", ACK_ONE)
        modules = {}
        for name in ("producer", "consumer"):
            modules[name] = a.mk_module(name)
            a.track_module_at_com_init(modules[name])
            for reg, owner in REGS.items():
                if owner == name:
                    self.reg(reg)
            if name == "producer":
                feed = a.mk_arb("feed", ACK_ONE)
            a.untrack_module_at_com_init(modules[name])
        a.untrack_module_at_com_init(top)
        a.set_top_module(top)

        # The producer: count, then hand the item over when "link" grants.
        a.track_module_at_flow_init(modules["producer"])
        zync = a.mk_flow_block_zync("hand_over", link)

        def produce():
            self.add("count", 1)
            self.block(zync, lambda: (a.gen_basic_assign(self.regs["item"], self.regs["count"]),
                                      self.add("sent", 1)))

        self.block(a.mk_flow_block_pip("produce", feed, 10, True),
                   lambda: self.block(a.mk_flow_block_seq("body"), produce))
        a.untrack_module_at_flow_init(modules["producer"])
        leaf = a.arb_leaf_count(link) - 1
        a.mark_as_io(a.arb_get_leaf_req_wire(link, leaf), False, "req")
        a.mark_as_io(a.arb_get_leaf_ack_wire(link, leaf), False, "ack")

        # The consumer: three states per item taken from "link".
        a.track_module_at_flow_init(modules["consumer"])

        def consume():
            self.add("total", "item")
            self.add("busy", 1)
            self.add("taken", 1)

        self.block(a.mk_flow_block_pip("consume", link),
                   lambda: self.block(a.mk_flow_block_seq("body"), consume))
        a.untrack_module_at_flow_init(modules["consumer"])
        return top


def reference(cycles):
    """The two stages, cycle by cycle, from the rules of the blocks: a state
    is entered in the cycle after its predecessor exits; a pipeline's
    entrance fires on the start pulse (cycle 0), when its body exits and when
    its wait state exits, and enters the body when its arbiter's master
    request is 1 (the wait state otherwise); the zync waits in its state
    until it is acknowledged, which needs the consumer's entrance."""
    v = dict.fromkeys(REGS, 0)
    producer = None  # "count" or "zync": the producer's active state
    consumer = None  # 0, 1, 2: the consumer's active body state
    consumer_waits = False
    rows = []
    for t in range(cycles):
        consumer_entrance = t == 0 or consumer_waits or consumer == 2
        req = int(producer == "zync")
        ack = int(req and consumer_entrance)
        rows.append({**v, "req": req, "ack": ack})
        nxt = dict(v)
        if producer == "count":
            nxt["count"] = v["count"] + 1
        if ack:
            nxt["item"] = v["count"]
            nxt["sent"] = v["sent"] + 1
        if consumer == 0:
            nxt["total"] = (v["total"] + v["item"]) % (1 << WIDTH)
        elif consumer == 1:
            nxt["busy"] = v["busy"] + 1
        elif consumer == 2:
            nxt["taken"] = v["taken"] + 1
        producer_entrance = t == 0 or ack
        producer = "count" if producer_entrance else ("zync" if producer in ("count", "zync") else None)
        if consumer_entrance:
            consumer, consumer_waits = (0, False) if req else (None, True)
        else:
            consumer, consumer_waits = (consumer + 1 if consumer in (0, 1) else None), False
        v = nxt
    return rows


def testbench(top_name, cycles):
    decls = "\n".join(f"  wire [{WIDTH - 1}:0] {p};" for p in REGS) + "\n  wire req, ack;"
    conns = ", ".join([f".{p}({p})" for p in COLUMNS] + [".clk(clk)", ".mrst(mrst)"])
    fmt = " ".join("%0d" for _ in COLUMNS)
    return f"""module tb;
  reg clk = 0, mrst = 0;
{decls}
  {top_name} dut({conns});
  always #5 clk = ~clk;
  integer i;
  initial begin
    #1 mrst = 1;
    repeat (2) @(posedge clk);
    #1 mrst = 0;
    for (i = 0; i < {cycles}; i = i + 1) begin
      if (i > 0) begin @(posedge clk); #1; end
      #2 $display("ROW %0d {fmt}", i, {", ".join(COLUMNS)});
    end
    $finish;
  end
endmodule
"""


def simulate(out_dir, top_name, files):
    tb = out_dir / "tb.sv"
    tb.write_text(testbench(top_name, CYCLES))
    exe = out_dir / "pipeline_stages.vvp"
    subprocess.run(["iverilog", "-g2012", "-s", "tb", "-o", str(exe), str(tb), *map(str, files)], check=True)
    run = subprocess.run(["vvp", "-n", str(exe)], check=True, capture_output=True, text=True)
    rows = []
    for line in run.stdout.splitlines():
        if line.startswith("ROW "):
            fields = line.split()[2:]
            rows.append({c: int(f) if f.isdigit() else f for c, f in zip(COLUMNS, fields)})
    return rows


def print_table(rows):
    print("    cycle " + " ".join(f"{c:>6}" for c in COLUMNS))
    for t, row in enumerate(rows):
        print(f"    {t:>5} " + " ".join(f"{row[c]:>6}" for c in COLUMNS))


def main(argv):
    out_dir = Path(argv[1] if len(argv) > 1 else "pipeline_stages_out")
    out_dir.mkdir(parents=True, exist_ok=True)
    for old in out_dir.glob("*.v"):
        old.unlink()
    b = Builder()
    top = b.describe()
    top_name = b.a.module_verilog_name(top)
    b.a.build_flow()
    _velora.BackendVerilog(b.a).emit(str(out_dir), "top")
    files = sorted(out_dir.glob("*.v"))
    print("[pipeline] Verilog written: " + ", ".join(str(f) for f in files))
    if shutil.which("iverilog") is None or shutil.which("vvp") is None:
        print("[pipeline] iverilog is not installed: skipping the simulation")
        return 0
    rows = simulate(out_dir, top_name, files)
    print("[pipeline] simulated with Icarus Verilog (cycle 0: the start pulse after master reset):")
    print_table(rows)
    want = reference(CYCLES)
    for t, (got, exp) in enumerate(zip(rows, want)):
        if got != exp:
            print(f"[pipeline] MISMATCH in cycle {t}: simulated {got}, expected {exp}")
            return 1
    if len(rows) != len(want):
        print(f"[pipeline] MISMATCH: {len(rows)} cycles simulated, {len(want)} expected")
        return 1
    print(f"[pipeline] match: the simulation follows the reference model in all {CYCLES} cycles "
          f"({want[-1]['taken']} items taken, total {want[-1]['total']})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
