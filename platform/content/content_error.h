#pragma once
// A problem found in authored content: where it is and what was expected.

#include <string>
#include <vector>

namespace yg {

struct ContentError {
  std::string file;     // file name as given to the loader
  std::string path;     // JSON pointer of the bad value, or "line:column" for malformed JSON
  std::string message;  // what is wrong and what was expected
  // A reference to an asset, template or scene that no file declares: when a file failed
  // to load, such errors are likely to follow from it and are folded under it.
  bool missingReference = false;
};

// "file: path: message".
std::string Format(const ContentError& error);

using ContentErrors = std::vector<ContentError>;

}  // namespace yg
