/*
 * Writes a command as compact JSON, with a null "sess" while there is no session.
 */
#include "network/envelope.h"

namespace orbit::Protocol {

std::string Request::ToText() const {
  const Json envelope = {
      {"id", Key}, {"method", Method}, {"params", Body}, {"sess", Session ? Json(*Session) : Json()}};
  // Invalid UTF-8 becomes U+FFFD; the default handler would throw.
  return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace orbit::Protocol
