#pragma once
// The browser build's program runs on a stack of its own. The browser's
// animation frames drive the game after the program's start-up has returned
// to the page, so the objects that start-up made on the stack (the window,
// the session, the frame loop's callbacks) must outlive it; on the page's own
// stack the first call from the page (a frame, an input event) would overwrite
// them. On a stack of their own, nothing else ever runs there.

namespace App {

/// Runs `body(argument)` on a stack of its own that is never freed; returns what it returns.
int RunOnOwnStack(int (*body)(void*), void* argument);

}  // namespace App
