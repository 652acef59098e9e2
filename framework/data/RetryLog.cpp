/*
 * Counts a download's failures and writes selected ones as warnings.
 */
#include "framework/data/RetryLog.h"

#include "platform/core/Log.h"
#include "platform/device/UrlAdmission.h"

namespace Quorvel::Standard {

RetryLog::RetryLog(std::string_view routine, std::string_view url)
    : subject(std::string(routine) + " " + Engine::PrintableUrl(url)) {}

bool RetryLog::Failed(std::string_view reason) {
    ++failures;
    // With Interval 60, failures 1, 61 and 121 pass; 2 to 60 are counted without a line.
    if ((failures - 1) % Interval != 0) return false;
    Engine::Log::Warning(subject, ": ", reason, " (failure ", failures,
                         failures == 1 ? "; retrying, and reporting every 60th failure)" : ")");
    return true;
}

}  // namespace Quorvel::Standard
