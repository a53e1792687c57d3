// The stores of the model arena: identifiers of another model and of
// another kind are refused before anything is touched; the kind lists; the
// build diagnostics sink; the complex-component stamping rules.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/model_arena.h"
#include "support/error_capture.h"
#include "support/full_model.h"

namespace velora {
namespace {

// Expected text of the Value error raised when one arena is handed another arena's identifier.
std::string foreign(const IdentBase& ident) { return "identifier " + ident.abs_name() + " belongs to another model"; }

class Stores : public ::testing::Test {
 protected:
  // Both arenas get a top module in the same order, so their first register lands in the same slot
  // and only the model id stamped into it differs.
  void SetUp() override {
    for (ModelArena* a : {&mine, &theirs}) {
      const ModuleIdent m = a->mk_module(true, "top");
      a->track_module_at_com_init(m);
      a->set_top_module(m);
      (a == &mine ? my_top : their_top) = m;
    }
    my_reg = mine.make_reg(true, "r", 8);
    their_reg = theirs.make_reg(true, "r", 8);  // the same slot in the other model
    my_wire = mine.make_wire(true, "w", 8);
  }

  ModelArena mine;
  ModelArena theirs;
  ModuleIdent my_top, their_top;
  HcpIdent my_reg, their_reg, my_wire;
};

TEST_F(Stores, EveryModelHasItsOwnIdAndStampsItIntoItsIdentifiers) {
  EXPECT_NE(mine.model_id(), theirs.model_id());
  EXPECT_NE(mine.model_id(), kNoModel);
  EXPECT_EQ(my_reg.ident_base.model_id(), mine.model_id());
  EXPECT_EQ(their_reg.ident_base.model_id(), theirs.model_id());
  EXPECT_EQ(my_top.ident_base.model_id(), mine.model_id());
  // The handles are equal: only the model id tells the two apart.
  EXPECT_EQ(my_reg.ident_base.arena_handle, their_reg.ident_base.arena_handle);
}

TEST_F(Stores, ComponentAccessRefusesAnotherModelsIdentifier) {
  const std::string msg = foreign(their_reg.ident_base);
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { mine.get_des_slice(their_reg); }), msg);
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { mine.take_hcp(their_reg, [](auto&) {}); }), msg);
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { mine.hcps().get_as<Reg>(their_reg, "op"); }), msg);
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { mine.set_reg_reset(my_reg, their_reg); }), msg);
  // The refused set_reg_reset left this register's reset unset, so the check comes before any
  // change.
  EXPECT_FALSE(mine.hcps().get_as<Reg>(my_reg, "op").reset_val.has_value());
}

struct KindCase {
  const char* op;
  HwComponentType given;
  const char* message;
};

class TypedTakes : public Stores, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TypedTakes, WrongKindIsATypeErrorNamingBothKinds) {
  const KindCase& c = GetParam();
  // The Wire case reuses the fixture's wire; the Expression case makes a fresh empty expression.
  const HcpIdent given = c.given == HwComponentType::Wire ? my_wire : mine.make_expression_empty(true, "e", 8);
  EXPECT_EQ(error_message(ErrorKind::Type, [&] { mine.hcps().take_as<Reg>(given, c.op); }), c.message);
  // A refused typed take must not leave the component marked taken.
  EXPECT_FALSE(mine.hcps().is_taken(given));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TypedTakes,
    ::testing::Values(KindCase{"set_reg_reset", HwComponentType::Wire, "set_reg_reset: expected a REG identifier, got WIRE"},
                      KindCase{"op", HwComponentType::Expression, "op: expected a REG identifier, got EXPR"}));

TEST_F(Stores, TheArticleFollowsTheKindsFirstLetter) {
  // "an" comes before EXPR, against "a" before REG in the cases above.
  EXPECT_EQ(error_message(ErrorKind::Type, [&] { mine.hcps().take_as<Expression>(my_reg, "op"); }),
            "op: expected an EXPR identifier, got REG");
}

TEST_F(Stores, ModuleFlowBlockAndNodeAccessRefuseAnotherModel) {
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { mine.module_global_name(their_top); }),
            foreign(their_top.ident_base));
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { mine.track_module_at_com_init(their_top); }),
            foreign(their_top.ident_base));
  // The refused tracking pushed nothing onto the module stack.
  EXPECT_EQ(mine.module_stack.size(), 1u);

  const FlowBlockIdent their_seq = theirs.mk_flow_block_seq("s");
  // Making a block in this arena too means a lookup by handle alone would find something, so only
  // the model check can refuse.
  mine.mk_flow_block_seq("s");
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { mine.initialize_flow_block(their_seq); }),
            foreign(their_seq.ident_base));
  EXPECT_TRUE(mine.flow_block_stack.empty());
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { mine.check_flow_block_prefinalize(their_seq); }),
            foreign(their_seq.ident_base));

  const NcpIdent their_node = theirs.make_state_node(false, "n");
  // Same arrangement for nodes: this arena has a node in the slot that the other arena's
  // identifier names.
  mine.make_state_node(false, "n");
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { mine.get_ncp_node(their_node); }),
            foreign(their_node.ident_base));
}

