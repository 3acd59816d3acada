// Ini storage: lenient reading, exact whole numbers, safe saving.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/ini.h"
#include "tests/harness.h"

using engine::IniDocument;
using engine::IniFile;

using testing_support::slurp;
using testing_support::spit;

// An absent value is an empty optional, not 0, so a caller can tell a stored 0 from text that is
// no finite number. Spaces, line endings and quotes around a value are forgiven, but the letter
// case of section and key names is not.
TEST(Ini, ReadsLenientlyAndTreatsMalformedValuesAsAbsent) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"[Sound]\nsound=0\n", 0},
      {"[Sound]\r\nsound = 1\r\n", 1},
      {"\xEF\xBB\xBF[Sound]\nsound=1\n", 1},  // byte-order mark
      {"  [ Sound ]  \n  sound  =  7  \n", 7},
      {"[Sound]\nsound=\"1.000000\"\n", 1},  // quoted, as some tools write it
      {"[Sound]\nsound=abc\n", std::nullopt},
      {"[Sound]\nsound=nan\n", std::nullopt},
      {"[Sound]\nsound=inf\n", std::nullopt},
      {"[Sound]\nsound=\n", std::nullopt},
      {"[Sound]\nSOUND=0\n", std::nullopt},  // names are exact
      {"[sound]\nsound=0\n", std::nullopt},
      {"sound=0\n", std::nullopt},            // outside any section
      {"[Sound]\nsound=0\nsound=1\n", 0},     // the first one counts
      {"[Sound]\ngarbage line\nsound=1", 1},  // no final newline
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
  // The same key is overwritten on every pass, and the check reads it through a second document,
  // so it is the written text that must carry the exact double and not the value held in memory.
  for (double v : {0.0, 1.0, -3.0, 123456789.0, 0.1, 2.5e-7}) {
    doc.writeReal("M1L1", "v", v);
    IniDocument back;
    back.parse(doc.serialize());
    EXPECT_EQ(back.read("M1L1", "v"), v);
  }
  // The section does not exist yet, so the write has to add its header as well as the key. The
  // whole number must come out as 12, with no decimals.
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
    // The file is missing, so the caller's default of 5 comes back, and letting the object go
    // without a write must leave the disk untouched.
    EXPECT_EQ(f.readReal("Achievements", "deaths", 5), 5);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  {
    IniFile f(path);
    f.writeReal("Achievements", "deaths", 3);
    EXPECT_TRUE(f.close());
  }
  // A new object has to find the value again after the first one was closed, and the temporary
  // file used for the save must be gone.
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
    // The write is accepted in memory, but saving it would replace contents that were not read, so
    // close() has to refuse.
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
  // The inode number tells the two ways of saving apart: writing into the existing file keeps it,
  // while renaming another file over it brings a new one.
  struct stat before {};
  ::stat(path.c_str(), &before);
  {
    // There is no close() here: the save has to happen when the object goes out of scope at the
    // end of the block.
    IniFile f(path);
    f.writeReal("M1L1", "m1l1b", 1);
  }
  struct stat after {};
  ::stat(path.c_str(), &after);
#ifndef _WIN32  // Windows numbers no files in stat()
  EXPECT_NE(before.st_ino, after.st_ino) << "a new file renamed into place";
#endif
  EXPECT_EQ(slurp(path), "[M1L1]\nm1l1a=1\nm1l1b=1\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  std::filesystem::remove_all(dir);
}

TEST(IniFuzz, RandomAndTruncatedInputNeverCrashesAndReadsAreFiniteOrAbsent) {
  // The fixed seed makes every run use the same inputs, so a failing round can be repeated.
  std::mt19937 rng(7);
  const std::string seed =
      "[Achievements]\ndeaths=10\njumps=\"3\"\n[M1L1]\nm1l1a=1\r\ncomplete=1\n";
  for (int round = 0; round < 3000; ++round) {
    // Cuts the text to between 0 characters and its full length; the + 1 lets the uncut text occur
    // too. An empty result skips the edits below, which would otherwise take a remainder by zero.
    std::string text = seed.substr(0, rng() % (seed.size() + 1));
    const int edits = static_cast<int>(rng() % 8);
    for (int e = 0; e < edits && !text.empty(); ++e)
      text[rng() % text.size()] = static_cast<char>(rng() % 256);
    // Every fifth round also gets a tail of up to 63 copies of one random byte.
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
    // Damaged text must also keep its meaning through a rewrite: the value read, or its absence,
    // is the same after serializing and parsing again.
    IniDocument again;
    again.parse(doc.serialize());
    EXPECT_EQ(again.read("Achievements", "deaths"), doc.read("Achievements", "deaths"));
  }
}

