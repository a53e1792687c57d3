// `ModelArena` methods for components, component properties and the basic
// assignment, and the constant maker shared with the expression and array
// methods.
#include "applications/py/hw_component/hw_component_py.h"

#include <string>
#include <variant>

#include "applications/py/model/method_tables.h"
#include "backends/verilog/hw_component/hcp_vb.h"
#include "model/arena_impl_comb.h"
#include "model/hw_component/basic_assign.h"
#include "model/hw_component/common/hcp_assign.h"

namespace velora::py {

// Derives the constant's GenName with const_gen_name and defers to the other overload.
velora::HcpIdent make_const_val(velora::ModelArena& model, std::string_view name, const velora::BigInt& value,
                                std::int32_t width) {
  return make_const_val(model, velora::const_gen_name(name), value, width);
}

velora::HcpIdent make_const_val(velora::ModelArena& model, const velora::GenName& const_name,
                                const velora::BigInt& value, std::int32_t width) {
  // A width of zero or less makes a value of that width with content 0, so the literal itself is
  // not used.
  if (width <= 0) return model.make_val(true, const_name, width, 0);
  // Up to 64 bits, reduce_to_limb cuts the value to width bits and one limb holds it; for example,
  // 300 at width 8 would be held as 300 mod 256 = 44 under the header's rule.
  if (width <= 64)
    return model.make_val(true, const_name, width, velora::reduce_to_limb(value, static_cast<std::uint64_t>(width)));
  // Wider constants are split into 64-bit limbs by reduce and built with make_val_vv.
  std::vector<std::uint64_t> limbs = velora::reduce(value, static_cast<std::uint64_t>(width));
  return model.make_val_vv(true, const_name, width, limbs);
}

namespace {

// Every maker here passes true as the first argument for components created from Python.
velora::HcpIdent mk_reg(Call& call, std::string_view name, std::int32_t bit_width) {
  return call.model().make_reg(true, name, bit_width);
}

velora::HcpIdent mk_wire(Call& call, std::string_view name, std::int32_t bit_width) {
  return call.model().make_wire(true, name, bit_width);
}

velora::HcpIdent mk_val(Call& call, std::string_view name, std::int32_t bit_width, std::uint64_t init_val) {
  return call.model().make_val(true, name, bit_width, init_val);
}

velora::HcpIdent mk_val_vv(Call& call, std::string_view name, std::int32_t bit_width,
                           std::vector<std::uint64_t> limbs) {
  return call.model().make_val_vv(true, name, bit_width, limbs);
}

velora::HcpIdent mk_mem_blk(Call& call, std::string_view name, std::int32_t bit_width, std::int32_t index_width) {
  return call.model().make_mem_blk(true, name, bit_width, index_width);
}

velora::HcpIdent mk_mem_ele(Call& call, std::string_view name, velora::HcpIdent master_mem_blk_i,
                            velora::HcpIdent index_ident, std::int32_t bit_width, bool is_read) {
  return call.model().make_mem_ele(true, name, master_mem_blk_i, index_ident, bit_width, is_read);
}

void mark_as_io(Call& call, velora::HcpIdent hcp_i, bool is_input, std::string_view io_name) {
  call.model().mark_as_io(hcp_i, is_input, io_name);
}

bool is_marked_as_io(Call& call, velora::HcpIdent hcp_i) {
  // A component counts as I/O exactly when its assign record holds an io_mark.
  return call.model().get_hcp_assign(hcp_i).io_mark.has_value();
}

std::int32_t get_hw_bit_sz(Call& call, velora::HcpIdent hcp_i) {
  // The width is stop minus start of the whole destination slice; for example, start 0 and stop 8
  // give 8.
  velora::Slice whole = call.model().get_des_slice(hcp_i);
  return whole.stop - whole.start;
}

void set_reg_reset(Call& call, velora::HcpIdent reg_i, velora::HcpIdent reset_val_i) {
  call.model().set_reg_reset(reg_i, reset_val_i);
}

void set_wire_default(Call& call, velora::HcpIdent wire_i, velora::HcpIdent default_val_i) {
  call.model().set_wire_default(wire_i, default_val_i);
}

std::string hcp_verilog_name(Call& call, velora::HcpIdent hcp_i) {
  // Nest components are refused with fatal before the backend's name generator is reached.
  if (hcp_i.hw_type == velora::HwComponentType::Nest)
    velora::fatal("take_hcp_vb: Nest not yet ported to Verilog backend");
  return velora::gen_var_name_vb(call.model(), hcp_i);
}

void gen_basic_assign(Call& call, velora::HcpIdent des_i, PyOperand src, std::optional<velora::Slice> src_slice,
                      std::optional<velora::Slice> des_slice) {
  velora::ModelArena& model = call.model();
  velora::HcpIdent source;
  std::int32_t start = -1;
  std::int32_t stop = -1;
  // The destination is checked before a literal's constant is made for it.
  model.check_basic_assign_destination(des_i, des_slice);
  // A literal source becomes a constant covering [0, width); for example, 5 assigned to an 8-bit
  // register makes an 8-bit constant and the source range 0 to 8.
  if (const auto* literal = std::get_if<velora::BigInt>(&src)) {
    // A literal always takes the destination's whole width.
    velora::Slice whole = model.get_des_slice(des_i);
    std::int32_t width = whole.stop - whole.start;
    // Static: the name is built on the first literal assignment and reused by every later call.
    static const velora::GenName kLiteralName = velora::const_gen_name("const");
    source = make_const_val(model, kLiteralName, *literal, width);
    start = 0;
    stop = width;
  } else {
    // With a signal source and no src_slice, start and stop stay at -1 and are passed on as such
    // to gen_basic_assign.
    source = std::get<velora::HcpIdent>(src);
    if (src_slice) {
      start = src_slice->start;
      stop = src_slice->stop;
    }
  }
  velora::BasicAssignResult result = model.gen_basic_assign(des_i, source, des_slice, start, stop);
  // Any resize report other than Exact is turned into a Python warning naming the destination's
  // absolute name.
  if (result.report.kind != velora::ResizeKind::Exact)
    call.warn(velora::resize_warning_text(result.report, des_i.ident_base.abs_name()));
}

}  // namespace

// Every component method is registered with reentrant_method, unlike the flow-block factories,
// which use method.
void add_hw_component_methods(MethodTable& t) {
  t.push_back(reentrant_method<&mk_reg, "mk_reg", "name", "bit_width">());
  t.push_back(reentrant_method<&mk_wire, "mk_wire", "name", "bit_width">());
  t.push_back(reentrant_method<&mk_val, "mk_val", "name", "bit_width", "init_val">());
  t.push_back(reentrant_method<&mk_val_vv, "mk_val_vv", "name", "bit_width", "limbs">());
  t.push_back(reentrant_method<&mk_mem_blk, "mk_mem_blk", "name", "bit_width", "index_width">());
  t.push_back(reentrant_method<&mk_mem_ele, "mk_mem_ele", "name", "master_mem_blk_i", "index_ident",
                               "bit_width", "is_read">());
  t.push_back(reentrant_method<&mark_as_io, "mark_as_io", "hcp_i", "is_input", "io_name">());
  t.push_back(reentrant_method<&is_marked_as_io, "is_marked_as_io", "hcp_i">());
  t.push_back(reentrant_method<&get_hw_bit_sz, "get_hw_bit_sz", "hcp_i">());
  t.push_back(reentrant_method<&set_reg_reset, "set_reg_reset", "reg_i", "reset_val_i">());
  t.push_back(reentrant_method<&set_wire_default, "set_wire_default", "wire_i", "default_val_i">());
  t.push_back(reentrant_method<&hcp_verilog_name, "hcp_verilog_name", "hcp_i">());
  t.push_back(reentrant_method<&gen_basic_assign, "gen_basic_assign", "des_i", "src", "src_slice", "des_slice">());
}

}  // namespace velora::py
