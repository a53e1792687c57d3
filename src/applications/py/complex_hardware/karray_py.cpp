// `ModelArena` methods of Karrays: creation, introspection, element access,
// field resets, writes from explicit sources, array-to-array copies and
// single-field reads.
//
// Selectors arrive as (kind, numbers, signals) entries and are decoded by
// the model's `decode_kidx`. A read steered by selection functions calls them
// through `PyKReadEnv`, which opens a callback window on the arena for the
// duration of each call (bound_object.h): the function may then call the
// methods declared reentrant (components, expressions, other arrays), while
// the arrays of the running call are refused. A function that raises ends
// the read with its exception; the arrays are back in the arena by then.
//
// Integer sources and reset values become constants "kconst_c" as wide as
// their field, made only once every check of the call has passed. A write
// reports each source resized to its field as a plain assignment does,
// naming the destination "{array global name}.{field}".
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "applications/py/hw_component/hw_component_py.h"
#include "applications/py/model/method_tables.h"
#include "applications/py/value_classes.h"
#include "common/error.h"
#include "model/complex_hardware/karray/karray.h"
#include "model/model_arena.h"

namespace velora::py {
namespace {

using velora::CcpIdent;
using velora::HcpIdent;
using velora::KIdx;

// Every constant made by this file's methods, for a reset value or an int source, uses this one
// base name, whatever field it feeds.
constexpr const char* kConstName = "kconst";

/// The items of a sequence argument (not a str or bytes), as a tuple the
/// call owns: Python code run later cannot change them under us.
PyRef sequence_items(PyObject* obj, const char* name, const char* expected) {
  // str and bytes pass PySequence_Check, so they are refused explicitly. Otherwise "ab" would be
  // read as a sequence of one-character items.
  if (PyUnicode_Check(obj) || PyBytes_Check(obj) || !PySequence_Check(obj))
    argument_type_error(name, quoted_type(obj) + " is not " + expected);
  return checked(PySequence_Tuple(obj));
}

// Prefix for errors about one element, e.g. index 2 gives "item 2".
std::string item_text(Py_ssize_t index) { return "item " + std::to_string(index); }

// No module state is passed, since an int needs none. A conversion error names the whole argument,
// not the item index.
std::int64_t int_item(PyObject* obj, const char* name) { return Arg<std::int64_t>::convert(nullptr, obj, name); }

// Returns nullptr when obj is not an HcpIdent; subclasses pass PyObject_TypeCheck. The pointer
// points into obj, so it is valid only while obj lives. Here the caller's tuple keeps obj alive.
const HcpIdent* hcp_of(ModuleState* s, PyObject* obj) {
  if (!PyObject_TypeCheck(obj, s->hcp_ident_type)) return nullptr;
  return &reinterpret_cast<IdentObject<HcpIdent>*>(obj)->ident;
}

/// A (str, X) pair of a sequence argument; TypeError naming the item.
std::pair<PyObject*, PyObject*> pair_item(PyObject* item, const char* name, Py_ssize_t index,
                                          const char* expected) {
  // A wrong item raises TypeError naming its index, e.g. ("a", 3, 1) at index 0 is refused as
  // "item 0 is not a 2-tuple". The two returned items are borrowed from the tuple the caller
  // holds.
  if (!PyTuple_Check(item) || PyTuple_GET_SIZE(item) != 2)
    argument_type_error(name, item_text(index) + " is not a 2-tuple " + expected + ": got " + quoted_type(item));
  return {PyTuple_GET_ITEM(item, 0), PyTuple_GET_ITEM(item, 1)};
}

// When UTF-8 conversion fails, the Python error is left set and PythonErrorSet is thrown. Using
// the returned size keeps embedded NUL characters.
std::string str_of(PyObject* obj) {
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(obj, &size);
  if (data == nullptr) throw PythonErrorSet{};
  return std::string(data, static_cast<std::size_t>(size));
}

// ---------------------------------------------------------------- argument types

/// A list of ints (shape, coordinates).
struct IntList {
  std::vector<std::int64_t> values;
};

/// The record layout: (name, width) pairs.
struct FieldList {
  std::vector<velora::KarrayField> fields;
};

/// One selector per dimension.
struct Selectors {
  // The decoded selectors, in dimension order, as decode_kidx returned them.
  std::vector<KIdx> items;
};

/// The selection function of each dimension (None: none); None for all.
struct SelectFns {
  PyRef items;  ///< a tuple, or null for no functions at all
};

// One (field, value) source of a write. field is empty for a bare value; value is an HcpIdent or
// an int, as PyOperand converts it.
struct Source {
  std::optional<std::string> field;
  PyOperand value;
};
struct SourceList {
  std::vector<Source> items;
};

}  // namespace

template <>
struct Arg<IntList> {
  // Each item is converted on its own as an int64, e.g. (4, 8) gives {4, 8}. An empty sequence
  // gives an empty list; any check on it is the model's.
  static IntList convert(ModuleState*, PyObject* obj, const char* name) {
    PyRef items = sequence_items(obj, name, "a sequence of int");
    IntList out;
    const Py_ssize_t n = PyTuple_GET_SIZE(items.get());
    out.values.reserve(static_cast<std::size_t>(n));
    for (Py_ssize_t i = 0; i < n; ++i) out.values.push_back(int_item(PyTuple_GET_ITEM(items.get(), i), name));
    return out;
  }
};

template <>
struct Arg<FieldList> {
  static FieldList convert(ModuleState* s, PyObject* obj, const char* name) {
    constexpr const char* kExpected = "(str, int)";
    PyRef items = sequence_items(obj, name, "a sequence of (str, int) tuples");
    FieldList out;
    const Py_ssize_t n = PyTuple_GET_SIZE(items.get());
    for (Py_ssize_t i = 0; i < n; ++i) {
      // The pair is taken apart first; the name and the width are then checked one by one.
      auto [field, width] = pair_item(PyTuple_GET_ITEM(items.get(), i), name, i, kExpected);
      if (!PyUnicode_Check(field))
        argument_type_error(name, item_text(i) + " is not a 2-tuple (str, int): the name is " + quoted_type(field));
      // The width is converted as an int32, so a value outside that range fails with an error
      // naming the argument.
      out.fields.push_back({str_of(field), Arg<std::int32_t>::convert(s, width, name)});
    }
    return out;
  }
};

template <>
struct Arg<Selectors> {
  static Selectors convert(ModuleState* s, PyObject* obj, const char* name) {
    // One entry per dimension. The kind string, the numbers and the signals are only type-checked
    // here; what a kind means and how many numbers or signals it needs is decided by decode_kidx.
    PyRef entries = sequence_items(obj, name, "a sequence of (kind, numbers, signals) tuples");
    Selectors out;
    const Py_ssize_t n = PyTuple_GET_SIZE(entries.get());
    out.items.reserve(static_cast<std::size_t>(n));
    for (Py_ssize_t i = 0; i < n; ++i) {
      PyObject* entry = PyTuple_GET_ITEM(entries.get(), i);
      if (!PyTuple_Check(entry) || PyTuple_GET_SIZE(entry) != 3)
        argument_type_error(name, item_text(i) + " is not a 3-tuple (kind, numbers, signals): got " +
                                      quoted_type(entry));
      PyObject* kind = PyTuple_GET_ITEM(entry, 0);
      if (!PyUnicode_Check(kind))
        argument_type_error(name, item_text(i) + ": the kind is " + quoted_type(kind) + ", not a str");
      // Both inner sequences are snapshotted as tuples as well, so later Python code cannot change
      // them during decoding.
      PyRef numbers = sequence_items(PyTuple_GET_ITEM(entry, 1), name, "a sequence of int (selector numbers)");
      PyRef signals = sequence_items(PyTuple_GET_ITEM(entry, 2), name, "a sequence of HcpIdent (selector signals)");
      std::vector<std::int64_t> nums;
      for (Py_ssize_t k = 0; k < PyTuple_GET_SIZE(numbers.get()); ++k)
        nums.push_back(int_item(PyTuple_GET_ITEM(numbers.get(), k), name));
      std::vector<HcpIdent> sigs;
      for (Py_ssize_t k = 0; k < PyTuple_GET_SIZE(signals.get()); ++k) {
        PyObject* sig = PyTuple_GET_ITEM(signals.get(), k);
        const HcpIdent* ident = hcp_of(s, sig);
        // A signal that is not an HcpIdent raises TypeError naming both the entry and the signal
        // position, e.g. "item 1: signal 0 is ...".
        if (ident == nullptr)
          argument_type_error(name, item_text(i) + ": signal " + std::to_string(k) + " is " + quoted_type(sig) +
                                        ", not an HcpIdent");
        sigs.push_back(*ident);
      }
      // Decoding happens per entry as soon as it is read, so a kind the model rejects stops the
      // conversion at that entry.
      out.items.push_back(velora::decode_kidx(str_of(kind), nums, sigs));
    }
    return out;
  }
};

template <>
struct Arg<SelectFns> {
  static SelectFns convert(ModuleState*, PyObject* obj, const char* name) {
    // None gives a SelectFns whose items are null, which PyKReadEnv::fn treats as having no
    // function in any dimension.
    if (obj == Py_None) return {};
    PyRef items = sequence_items(obj, name, "a sequence of callables or None");
    for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(items.get()); ++i) {
      PyObject* fn = PyTuple_GET_ITEM(items.get(), i);
      // Callables are checked now, so a bad entry is refused when arguments are bound, before any
      // read starts. A tuple shorter than the number of dimensions is accepted: dimensions past
      // its end have no function.
      if (fn != Py_None && !PyCallable_Check(fn))
        argument_type_error(name, item_text(i) + " is " + quoted_type(fn) + ", neither callable nor None");
    }
    // The tuple is kept, so every function stays alive for the whole call.
    return {std::move(items)};
  }
};

