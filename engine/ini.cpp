#include "engine/ini.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>

namespace engine {

namespace {
std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
    --e;
  return s.substr(b, e - b);
}
std::string unquote(const std::string& v) {
  if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
    return v.substr(1, v.size() - 2);
  return v;
}
}  // namespace

void IniDocument::parse(const std::string& input) {
  lines_.clear();
  std::string text = input;
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
    text.erase(0, 3);
  std::string section;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(pos, end - pos);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    pos = end + 1;
    if (end == text.size() && raw.empty()) break;
    Line line;
    line.raw = raw;
    const std::string t = trim(raw);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      section = trim(t.substr(1, t.size() - 2));
      line.type = Line::Section;
      line.section = section;
    } else if (!t.empty() && t[0] != ';' && t[0] != '#' && t.find('=') != std::string::npos) {
      const size_t eq = t.find('=');
      line.type = Line::Key;
      line.section = section;
      line.key = trim(t.substr(0, eq));
      std::string value = trim(t.substr(eq + 1));
      // A trailing comment after an unquoted value.
      if (!value.empty() && value[0] != '"') {
        size_t c = value.find(" ;");
        if (c != std::string::npos) value = trim(value.substr(0, c));
      }
      line.value = unquote(value);
      if (line.key.empty()) line.type = Line::Other;
    } else {
      line.section = section;
    }
    lines_.push_back(std::move(line));
  }
}

bool IniDocument::load(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string text;
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return false;
  parse(text);
  return true;
}

std::string IniDocument::serialize() const {
  std::string out;
  for (const Line& line : lines_) {
    switch (line.type) {
      case Line::Section: out += "[" + line.section + "]"; break;
      case Line::Key: out += line.key + "=" + line.value; break;
      case Line::Other: out += line.raw; break;
    }
    out += "\n";
  }
  return out;
}

const IniDocument::Line* IniDocument::findKey(const std::string& section,
                                              const std::string& key) const {
  for (const Line& line : lines_)
    if (line.type == Line::Key && line.section == section && line.key == key) return &line;
  return nullptr;
}

std::optional<double> IniDocument::parseReal(const std::string& text) {
  const std::string t = trim(text);
  if (t.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> IniDocument::read(const std::string& section, const std::string& key) const {
  const Line* line = findKey(section, key);
  return line ? parseReal(line->value) : std::nullopt;
}

std::optional<std::string> IniDocument::readString(const std::string& section,
                                                   const std::string& key) const {
  const Line* line = findKey(section, key);
  if (!line) return std::nullopt;
  return line->value;
}

std::string IniDocument::formatReal(double value) {
  char buf[64];
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", value);
  else
    std::snprintf(buf, sizeof buf, "%.17g", value);
  return buf;
}

void IniDocument::writeReal(const std::string& section, const std::string& key, double value) {
  writeString(section, key, formatReal(value));
}

void IniDocument::writeString(const std::string& section, const std::string& key,
                              const std::string& value) {
  for (Line& line : lines_) {
    if (line.type == Line::Key && line.section == section && line.key == key) {
      line.value = value;
      return;
    }
  }
  Line entry;
  entry.type = Line::Key;
  entry.section = section;
  entry.key = key;
  entry.value = value;
  // After the last line of the section, or in a new section at the end.
  for (size_t i = lines_.size(); i-- > 0;) {
    if (lines_[i].section == section && lines_[i].type != Line::Other) {
      lines_.insert(lines_.begin() + static_cast<long>(i) + 1, entry);
      return;
    }
  }
  Line head;
  head.type = Line::Section;
  head.section = section;
  lines_.push_back(head);
  lines_.push_back(entry);
}

std::vector<std::string> IniDocument::sections() const {
  std::vector<std::string> names;
  for (const Line& line : lines_)
    if (line.type == Line::Section &&
        std::find(names.begin(), names.end(), line.section) == names.end())
      names.push_back(line.section);
  return names;
}

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  if (std::filesystem::exists(path_, ec)) {
    if (!doc_.load(path_)) unreadable_ = true;
  } else if (ec) {
    unreadable_ = true;
  }
}

IniFile::~IniFile() { close(); }

void IniFile::writeReal(const std::string& section, const std::string& key, double value) {
  doc_.writeReal(section, key, value);
  dirty_ = true;
}

bool IniFile::close() {
  if (closed_) return true;
  closed_ = true;
  if (!dirty_) return true;
  if (unreadable_) return false;
  return writeAtomically(path_, doc_.serialize());
}

bool IniFile::writeAtomically(const std::string& path, const std::string& text) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string tmp = path + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace engine
