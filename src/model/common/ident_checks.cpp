/*
 * Builds the messages for identifier checks and raises them through type_error and value_error, so
 * none of these functions returns normally.
 */
#include "model/common/ident_checks.h"

#include <string>

#include "common/error.h"

namespace velora {

void wrong_kind(std::string_view op, std::string_view expected, std::string_view given) {
  std::string msg(op);
  msg.append(": expected ");
  const char first = expected.empty() ? 'x' : expected.front();
  msg.append(first == 'A' || first == 'E' || first == 'I' || first == 'O' || first == 'U' ? "an " : "a ");
  msg.append(expected);
  msg.append(" identifier, got ");
  msg.append(given);
  type_error(std::move(msg));
}

void kind_refused(std::string_view op, const IdentBase& ident, std::string_view kind, std::string_view what) {
  std::string msg(op);
  msg.append(": ");
  ident.append_abs_name(msg);
  msg.append(" is a ");
  msg.append(kind);
  msg.push_back(' ');
  msg.append(what);
  type_error(std::move(msg));
}

namespace ident_check_detail {
void foreign_identifier(const IdentBase& ident) {
  std::string msg = "identifier ";
  ident.append_abs_name(msg);
  msg.append(" belongs to another model");
  value_error(std::move(msg));
}
}  // namespace ident_check_detail

}  // namespace velora
