/*
 * Parses ini text into lines that keep their wording, caches one parsed document per path, and
 * saves by replacing the file as a whole. An IniFile passes its reads and writes to a store, which
 * stats the path at each access, parses again when the stamp differs, and lays the writes not yet
 * saved over the result. A commit serializes that document into a temporary file and renames it
 * over the target. Within a document, index_ and lastLine_ hold positions in lines_, so an
 * insertion has to shift both.
 */
#include "engine/ini.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Where the value of a key line stands in it: after the '=', without the spaces around
// it, inside its quotes, and before a comment. A comment starts at a ';' or '#' after a
// space; a number followed at once by one ("40;") is a number too, while other text
// keeps them ("https://example.org/#top").
void findValue(std::string_view raw, size_t eq, size_t& begin, size_t& end) {
  begin = eq + 1;
  end = raw.size();
  while (begin < end && isBlank(raw[begin])) ++begin;
  while (end > begin && isBlank(raw[end - 1])) --end;
  // An empty value still has a place: for "k = " both ends are 4, the end of the line, so writing
  // 5 gives "k = 5".
  if (begin == end) return;
  const char q = raw[begin];
  if (q == '"' || q == '\'') {
    const size_t close = raw.find(q, begin + 1);
    // Without a closing quote the value is treated as plain text, opening quote included. With
    // one, whatever follows it stays in raw, outside the value.
    if (close != std::string_view::npos) {
      ++begin;
      end = close;
      return;
    }
  }
  for (size_t i = begin; i < end; ++i) {
    if ((raw[i] == ';' || raw[i] == '#') && (i == begin || isBlank(raw[i - 1]))) {
      end = i;
      while (end > begin && isBlank(raw[end - 1])) --end;
      break;
    }
  }
  // The whole text is tried first, then the part before the first mark. "40;x" fails, its mark is
  // at 2 and "40" parses, so the value is "40"; "a#b" fails both ways and stays whole.
  if (IniDocument::parseReal(raw.substr(begin, end - begin))) return;
  const size_t mark = raw.substr(begin, end - begin).find_first_of(";#");
  if (mark != std::string_view::npos && IniDocument::parseReal(raw.substr(begin, mark)))
    end = begin + mark;
}

std::string reasonOf(int err) {
  return std::strerror(err);
}

}  // namespace

// ---- IniDocument ------------------------------------------------------------------------

uint32_t IniDocument::sectionId(const std::string& name) {
  // An id is an index into names_, lastLine_ and index_, so the three must grow together. A header
  // that appears twice gets the same id, which merges the keys of both blocks.
  auto [it, added] = ids_.try_emplace(name, static_cast<uint32_t>(names_.size()));
  if (added) {
    names_.push_back(name);
    lastLine_.push_back(SIZE_MAX);
    index_.emplace_back();
  }
  return it->second;
}

void IniDocument::indexKey(size_t i) {
  const Line& line = lines_[i];
  Entry& e = index_[line.section][line.key];
  if (e.first == SIZE_MAX) e.first = i;
  if (line.number && e.number == SIZE_MAX) e.number = i;
}

void IniDocument::parse(std::string_view text) {
  *this = IniDocument();
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
    text.remove_prefix(3);
  // Keys ahead of any header belong to the unnamed section, id 0.
  uint32_t section = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    // Steps over the line end, so a final '\n' adds no empty line: "a=1\n" gives one line.
    pos = end + 1;
    // The '\r' of a CRLF line is not kept in raw, so a rewritten file has plain '\n' line ends.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    Line line;
    line.raw = std::string(raw);
    const std::string_view t = trim(raw);
    // Only a whole header starts a section: "[name]" and nothing more on the line.
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']' && t.find(']') == t.size() - 1) {
      // Spaces inside the brackets do not count: "[ a ]" and "[a]" are one section. A malformed
      // header such as "[a]]" is kept as Other, and the keys below it stay in the section before
      // it.
      section = sectionId(std::string(trim(t.substr(1, t.size() - 2))));
      line.type = Line::Section;
    } else if (!t.empty() && t[0] != ';' && t[0] != '#' && t[0] != '[' &&
               t.find('=') != std::string_view::npos) {
      const size_t eq = raw.find('=');
      line.key = std::string(trim(raw.substr(0, eq)));
      // A line like "=5" has no key and stays Other: kept in the text, but out of the index.
      if (!line.key.empty()) {
        line.type = Line::Key;
        findValue(raw, eq, line.valueBegin, line.valueEnd);
        line.number = parseReal(line.value()).has_value();
      }
    }
    line.section = section;
    lines_.push_back(std::move(line));
    const size_t i = lines_.size() - 1;
    // Comments and blank lines do not move this mark, which is where writeString() inserts new
    // keys.
    if (lines_[i].type != Line::Other) lastLine_[section] = i;
    if (lines_[i].type == Line::Key) indexKey(i);
  }
}

