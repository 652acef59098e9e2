/*
 * Publishes the run's status to the page's scripts as window.sinkhole, replacing the whole object
 * on each call so its values belong together.
 */
#include <emscripten.h>

#include "app/PageStatus.h"

namespace App {
namespace {

// clang-format off
EM_JS(void, SetPageStatus, (int frames, const char* screen, int level, int stagesWon), {
    window.sinkhole = {frames: frames, screen: UTF8ToString(screen), level: level, stagesWon: stagesWon};
});
// clang-format on

}  // namespace

void PublishPageStatus(const PageStatus& status) {
    SetPageStatus(status.frames, status.screen.c_str(), status.level, status.stagesWon);
}

}  // namespace App
