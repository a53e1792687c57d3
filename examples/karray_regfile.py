"""A register file: a Karray of four 8-bit registers, written and read at
addresses given by signals.

  rf        a register-backed Karray of shape [4] with one field, data,
            reset to 0;
  write     every cycle (a loop around one step): if we, then
            rf[waddr].data <- wdata (a zero-cycle if around a dynamic
            write);
  rdata     rf[raddr].data, a combinational read at a dynamic address;
  top       the largest data in the file, a combinational read that reduces
            the dimension with a selection function keeping the larger of
            two candidates.

What the design must do: a write in cycle t (we = 1 from the first cycle
after the reset, S, on) shows from cycle t + 1; in every cycle rdata is the
data stored at raddr and top the largest data stored.

Usage: python examples/karray_regfile.py OUTPUT_DIR
"""
import sys
from collections.abc import Sequence

from _velora import HcpIdent, HwComponentType, LogicOp, ModelArena, ModuleIdent

from gallery import FIRST_STEP, Expected, Ports, Stimulus, block, forever, run

NAME = "karray_regfile"
SIZE, WIDTH = 4, 8
WRITES = {3: (2, 0x5A), 4: (0, 0x11), 6: (3, 0xC3), 9: (2, 0x07), 10: (1, 0xFE), 13: (1, 0x20)}  # cycle -> (waddr, wdata)
CYCLES = 18

Fields = list[tuple[str, HcpIdent]]


def dyn(signal: HcpIdent) -> tuple[str, list[int], list[HcpIdent]]:
    """The selector of a dimension indexed by a signal's value."""
    return ("dyn", [], [signal])


REDUCE: tuple[str, list[int], list[HcpIdent]] = ("reduce", [], [])


def describe(a: ModelArena, ports: Ports) -> ModuleIdent:
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    we, waddr, wdata = ports.input("we", 1), ports.input("waddr", 2), ports.input("wdata", WIDTH)
    raddr = ports.input("raddr", 2)
    rf = a.mk_karray("rf", [SIZE], [("data", WIDTH)], HwComponentType.REG)
    a.karray_reset_field(rf, "data", 0)
    ports.output("rdata", a.karray_read_field_hcp(rf, [dyn(raddr)], [None], "data"))

    def larger(left: Fields, left_path: list[int], right: Fields, right_path: list[int],
               level: int) -> tuple[HcpIdent, Sequence[tuple[str, HcpIdent]]]:
        """Selects the left candidate (1) when its data is at least the
        right one's; builds the comparison as the read runs."""
        keep_left = a.mk_expression(f"keep_left{level}", LogicOp.RelationGeq, dict(left)["data"],
                                    dict(right)["data"])
        return keep_left, []

    ports.output("top", a.karray_read_field_hcp(rf, [REDUCE], [larger], "data"))
    a.untrack_module_at_com_init(top)

    a.track_module_at_flow_init(top)
    with forever(a, "serve"):
        with block(a, a.mk_flow_block_seq("cycle")):
            with block(a, a.mk_flow_block_zif("write", we)):
                a.karray_assign_hcps(rf, [dyn(waddr)], [("data", wdata)], True)
    a.untrack_module_at_flow_init(top)
    a.set_top_module(top)
    return top


def stimulus() -> Stimulus:
    inputs = []
    for t in range(CYCLES):
        waddr, wdata = WRITES.get(t, (t % SIZE, 0xEE))
        inputs.append({"we": int(t in WRITES), "waddr": waddr, "wdata": wdata, "raddr": (t * 3) % SIZE})
    return inputs


def expectation(inputs: Stimulus) -> Expected:
    rf = [0] * SIZE
    rdata: list[int | None] = []
    top: list[int | None] = []
    for t, v in enumerate(inputs):
        rdata.append(rf[v["raddr"]])
        top.append(max(rf))
        if t >= FIRST_STEP and v["we"]:
            rf[v["waddr"]] = v["wdata"]
    return {"rdata": rdata, "top": top}


def main(argv: list[str]) -> int:
    return run(NAME, argv, describe, stimulus(), expectation)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
