#include "tests/common/SceneFixture.h"