TEST(Ini, ARewriteKeepsCommentsStrayTextAndValuesItCannotRead) {
  IniDocument doc;
  doc.parse(
      "[Achievements]\n"
      "deaths = 12 # twelve\n"
      "jumps=40;\n"
      "replays = lots\n"
      "[note=x] ;remark\n"
      "achievement3=1\n"
      "[Links]\n"
      "site=https://www.tarnel.example/#top\n");
  // The remark after the number does not spoil the value: "12 # twelve" reads as 12 and "40;" as
  // 40.
  EXPECT_EQ(doc.read("Achievements", "deaths"), 12);
  EXPECT_EQ(doc.read("Achievements", "jumps"), 40);
  EXPECT_EQ(doc.read("Achievements", "replays"), std::nullopt);
  // "[note=x] ;remark" is kept as a stray line, so achievement3 below it still belongs to
  // Achievements.
  EXPECT_EQ(doc.read("Achievements", "achievement3"), 1) << "only a whole header starts a section";
  EXPECT_EQ(doc.sections(), (std::vector<std::string>{"Achievements", "Links"}));
  EXPECT_EQ(doc.readString("Links", "site"), "https://www.tarnel.example/#top");
  // For a readable value just the number is exchanged, so the spacing and the remark stay. The
  // value "lots" cannot be read, so its line is left as it is and a new replays line goes to the
  // end of the section; reading passes over the old line and finds the 2.
  doc.writeReal("Achievements", "deaths", 13);
  doc.writeReal("Achievements", "jumps", 41);
  doc.writeReal("Achievements", "replays", 2);
  EXPECT_EQ(doc.serialize(),
            "[Achievements]\n"
            "deaths = 13 # twelve\n"
            "jumps=41;\n"
            "replays = lots\n"
            "[note=x] ;remark\n"
            "achievement3=1\n"
            "replays=2\n"
            "[Links]\n"
            "site=https://www.tarnel.example/#top\n");
  IniDocument back;
  back.parse(doc.serialize());
  EXPECT_EQ(back.read("Achievements", "replays"), 2) << "the new value is the one read back";
  EXPECT_EQ(back.read("Achievements", "deaths"), 13);
}

TEST(Ini, AHugeSectionNameAndManyLinesCostMemoryInProportion) {
#ifdef _WIN32
  GTEST_SKIP() << "the memory cap is set with a POSIX limit";
#else
  // 100 000 characters of section name, then 100 000 short lines: a file of 1.3 MB.
  std::string text = "[" + std::string(100000, 'x') + "]\n";
  // A copy of the 100 000 character name for each of the 100 000 lines would need about 10 GB, far
  // above the cap of 1 GB set below.
  for (int i = 0; i < 100000; ++i) text += "k" + std::to_string(i % 10) + "=1\n";
  // Far more than the text, far less than a copy of the name per line.
  auto parseUnderACap = [&] {
    const rlimit cap{1u << 30, 1u << 30};
    ::setrlimit(RLIMIT_AS, &cap);
    IniDocument doc;
    doc.parse(text);
    doc.writeReal("Achievements", "deaths", 1);
    // The write adds "[Achievements]" and its line end, 15 characters, and "deaths=1" with its
    // line end, 9 more: 24 in all.
    const bool ok =
        doc.serialize().size() == text.size() + 24 && doc.read(std::string(100000, 'x'), "k3") == 1;
    // The exit code carries the result, because this runs in a child process whose failed
    // expectations would not reach the parent.
    std::exit(ok ? 0 : 1);
  };
  // The exit test runs the lambda in a process of its own, so the lowered memory limit does not
  // stay in force for the tests that follow.
  EXPECT_EXIT(parseUnderACap(), ::testing::ExitedWithCode(0), "");
#endif
}