template <>
struct Arg<SourceList> {
  static SourceList convert(ModuleState* s, PyObject* obj, const char* name) {
    constexpr const char* kExpected = "(str or None, HcpIdent or int)";
    PyRef items = sequence_items(obj, name, "a sequence of (field, value) tuples");
    SourceList out;
    for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(items.get()); ++i) {
      auto [field, value] = pair_item(PyTuple_GET_ITEM(items.get(), i), name, i, kExpected);
      // The value is converted before the field is checked, so in the same item a bad value is
      // reported ahead of a bad field.
      Source src{std::nullopt, Arg<PyOperand>::convert(s, value, name)};
      // A None field marks a bare source; karray_assign_hcps later accepts it only for a
      // single-field array.
      if (field != Py_None) {
        if (!PyUnicode_Check(field))
          argument_type_error(name, item_text(i) + ": the field is " + quoted_type(field) + ", not a str or None");
        src.field = str_of(field);
      }
      out.items.push_back(std::move(src));
    }
    return out;
  }
};

namespace {

// ---------------------------------------------------------------- selection functions

/// The read environment of a Python call: dimension d's selection function
/// is item d of the given sequence.
class PyKReadEnv final : public velora::KReadEnv {
 public:
  // The env holds references only: call, fns and busy_arrays must outlive it. Each caller here
  // builds it on its stack next to them.
  PyKReadEnv(Call& call, const SelectFns& fns, const char* operation, std::span<const CcpIdent> busy_arrays)
      : call_(call), fns_(fns), operation_(operation), busy_arrays_(busy_arrays) {}

