#pragma once
// A running scene with a 720 x 1280 screen and the framework's UI components
// registered, for tests of screens and dialogs.

#include "framework/ui/StandardUiComponents.h"
#include "tests/platform/ui/UiFixture.h"

namespace Testing {

class StandardUiFixture : public UiFixture {
protected:
    StandardUiFixture() {
        Quorvel::Standard::RegisterStandardUiComponents();
        screen.SetSize(720, 1280);
    }
};

}  // namespace Testing