namespace {
// Gives a valid text of at least the asked size with deaths=7 at its very start. Whole sections
// are added until the size is reached, so it can run over a little: asked for 30 bytes, it adds
// one 12-byte section to the 24-byte head and returns 36.
std::string bigFile(size_t bytes) {
  std::string text = "[Achievements]\ndeaths=7\n";
  for (int i = 0; text.size() < bytes; ++i) text += "[junk" + std::to_string(i) + "]\nx=1\n";
  return text;
}
// Collects the troubles a store reports, in order. The callback holds a pointer to this object, so
// it must stay in place for as long as the store may report.
struct Told {
  std::vector<engine::IniTrouble> troubles;
  void attach(engine::IniStore& store) {
    store.onTrouble = [this](const engine::IniTrouble& t) { troubles.push_back(t); };
  }
};
}  // namespace

TEST(IniStore, AnUnchangedFileIsReadOnceAndAChangedOneAgain) {
  const std::string dir = testing_support::tempDir("ini-store");
  const std::string path = dir + "/tarnel.ini";
  spit(path, bigFile(900 * 1024));
  engine::IniStore store;
  // Every pass opens the file through a new IniFile, so the single load counted below shows that
  // the parsed contents live in the store and not in the IniFile.
  for (int i = 0; i < 34; ++i)
    EXPECT_EQ(IniFile(store, path).readReal("Achievements", "deaths", 0), 7);
  EXPECT_EQ(store.loads(path), 1);
  {
    IniFile f(store, path);
    f.writeReal("Achievements", "deaths", 8);
    EXPECT_TRUE(f.close());
  }
  EXPECT_EQ(IniFile(store, path).readReal("Achievements", "deaths", 0), 8);
  EXPECT_EQ(store.loads(path), 1) << "its own save is not read back from disk";
  spit(path, "[Achievements]\ndeaths=99\n");  // changed outside the game
  EXPECT_EQ(IniFile(store, path).readReal("Achievements", "deaths", 0), 99);
  EXPECT_EQ(store.loads(path), 2);
  std::filesystem::remove_all(dir);
}

TEST(IniStore, AFileOverTheLimitIsReadUpToItAndNeverRewritten) {
  const std::string dir = testing_support::tempDir("ini-huge");
  const std::string path = dir + "/tarnel.ini";
  // The filler alone is longer than the limit, so the M1L1 section lies wholly beyond what is
  // read, while deaths=7 at the start lies within it.
  const std::string text = bigFile(engine::IniStore::kMaxFileBytes + 4096) + "[M1L1]\nm1l1a=1\n";
  spit(path, text);
  engine::IniStore store;
  Told told;
  told.attach(store);
  {
    IniFile f(store, path);
    EXPECT_EQ(f.readReal("Achievements", "deaths", 0), 7);
    EXPECT_EQ(f.readReal("M1L1", "m1l1a", 0), 0) << "past the limit";
    f.writeReal("Achievements", "deaths", 8);
    EXPECT_FALSE(f.close());
    EXPECT_EQ(f.readReal("Achievements", "deaths", 0), 8) << "memory keeps the write";
  }
  {
    // The second failed save must be silent: the total of two reports below covers both blocks.
    IniFile f(store, path);
    f.writeReal("Achievements", "deaths", 9);
    EXPECT_FALSE(f.close());
  }
  EXPECT_EQ(slurp(path), text);
  ASSERT_EQ(told.troubles.size(), 2u)
      << "told once that it is too large, once that it is not saved";
  EXPECT_EQ(told.troubles[0].kind, engine::IniTrouble::TooLarge);
  EXPECT_TRUE(told.troubles[0].firstForFile);
  EXPECT_EQ(told.troubles[1].kind, engine::IniTrouble::NotSaved);
  // The report of the size came first for this file, so the failed save is no longer its first
  // trouble.
  EXPECT_FALSE(told.troubles[1].firstForFile);
  std::filesystem::remove_all(dir);
}

