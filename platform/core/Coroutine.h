#pragma once
// The C++20 coroutine library types under their standard names. Standard
// libraries that predate <coroutine> (libc++ 13, the browser toolchain's) carry
// the same types in <experimental/coroutine>; they are named into std here so
// that routines are written once against std::coroutine_handle and friends.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
