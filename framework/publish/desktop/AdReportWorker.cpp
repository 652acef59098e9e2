#include "framework/publish/desktop/AdReportWorker.h"

namespace Quorvel::Standard {

#ifdef __EMSCRIPTEN__
// The browser build has no threads: a report runs as it is posted, on the
// main loop, which keeps them one at a time and in order.
AdReportWorker::AdReportWorker() = default;
AdReportWorker::~AdReportWorker() = default;
void AdReportWorker::Post(std::function<void()> report) { report(); }
void AdReportWorker::Drain() {}
#else
AdReportWorker::AdReportWorker() : thread([this] { Run(); }) {}

AdReportWorker::~AdReportWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void AdReportWorker::Post(std::function<void()> report) {
    {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(report));
    }
    wake.notify_one();
}

void AdReportWorker::Drain() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return queue.empty() && !busy; });
}

void AdReportWorker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) return;  // stopping, with nothing left to report
        std::function<void()> report = std::move(queue.front());
        queue.pop_front();
        busy = true;
        lock.unlock();
        report();
        lock.lock();
        busy = false;
        if (queue.empty()) idle.notify_all();
    }
}
#endif

}  // namespace Quorvel::Standard