bool IniDocument::load(const std::string& path) {
  std::error_code ec;
  // Turns away folders and other special files before opening. The error_code form makes a failed
  // look return false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string text;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  // Must be asked before fclose() ends the stream. Since parse() runs only after this check, a
  // failed read leaves the document as it was.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return false;
  parse(text);
  return true;
}

std::string IniDocument::serialize() const {
  size_t total = 0;
  // One more byte per line for its '\n'. The last line gets one too, even if the parsed text ended
  // without it.
  for (const Line& line : lines_) total += line.raw.size() + 1;
  std::string out;
  out.reserve(total);
  for (const Line& line : lines_) {
    out += line.raw;
    out += '\n';
  }
  return out;
}

const IniDocument::Entry* IniDocument::find(const std::string& section,
                                            const std::string& key) const {
  // Looks up without inserting, so reading an unknown section or key does not create it. The
  // pointer returned is into index_ and holds only until the document changes.
  auto s = ids_.find(section);
  if (s == ids_.end()) return nullptr;
  const auto& keys = index_[s->second];
  auto k = keys.find(key);
  return k == keys.end() ? nullptr : &k->second;
}

std::optional<double> IniDocument::parseReal(std::string_view text) {
  // strtod() needs a terminated string, which a string_view does not promise.
  const std::string t(trim(text));
  if (t.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The number must take up the whole text: "12abc" stops at 'a' and is refused. The finite check
  // refuses "inf" and "nan", and also "1e999", which overflows to infinity.
  if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> IniDocument::read(const std::string& section, const std::string& key) const {
  const Entry* e = find(section, key);
  if (!e || e->number == SIZE_MAX) return std::nullopt;
  return parseReal(lines_[e->number].value());
}

std::optional<std::string> IniDocument::readString(const std::string& section,
                                                   const std::string& key) const {
  const Entry* e = find(section, key);
  if (!e) return std::nullopt;
  return std::string(lines_[e->first].value());
}

std::string IniDocument::formatReal(double value) {
  char buf[64];
  // Whole numbers below 1e15 are written without a fraction or exponent, so 3 becomes "3". Others
  // get 17 significant digits, enough to read back the same double: 0.1 becomes
  // "0.10000000000000001".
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
  const bool number = parseReal(value).has_value();
  if (const Entry* e = find(section, key)) {
    // A number replaces the first number; text replaces the first value.
    const size_t at = number ? e->number : e->first;
    // A number for a key that has only text values finds no line to replace. Writing 5 over
    // "k=abc" therefore adds a line "k=5" and leaves the old one.
    if (at != SIZE_MAX) {
      Line& line = lines_[at];
      // Only the value's span changes. Writing 12 to "k = 5 ; note" replaces the character at 4,
      // giving "k = 12 ; note", and valueEnd moves from 5 to 6 so that the next read or write
      // finds the new span.
      line.raw.replace(line.valueBegin, line.valueEnd - line.valueBegin, value);
      line.valueEnd = line.valueBegin + value.size();
      line.number = number;
      return;
    }
  }
  Line entry;
  entry.type = Line::Key;
  entry.key = key;
  entry.raw = key + "=" + value;
  entry.valueBegin = key.size() + 1;
  entry.valueEnd = entry.raw.size();
  entry.number = number;
  const uint32_t id = sectionId(section);
  entry.section = id;
  // After the section's last header or key line (before the comments and blank lines
  // that end it), or in a new section at the end.
  if (lastLine_[id] == SIZE_MAX) {
    // The unnamed section comes here too when it has no key yet. Its header is then "[]", which
    // parse() reads back as id 0.
    Line head;
    head.type = Line::Section;
    head.section = id;
    head.raw = "[" + section + "]";
    lines_.push_back(std::move(head));
    lines_.push_back(std::move(entry));
  } else {
    const size_t after = lastLine_[id] + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after), std::move(entry));
    // Lines moved down by one: renumber what points past the insertion.
    for (size_t& last : lastLine_)
      if (last != SIZE_MAX && last >= after) ++last;
    for (auto& keys : index_)
      for (auto& [k, e] : keys) {
        if (e.first != SIZE_MAX && e.first >= after) ++e.first;
        if (e.number != SIZE_MAX && e.number >= after) ++e.number;
      }
  }
  // In the insertion case the section's own mark was below the insertion and did not shift, so the
  // new line is right after it. For a new section the mark is still unset and the entry is the
  // last line.
  const size_t i = lastLine_[id] == SIZE_MAX ? lines_.size() - 1 : lastLine_[id] + 1;
  lastLine_[id] = i;
  indexKey(i);
}