  bool has_select_fn(std::size_t dim) const override { return fn(dim) != nullptr; }

  velora::KReduceChoice reduce_select(std::size_t dim, std::span<const velora::KNamedSignal> left,
                                      std::span<const std::uint64_t> left_path,
                                      std::span<const velora::KNamedSignal> right,
                                      std::span<const std::uint64_t> right_path, std::uint32_t level) override {
    // The model may ask only for a dimension where has_select_fn is true; anything else is treated
    // as fatal.
    PyObject* f = fn(dim);
    if (f == nullptr) velora::fatal("reduce_select: dimension without a select fn");
    // The five arguments are built before the window opens. They are left and right as lists of
    // (name, HcpIdent) pairs, their paths as lists of ints, and the level. A failure while
    // building them is therefore raised outside any callback.
    PyRef args[5] = {signal_list(left), path_list(left_path), signal_list(right), path_list(right_path),
                     checked(PyLong_FromUnsignedLong(level))};
    PyObject* raw[5] = {args[0].get(), args[1].get(), args[2].get(), args[3].get(), args[4].get()};
    PyRef result;
    {
      // The window covers only the call itself. While f runs, reentrant methods are admitted and
      // the busy arrays are refused. If f raises, checked throws and the window's destructor still
      // puts back the outer window.
      OpenCallbackWindow window(call_.owner(), operation_, busy_arrays_);
      result = checked(PyObject_Vectorcall(f, raw, 5, nullptr));
    }
    // The result is checked after the window has closed, so a malformed return is reported as a
    // TypeError from this method.
    return choice_of(result.get(), dim);
  }

