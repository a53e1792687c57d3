// The emission driver: phases, file order and names, failures.
#include "backends/verilog/backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <vector>

#include "backends/verilog/module/module_vb.h"
#include "vb_test_support.h"

namespace velora {
namespace {

using vb_test::file_exists;
using vb_test::N;
using vb_test::read_file;

// Progress lines of phases 1 and 2, which come before any phase 3 output; tests append the
// expected phase 3 lines to this.
constexpr const char* kPhases12 =
    "[BackendVerilog] Phase 1: routing cross-module IO dependencies\n"
    "[BackendVerilog] Phase 1: done\n"
    "[BackendVerilog] Phase 2: initialising HCP update pools\n"
    "[BackendVerilog] Phase 2: done\n";

// Builds sub-modules under the base fixture's top module, emits into a fresh temporary directory
// and records the progress text.
class Emit : public vb_test::VbTest {
 protected:
  // A module made here stays tracked until `close`, so modules and components made in between
  // belong to it. Tests close nested modules innermost first, e.g. c before a.
  ModuleIdent child(std::string_view name) {
    const ModuleIdent m = arena.mk_module(true, name);
    arena.track_module_at_com_init(m);
    return m;
  }
  // Stops tracking `m`, so later creations go back to the enclosing module.
  void close(const ModuleIdent& m) { arena.untrack_module_at_com_init(m); }
  // Renders one module in memory; the files on disk are compared against this text.
  std::string module_text(const ModuleIdent& m) {
    StringWriter out;
    gen_module_blk_vb(arena, arena.modules().get(m), out);
    return out.take();
  }
  // Progress accumulates across calls in one test, so the returned string holds every emission run
  // so far.
  std::string emit(const std::string& dir, const std::string& top_name = "top") {
    emit_verilog(arena, dir, top_name, progress);
    return progress.str();
  }

