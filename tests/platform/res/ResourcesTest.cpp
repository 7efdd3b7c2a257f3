// Resources compiled into this test binary (see CMakeLists.txt): PIC 2 and EXE 138.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/res/Resources.h"
#include "tests/support/RunProgram.h"

namespace lorvane::res {
namespace {

// Gives an empty vector when the file cannot be opened, so callers check for that first.
std::vector<std::uint8_t> FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A span has no == of its own; as a vector the bytes can be compared by EXPECT_EQ.
std::vector<std::uint8_t> Copy(std::span<const std::uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

TEST(ResourcesTest, FoundByTypeAndIdWithTheirExactBytes) {
  const auto picture = FileBytes(RES_TEST_PICTURE);
  const auto program = FileBytes(RES_TEST_PROGRAM);
  // A missing file and a missing resource both come out empty and would compare as equal, so the
  // files must be shown to have content first.
  ASSERT_FALSE(picture.empty());
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(Copy(LoadResourceBytes(2, "PIC")), picture);
  EXPECT_EQ(Copy(LoadResourceBytes(138, "EXE")), program);
  EXPECT_EQ(Copy(LoadResourceBytes("exe", 138)), program);  // type names fold case
}

TEST(ResourcesTest, AbsentOnesAreEmpty) {
  EXPECT_TRUE(LoadResourceBytes(3, "PIC").empty());
  // Id 2 and type EXE both exist, but not together; both must match in one resource.
  EXPECT_TRUE(LoadResourceBytes(2, "EXE").empty());
  EXPECT_TRUE(LoadResourceBytes(138, "EX").empty());
  EXPECT_TRUE(LoadResourceBytes(138, "").empty());
}

TEST(ResourcesTest, AProgramWithoutResourcesFindsNone) {
  // Asks another program for an id that this binary does have, so the 0 shows that each program
  // sees only its own resources.
  auto r = test::RunProgram(RES_TEST_PROGRAM, {"resource", "EXE", "138"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "0\n");
}

}  // namespace
}  // namespace lorvane::res