 private:
  PyObject* fn(std::size_t dim) const {
    // A null tuple, or a dimension past the tuple's end, means no function; a None entry also
    // means none.
    if (!fns_.items || dim >= static_cast<std::size_t>(PyTuple_GET_SIZE(fns_.items.get()))) return nullptr;
    PyObject* f = PyTuple_GET_ITEM(fns_.items.get(), static_cast<Py_ssize_t>(dim));
    return f == Py_None ? nullptr : f;
  }

  PyRef signal_list(std::span<const velora::KNamedSignal> fields) const {
    PyRef list = checked(PyList_New(static_cast<Py_ssize_t>(fields.size())));
    for (std::size_t i = 0; i < fields.size(); ++i) {
      PyRef name = checked(PyUnicode_FromStringAndSize(fields[i].name.data(),
                                                       static_cast<Py_ssize_t>(fields[i].name.size())));
      PyRef ident = checked(to_python(call_.state(), fields[i].signal));
      PyRef pair = checked(PyTuple_Pack(2, name.get(), ident.get()));
      // PyList_SET_ITEM takes over the pair's reference, so the pair is released, not decremented.
      PyList_SET_ITEM(list.get(), static_cast<Py_ssize_t>(i), pair.release());
    }
    return list;
  }

  static PyRef path_list(std::span<const std::uint64_t> path) {
    PyRef list = checked(PyList_New(static_cast<Py_ssize_t>(path.size())));
    for (std::size_t i = 0; i < path.size(); ++i)
      PyList_SET_ITEM(list.get(), static_cast<Py_ssize_t>(i), checked(PyLong_FromUnsignedLongLong(path[i])).release());
    return list;
  }

  [[noreturn]] static void bad_result(std::size_t dim, const std::string& got) {
    velora::type_error("Karray reduce: the select fn of dimension " + std::to_string(dim) +
                       " must return (HcpIdent, [(str, HcpIdent), ...]), got " + got);
  }

  // The result must be (select, extras): select is an HcpIdent, and extras is a sequence (not str
  // or bytes) of (str, HcpIdent) pairs. For example, (s, [("tag", t)]) gives the choice {s,
  // [{"tag", t}]}.
  velora::KReduceChoice choice_of(PyObject* result, std::size_t dim) const {
    ModuleState* s = call_.state();
    if (!PyTuple_Check(result) || PyTuple_GET_SIZE(result) != 2) bad_result(dim, quoted_type(result));
    const HcpIdent* select = hcp_of(s, PyTuple_GET_ITEM(result, 0));
    if (select == nullptr) bad_result(dim, "a select that is " + quoted_type(PyTuple_GET_ITEM(result, 0)));
    PyObject* extras = PyTuple_GET_ITEM(result, 1);
    if (PyUnicode_Check(extras) || PyBytes_Check(extras) || !PySequence_Check(extras))
      bad_result(dim, "extras that are " + quoted_type(extras));
    velora::KReduceChoice choice{*select, {}};
    // The extras are snapshotted as a tuple before iteration, so the callback's object cannot
    // change under the loop.
    PyRef items = checked(PySequence_Tuple(extras));
    for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(items.get()); ++i) {
      PyObject* item = PyTuple_GET_ITEM(items.get(), i);
      const HcpIdent* signal = nullptr;
      // signal stays null unless the item is a 2-tuple starting with a str, so one check covers
      // every malformed shape of an extra.
      if (PyTuple_Check(item) && PyTuple_GET_SIZE(item) == 2 && PyUnicode_Check(PyTuple_GET_ITEM(item, 0)))
        signal = hcp_of(s, PyTuple_GET_ITEM(item, 1));
      if (signal == nullptr) bad_result(dim, "an extra that is " + quoted_type(item));
      choice.extras.push_back({str_of(PyTuple_GET_ITEM(item, 0)), *signal});
    }
    return choice;
  }

