#pragma once
// An address taken apart by the platform's parser, for the rules of
// WebAddress: libcurl's URL parser on the desktop, the browser's URL class in
// the browser. Both normalise what they give: the scheme and the host
// lower-cased, an IPv4 host written as four decimal numbers ("127.1" gives
// "127.0.0.1"), an IPv6 host in brackets ("[::1]").

#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace Engine {

struct WebAddressParts {
    std::string scheme;
    /// Empty when the address has none.
    std::string host;

    /// `url`'s parts; an error saying why it is malformed ("the address is
    /// malformed (...)") when the parser refuses it.
    [[nodiscard]] static Result<WebAddressParts> Parse(std::string_view url);
};

}  // namespace Engine