TEST_F(Stores, EventsOfAnotherModelAreAnInvariantViolation) {
  const UpdateEventIdent theirs_ue = theirs.make_ue_basic(their_reg, 0, 8, 0, 8, 10, ClockMode::ClkFree, false, {});
  mine.make_ue_basic(my_reg, 0, 8, 0, 8, 10, ClockMode::ClkFree, false, {});
  // Events are refused as a fatal invariant violation, not a Value error, and are named by name()
  // rather than by a global name.
  EXPECT_EQ(fatal_message([&] { mine.get_ue_common(theirs_ue); }),
            "update event " + theirs_ue.name() + " belongs to another model");
}

TEST_F(Stores, BlockTypedTakesCheckTheKind) {
  const FlowBlockIdent seq = mine.mk_flow_block_seq("s");
  EXPECT_EQ(error_message(ErrorKind::Type, [&] { mine.blocks().take_as<FlowBlockPar>(seq, "walk"); }),
            "walk: expected a PARALLEL identifier, got SEQUENTIAL");
  EXPECT_FALSE(mine.blocks().is_taken(seq));
}

TEST_F(Stores, ComplexComponentsCannotBeMadeWhileAModuleIsCompiled) {
  // Pushing a module in the FlowBlockBuild stage makes the top of the stack a module that is being
  // compiled.
  mine.module_stack.push_back({my_top, ModuleInitStage::FlowBlockBuild});
  EXPECT_EQ(fatal_message([&] { mine.check_ccp_creation_allowed(); }),
            "stamp_ccp_to_parent_module: CCPs cannot be created during FlowBlockBuild");
  // With no module at all, the check also fails, with its own message.
  mine.module_stack.clear();
  EXPECT_EQ(fatal_message([&] { mine.check_ccp_creation_allowed(); }), "module trace stack is empty");
}

TEST(ModelIds, AreNeverTheNoModelId) {
  for (int i = 0; i < 1000; ++i) EXPECT_NE(next_model_id(), kNoModel);
}

TEST(KindLists, TraitsAndNamesComeFromTheLists) {
  // printed gives the upper-case form used in messages; variant_name gives the enumerator's
  // spelling.
  EXPECT_EQ(printed(HwComponentType::MemBlockIndexer), "MEM_BLOCK_INDEXER");
  EXPECT_EQ(variant_name(HwComponentType::MemBlockIndexer), "MemBlockIndexer");
  EXPECT_EQ(sensitivity_of(HwComponentType::Expression), SensitiveType::ReadOnly);
  EXPECT_EQ(printed(NodeType::WaitCycle), "WAITCYCLE_NODE");
  EXPECT_EQ(printed(CcpType::DynCounter), "DCNT");
  EXPECT_EQ(variant_name(FlowBlockType::PickIf), "PickIf");
  EXPECT_EQ(kind_traits(FlowBlockType::ZeroCondIf).join_policy, FlowBlockJoinPolicy::BasicNodeFlow);
  EXPECT_TRUE(kind_traits(FlowBlockType::CondIf).chain_master);
  EXPECT_EQ(kind_traits(FlowBlockType::ZeroCondElif).join_policy, FlowBlockJoinPolicy::ConFlow);
  EXPECT_FALSE(kind_traits(FlowBlockType::Pipeline).chain_master);
  // The counts pin the list lengths, so adding or removing a kind shows up here.
  EXPECT_EQ(kHwComponentTypeCount, 13);
  EXPECT_EQ(kFlowBlockTypeCount, 16);
}

TEST(Diagnostics, WarningLinesCarryThePrefixAndGoToTheInstalledSink) {
  std::ostringstream out;
  StreamDiagnosticSink sink(out);
  ModelArena arena;
  // A new arena writes to the standard error sink until another sink is installed.
  EXPECT_EQ(&arena.diagnostics(), &standard_error_sink());
  // set_diagnostics returns the sink it replaces.
  EXPECT_EQ(arena.set_diagnostics(&sink), &standard_error_sink());
  arena.diagnostics().warn_line("pick block 'p': exit");
  // Each warning gets the [velora][warn] prefix and a trailing newline.
  EXPECT_EQ(out.str(), "[velora][warn] pick block 'p': exit\n");
  // Passing nullptr goes back to the standard error sink.
  EXPECT_EQ(arena.set_diagnostics(nullptr), &sink);
  EXPECT_EQ(&arena.diagnostics(), &standard_error_sink());
}

}  // namespace
}  // namespace velora