  Call& call_;
  // A reference to the caller's SelectFns, which owns the tuple of functions.
  const SelectFns& fns_;
  const char* operation_;
  // The arrays the running operation reads or writes; each callback window lists them so that
  // require_array_free refuses them.
  std::span<const CcpIdent> busy_arrays_;
};

// ---------------------------------------------------------------- methods

/// "[\"a\", \"b\"]": names in Python list form.
std::string name_list(const std::vector<std::string>& names) {
  // For example, {"a", "b"} gives ["a", "b"]. Names are written as they are, without escaping.
  std::string out = "[";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i != 0) out.append(", ");
    out.push_back('"');
    out.append(names[i]);
    out.push_back('"');
  }
  out.push_back(']');
  return out;
}

void warn_skipped(Call& call, std::string_view text, const std::vector<std::string>& skipped) {
  // No warning is issued when nothing was skipped.
  if (skipped.empty()) return;
  std::string message(text);
  message.append(": ");
  message.append(name_list(skipped));
  call.warn(std::move(message));
}

CcpIdent mk_karray(Call& call, std::string_view name, IntList shape, FieldList fields, std::uint32_t backing) {
  // The backing index is range-checked before the cast, so an out-of-range int never becomes an
  // HwComponentType.
  if (backing >= static_cast<std::uint32_t>(velora::kHwComponentTypeCount))
    velora::value_error("HwComponentType index out of range: " + std::to_string(backing));
  const auto kind = static_cast<velora::HwComponentType>(backing);
  // Only REG and WIRE backings are accepted. Any other valid component type is refused, with its
  // printed name in the message.
  if (kind != velora::HwComponentType::Reg && kind != velora::HwComponentType::Wire)
    velora::value_error("Karray backing must be HwComponentType.REG / WIRE, got " + std::string(velora::printed(kind)));
  return velora::make_karray(call.model(), true, name, shape.values, std::move(fields.fields), kind);
}

PyRef karray_shape(Call& call, CcpIdent karray_i) {
  // Each Karray method starts with require_array_free, which refuses an array that a running
  // selection function's read or write is using.
  require_array_free(call.owner(), karray_i, "karray_shape");
  const std::vector<std::uint64_t> shape = velora::karray_shape(call.model(), karray_i);
  PyRef list = checked(PyList_New(static_cast<Py_ssize_t>(shape.size())));
  for (std::size_t d = 0; d < shape.size(); ++d)
    PyList_SET_ITEM(list.get(), static_cast<Py_ssize_t>(d), checked(PyLong_FromUnsignedLongLong(shape[d])).release());
  return list;
}

PyRef karray_fields(Call& call, CcpIdent karray_i) {
  require_array_free(call.owner(), karray_i, "karray_fields");
  const std::vector<velora::KarrayField> fields = velora::karray_fields(call.model(), karray_i);
  PyRef list = checked(PyList_New(static_cast<Py_ssize_t>(fields.size())));
  for (std::size_t f = 0; f < fields.size(); ++f) {
    // Each field becomes a (name, width) tuple, the same form the fields argument of mk_karray
    // takes.
    PyRef item = checked(Py_BuildValue("(s#i)", fields[f].name.data(), static_cast<Py_ssize_t>(fields[f].name.size()),
                                       static_cast<int>(fields[f].width)));
    PyList_SET_ITEM(list.get(), static_cast<Py_ssize_t>(f), item.release());
  }
  return list;
}

