// The basic assignment path: destination <- source.
//
// The source is first fitted to the destination range (`sanitize_asm_src`):
// an equal width is used as is, a wider source loses its most significant
// bits, a narrower one is zero-extended through a new "{}_ext" expression.
// The destination then builds its assignment node (`do_asm`), which joins the
// current scope: the open flow block, or the top module's loose nodes.
#include "model/hw_component/basic_assign.h"

#include <algorithm>
#include <limits>
#include <string>

#include "common/error.h"
#include "model/hw_component/component_store.h"
#include "model/model_arena.h"
#include "model/module/module_store.h"

namespace velora {

namespace {
constinit const NameAffix kExtendName{"", "_ext"};

/// `check_slice_fits` against `width` bits of `signal`, whose global name is
/// produced only for the message.
void check_fits(const OptSlice& s, std::int32_t width, const HcpIdent& signal) {
  if (s && s->is_valid() && s->stop > width) check_slice_fits(s, width, signal.ident_base.abs_name());
}
}  // namespace

SanitizedSrc ModelArena::sanitize_asm_src(const HcpIdent& des, const HcpIdent& src, const OptSlice& des_slice,
                                          std::int32_t src_start, std::int32_t src_stop) {
  const std::int32_t d = (des_slice && des_slice->is_valid()) ? des_slice->size() : get_des_slice(des).size();
  Slice range{src_start, src_stop};
  if (!range.is_valid()) range = Slice{0, get_des_slice(src).size()};
  const std::int32_t s = range.size();
  SanitizedSrc out;
  out.report.src_width = s;
  out.report.des_width = d;
  if (s == d) {
    out.src = src;
    out.start = range.start;
    out.stop = range.stop;
    out.report.kind = ResizeKind::Exact;
  } else if (s > d) {
    out.src = src;
    out.start = range.start;
    out.stop = range.start + d;
    out.report.kind = ResizeKind::Truncated;
  } else {
    out.src = make_expression_constant(false, src.ident_base.global_name_within(kExtendName), LogicOp::ExtendBit,
                                       src, d, range);
    out.start = 0;
    out.stop = d;
    out.report.kind = ResizeKind::Extended;
  }
  return out;
}

void ModelArena::check_basic_assign_destination(const HcpIdent& des, const OptSlice& des_slice) const {
  require_own(des);
  // A read element is written as a continuous read of its memory: an
  // assignment to it would never reach the text.
  if (des.hw_type == HwComponentType::MemBlockIndexer && hcps().get_as<MemEle>(des, "gen_basic_assign").is_read)
    kind_refused("gen_basic_assign", des.ident_base, "read MEM_BLOCK_INDEXER",
                 "and cannot be assigned (assign the memory through a write MEM_BLOCK_INDEXER)");
  check_fits(des_slice, get_des_slice(des).size(), des);
}

BasicAssignResult ModelArena::gen_basic_assign(const HcpIdent& des, const HcpIdent& src, const OptSlice& des_slice,
                                               std::int32_t src_start, std::int32_t src_stop) {
  check_basic_assign_destination(des, des_slice);
  require_readable(src, "gen_basic_assign");
  check_fits(Slice{src_start, src_stop}, get_des_slice(src).size(), src);
  SanitizedSrc fitted = sanitize_asm_src(des, src, des_slice, src_start, src_stop);
  NcpIdent node = take_hcp(des, [&](auto& hcp) -> NcpIdent {
    return hcp.do_asm(fitted.src, des_slice, fitted.start, fitted.stop, *this);
  });
  attach_basic_node_to_current_scope(node);
  return BasicAssignResult{node, fitted.report};
}

void ModelArena::attach_basic_node_to_current_scope(const NcpIdent& node) {
  if (!flow_block_stack.empty()) return attach_basic_node_to_flow_block(node);
  if (!top_module) fatal("add_basic_node_to_top_module: no top module set");
  modules().get_mut(*top_module).basic_nodes_i.push_back(node);
}

std::string resize_warning_text(const ResizeReport& report, std::string_view des_name) {
  if (report.kind == ResizeKind::Exact) return {};
  std::string out = "assignment source (" + std::to_string(report.src_width) + " bits) is ";
  out.append(report.kind == ResizeKind::Extended ? "narrower" : "wider");
  out.append(" than destination '");
  out.append(des_name);
  out.append("' (" + std::to_string(report.des_width) + " bits); ");
  out.append(report.kind == ResizeKind::Extended ? "zero-extended (unsigned) to fit" : "MSBs dropped to fit");
  return out;
}

ResizeReport literal_resize_report(const BigInt& value, std::int32_t des_width) {
  const std::uint64_t needed = min_width(value);
  ResizeReport report;
  report.des_width = des_width;
  if (needed <= static_cast<std::uint64_t>(std::max(des_width, 0))) {
    report.src_width = des_width;
    return report;
  }
  report.kind = ResizeKind::Truncated;
  report.src_width = static_cast<std::int32_t>(
      std::min<std::uint64_t>(needed, static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())));
  return report;
}

}  // namespace velora
