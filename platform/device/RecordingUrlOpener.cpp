/*
 * Stores an owned copy of each address AdmitUrl accepts, duplicates included.
 */
#include "platform/device/RecordingUrlOpener.h"

#include "platform/device/UrlAdmission.h"

namespace Engine {

bool RecordingUrlOpener::Open(std::string_view url) {
    if (!AdmitUrl(url)) return false;
    opened.emplace_back(url);
    return true;
}

}  // namespace Engine
