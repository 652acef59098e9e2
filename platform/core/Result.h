#pragma once
// Result of an operation that can fail in an expected way (a corrupt save, a
// bad content file): either a value or an error text that says what went wrong.
// A result must be looked at: the compiler warns when a call's result is dropped.

#include <optional>
#include <string>
#include <utility>

namespace Engine {

struct Error {
    std::string message;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value(std::move(value)) {}
    Result(Error error) : error(std::move(error.message)) {}

    [[nodiscard]] bool Ok() const { return value.has_value(); }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return *value; }
    const T& Value() const& { return *value; }
    T&& Value() && { return std::move(*value); }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }

    const std::string& ErrorText() const { return error; }

private:
    std::optional<T> value;
    std::string error;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error e) : failed(true), error(std::move(e.message)) {}

    [[nodiscard]] bool Ok() const { return !failed; }
    explicit operator bool() const { return Ok(); }
    const std::string& ErrorText() const { return error; }

private:
    bool failed = false;
    std::string error;
};

}  // namespace Engine
