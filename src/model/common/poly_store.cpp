/*
 * Assembles the messages for the store's two cold failure paths, a kind with no group and a group
 * holding another record type, and passes each to fatal without returning.
 */
#include "model/common/poly_store.h"

namespace velora::poly_store_detail {

void no_group(std::string_view family, std::string_view kind) {
  std::string msg = "no ";
  msg.append(family);
  msg.append(" of kind ");
  msg.append(kind);
  msg.append(" can be stored yet");
  fatal(std::move(msg));
}

void wrong_record(std::string_view family, std::string_view kind) {
  std::string msg = "the ";
  msg.append(family);
  msg.append(" group of kind ");
  msg.append(kind);
  msg.append(" holds another record type");
  fatal(std::move(msg));
}

}  // namespace velora::poly_store_detail