  vb_test::TempDir tmp;
  std::ostringstream progress;
};

// The expected order is top, a, a's sub-module c, then b. That is a depth-first pre-order, with
// sub-modules in creation order.
TEST_F(Emit, WritesEveryModuleInDepthFirstPreOrder) {
  const ModuleIdent a = child("a");
  const ModuleIdent c = child("c");
  close(c);
  close(a);
  const ModuleIdent b = child("b");
  close(b);
  const std::string& d = tmp.path();
  EXPECT_EQ(emit(d), std::string(kPhases12) + "[BackendVerilog] Phase 3: emitting Verilog to '" + d + "'\n" +
                         "[BackendVerilog] Phase 3:   writing " + d + "/top.v\n" +
                         "[BackendVerilog] Phase 3:   writing " + d + "/" + N(a) + ".v\n" +
                         "[BackendVerilog] Phase 3:   writing " + d + "/" + N(c) + ".v\n" +
                         "[BackendVerilog] Phase 3:   writing " + d + "/" + N(b) + ".v\n" +
                         "[BackendVerilog] Phase 3: done\n");
  // Each file holds exactly the text of its module rendered alone.
  EXPECT_EQ(read_file(d + "/top.v"), module_text(top));
  EXPECT_EQ(read_file(d + "/" + N(a) + ".v"), module_text(a));
  EXPECT_EQ(read_file(d + "/" + N(c) + ".v"), module_text(c));
  EXPECT_EQ(read_file(d + "/" + N(b) + ".v"), module_text(b));
  // The top module's file is named after `top_name`, never after the module's own name.
  EXPECT_FALSE(file_exists(d + "/" + N(top) + ".v"));
}

TEST_F(Emit, DepthFirstWalkVisitsSubModulesInListOrder) {
  const ModuleIdent a = child("a");
  const ModuleIdent a1 = child("a1");
  close(a1);
  const ModuleIdent a2 = child("a2");
  close(a2);
  close(a);
  const ModuleIdent b = child("b");
  close(b);
  // The walk starts at, and yields, the top module itself.
  DfsModuleIter walk(top);
  std::vector<std::uint64_t> order;
  while (auto m = walk.next_module(arena)) order.push_back(m->ident_base.global_id);
  EXPECT_EQ(order, (std::vector<std::uint64_t>{top.ident_base.global_id, a.ident_base.global_id,
                                               a1.ident_base.global_id, a2.ident_base.global_id,
                                               b.ident_base.global_id}));
  // Once every module has been yielded, further calls return an empty optional.
  EXPECT_FALSE(walk.next_module(arena).has_value());
}

// The directory is joined as given with one "/". A trailing slash therefore prints "//top.v", and
// the file system still treats that as one separator.
TEST_F(Emit, PathsJoinWithOneSlashWhateverTheDirectoryEndsWith) {
  const std::string dir = tmp.path() + "/";
  const std::string out = emit(dir);
  EXPECT_NE(out.find("emitting Verilog to '" + dir + "'\n"), std::string::npos);
  EXPECT_NE(out.find("writing " + tmp.path() + "//top.v\n"), std::string::npos);
  EXPECT_TRUE(file_exists(tmp.path() + "/top.v"));
}

// The first file open fails. Progress stops after its "writing" line, the error is of kind Os with
// the system's text, and no file is created.
TEST_F(Emit, MissingDirectoryFailsAtTheFirstOpen) {
  const std::string dir = tmp.path() + "/missing";
  const std::string path = dir + "/top.v";
  EXPECT_EQ(error_message(ErrorKind::Os, [&] { emit(dir); }),
            "BackendVerilog::phase_emit \u2014 cannot open " + path + ": No such file or directory");
  EXPECT_EQ(progress.str(), std::string(kPhases12) + "[BackendVerilog] Phase 3: emitting Verilog to '" + dir +
                                "'\n[BackendVerilog] Phase 3:   writing " + path + "\n");
  EXPECT_FALSE(file_exists(path));
}

// `empty` has no top module set. Routing is the first phase, so the failure follows its opening
// progress line and nothing else.
TEST_F(Emit, NoTopModuleFailsInRouting) {
  ModelArena empty;
  EXPECT_EQ(fatal_message([&] { emit_verilog(empty, tmp.path(), "top", progress); }),
            "route_and_remap_io_model: no top module set");
  EXPECT_EQ(progress.str(), "[BackendVerilog] Phase 1: routing cross-module IO dependencies\n");
}

// A file that accepts the open but not the data (here a link to a full
// device) must make the emission fail, not pass for written.
TEST_F(Emit, WriteFailureIsReportedWithThePath) {
  const std::string path = tmp.path() + "/top.v";
  // The open through the link succeeds and every write fails with no space left. ASSERT is used
  // because the test means nothing without the link.
  ASSERT_EQ(::symlink("/dev/full", path.c_str()), 0);
  EXPECT_EQ(error_message(ErrorKind::Os, [&] { emit(tmp.path()); }),
            "BackendVerilog::phase_emit \u2014 cannot write " + path + ": No space left on device");
  // A failed write never reaches the "done" line of phase 3.
  EXPECT_EQ(progress.str().find("Phase 3: done"), std::string::npos);
}

// The IoWire made inside a has no agent source. Writing top.v fails while connecting a's instance,
// so top.v keeps its text up to that point and a.v is never opened.
TEST_F(Emit, GenerationFailureKeepsTheTextWrittenSoFar) {
  const ModuleIdent a = child("a");
  close(a);
  // The pushed stack entry makes the next IoWire belong to a. It is popped at once to restore the
  // stack.
  arena.module_stack.push_back(ModuleStackEntry{a, ModuleInitStage::CompInit});
  arena.make_io_wire(false, "x", true, 4, std::nullopt, std::nullopt);
  arena.module_stack.pop_back();
  EXPECT_EQ(fatal_message([&] { emit(tmp.path()); }), "IoWire: agent_src_signal_i is None");
  const std::string text = read_file(tmp.path() + "/top.v");
  // rfind with position 0 tests a prefix: the file starts with the banner line.
  EXPECT_EQ(text.rfind("////////", 0), 0u);
  EXPECT_NE(text.find("    // ---- Phase 4 : sub-module instantiations ----\n" + N(a) + "  " + N(a) + " (\n"),
            std::string::npos);
  EXPECT_FALSE(file_exists(tmp.path() + "/" + N(a) + ".v"));
}

// The pool gets priority 60 (y) before priority 10 (x), but the block lists x first. So emission
// sorts the pools by priority before writing, and the later nonblocking assignment (y) is the one
// that takes effect.
TEST_F(Emit, PreparationSortsPoolsBeforeWriting) {
  const HcpIdent clk = arena.make_wire(false, "clk", 1);
  const HcpIdent x = arena.make_wire(true, "x", 2);
  const HcpIdent y = arena.make_wire(true, "y", 2);
  const HcpIdent r = arena.make_reg(true, "r", 2);
  assign(r, y, 60, ClockMode::PosEdge, clk);
  assign(r, x, 10, ClockMode::PosEdge, clk);
  emit(tmp.path());
  EXPECT_NE(read_file(tmp.path() + "/top.v")
                .find("always @(posedge " + N(clk) + ") begin\n    " + N(r) + "[1:0] <= " + N(x) + "[1:0];\n    " +
                      N(r) + "[1:0] <= " + N(y) + "[1:0];\nend\n"),
            std::string::npos);
}

// Regression: a second emission routed the routed model again and
// duplicated its ports.
TEST_F(Emit, ASecondEmissionRoutesNothingAndWritesTheSameText) {
  const ModuleIdent a = child("a");
  // x is made while a is open, so it lives in a. r in the top module reads it, which makes routing
  // add ports.
  const HcpIdent x = arena.make_reg(true, "x", 4);
  close(a);
  const HcpIdent clk = arena.make_wire(false, "clk", 1);
  const HcpIdent r = arena.make_reg(true, "r", 4);
  assign(r, x, 10, ClockMode::PosEdge, clk);
  arena.mark_as_io(r, false, "r_out");
  emit(tmp.path());
  const std::string top_text = read_file(tmp.path() + "/top.v");
  const std::string a_text = read_file(tmp.path() + "/" + N(a) + ".v");
  // The next global id and the IoWire count after the first emission. The second run must add no
  // IoWires and consume no ids.
  const std::uint64_t next = peek_global_id();
  const std::size_t io_wires = arena.hcps().count<IoWire>();
  vb_test::TempDir again;
  emit_verilog(arena, again.path(), "top", progress);
  EXPECT_EQ(arena.hcps().count<IoWire>(), io_wires);
  EXPECT_EQ(peek_global_id(), next);
  EXPECT_EQ(read_file(again.path() + "/top.v"), top_text);
  EXPECT_EQ(read_file(again.path() + "/" + N(a) + ".v"), a_text);
}

// Regression: a model whose build_flow had not run was written without its
// clock, reset and control logic.
TEST_F(Emit, AModelNotBuiltIsRefusedBeforeAnythingIsWritten) {
  // An unbuilt model is refused with a Value error before any progress line. No file is written
  // and `io_routed` stays false.
  arena.flow_built = false;
  arena.make_reg(true, "r", 3);
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { emit(tmp.path()); }), "build_flow has not run on this model");
  EXPECT_EQ(progress.str(), "");
  EXPECT_FALSE(file_exists(tmp.path() + "/top.v"));
  EXPECT_FALSE(arena.io_routed);
}

