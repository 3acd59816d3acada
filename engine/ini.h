#pragma once
// Ini files: sections of key = value lines, values read as real numbers.
//
// Reading is lenient (CRLF, a byte-order mark, spaces, quoted values, a comment after a
// value); a malformed line or a value that is not a finite number reads as absent.
// Lines the game does not understand are kept as they are, and a rewritten value keeps
// the rest of its line, so a save never loses what it held.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class IniDocument {
 public:
  // Parses text; never fails. Costs time and memory in proportion to the text.
  void parse(std::string_view text);
  // Reads a file into the document; false when the file is missing or unreadable.
  bool load(const std::string& path);
  std::string serialize() const;

  // The first value of the key in the section that reads as a number.
  std::optional<double> read(const std::string& section, const std::string& key) const;
  double readReal(const std::string& section, const std::string& key, double fallback) const {
    return read(section, key).value_or(fallback);
  }
  // The first value of the key, as text.
  std::optional<std::string> readString(const std::string& section, const std::string& key) const;
  // Replaces the value that read() gives, keeping the rest of its line; a key with no
  // readable value gets a new line at the end of its section, and a value that could not
  // be read stays as it stands.
  void writeReal(const std::string& section, const std::string& key, double value);
  void writeString(const std::string& section, const std::string& key, const std::string& value);
  std::vector<std::string> sections() const;

  static std::string formatReal(double value);
  static std::optional<double> parseReal(std::string_view text);

 private:
  struct Line {
    enum Type : uint8_t { Section, Key, Other } type = Other;
    bool number = false;   // a Key line whose value reads as a number
    uint32_t section = 0;  // index in names_ (0: before any header)
    std::string raw;       // the line as it stands, without its line end
    std::string key;
    size_t valueBegin = 0, valueEnd = 0;  // the value's place in raw
    std::string_view value() const {
      return std::string_view(raw).substr(valueBegin, valueEnd - valueBegin);
    }
  };
  struct Entry {
    size_t first = SIZE_MAX;   // the key's first line
    size_t number = SIZE_MAX;  // its first line that reads as a number
  };
  uint32_t sectionId(const std::string& name);
  const Entry* find(const std::string& section, const std::string& key) const;
  void indexKey(size_t line);

  std::vector<Line> lines_;
  std::vector<std::string> names_{""};
  std::unordered_map<std::string, uint32_t> ids_{{"", 0}};
  std::vector<size_t> lastLine_{SIZE_MAX};  // per section: its last header or key line
  std::vector<std::unordered_map<std::string, Entry>> index_{1};  // per section: its keys
};

// What went wrong with a file of an IniStore. Each kind is told once per file in the
// life of the store.
struct IniTrouble {
  enum Kind { TooLarge, NotSaved } kind = NotSaved;
  std::string path;
  std::string reason;        // the system's words, or the store's
  bool firstForFile = true;  // nothing has been told of this file before
};

// The ini storage of one running game. It keeps every file it has read, parsed, and
// reads it again only when the file on disk has changed, so an access costs one stat.
// A write goes into memory first and then to disk; when the disk refuses it, memory
// keeps it (later reads see it) and the next save of the file writes it again.
class IniStore {
 public:
  // Files larger than this are read up to it and never rewritten.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // The system calls a save makes, replaceable so that a test can make a disk fail.
  struct Calls {
    ssize_t (*write)(int, const void*, size_t);
    int (*fsync)(int);
    int (*rename)(const char*, const char*);
  };
  static Calls systemCalls();
  Calls calls = systemCalls();

  std::function<void(const IniTrouble&)> onTrouble;

  // The file as the game sees it now.
  const IniDocument& document(const std::string& path);
  // True when the file is there but cannot be read (and so is never overwritten).
  bool unreadable(const std::string& path);
  void write(const std::string& path, const std::string& section, const std::string& key,
             const std::string& value);
  // Puts the file's writes on disk; false (and the trouble told) when they could not be.
  bool commit(const std::string& path);
  // How many times the file has been read from disk.
  int loads(const std::string& path) const;

 private:
  struct Stamp {
    bool present = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    int64_t mtime = 0, ctime = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Pending {
    std::string section, key, value;
  };
  struct File {
    bool loaded = false;
    Stamp stamp;
    IniDocument doc;
    std::string unreadable;  // why the file cannot be read; empty when it can
    bool tooLarge = false;
    std::vector<Pending> pending;  // writes the disk has not taken yet
    bool told = false, toldTooLarge = false, toldNotSaved = false;
    bool sweptTemporaries = false;
    int loads = 0;
  };
  File& refresh(const std::string& path);
  void tell(File& f, IniTrouble::Kind kind, const std::string& path, const std::string& reason);
  std::unordered_map<std::string, File> files_;
};

// One open of an ini file, as the game uses them: open, read or write, close, all in
// one event. A missing file opens empty and nothing is created until a write is closed.
// Closing writes a fresh temporary file beside the real one, flushes it to disk and
// renames it over the old file, so a crash never leaves a torn save. A file that exists
// but cannot be read is never overwritten.
class IniFile {
 public:
  IniFile(IniStore& store, std::string path);
  // A file of its own store: read from disk at every open.
  explicit IniFile(std::string path);
  ~IniFile();  // closes
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  double readReal(const std::string& section, const std::string& key, double fallback) const {
    return store_->document(path_).readReal(section, key, fallback);
  }
  void writeReal(const std::string& section, const std::string& key, double value);
  // Commits the writes; false when they could not be saved.
  bool close();
  bool unreadable() const { return store_->unreadable(path_); }

  // Writes text to path through a fresh temporary file and a rename; 0, or the errno of
  // the step that failed. The replaced file keeps its permissions.
  static int writeAtomically(const std::string& path, const std::string& text,
                             const IniStore::Calls& calls = IniStore::systemCalls());

 private:
  std::unique_ptr<IniStore> own_;
  IniStore* store_;
  std::string path_;
  bool dirty_ = false;
  bool closed_ = false;
};

}  // namespace engine
