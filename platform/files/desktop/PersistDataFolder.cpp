#include "platform/files/PersistDataFolder.h"

namespace Engine {

// The desktop's files are on disk once written: nothing to copy.
void PersistDataFolder() {}

}  // namespace Engine
