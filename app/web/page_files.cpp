/*
 * Answers a request path with one of the page's files from a table built in memory on the first
 * lookup. The table holds the embedded files, a second entry serving /index.html at "/", and a
 * /keys.js module generated from the server's own key codes. Its entries are views, so whatever
 * they point at must live as long as the table.
 */
#include "app/web/page_files.h"

#include <string>
#include <vector>

#include "app/web/embedded_file.h"

#include "platform/input/key_code.h"

namespace yg::web {

namespace {

std::string KeysModule() {
  std::string out = "// KeyCode values by name, as the server reads them.\nexport const KeyCodes = {";
  for (const EnumValue& v : kKeyCodeNames) {
    if (v.value == 0) continue;
    out += "\"" + std::string(v.name) + "\": " + std::to_string(v.value) + ", ";
  }
  out += "};\n";
  return out;
}

std::string_view ContentType(std::string_view path) {
  struct Type {
    std::string_view extension, type;
  };
  static constexpr Type kTypes[] = {
      {".html", "text/html; charset=utf-8"},       {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},  {".css", "text/css; charset=utf-8"},
      {".svg", "image/svg+xml"},                   {".json", "application/json"},
      {".webmanifest", "application/manifest+json"}, {".png", "image/png"},
      {".wasm", "application/wasm"},               {".txt", "text/plain; charset=utf-8"},
  };
  // Suffixes are matched with their case, so "/a.JS" falls through to the binary type.
  for (const Type& t : kTypes)
    if (path.ends_with(t.extension)) return t.type;
  return "application/octet-stream";
}

std::vector<PageFile> BuildFiles() {
  std::vector<PageFile> files;
  for (int i = 0; i < kEmbeddedFileCount; ++i) {
    const EmbeddedFile& f = kEmbeddedFiles[i];
    files.push_back({f.path, ContentType(f.path), f.body});
    if (f.path == "/index.html") files.push_back({"/", ContentType(f.path), f.body});
  }
  return files;
}

}  // namespace

const PageFile* FindPageFile(std::string_view path) {
  // Declared before the table, whose /keys.js entry views this string; both are built once and
  // then stay put.
  static const std::string keys = KeysModule();
  static const std::vector<PageFile> files = [] {
    std::vector<PageFile> all = BuildFiles();
    all.push_back({"/keys.js", "text/javascript; charset=utf-8", keys});
    return all;
  }();
  for (const PageFile& f : files)
    if (f.path == path) return &f;
  return nullptr;
}

}  // namespace yg::web
