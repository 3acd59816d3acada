// Ini storage: lenient reading, exact whole numbers, safe saving.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/ini.h"
#include "tests/harness.h"

using engine::IniDocument;
using engine::IniFile;

namespace {
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void spit(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}
}  // namespace

TEST(Ini, ReadsLenientlyAndTreatsMalformedValuesAsAbsent) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"[Sound]\nsound=0\n", 0},
      {"[Sound]\r\nsound = 1\r\n", 1},
      {"\xEF\xBB\xBF[Sound]\nsound=1\n", 1},   // byte-order mark
      {"  [ Sound ]  \n  sound  =  7  \n", 7},
      {"[Sound]\nsound=\"1.000000\"\n", 1},    // quoted, as some tools write it
      {"[Sound]\nsound=abc\n", std::nullopt},
      {"[Sound]\nsound=nan\n", std::nullopt},
      {"[Sound]\nsound=inf\n", std::nullopt},
      {"[Sound]\nsound=\n", std::nullopt},
      {"[Sound]\nSOUND=0\n", std::nullopt},    // names are exact
      {"[sound]\nsound=0\n", std::nullopt},
      {"sound=0\n", std::nullopt},             // outside any section
      {"[Sound]\nsound=0\nsound=1\n", 0},      // the first one counts
      {"[Sound]\ngarbage line\nsound=1", 1},   // no final newline
  };
  for (const Case& c : cases) {
    IniDocument doc;
    doc.parse(c.text);
    EXPECT_EQ(doc.read("Sound", "sound"), c.value) << c.text;
  }
}

TEST(Ini, WholeNumbersRoundTripExactlyAndUnknownLinesSurvive) {
  IniDocument doc;
  doc.parse("; kept comment\n[M1L1]\nm1l1a=1\nstrange line\n[Other]\nx=2\n");
  for (double v : {0.0, 1.0, -3.0, 123456789.0, 0.1, 2.5e-7}) {
    doc.writeReal("M1L1", "v", v);
    IniDocument back;
    back.parse(doc.serialize());
    EXPECT_EQ(back.read("M1L1", "v"), v);
  }
  doc.writeReal("Achievements", "deaths", 12);
  const std::string out = doc.serialize();
  EXPECT_NE(out.find("; kept comment"), std::string::npos);
  EXPECT_NE(out.find("strange line"), std::string::npos);
  EXPECT_NE(out.find("[Achievements]\ndeaths=12"), std::string::npos);
  EXPECT_LT(out.find("v="), out.find("[Other]")) << "a new key goes into its own section";
}

TEST(IniFile, MissingFileOpensEmptyAndIsCreatedOnlyByAWrite) {
  const std::string dir = testing_support::tempDir("ini");
  const std::string path = dir + "/tarnel.ini";
  {
    IniFile f(path);
    EXPECT_EQ(f.readReal("Achievements", "deaths", 5), 5);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  {
    IniFile f(path);
    f.writeReal("Achievements", "deaths", 3);
    EXPECT_TRUE(f.close());
  }
  EXPECT_EQ(IniFile(path).readReal("Achievements", "deaths", 0), 3);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  std::filesystem::remove_all(dir);
}

TEST(IniFile, AFileThatCannotBeReadIsNeverOverwritten) {
  // Root reads every file, so the unreadable file is a folder in the file's place.
  const std::string dir = testing_support::tempDir("ini-unreadable");
  const std::string path = dir + "/tarnel.ini";
  std::filesystem::create_directory(path);  // exists, but cannot be read as a file
  {
    IniFile f(path);
    EXPECT_TRUE(f.unreadable());
    f.writeReal("Achievements", "deaths", 1);
    EXPECT_FALSE(f.close()) << "a failure is reported as one";
  }
  EXPECT_TRUE(std::filesystem::is_directory(path));
  std::filesystem::remove_all(dir);
}

TEST(IniFile, SavingReplacesTheFileWholeThroughARename) {
  const std::string dir = testing_support::tempDir("ini-atomic");
  const std::string path = dir + "/tarnel.ini";
  spit(path, "[M1L1]\nm1l1a=1\n");
  // A stale temporary from a crash mid-save is harmless: it is rewritten, then renamed.
  spit(path + ".tmp", "[torn");
  struct stat before {};
  ::stat(path.c_str(), &before);
  {
    IniFile f(path);
    f.writeReal("M1L1", "m1l1b", 1);
  }
  struct stat after {};
  ::stat(path.c_str(), &after);
  EXPECT_NE(before.st_ino, after.st_ino) << "a new file renamed into place";
  EXPECT_EQ(slurp(path), "[M1L1]\nm1l1a=1\nm1l1b=1\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  std::filesystem::remove_all(dir);
}

TEST(IniFuzz, RandomAndTruncatedInputNeverCrashesAndReadsAreFiniteOrAbsent) {
  std::mt19937 rng(7);
  const std::string seed = "[Achievements]\ndeaths=10\njumps=\"3\"\n[M1L1]\nm1l1a=1\r\ncomplete=1\n";
  for (int round = 0; round < 3000; ++round) {
    std::string text = seed.substr(0, rng() % (seed.size() + 1));
    const int edits = static_cast<int>(rng() % 8);
    for (int e = 0; e < edits && !text.empty(); ++e)
      text[rng() % text.size()] = static_cast<char>(rng() % 256);
    if (round % 5 == 0) text += std::string(rng() % 64, static_cast<char>(rng() % 256));
    IniDocument doc;
    doc.parse(text);
    for (const char* key : {"deaths", "jumps", "m1l1a", "complete"}) {
      for (const char* sec : {"Achievements", "M1L1"}) {
        auto v = doc.read(sec, key);
        if (v) {
          EXPECT_TRUE(std::isfinite(*v));
        }
      }
    }
    IniDocument again;
    again.parse(doc.serialize());
    EXPECT_EQ(again.read("Achievements", "deaths"), doc.read("Achievements", "deaths"));
  }
}