bool karray_is_clocked(Call& call, CcpIdent karray_i) {
  require_array_free(call.owner(), karray_i, "karray_is_clocked");
  return velora::karray_is_clocked(call.model(), karray_i);
}

HcpIdent karray_element_hcp(Call& call, CcpIdent karray_i, IntList coord, std::string_view field) {
  require_array_free(call.owner(), karray_i, "karray_element_hcp");
  return velora::karray_element_hcp(call.model(), karray_i, coord.values, field);
}

void karray_reset_field(Call& call, CcpIdent karray_i, std::string_view field, PyOperand value) {
  require_array_free(call.owner(), karray_i, "karray_reset_field");
  velora::ModelArena& model = call.model();
  HcpIdent v;
  // For an int, the field width is looked up first; that lookup also checks the field. The
  // constant is therefore only made for a field that exists, and it is exactly as wide as that
  // field.
  if (const auto* literal = std::get_if<velora::BigInt>(&value)) {
    // Every check that needs no value runs before the constant is made.
    const std::int32_t width = velora::karray_reset_field_width(model, karray_i, field);
    v = make_const_val(model, kConstName, *literal, width);
  } else {
    // An HcpIdent value goes to the model as it is; its checks are left to karray_reset_field.
    v = std::get<HcpIdent>(value);
  }
  velora::karray_reset_field(model, karray_i, field, v);
}

void karray_assign_hcps(Call& call, CcpIdent karray_i, Selectors sel, SourceList sources, bool expect_clocked) {
  require_array_free(call.owner(), karray_i, "karray_assign_hcps");
  velora::ModelArena& model = call.model();
  // The fields are fetched with this method's name, so a refusal of the identifier names
  // karray_assign_hcps.
  const std::vector<velora::KarrayField> fields = velora::karray_fields(model, karray_i, "karray_assign_hcps");
  // A match pairs an index into fields with a pointer into sources.items. The pointer stays valid
  // because sources outlives every use in this method.
  struct Matched {
    std::size_t field;
    const PyOperand* value;
  };
  std::vector<Matched> matched;
  std::vector<std::string> skipped;
  for (const Source& src : sources.items) {
    std::optional<std::size_t> f;
    // A named source takes the first field whose name equals it, found by a linear search.
    if (src.field) {
      for (std::size_t i = 0; i < fields.size() && !f; ++i)
        if (fields[i].name == *src.field) f = i;
      // An unknown field name is not an error. It is collected and reported as a warning at the
      // end, unless no source matches at all.
      if (!f) {
        skipped.push_back(*src.field);
        continue;
      }
    } else {
      // A bare source needs exactly one field; a two-field array refuses it with a TypeError.
      if (fields.size() != 1)
        velora::type_error(
            "a bare scalar source can only drive a single-field Karray; use a {field_name: source} mapping");
      f = 0;
    }
    matched.push_back({*f, &src.value});
  }
  // This ValueError is raised before any constant is made, e.g. when every named source was
  // unknown.
  if (matched.empty()) velora::value_error("Karray assignment: no source matched any field");
  // Everything is checked before the constants of int sources are made.
  for (const Matched& m : matched)
    if (const auto* ident = std::get_if<HcpIdent>(m.value)) model.require_own(*ident);
  // require_own on identifier sources and the write check on the selectors both run before any
  // constant is made, so a refused call adds no constants to the model.
  velora::karray_check_write(model, karray_i, sel.items, expect_clocked);
  // pairs keep the order of matched, which lets fitted[i] below line up with matched[i].
  std::vector<std::pair<std::size_t, HcpIdent>> pairs;
  pairs.reserve(matched.size());
  for (const Matched& m : matched) {
    if (const auto* ident = std::get_if<HcpIdent>(m.value))
      pairs.emplace_back(m.field, *ident);
    else
      pairs.emplace_back(m.field,
                         make_const_val(model, kConstName, std::get<velora::BigInt>(*m.value), fields[m.field].width));
  }
  const std::vector<velora::ResizeReport> fitted =
      velora::karray_assign_hcps(model, karray_i, sel.items, pairs, expect_clocked);
  // Like a plain assignment, each resized source is reported once, however
  // many elements it was written to; an int is resized when the field cannot
  // hold it (its constant is made as wide as the field).
  for (std::size_t i = 0; i < matched.size(); ++i) {
    const velora::KarrayField& field = fields[matched[i].field];
    const auto* literal = std::get_if<velora::BigInt>(matched[i].value);
    // An int's report comes from the literal against the field width, not from fitted, because its
    // constant was already made at that width. For example, a literal too large for an 8-bit field
    // is reported even though its constant fits the field exactly.
    const velora::ResizeReport report = literal ? velora::literal_resize_report(*literal, field.width) : fitted[i];
    if (report.kind != velora::ResizeKind::Exact)
      call.warn(velora::resize_warning_text(report, karray_i.ident_base.abs_name() + "." + field.name));
  }
  warn_skipped(call, "karray assign: skipped sources with no matching field", skipped);
}