TEST(IniStore, TheTemporaryFileIsFreshAndNeverFollowsALink) {
#ifdef _WIN32
  GTEST_SKIP() << "making a link needs a privilege on Windows";
#endif
  const std::string dir = testing_support::tempDir("ini-link");
  const std::string path = dir + "/tarnel.ini";
  spit(dir + "/victim", "precious");
  spit(path, "[Achievements]\ndeaths=1\n");
  // A link where an older save put its temporary file.
  std::filesystem::create_symlink(dir + "/victim", path + ".tmp");
  engine::IniStore store;
  {
    IniFile f(store, path);
    f.writeReal("Achievements", "deaths", 2);
    EXPECT_TRUE(f.close());
  }
  // Had the save opened the old temporary name, the text would have gone through the link into
  // this file.
  EXPECT_EQ(slurp(dir + "/victim"), "precious");
  EXPECT_EQ(slurp(path), "[Achievements]\ndeaths=2\n");
  // Renaming the link itself into place would also give the right text when read, so the type of
  // the file is checked as well.
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  std::filesystem::remove_all(dir);
}

TEST(IniStore, AReadOnlyFileKeepsItsModeThroughTheReplace) {
  const std::string dir = testing_support::tempDir("ini-mode");
  const std::string path = dir + "/tarnel.ini";
  spit(path, "[Achievements]\ndeaths=1\n");
  ::chmod(path.c_str(), 0444);
  engine::IniStore store;
  {
    IniFile f(store, path);
    f.writeReal("Achievements", "deaths", 2);
    // On POSIX a rename needs write permission for the folder and not for the file it replaces,
    // which is why a mode of 0444 does not stop the save.
    EXPECT_TRUE(f.close());
  }
  struct stat st {};
  ::stat(path.c_str(), &st);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(slurp(path), "[Achievements]\ndeaths=2\n");
  ::chmod(path.c_str(), 0644);  // Windows removes no read-only file
  std::filesystem::remove_all(dir);
}

TEST(IniStore, AFailedSaveKeepsTheOldFileIsToldOnceAndIsWrittenAtTheNextSave) {
  struct Fault {
    const char* what;
    engine::IniStore::Calls calls;
    int error;  // the system's message for it is the reason told
  };
  // Each fault below replaces one of the three system calls and keeps the real ones for the
  // others, so the save gets as far as the step that is meant to fail.
  const engine::IniStore::Calls sys = engine::IniStore::systemCalls();
  const Fault faults[] = {
      {"full disk",
       {[](int, const void*, size_t) -> ssize_t {
          errno = ENOSPC;
          return -1;
        },
        sys.fsync, sys.rename},
       ENOSPC},
      {"fsync error",
       {sys.write,
        [](int) {
          errno = EIO;
          return -1;
        },
        sys.rename},
       EIO},
      {"rename across devices",
       {sys.write, sys.fsync,
        [](const char*, const char*) {
          errno = EXDEV;
          return -1;
        }},
       EXDEV},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    const std::string dir = testing_support::tempDir("ini-fault");
    const std::string path = dir + "/tarnel.ini";
    const std::string old = "[Achievements]\nachievement3=1\n";
    spit(path, old);
    engine::IniStore store;
    Told told;
    told.attach(store);
    store.calls = fault.calls;
    // Two separate saves fail in a row. The second open must still see the first unsaved write, or
    // achievement6 would be lost.
    for (int slot : {6, 16}) {
      IniFile f(store, path);
      f.writeReal("Achievements", "achievement" + std::to_string(slot), 1);
      EXPECT_FALSE(f.close());
    }
    EXPECT_EQ(slurp(path), old);
    // A default-made directory iterator marks the end, so this counts the folder's entries: the
    // one left must be the ini file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1)
        << "no temporary left";
    ASSERT_EQ(told.troubles.size(), 1u);
    EXPECT_EQ(told.troubles[0].path, path);
    EXPECT_EQ(told.troubles[0].reason, std::strerror(fault.error));
    // Nothing reached the disk, so this 1 can come only from the store's memory.
    EXPECT_EQ(IniFile(store, path).readReal("Achievements", "achievement6", 0), 1);
    // The disk works again: the next save writes what the failed ones could not.
    store.calls = engine::IniStore::systemCalls();
    {
      IniFile f(store, path);
      f.writeReal("Achievements", "deaths", 1);
      EXPECT_TRUE(f.close());
    }
    // The unsaved keys follow the old line in the order they were written, ahead of the new one.
    EXPECT_EQ(slurp(path), old + "achievement6=1\nachievement16=1\ndeaths=1\n");
    std::filesystem::remove_all(dir);
  }
}
