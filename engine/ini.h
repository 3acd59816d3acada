#pragma once
// Ini files: sections of key = value lines, values read as real numbers.
//
// Reading is lenient (CRLF, a byte-order mark, spaces, quoted values); a malformed line
// or a value that is not a finite number reads as absent. Lines the game does not
// understand are kept as they are, so a save never loses what it held.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class IniDocument {
 public:
  // Parses text; never fails.
  void parse(const std::string& text);
  // Reads a file into the document; false when the file is missing or unreadable.
  bool load(const std::string& path);
  std::string serialize() const;

  std::optional<double> read(const std::string& section, const std::string& key) const;
  double readReal(const std::string& section, const std::string& key, double fallback) const {
    return read(section, key).value_or(fallback);
  }
  std::optional<std::string> readString(const std::string& section, const std::string& key) const;
  void writeReal(const std::string& section, const std::string& key, double value);
  void writeString(const std::string& section, const std::string& key, const std::string& value);
  std::vector<std::string> sections() const;

  static std::string formatReal(double value);
  static std::optional<double> parseReal(const std::string& text);

 private:
  struct Line {
    enum Type { Section, Key, Other } type = Other;
    std::string section;  // the section the line belongs to
    std::string key;
    std::string value;
    std::string raw;  // the text of an Other line, kept as it was
  };
  const Line* findKey(const std::string& section, const std::string& key) const;
  std::vector<Line> lines_;
};

// One open of an ini file, as the game uses them: open, read or write, close, all in
// one event. A missing file opens empty and nothing is created until a write is closed.
// Closing writes a temporary file beside the real one, flushes it to disk and renames it
// over the old file, so a crash never leaves a torn save. A file that exists but cannot
// be read is never overwritten.
class IniFile {
 public:
  explicit IniFile(std::string path);
  ~IniFile();  // closes
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  double readReal(const std::string& section, const std::string& key, double fallback) const {
    return doc_.readReal(section, key, fallback);
  }
  void writeReal(const std::string& section, const std::string& key, double value);
  // Commits the writes; false when they could not be saved.
  bool close();
  bool unreadable() const { return unreadable_; }

  // Writes text to path through a temporary file and a rename.
  static bool writeAtomically(const std::string& path, const std::string& text);

 private:
  std::string path_;
  IniDocument doc_;
  bool dirty_ = false;
  bool closed_ = false;
  bool unreadable_ = false;
};

}  // namespace engine
