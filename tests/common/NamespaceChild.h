#pragma once
// Runs a check in a child process placed in a user namespace (root or not)
// with a mount namespace of its own, and a network namespace when asked for:
// there it may hide a file or a library, or set up a network, without touching
// the machine. The child is forked, so it shares the test's state as it was.

#include <functional>
#include <string>

namespace Testing {

struct NamespaceOutcome {
    /// False when the child could not be set up here; `text` then says why.
    bool ran = false;
    /// What the check reported: "" when it passed, else its failure.
    std::string text;
};

/// In the child: makes the namespaces (with a network of its own when
/// `ownNetwork`), runs `setUp` (it returns "" or why the set-up failed), then
/// `check`, whose text comes back.
NamespaceOutcome InNamespaces(bool ownNetwork, const std::function<std::string()>& setUp,
                              const std::function<std::string()>& check);

/// The text of errno after `step` failed.
std::string FailedStep(const char* step);

/// Mounts `source` over `target` in the child's mount namespace; "" or why not.
std::string BindMount(const std::string& source, const std::string& target);

/// A child whose name lookups hang: its network holds only the loopback, and its
/// /etc/resolv.conf names a resolver on 127.0.0.1 that takes every query and
/// never answers, as on a machine whose resolver has gone quiet.
NamespaceOutcome WithHangingResolver(const std::function<std::string()>& check);

}  // namespace Testing
