/*
 * Looks up single values in an ini file whose path lives in one function-local static.
 */
#include "missions/service_config.h"

#include "engine/ini.h"

namespace tarnel::config {

namespace {
std::string& currentPath() {
  static std::string p = std::string(TARNEL_ASSETS_DIR) + "/config/services.ini";
  return p;
}
}  // namespace

std::string path() {
  return currentPath();
}
void setPath(std::string p) {
  currentPath() = std::move(p);
}

std::string value(const std::string& section, const std::string& key) {
  // Loaded afresh at each call, so a new path counts from the next lookup.
  engine::IniDocument doc;
  if (!doc.load(currentPath())) return "";
  return doc.readString(section, key).value_or("");
}

}  // namespace tarnel::config
