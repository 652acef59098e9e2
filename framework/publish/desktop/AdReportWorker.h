#pragma once
// The thread on which the desktop ad network reports, as a real network's SDK
// reports from a thread of its own: reports posted from the main loop run
// there one at a time, in the order posted. The browser build, without
// threads, runs each report as it is posted.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Quorvel::Standard {

class AdReportWorker {
public:
    /// Starts the thread.
    AdReportWorker();
    /// Runs every report still posted, then ends the thread.
    ~AdReportWorker();
    AdReportWorker(const AdReportWorker&) = delete;
    AdReportWorker& operator=(const AdReportWorker&) = delete;

    /// Queues `report` to run on the worker thread; returns at once. A report
    /// must not throw (it sets flags).
    void Post(std::function<void()> report);
    /// Blocks until every report posted before the call has run.
    void Drain();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    bool busy = false;
    bool stopping = false;
    // Last: the thread starts once everything it uses exists.
    std::thread thread;
};

}  // namespace Quorvel::Standard
