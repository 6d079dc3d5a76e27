// For the suites that classify real verbs: the verb.db the build made, opened for the suite.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/verb_lexano4.h"

namespace language_test {

template <class Base = ::testing::Test>
class WithBuiltDatabase : public Base {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(Verb_lexano4::OpenVerbDatabase(std::string(LEXANO_BIN) + "/verb.db"), 0);
    }
    static void TearDownTestSuite() { Verb_lexano4::CloseVerbDatabase(); }
};

}  // namespace language_test
