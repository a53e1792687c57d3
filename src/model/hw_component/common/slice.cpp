/*
 * Formats slices for messages and checks them against signal widths. `check_slice_fits` lets an
 * absent or invalid slice pass as the whole signal. `check_cond_slice_match` requires a condition
 * to be one bit wide after slicing.
 */
#include "model/hw_component/common/slice.h"

#include "common/error.h"

namespace velora {

std::string debug_repr(const Slice& s) {
  return "Slice { start: " + std::to_string(s.start) + ", stop: " + std::to_string(s.stop) + " }";
}

void check_slice_fits(const OptSlice& s, std::int32_t width, std::string_view signal_name) {
  // A slice fits when stop <= width: with width 8, [4, 8) passes and [4, 9) raises.
  if (!s || !s->is_valid() || s->stop <= width) return;
  std::string msg = "slice " + debug_repr(*s) + " does not fit signal '";
  msg.append(signal_name);
  msg.append("' of width " + std::to_string(width));
  value_error(std::move(msg));
}

void check_cond_slice_match(std::int32_t width, const OptSlice& cond_slice) {
  std::int64_t effective = width;
  if (cond_slice && cond_slice->is_valid()) {
    // The fit check comes before the size, so a slice past the width is reported as not fitting
    // rather than as a wrong width.
    if (width < cond_slice->stop)
      value_error("cond slice " + debug_repr(*cond_slice) + " does not fit cond variable of width " +
                  std::to_string(width));
    effective = cond_slice->size();
  }
  // Width 8 with slice [3, 4) gives 1 and passes; width 8 with no slice gives 8 and raises.
  if (effective != 1)
    value_error("cond must be 1-bit, got " + std::to_string(effective) +
                " (slice the cond variable down to one bit)");
}

}  // namespace velora