std::vector<std::string> IniDocument::sections() const {
  std::vector<std::string> out;
  // Lists each section once, in the order of first headers. The unnamed section appears only if a
  // "[]" line stands in the text.
  std::vector<bool> seen(names_.size(), false);
  for (const Line& line : lines_)
    if (line.type == Line::Section && !seen[line.section]) {
      seen[line.section] = true;
      out.push_back(names_[line.section]);
    }
  return out;
}

// ---- The file system ------------------------------------------------------------------

namespace {

// The few calls of a save that POSIX and Windows spell differently.
#ifdef _WIN32
constexpr int kOpenToRead = _O_RDONLY | _O_BINARY;
constexpr int kOpenNew = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY;
constexpr int kNewMode = _S_IREAD | _S_IWRITE;

ssize_t writeSome(int fd, const void* data, size_t n) {
  // _write() takes an unsigned count, so a large request is cut to 1 GiB; the caller's loop sends
  // the rest.
  return ::_write(fd, data, static_cast<unsigned>(std::min<size_t>(n, 1u << 30)));
}

int syncFile(int fd) {
  return ::_commit(fd);
}

// The save reports failures as errno values, so the Windows codes are mapped to the nearest ones
// and unlisted codes become EIO.
int errnoOf(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    default:
      return EIO;
  }
}

// rename() on Windows refuses to replace a file, and a read-only file refuses to be
// replaced: the read-only mark is lifted for the move and put on the new file.
int replaceFile(const char* from, const char* to) {
  const std::wstring src = std::filesystem::path(from).wstring();
  const std::wstring dst = std::filesystem::path(to).wstring();
  const DWORD attrs = GetFileAttributesW(dst.c_str());
  const bool readOnly = attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_READONLY);
  if (readOnly) SetFileAttributesW(dst.c_str(), attrs & ~FILE_ATTRIBUTE_READONLY);
  const bool moved =
      MoveFileExW(src.c_str(), dst.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  // Taken before the attribute calls below, which could overwrite the last error. Those calls run
  // after a failed move as well, so the old file gets its read-only mark back.
  const DWORD error = moved ? 0 : GetLastError();
  if (readOnly)
    SetFileAttributesW(dst.c_str(), GetFileAttributesW(dst.c_str()) | FILE_ATTRIBUTE_READONLY);
  if (moved) return 0;
  errno = errnoOf(error);
  return -1;
}

// The mode travels with the move above.
int keepMode(int, const struct stat&) {
  return 0;
}