// Whatever path made the read, emission does not write a read of a signal
// that no file declares.
TEST_F(Emit, AReadOfAWriteMemoryElementIsRefusedBeforeAnythingIsWritten) {
  // A write memory element (last argument false) is used as a source. The check raises a Type
  // error before routing or any file.
  const HcpIdent idx = arena.make_wire(true, "idx", 2);
  const HcpIdent blk = arena.make_mem_blk(true, "m", 8, 2);
  const HcpIdent wr = arena.make_mem_ele(true, "wr", blk, idx, 8, false);
  const HcpIdent r = arena.make_reg(true, "r", 8);
  add_event(r, arena.make_ue_basic(wr, 0, 8, 0, 8, 10, ClockMode::ClkFree, false, std::nullopt));
  EXPECT_EQ(error_message(ErrorKind::Type, [&] { emit(tmp.path()); }),
            "emit: " + N(wr) + " is a write MEM_BLOCK_INDEXER and cannot be read (read the memory through a read "
            "MEM_BLOCK_INDEXER)");
  EXPECT_FALSE(file_exists(tmp.path() + "/top.v"));
  EXPECT_FALSE(arena.io_routed);
}

TEST_F(Emit, BackendOwnsTheModelItWasGiven) {
  arena.make_reg(true, "r", 3);
  // The backend takes the arena by move. Its `emit` takes the top file name, here "design".
  BackendVerilog backend(std::move(arena));
  backend.emit(tmp.path(), "design", progress);
  EXPECT_NE(read_file(tmp.path() + "/design.v").find("REG declarations"), std::string::npos);
}

}  // namespace
}  // namespace velora
