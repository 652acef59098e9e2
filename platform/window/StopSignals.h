#pragma once
// Ctrl-C (SIGINT) and SIGTERM (`kill`, `timeout`) as a request to stop the
// run: the handler only records the signal, and the run loops, windowed and
// headless, read it after every frame and end the way a closed window ends
// them, with the saved data kept. SDL is told to install no handlers of its
// own: its handlers turn these signals into a quit event, which only a
// window's event loop reads. The handler resets itself, so a second signal
// ends a process that does not stop. A signal that the process was started
// with ignored (a shell's background job, nohup) stays ignored.

namespace Engine {

class StopSignals {
public:
    /// Installs the handlers; call before SDL starts (the window or the sound).
    /// A handler the system refuses is logged, and its signal ends the program at once.
    static void Install();
    /// The stop signal received since Install, or 0.
    [[nodiscard]] static int Received();
    /// What a shell gives a program that a signal ended: 128 + its number
    /// (130 for SIGINT, 143 for SIGTERM).
    [[nodiscard]] static int ExitCode(int signal) { return 128 + signal; }
};

}  // namespace Engine
