#pragma once
// In-process tests that need the Qt application: one QApplication for the whole binary, made
// with the project's font configuration in place.
#include <gtest/gtest.h>

namespace lorvane::test {

class UiAppTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
};

}  // namespace lorvane::test
