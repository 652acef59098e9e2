#pragma once
// How the browser build's program starts in the page. The saved data lives on
// the browser's IndexedDB, read in asynchronously: the program runs once it
// is in, on the page's animation frame. It runs on a stack of its own: the
// browser's animation frames drive the game after the start-up has returned
// to the page, so the objects that start-up made on the stack (the window,
// the session, the frame loop's callbacks) must outlive it; on the page's own
// stack the first call from the page (a frame, an input event) would overwrite
// them. On a stack of their own, nothing else ever runs there.

namespace App {

/// Runs `body(argument)` once the saved data is read in, on a stack of its
/// own that is never freed. A code other than 0 that it returns is logged.
void StartInPage(int (*body)(void*), void* argument);

}  // namespace App
