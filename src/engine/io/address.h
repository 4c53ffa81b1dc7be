// The checks that keep an address from outside from naming a local file or another program, or from saying more than
// it should.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace orbit {

// Whether `url` starts with one of `prefixes` (given in lower case, matched in any) and has no control characters.
bool HasScheme(std::string_view url, std::initializer_list<std::string_view> prefixes);

// The "mailto:" address that writes to `address` alone, encoded so that nothing in it can add a recipient, a header or
// a body. Nothing when it is no mail address: a local part of the characters that one may hold unquoted, one "@" and a
// host name. Spaces around it are dropped.
std::optional<std::string> MailTo(std::string_view address);

// A page that a server names, as it may be opened: an http or https address as it stands, a "mailto:" address as
// MailTo makes it, so that no parameter reaches the mail program. Nothing for anything else.
std::optional<std::string> PageAddress(std::string_view url);

}  // namespace orbit