// A move written through is durable once it returns.
void syncFolder(const std::string&) {}

// fstat() on Windows tells a file's drive apart from stat(): the open file is looked at
// through its name, as the stamp it is compared with was.
int statOpen(int, const std::string& path, struct stat* st) {
  return ::stat(path.c_str(), st);
}

int64_t modifiedNanos(const struct stat& st) {
  return static_cast<int64_t>(st.st_mtime) * 1000000000;
}
int64_t changedNanos(const struct stat& st) {
  return static_cast<int64_t>(st.st_ctime) * 1000000000;
}
#else
// Not to hang on a pipe put in the file's place, nor to follow a link put in a
// temporary's.
constexpr int kOpenToRead = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
// O_EXCL makes the open fail with EEXIST when the name is taken, which writeAtomically() answers
// by trying another name.
constexpr int kOpenNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr int kNewMode = 0644;

ssize_t writeSome(int fd, const void* data, size_t n) {
  return ::write(fd, data, n);
}

int syncFile(int fd) {
  return ::fsync(fd);
}

int replaceFile(const char* from, const char* to) {
  return std::rename(from, to);
}

int keepMode(int fd, const struct stat& old) {
  // The mask drops the file type bits and keeps the permission bits. fchmod() is not subject to
  // the umask, unlike the mode given to open().
  return ::fchmod(fd, old.st_mode & 07777);
}

void syncFolder(const std::string& dir) {
  // Best effort: the rename has already happened, so a folder that cannot be opened does not turn
  // the save into a failure.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

int statOpen(int fd, const std::string&, struct stat* st) {
  return ::fstat(fd, st);
}

int64_t nanos(const struct timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}
int64_t modifiedNanos(const struct stat& st) {
  return nanos(st.st_mtim);
}
int64_t changedNanos(const struct stat& st) {
  return nanos(st.st_ctim);
}
#endif

}  // namespace

// ---- IniStore ---------------------------------------------------------------------------

IniStore::Calls IniStore::systemCalls() {
  return Calls{writeSome, syncFile, replaceFile};
}

IniStore::File& IniStore::refresh(const std::string& path) {
  // Creates the entry on first use. An unordered_map keeps its elements in place when it grows, so
  // callers may hold the reference while other files are added.
  File& f = files_[path];
  struct stat st {};
  Stamp now;
  int statError = 0;
  if (::stat(path.c_str(), &st) == 0) {
    now = {true, st.st_dev, st.st_ino, st.st_size, modifiedNanos(st), changedNanos(st)};
  } else {
    statError = errno;
    // A file that is not there (or a data folder that is not a folder) is empty; any
    // other failure to look at it means it may be there and is not to be replaced.
    now.present = statError != ENOENT && statError != ENOTDIR;
  }
  // A failed stat never counts as a match, so the document of a missing file is rebuilt from the
  // pending writes at each access.
  if (f.loaded && now == f.stamp && statError == 0) return f;
  f.loaded = true;
  ++f.loads;
  f.stamp = now;
  // Everything that came from the disk is reset here; the pending writes are kept and laid on
  // again below.
  f.doc = IniDocument();
  f.unreadable.clear();
  f.tooLarge = false;
  if (statError != 0 && now.present) {
    f.unreadable = reasonOf(statError);
  } else if (now.present) {
    const int fd = ::open(path.c_str(), kOpenToRead);
    struct stat fst {};
    if (fd < 0) {
      f.unreadable = reasonOf(errno);
    } else if (statOpen(fd, path, &fst) != 0) {
      f.unreadable = reasonOf(errno);
    } else if (!S_ISREG(fst.st_mode)) {
      f.unreadable = S_ISDIR(fst.st_mode) ? reasonOf(EISDIR) : "it is not a regular file";
    } else {
      // The file may have been replaced between the stat and the open, so the stamp is taken from
      // the descriptor that is actually read.
      f.stamp = {true, fst.st_dev, fst.st_ino, fst.st_size, modifiedNanos(fst), changedNanos(fst)};
      std::string text;
      // The extra byte shows whether there is more than the limit. A file of exactly 1048576 bytes
      // is read whole and accepted, while one more byte makes got 1048577 and the file too large.
      text.resize(std::min<size_t>(static_cast<size_t>(fst.st_size), kMaxFileBytes) + 1);
      size_t got = 0;
      while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          f.unreadable = reasonOf(errno);
          break;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
      }
      if (f.unreadable.empty()) {
        if (got > kMaxFileBytes) {
          // Read up to the limit, and only whole lines of it.
          f.tooLarge = true;
          // A cut line could read as a wrong value, "score=1234" as "score=12" for example, so the
          // text ends after the last line end found. With none, nothing is kept.
          got = text.rfind('\n', kMaxFileBytes);
          got = got == std::string::npos ? 0 : got + 1;
        }
        text.resize(got);
        f.doc.parse(text);
      }
    }
    if (fd >= 0) ::close(fd);
  }
  // Runs after every reload, even of a file that could not be read. If another program changed the
  // file, its other keys are kept and only the keys written here are laid over them.
  for (const Pending& p : f.pending) f.doc.writeString(p.section, p.key, p.value);
  if (f.tooLarge)
    tell(f, IniTrouble::TooLarge, path,
         "it is larger than " + std::to_string(kMaxFileBytes >> 20) +
             " MB: only its beginning is read, and it is never rewritten");
  return f;
}

