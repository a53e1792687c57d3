// Emptying a hash container that is filled again and again.
//
// A set or map reused for one component, or one module, at a time is
// emptied between uses. `clear()` alone also wipes every bucket, and a hash
// container never gives buckets back: after one large use (a register read
// by every state of a long sequence) each later small use would cost as much
// as the large one, which is quadratic over a design. `clear_for_reuse`
// replaces a container that has grown past a few hundred buckets by a fresh
// one, so emptying costs time proportional to what it held, and a small use
// after a large one is small again.
#pragma once

#include <cstddef>

namespace velora {

template <class HashContainer>
void clear_for_reuse(HashContainer& c) {
  constexpr std::size_t kSmallBuckets = 256;
  if (c.bucket_count() > kSmallBuckets)
    c = HashContainer();
  else
    c.clear();
}

}  // namespace velora
