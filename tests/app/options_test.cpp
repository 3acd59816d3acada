// The command line: numbers are whole, in range and nothing else.
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Builds the argument array a program receives, with its name at index 0. The pointers are
// gathered after the insertion, which moves the strings, and stay valid because `args` lives until
// the call returns.
std::optional<tarnel::Options> parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "tarnel");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return tarnel::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}
}  // namespace

TEST(Options, NumbersOutOfRangeOrWithTextAfterThemAreRefused) {
  // The seed is 2 to the 64th, one more than an unsigned 64-bit number holds. The last row names
  // an option and gives it no value.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames", "99999999999999999999"},
      {"--frames", "2600000"},
      {"--frames", "-1"},
      {"--frames", "12abc"},
      {"--frames", " 12"},
      {"--frames", ""},
      {"--seed", "18446744073709551616"},
      {"--size", "100x200junk"},
      {"--size", "100x"},
      {"--size", "x200"},
      {"--size", "0x200"},
      {"--size", "16385x200"},
      {"--size", "-5x200"},
      {"--frames"},
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(parse(args, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    // The message has to name the refused option.
    EXPECT_NE(error.find(args[0]), std::string::npos) << error;
  }
}

TEST(Options, NumbersInRangeAreTaken) {
  std::string error;
  // The size is split at a capital X as well.
  const auto o = parse({"--frames", "2592000", "--seed", "7", "--size", "2560X1080"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->frames, 2592000);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->width, 2560);
  EXPECT_EQ(o->height, 1080);
}
