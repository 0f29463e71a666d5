#pragma once
// The page's files (app/web/page/), built into the program by cmake/EmbedFiles.cmake.

#include <string_view>

namespace yg::web {

struct EmbeddedFile {
  std::string_view path;  // "/index.html", "/art/coin.svg" ...
  std::string_view body;
};

// Every file of app/web/page, sorted by path; the last entry is empty.
extern const EmbeddedFile kEmbeddedFiles[];
extern const int kEmbeddedFileCount;

}  // namespace yg::web
