/*
 * Checks configuration texts and answers with a sentence that names the first fault found, or with
 * an empty text. The address checks build on one another: the site check runs the secure check
 * first, and the secure and mail checks share the tests for stray characters and for the host.
 * Folders are checked on their own, one name at a time. Everything works on the text alone; no
 * address is looked up.
 */
#include "framework/services/AddressRules.h"

#include <algorithm>

#include "platform/core/AsciiText.h"

namespace Quorvel::Standard {
namespace {

constexpr std::string_view kSecureScheme = "https://";

bool IsAsciiAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsSpaceOrControl(char c) {
    // Where char is signed, a byte from 0x80 up would be negative and pass for a control
    // character; the cast prevents that.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

/// Where the first space or control character is, as a sentence; empty when there is none.
std::string SpaceOrControl(std::string_view text) {
    const auto found = std::find_if(text.begin(), text.end(), IsSpaceOrControl);
    if (found == text.end()) return {};
    // Positions count from 1 for the reader: "a b" reports position 2.
    return "a space or a control character at position " + std::to_string(found - text.begin() + 1);
}

bool IsHost(std::string_view host) {
    const std::size_t colon = host.find(':');
    // Without a colon the find gives npos, and substr then takes the whole text as the name.
    const std::string_view name = host.substr(0, colon);
    if (name.empty() || name.front() == '.' || name.front() == '-' || name.back() == '.') return false;
    if (!std::all_of(name.begin(), name.end(), [](char c) { return IsAsciiAlphanumeric(c) || c == '-' || c == '.'; })) {
        return false;
    }
    if (colon == std::string_view::npos) return true;
    const std::string_view port = host.substr(colon + 1);
    // A colon promises a port, so "host:" with nothing after it is refused.
    return !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string SecureAddressProblem(std::string_view address) {
    if (address.empty()) return "expected an https address, got an empty text";
    // Runs before the address is quoted, so a control character never ends up in a message.
    if (std::string where = SpaceOrControl(address); !where.empty()) return "the address holds " + where;
    const std::string quoted = "'" + std::string(address) + "'";
    if (!Engine::StartsWithIgnoringCase(address, kSecureScheme)) {
        return quoted + " is not an absolute https address: it must start with https://";
    }
    const std::string_view rest = address.substr(kSecureScheme.size());
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (!IsHost(host)) return quoted + " names no host after https:// (letters, digits, '-' and '.', then an optional :port)";
    return {};
}

std::string SiteAddressProblem(std::string_view address) {
    if (std::string problem = SecureAddressProblem(address); !problem.empty()) return problem;
    // Taking the last character needs a non-empty text, which the secure check has already
    // ensured.
    if (address.back() == '/') return "'" + std::string(address) + "' ends with '/': give the base address without it";
    return {};
}

std::string MailAddressProblem(std::string_view address) {
    if (address.empty()) return "expected a mail address, got an empty text";
    if (std::string where = SpaceOrControl(address); !where.empty()) return "the mail address holds " + where;
    const std::size_t at = address.find('@');
    const bool oneAt = at != std::string_view::npos && address.find('@', at + 1) == std::string_view::npos;
    const std::string_view host = oneAt ? address.substr(at + 1) : std::string_view{};
    if (!oneAt || at == 0 || !IsHost(host) || host.find(':') != std::string_view::npos ||
        host.find('.') == std::string_view::npos) {
        return "'" + std::string(address) + "' is not a mail address (name@host.domain)";
    }
    return {};
}

std::string FolderProblem(std::string_view folder) {
    if (folder.empty()) return "expected a folder name, got an empty text";
    const std::string quoted = "'" + std::string(folder) + "'";
    if (folder.front() == '/' || folder.back() == '/') return quoted + " starts or ends with '/': give the folder without it";
    std::size_t start = 0;
    // For "a/b" the names span 0 to 1 and 2 to 3; start then becomes 4, past the size of 3, and
    // the loop ends. Each round moves start beyond a separator or the end, so it always finishes.
    while (start <= folder.size()) {
        const std::size_t end = std::min(folder.find('/', start), folder.size());
        const std::string_view name = folder.substr(start, end - start);
        // Two slashes in a row, as in "a//b", give an empty name and are caught here.
        if (name.empty() || name == "." || name == "..") return quoted + " holds an empty, '.' or '..' folder name";
        if (!std::all_of(name.begin(), name.end(), [](char c) { return IsAsciiAlphanumeric(c) || c == '-' || c == '_' || c == '.'; })) {
            return quoted + " holds a character other than letters, digits, '-', '_', '.' and '/'";
        }
        start = end + 1;
    }
    return {};
}

}  // namespace Quorvel::Standard