void IniStore::tell(File& f, IniTrouble::Kind kind, const std::string& path,
                    const std::string& reason) {
  bool& told = kind == IniTrouble::TooLarge ? f.toldTooLarge : f.toldNotSaved;
  if (told) return;
  // Set before onTrouble runs, so a handler that reads the same file does not set off the same
  // message again.
  told = true;
  IniTrouble t{kind, path, reason, !f.told};
  f.told = true;
  if (onTrouble) onTrouble(t);
}

const IniDocument& IniStore::document(const std::string& path) {
  // The document belongs to the store, and a later call for the same path can rebuild it behind
  // this reference.
  return refresh(path).doc;
}

int IniStore::loads(const std::string& path) const {
  auto it = files_.find(path);
  return it == files_.end() ? 0 : it->second.loads;
}

bool IniStore::unreadable(const std::string& path) {
  return !refresh(path).unreadable.empty();
}

void IniStore::write(const std::string& path, const std::string& section, const std::string& key,
                     const std::string& value) {
  // Brings the document up to date first, so the value lands on the file's current lines.
  File& f = refresh(path);
  f.doc.writeString(section, key, value);
  // One entry per section and key, holding the latest value, so repeated writes of a key do not
  // lengthen the list while the disk refuses.
  for (Pending& p : f.pending)
    if (p.section == section && p.key == key) {
      p.value = value;
      return;
    }
  f.pending.push_back({section, key, value});
}

bool IniStore::commit(const std::string& path) {
  File& f = refresh(path);
  // With nothing to save the answer is true, even for a file that is unreadable or too large.
  if (f.pending.empty()) return true;
  std::string refused;
  if (!f.unreadable.empty())
    refused = "the file is there but cannot be read (" + f.unreadable + "), so it is kept as it is";
  else if (f.tooLarge)
    refused = "the file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
  else if (const int err = IniFile::writeAtomically(path, f.doc.serialize(), calls))
    refused = reasonOf(err);
  // The pending writes stay in place on this path, so the next commit tries them again.
  if (!refused.empty()) {
    tell(f, IniTrouble::NotSaved, path, refused);
    return false;
  }
  f.pending.clear();
  struct stat st {};
  // The rename put a new file at the path. Taking its stamp keeps the next access from parsing the
  // store's own save again; if this stat fails, the old stamp stays and the file is simply read
  // again.
  if (::stat(path.c_str(), &st) == 0)
    f.stamp = {true, st.st_dev, st.st_ino, st.st_size, modifiedNanos(st), changedNanos(st)};
  // Done once per file, after its first successful save, when the temporary of that save has
  // already been renamed away.
  if (!f.sweptTemporaries) {
    // Temporaries of saves that a crash cut short, from this run or an earlier one.
    f.sweptTemporaries = true;
    const std::filesystem::path target(path);
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    const std::string prefix = target.filename().string() + ".tmp";
    if (DIR* d = ::opendir(dir.c_str())) {
      while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        // For "save.ini" the prefix is "save.ini.tmp": it matches that name itself and
        // "save.ini.tmp.0012ab34", but not "save.ini.tmpl", where the next character is not a dot.
        if (name.compare(0, prefix.size(), prefix) == 0 &&
            (name.size() == prefix.size() || name[prefix.size()] == '.'))
          ::unlink((dir + "/" + name).c_str());
      }
      ::closedir(d);
    }
  }
  return true;
}

