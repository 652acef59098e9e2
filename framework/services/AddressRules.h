#pragma once
// What the deployment's texts must look like, as field checks for content
// (Engine::FieldSpec::Check): each returns what is wrong with a value, or an
// empty text when it is sound.

#include <string>
#include <string_view>

namespace Quorvel::Standard {

/// An absolute https address: the scheme "https://" (in any case), then a host
/// of letters, digits, '-' and '.' with an optional ":port", then an optional
/// path, query or fragment; no space or control character anywhere.
[[nodiscard]] std::string SecureAddressProblem(std::string_view address);

/// A web server's base address: a secure address (above) without a trailing '/'.
[[nodiscard]] std::string SiteAddressProblem(std::string_view address);

/// A mail address: one '@' between a non-empty local part and a host that
/// holds a '.'; no space or control character.
[[nodiscard]] std::string MailAddressProblem(std::string_view address);

/// A folder on a web server: names of letters, digits, '-', '_' and '.'
/// joined by '/', neither starting nor ending with '/', and no ".." name.
[[nodiscard]] std::string FolderProblem(std::string_view folder);

}  // namespace Quorvel::Standard
