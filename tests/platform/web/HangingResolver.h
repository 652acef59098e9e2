#pragma once
// Runs a check in a child process placed in namespaces of its own (user,
// network, mount): its network holds only the loopback, and its
// /etc/resolv.conf names a resolver on 127.0.0.1 that takes every query and
// never answers, so each name lookup hangs as it does on a machine whose
// resolver has gone quiet. Needs user namespaces (root or unprivileged).

#include <functional>
#include <string>

namespace Testing {

struct HangingResolverOutcome {
    /// False when the namespaces could not be made here; `text` then says why.
    bool ran = false;
    /// What the check reported: "" when it passed, else its failure.
    std::string text;
};

/// Runs `check` in such a child and hands back what it returned.
HangingResolverOutcome WithHangingResolver(const std::function<std::string()>& check);

}  // namespace Testing