// ---- IniFile ----------------------------------------------------------------------------

IniFile::IniFile(IniStore& store, std::string path) : store_(&store), path_(std::move(path)) {}

IniFile::IniFile(std::string path)
    : own_(std::make_unique<IniStore>()), store_(own_.get()), path_(std::move(path)) {}

IniFile::~IniFile() {
  // The result is dropped here, so a caller that needs to know whether the save worked has to call
  // close() itself. A shared store must outlive this object, because the commit goes through it.
  close();
}

void IniFile::writeReal(const std::string& section, const std::string& key, double value) {
  store_->write(path_, section, key, IniDocument::formatReal(value));
  dirty_ = true;
}

bool IniFile::close() {
  // Makes an explicit close() followed by the destructor commit only once.
  if (closed_) return true;
  closed_ = true;
  // A file that was only read is not touched, and a missing one is not created.
  if (!dirty_) return true;
  return store_->commit(path_);
}

int IniFile::writeAtomically(const std::string& path, const std::string& text,
                             const IniStore::Calls& calls) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  // The error is not looked at: if the folder could not be made, the open below fails and returns
  // its own errno.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // A fresh name, created here and now: whatever already stands at a name (a link put
  // there, a stale temporary) is never followed or reused.
  static std::atomic<uint64_t> serial{0};
  // Time and process id set runs apart, and the serial gives each attempt within a run its own
  // input. The upper 32 bits of the mix become the eight hex digits of the name.
  const uint64_t salt =
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      (static_cast<uint64_t>(::getpid()) << 32);
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 64 && fd < 0; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".tmp.%08llx",
                  static_cast<unsigned long long>((salt + serial++ * 0x9E3779B97F4A7C15ull) >> 32));
    tmp = path + suffix;
    fd = ::open(tmp.c_str(), kOpenNew, kNewMode);
    // Only a taken name is worth another attempt; other errors, such as a folder without write
    // permission, end the save at once.
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;
  // The errno arrives by value, read before close() and unlink() can change it. The temporary is
  // removed on each failure from here on.
  auto fail = [&](int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return err;
  };
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = calls.write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    // A write that takes nothing and reports no error would keep this loop running for ever, so it
    // counts as EIO.
    if (n == 0) return fail(EIO);
    done += static_cast<size_t>(n);
  }
  // A file made read-only stays so.
  struct stat old {};
  // Done before the rename, so the target never appears with other permissions. With no regular
  // file to copy from, the mode given at creation stays.
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) && keepMode(fd, old) != 0)
    return fail(errno);
  // The data must reach the disk before the rename; otherwise a crash could leave the real name on
  // a file whose contents were not written.
  if (calls.fsync(fd) != 0) return fail(errno);
  const int closed = ::close(fd);
  // The descriptor is given up even when close() reports an error, so fail() must not close that
  // number a second time.
  fd = -1;
  if (closed != 0) return fail(errno);
  // Up to this call the old file is untouched, so a failure at any earlier step leaves the
  // previous save in place.
  if (calls.rename(tmp.c_str(), path.c_str()) != 0) return fail(errno);
  // Make the rename itself durable.
  syncFolder(target.has_parent_path() ? target.parent_path().string() : ".");
  return 0;
}

}  // namespace engine
