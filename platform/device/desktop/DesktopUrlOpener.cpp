/*
 * Checks the address with AdmitUrl before anything is started, then hands it to StartProgram as
 * the one argument after the program name; true means only that the program started.
 */
#include "platform/device/desktop/DesktopUrlOpener.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/device/desktop/ProgramLauncher.h"
#include "platform/device/UrlAdmission.h"

namespace Engine {

DesktopUrlOpener::DesktopUrlOpener(std::string program) : program(std::move(program)) {}

bool DesktopUrlOpener::Open(std::string_view url) {
    if (!AdmitUrl(url)) return false;
    return StartProgram({program, std::string(url)}, Log::Concat("open '", url, "'"));
}

std::unique_ptr<UrlOpener> MakePlatformUrlOpener() { return std::make_unique<DesktopUrlOpener>(); }

}  // namespace Engine
