// `ModelArena` methods for expressions and combinational generators.
//
// An integer literal operand never has a width of its own: it becomes the
// user constant "{name}_c" as wide as what it is combined with. Every check
// (operator, operands, widths, slices, condition) runs before the first
// component is created, so a refused call leaves the model unchanged.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "applications/py/hw_component/hw_component_py.h"
#include "applications/py/model/method_tables.h"
#include "applications/py/value_classes.h"
#include "common/error.h"
#include "model/arena_impl_comb.h"
#include "model/hw_component/basic_assign.h"

namespace velora::py {

/// A term list: a sequence of (HcpIdent, Slice) tuples, order kept.
namespace {

// Raises the argument type error for one bad item of a term list, naming the item's index and what
// was found; it never returns.
[[noreturn]] void bad_term(const char* name, Py_ssize_t index, std::string got) {
  std::string reason = "item ";
  reason.append(std::to_string(index));
  reason.append(" is not a 2-tuple (HcpIdent, Slice): got ");
  reason.append(got);
  argument_type_error(name, reason);
}

}  // namespace

/// A term list: a sequence of (HcpIdent, Slice) tuples, order kept.
template <>
struct Arg<std::vector<velora::CombTerm>> {
  static std::vector<velora::CombTerm> convert(ModuleState* s, PyObject* obj, const char* name) {
    // Strings and bytes are rejected up front even though they are sequences, so "ab" is not read
    // as two items.
    if (PyUnicode_Check(obj) || PyBytes_Check(obj) || !PySequence_Check(obj)) {
      std::string reason = quoted_type(obj);
      reason.append(" is not a sequence of (HcpIdent, Slice) tuples");
      argument_type_error(name, reason);
    }
    // PySequence_Fast gives a list or tuple whose item array belongs to fast, so items stays
    // usable only while fast lives.
    PyRef fast = checked(PySequence_Fast(obj, "expected a sequence"));
    const Py_ssize_t n = PySequence_Fast_GET_SIZE(fast.get());
    PyObject** items = PySequence_Fast_ITEMS(fast.get());
    std::vector<velora::CombTerm> out;
    out.reserve(static_cast<std::size_t>(n));
    for (Py_ssize_t i = 0; i < n; ++i) {
      PyObject* item = items[i];
      if (!PyTuple_Check(item) || PyTuple_GET_SIZE(item) != 2) bad_term(name, i, quoted_type(item));
      PyObject* ident = PyTuple_GET_ITEM(item, 0);
      PyObject* slice = PyTuple_GET_ITEM(item, 1);
      // Both parts are checked against the module's registered types, so subclasses pass too; the
      // message shows both found type names, such as ('int', 'Slice').
      if (!PyObject_TypeCheck(ident, s->hcp_ident_type) || !PyObject_TypeCheck(slice, s->slice_type)) {
        std::string got = "(";
        got.append(quoted_type(ident));
        got.append(", ");
        got.append(quoted_type(slice));
        got.append(")");
        bad_term(name, i, got);
      }
      // The identifier and slice are copied into the CombTerm, so the vector keeps no reference to
      // the Python objects.
      out.push_back({reinterpret_cast<IdentObject<velora::HcpIdent>*>(ident)->ident,
                     reinterpret_cast<SliceObject*>(slice)->slice});
    }
    return out;
  }
};

namespace {

using velora::LogicOp;

// Any index at or above kLogicOpCount is refused, so the cast below only ever sees values in
// range.
velora::LogicOp decode_op(std::uint32_t op) {
  if (op >= static_cast<std::uint32_t>(velora::kLogicOpCount))
    velora::value_error("LogicOp index out of range: " + std::to_string(op));
  return static_cast<LogicOp>(op);
}

// Lists the ops that take no second operand; every other LogicOp counts as binary, so a new op is
// treated as binary unless it is added here.
bool is_binary(LogicOp op) {
  switch (op) {
    case LogicOp::BitwiseInvr: case LogicOp::LogicalNot: case LogicOp::ExtendBit: case LogicOp::SliceBit:
    case LogicOp::Assign: case LogicOp::Dummy:
      return false;
    default:
      return true;
  }
}

// Width of the whole component, taken from the size of its full destination slice.
std::int32_t whole_width(velora::ModelArena& model, const velora::HcpIdent& ident) {
  return model.get_des_slice(ident).size();
}

velora::HcpIdent mk_expression(Call& call, std::string_view name, std::uint32_t op_index, PyOperand a, PyOperand b,
                               std::optional<velora::Slice> a_slice, std::optional<velora::Slice> b_slice) {
  const LogicOp op = decode_op(op_index);
  // Non-binary ops are refused before any operand is looked at.
  if (!is_binary(op))
    velora::value_error(std::string(velora::variant_name(op)) +
                        " is not a binary expression op (use mk_expression_single / mk_extend_bit / the assign path)");
  const auto* a_sig = std::get_if<velora::HcpIdent>(&a);
  const auto* b_sig = std::get_if<velora::HcpIdent>(&b);
  // Two literals would give neither constant a width to take, so at least one signal is required.
  if (a_sig == nullptr && b_sig == nullptr)
    velora::value_error("expression needs at least one signal operand, not two ints");
  velora::ModelArena& model = call.model();
  // A literal is as wide as the other operand's whole component.
  const std::int32_t a_width = a_sig ? whole_width(model, *a_sig) : whole_width(model, *b_sig);
  const std::int32_t b_width = b_sig ? whole_width(model, *b_sig) : a_width;
  // a literal's slice applies to its constant "{name}_c"
  const std::string literal_name = velora::const_name(name);
  // Both operands' slices are checked before either constant is made; a literal's slice is checked
  // against its derived width under the constant's name.
  if (a_sig) velora::check_slice_fits(model, *a_sig, a_slice);
  else velora::check_slice_fits(a_slice, a_width, literal_name);
  if (b_sig) velora::check_slice_fits(model, *b_sig, b_slice);
  else velora::check_slice_fits(b_slice, b_width, literal_name);
  // Only one of the two lines can create a constant, because the check above allows at most one
  // literal, so "{name}_c" is made at most once per call.
  const velora::HcpIdent a_i = a_sig ? *a_sig : make_const_val(model, name, std::get<velora::BigInt>(a), a_width);
  const velora::HcpIdent b_i = b_sig ? *b_sig : make_const_val(model, name, std::get<velora::BigInt>(b), b_width);
  return model.make_expression(true, name, op, a_i, b_i, velora::valid_or_whole(a_slice),
                               velora::valid_or_whole(b_slice));
}

velora::HcpIdent mk_expression_single(Call& call, std::string_view name, std::uint32_t op_index, velora::HcpIdent a,
                                      std::optional<velora::Slice> a_slice) {
  const LogicOp op = decode_op(op_index);
  // Only BitwiseInvr and LogicalNot are accepted; ExtendBit has its own maker, mk_extend_bit.
  if (op != LogicOp::BitwiseInvr && op != LogicOp::LogicalNot)
    velora::value_error(std::string(velora::variant_name(op)) +
                        " is not a unary expression op (use mk_expression / the assign path)");
  velora::check_slice_fits(call.model(), a, a_slice);
  return call.model().make_expression_single(true, name, op, a, velora::valid_or_whole(a_slice));
}

velora::HcpIdent mk_extend_bit(Call& call, std::string_view name, velora::HcpIdent a, std::int32_t c,
                               std::optional<velora::Slice> a_slice) {
  // c is checked as a result width, under the label extend_bit, before the operand's slice is
  // checked.
  velora::check_result_width("extend_bit", c);
  velora::check_slice_fits(call.model(), a, a_slice);
  return call.model().make_expression_constant(true, name, LogicOp::ExtendBit, a, c, velora::valid_or_whole(a_slice));
}

velora::HcpIdent gen_mux(Call& call, std::string_view name, velora::HcpIdent cond_i, velora::Slice cond_slice,
                         PyOperand if_true, PyOperand if_false, std::optional<velora::Slice> true_slice,
                         std::optional<velora::Slice> false_slice, std::optional<std::int32_t> width) {
  velora::ModelArena& model = call.model();
  const auto* t_sig = std::get_if<velora::HcpIdent>(&if_true);
  const auto* f_sig = std::get_if<velora::HcpIdent>(&if_false);
  // Only signal branches are checked for readability, since a literal branch has nothing to read.
  for (const velora::HcpIdent* sig : {t_sig, f_sig})
    if (sig) model.require_readable(*sig, "mux");
  std::int32_t w;
  // Width precedence: an explicit width wins, then the true branch's resolved range, then the
  // false branch's. For example, with width None and a true branch sliced [4, 12), w is 8.
  if (width) {
    w = *width;
  } else if (t_sig) {
    w = velora::resolve_range(model, *t_sig, true_slice).size();
  } else if (f_sig) {
    w = velora::resolve_range(model, *f_sig, false_slice).size();
  } else {
    velora::type_error(
        "cannot infer a width from int operands alone — pass width=<bits> (an int literal is sized by whatever it "
        "is used with)");
  }
  // Everything is checked before the literal constants exist.
  velora::check_mux_request(model, cond_i, cond_slice, w);
  if (t_sig) velora::check_slice_fits(model, *t_sig, true_slice);
  if (f_sig) velora::check_slice_fits(model, *f_sig, false_slice);
  // A literal branch is used over [0, W); its own slice is not consulted.
  velora::HcpIdent t_i, f_i;
  // A literal branch becomes a constant of exactly w bits. When width is given, both branches may
  // be literals, and each becomes its own constant made from the same name.
  if (t_sig) {
    t_i = *t_sig;
  } else {
    t_i = make_const_val(model, name, std::get<velora::BigInt>(if_true), w);
    true_slice.reset();
  }
  if (f_sig) {
    f_i = *f_sig;
  } else {
    f_i = make_const_val(model, name, std::get<velora::BigInt>(if_false), w);
    false_slice.reset();
  }
  velora::MuxResult r = velora::gen_mux(model, name, cond_i, cond_slice, t_i, true_slice, f_i, false_slice, w);
  // Both branch reports are checked, and each one that is not Exact produces its own warning
  // naming the mux's result wire.
  const std::string wire_name = r.wire.ident_base.abs_name();
  for (const velora::ResizeReport* report : {&r.true_report, &r.false_report})
    if (report->kind != velora::ResizeKind::Exact) call.warn(velora::resize_warning_text(*report, wire_name));
  return r.wire;
}

// The result is optional; when the model gives no identifier, no component is returned.
std::optional<velora::HcpIdent> gen_any_of(Call& call, std::string_view name, std::vector<velora::CombTerm> terms) {
  return velora::gen_any_of(call.model(), name, terms);
}

velora::HcpIdent gen_sum_cnt(Call& call, std::string_view name, std::vector<velora::CombTerm> bits,
                             std::optional<std::int32_t> width) {
  return velora::gen_sum_cnt(call.model(), name, bits, width);
}

std::optional<velora::HcpIdent> gen_rotate_left(Call& call, std::string_view name, velora::HcpIdent sig_i,
                                                velora::Slice sig_slice, std::int64_t amount,
                                                std::optional<std::int32_t> width) {
  return velora::gen_rotate(call.model(), "rotate_left", name, sig_i, sig_slice, amount, width);
}

std::optional<velora::HcpIdent> gen_rotate_right(Call& call, std::string_view name, velora::HcpIdent sig_i,
                                                 velora::Slice sig_slice, std::int64_t amount,
                                                 std::optional<std::int32_t> width) {
  // A right rotation is a left one by the negated amount (wrapping in 64 bits).
  const auto negated = static_cast<std::int64_t>(std::uint64_t{0} - static_cast<std::uint64_t>(amount));
  // For example, amount 3 becomes -3. INT64_MIN negates to itself through the unsigned wrap, with
  // no signed overflow.
  return velora::gen_rotate(call.model(), "rotate_right", name, sig_i, sig_slice, negated, width);
}

}  // namespace

// Every expression method is registered with reentrant_method; the keyword names follow each
// function's parameters after Call, in order.
void add_comb_methods(MethodTable& t) {
  t.push_back(reentrant_method<&mk_expression, "mk_expression", "name", "op", "a", "b", "a_slice", "b_slice">());
  t.push_back(reentrant_method<&mk_expression_single, "mk_expression_single", "name", "op", "a", "a_slice">());
  t.push_back(reentrant_method<&mk_extend_bit, "mk_extend_bit", "name", "a", "c", "a_slice">());
  t.push_back(reentrant_method<&gen_mux, "gen_mux", "name", "cond_i", "cond_slice", "if_true", "if_false",
                               "true_slice", "false_slice", "width">());
  t.push_back(reentrant_method<&gen_any_of, "gen_any_of", "name", "terms">());
  t.push_back(reentrant_method<&gen_sum_cnt, "gen_sum_cnt", "name", "bits", "width">());
  t.push_back(reentrant_method<&gen_rotate_left, "gen_rotate_left", "name", "sig_i", "sig_slice", "amount",
                               "width">());
  t.push_back(reentrant_method<&gen_rotate_right, "gen_rotate_right", "name", "sig_i", "sig_slice", "amount",
                               "width">());
}

}  // namespace velora::py
