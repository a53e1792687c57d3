/*
 * Implements VaryVal's copy, move and construction from limbs, and converts signed BigInt values
 * to fixed-width limb vectors. A VaryVal holds either one inline limb or a heap array of
 * limb_count() limbs, as is_inline() decides. Copies duplicate the heap array, while moves hand it
 * over and leave the source at width 0. from_limbs truncates or zero-extends its limbs to the
 * width and clears the bits above it. reduce does the same for a BigInt, using two's complement
 * when the value is negative, and min_width gives the fewest bits that hold a value.
 */
#include "util/math/vary_val.h"

#include <algorithm>
#include <bit>
#include <new>

#include "common/messages.h"

namespace velora {
namespace {

// Rounds up: width 65 takes 2 limbs, and width 0 takes none.
std::size_t limbs_for(std::uint64_t width) { return static_cast<std::size_t>((width + 63) / 64); }

void mask_top(std::vector<std::uint64_t>& limbs, std::uint64_t width) {
  // Keeps only the bits below width in the top limb; at width 70, limb 1 keeps its low 6 bits.
  if (width % 64 != 0 && !limbs.empty()) limbs.back() &= (std::uint64_t{1} << (width % 64)) - 1;
}

void trim(std::vector<std::uint64_t>& limbs) {
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

}  // namespace

VaryVal::VaryVal(const VaryVal& other) : width_(other.width_) {
  if (other.is_inline()) {
    inline_ = other.inline_;
  } else {
    heap_ = new std::uint64_t[other.limb_count()];
    std::copy_n(other.heap_, other.limb_count(), heap_);
  }
}

VaryVal::VaryVal(VaryVal&& other) noexcept : width_(other.width_) {
  if (other.is_inline()) {
    inline_ = other.inline_;
  } else {
    heap_ = other.heap_;
  }
  // The source becomes an empty zero-width value, and its heap array now belongs to this one.
  other.width_ = 0;
  other.inline_ = 0;
}

VaryVal& VaryVal::operator=(const VaryVal& other) {
  // Copying into a temporary first means a failed allocation leaves this value unchanged.
  if (this != &other) *this = VaryVal(other);
  return *this;
}

VaryVal& VaryVal::operator=(VaryVal&& other) noexcept {
  if (this != &other) {
    // Destroying in place frees any heap array held before the move-construct takes over other's
    // storage.
    this->~VaryVal();
    new (this) VaryVal(std::move(other));
  }
  return *this;
}

VaryVal::~VaryVal() {
  if (!is_inline()) delete[] heap_;
}

VaryVal VaryVal::from_limbs(std::span<const std::uint64_t> limbs, std::uint64_t width) {
  if (width <= 64) {
    // One limb or none, kept inline: no temporary.
    VaryVal out;
    out.width_ = width;
    const std::uint64_t low = limbs.empty() || width == 0 ? 0 : limbs.front();
    // Shifting by 64 is undefined, so width 64 keeps the whole limb; at width 0, low is already 0.
    out.inline_ = width == 64 ? low : low & ((std::uint64_t{1} << width) - 1);
    return out;
  }
  std::vector<std::uint64_t> fitted(limbs.begin(),
                                    limbs.begin() + static_cast<std::ptrdiff_t>(std::min(limbs_for(width), limbs.size())));
  // Zero-extends short input: one limb at width 100 becomes two.
  fitted.resize(limbs_for(width), 0);
  mask_top(fitted, width);
  VaryVal out;
  out.width_ = width;
  if (out.is_inline()) {
    out.inline_ = fitted.empty() ? 0 : fitted.front();
  } else {
    out.heap_ = new std::uint64_t[fitted.size()];
    std::copy(fitted.begin(), fitted.end(), out.heap_);
  }
  return out;
}

bool VaryVal::is_zero() const {
  auto s = limb_span();
  return std::all_of(s.begin(), s.end(), [](std::uint64_t l) { return l == 0; });
}

bool operator==(const VaryVal& a, const VaryVal& b) {
  auto x = a.limb_span();
  auto y = b.limb_span();
  // Equal limbs at different widths still compare unequal.
  return a.width_ == b.width_ && std::equal(x.begin(), x.end(), y.begin(), y.end());
}

std::uint64_t reduce_to_limb(const BigInt& value, std::uint64_t width) {
  if (width == 0 || width > 64) raise<Msg::ReduceToLimbWidth>();
  const std::uint64_t low = value.magnitude.empty() ? 0 : value.magnitude.front();
  // Negates the low limb in two's complement: magnitude 1, negative, gives all ones, which masked
  // to width 8 is 255.
  const std::uint64_t v = value.negative ? ~low + 1 : low;
  return width == 64 ? v : v & ((std::uint64_t{1} << width) - 1);
}

std::vector<std::uint64_t> reduce(const BigInt& value, std::uint64_t width) {
  if (width == 0) raise<Msg::ReduceWidth>();
  const std::size_t n = limbs_for(width);
  std::vector<std::uint64_t> out;
  if (!value.negative) {
    out.assign(value.magnitude.begin(),
               value.magnitude.begin() + static_cast<std::ptrdiff_t>(std::min(n, value.magnitude.size())));
  } else {
    // Two's complement of the magnitude over n limbs: invert and add one.
    out.assign(n, ~std::uint64_t{0});
    // Limbs beyond the magnitude stay all ones, which is the inverse of zero.
    for (std::size_t i = 0; i < n && i < value.magnitude.size(); ++i) out[i] = ~value.magnitude[i];
    for (std::size_t i = 0; i < n; ++i) {
      // The carry of the added one moves up only while a limb wraps to zero.
      if (++out[i] != 0) break;
    }
  }
  mask_top(out, width);
  // Trailing zero limbs are dropped, so the result can be shorter than n, and it is empty for
  // zero.
  trim(out);
  return out;
}

std::uint64_t min_width(const BigInt& value) {
  const std::vector<std::uint64_t>& m = value.magnitude;
  std::size_t top = m.size();
  while (top > 0 && m[top - 1] == 0) --top;
  // Zero still needs one bit.
  if (top == 0) return 1;
  // Magnitude 5 has bit_width 3, so it takes 3 bits.
  const std::uint64_t bits = (top - 1) * 64 + static_cast<std::uint64_t>(std::bit_width(m[top - 1]));
  if (!value.negative) return bits;
  // -2^(k-1) takes k bits; every other negative value of k magnitude bits
  // takes k + 1.
  const bool power_of_two =
      std::has_single_bit(m[top - 1]) && std::all_of(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(top - 1),
                                                      [](std::uint64_t l) { return l == 0; });
  // -4 has 3 magnitude bits and is a power of two, so it takes 3; -5 also has 3 magnitude bits, so
  // it takes 4.
  return power_of_two ? bits : bits + 1;
}

}  // namespace velora
