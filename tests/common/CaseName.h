#pragma once
// Names each case of a parameterised test after the `name` field of its
// parameter, so CTest lists readable names (GoogleTest allows letters, digits
// and underscores in them).

#include <string>

#include <gtest/gtest.h>

namespace Testing {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace Testing