void karray_assign_k2k(Call& call, CcpIdent dst_i, Selectors dst_sel, CcpIdent src_i, Selectors src_sel,
                       SelectFns src_fns, bool expect_clocked) {
  constexpr const char* kOp = "karray_assign_k2k";
  // Both arrays must be free, so a selection function of an outer read cannot start a copy that
  // touches the arrays already in use.
  require_array_free(call.owner(), dst_i, kOp);
  require_array_free(call.owner(), src_i, kOp);
  // Both destination and source are listed as busy, so src_fns cannot call a method on either
  // array.
  const CcpIdent busy[2] = {dst_i, src_i};
  // Only the source side gets selection functions; the destination selectors are used without any.
  PyKReadEnv env(call, src_fns, kOp, busy);
  const std::vector<std::string> skipped =
      velora::karray_assign_k2k(call.model(), dst_i, dst_sel.items, src_i, src_sel.items, env, expect_clocked);
  // The model returns the destination fields for which no source field matched by name and width,
  // and they are reported together in one warning.
  warn_skipped(call, "karray-to-karray assign: skipped destination fields with no name+width match", skipped);
}

HcpIdent karray_read_field_hcp(Call& call, CcpIdent karray_i, Selectors sel, SelectFns fns, std::string_view field) {
  constexpr const char* kOp = "karray_read_field_hcp";
  require_array_free(call.owner(), karray_i, kOp);
  // The one array being read is listed as busy for the duration of each selection function call.
  const CcpIdent busy[1] = {karray_i};
  PyKReadEnv env(call, fns, kOp, busy);
  return velora::karray_read_field_hcp(call.model(), karray_i, sel.items, env, field);
}

}  // namespace

// Every Karray method is registered with reentrant_method, so it can be admitted inside a
// selection function's window. The require_array_free call at the top of each method then guards
// the arrays that are in use.
void add_karray_methods(MethodTable& t) {
  t.push_back(reentrant_method<&mk_karray, "mk_karray", "name", "shape", "fields", "backing">());
  t.push_back(reentrant_method<&karray_shape, "karray_shape", "karray_i">());
  t.push_back(reentrant_method<&karray_fields, "karray_fields", "karray_i">());
  t.push_back(reentrant_method<&karray_is_clocked, "karray_is_clocked", "karray_i">());
  t.push_back(reentrant_method<&karray_element_hcp, "karray_element_hcp", "karray_i", "coord", "field">());
  t.push_back(reentrant_method<&karray_reset_field, "karray_reset_field", "karray_i", "field", "value">());
  t.push_back(reentrant_method<&karray_assign_hcps, "karray_assign_hcps", "karray_i", "sel", "sources",
                               "expect_clocked">());
  t.push_back(reentrant_method<&karray_assign_k2k, "karray_assign_k2k", "dst_i", "dst_sel", "src_i", "src_sel",
                               "src_fns", "expect_clocked">());
  t.push_back(reentrant_method<&karray_read_field_hcp, "karray_read_field_hcp", "karray_i", "sel", "fns", "field">());
}

}  // namespace velora::py
