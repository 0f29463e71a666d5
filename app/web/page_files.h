#pragma once
// The browser page's files, built into the program: a request's path is looked up among them
// and never reaches the file system.

#include <string_view>

namespace yg::web {

struct PageFile {
  std::string_view path;         // "/", "/main.js" ...
  std::string_view contentType;  // "text/html; charset=utf-8" ...
  std::string_view body;
};

// The file served at `path`, or nullptr.
const PageFile* FindPageFile(std::string_view path);

}  // namespace yg::web
