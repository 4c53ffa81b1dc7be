// The JSON document type of the whole client. It keeps keys in order, which the wire and the tables rely on.
#pragma once

#include <nlohmann/json.hpp>

namespace orbit {

using Json = nlohmann::ordered_json;

}  // namespace orbit
