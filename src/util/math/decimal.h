// Decimal text of unsigned numbers, for names built from ids.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace velora {

/// The number of decimal digits of `v`.
inline std::size_t decimal_len(std::uint64_t v) {
  std::size_t n = 1;
  while (v >= 10) {
    v /= 10;
    ++n;
  }
  return n;
}

/// Appends the decimal digits of `v` to `out`.
inline void append_decimal(std::string& out, std::uint64_t v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}

}  // namespace velora
