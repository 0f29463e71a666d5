// Where the program finds its content: the folder given, then the places of an installed or a
// built program, in order, and an error naming each place looked at when none can be read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/scenarios/content_folder.h"

namespace yg {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct ContentFolders : ::testing::Test {
  ContentFolders() : root(fs::temp_directory_path() / ("yg_content_folder_" + std::to_string(::getpid()))) {
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "prefix/share/yggrun/content");
    fs::create_directories(root / "env");
    fs::create_directories(root / "build/app");
    fs::create_directories(root / "source/content");
    std::ofstream(root / "file") << "not a folder";
  }
  ~ContentFolders() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(ContentFolders, PlacesInOrderAndTheSourceTreeOnlyForAProgramOfItsBuildTree) {
  const auto installed = ContentPlaces(root / "prefix/bin/yggrun", (root / "env").c_str(), root / "build",
                                       root / "source/content");
  ASSERT_EQ(installed.size(), 2u);
  EXPECT_EQ(installed[0].path, root / "prefix/share/yggrun/content");
  EXPECT_EQ(installed[1].path, root / "env");
  EXPECT_EQ(installed[1].origin, "YGGRUN_CONTENT_DIR");

  const auto built = ContentPlaces(root / "build/app/yggrun", nullptr, root / "build", root / "source/content");
  ASSERT_EQ(built.size(), 3u);
  EXPECT_TRUE(built[1].path.empty());  // the variable is not set
  EXPECT_EQ(built[2].path, root / "source/content");
  // A sibling whose name only starts like the build tree is not inside it.
  EXPECT_EQ(ContentPlaces(root / "build2/yggrun", nullptr, root / "build", root / "source/content").size(), 2u);
}

TEST_F(ContentFolders, FirstReadablePlaceWinsAndTheGivenFolderOverridesThem) {
  const std::vector<ContentPlace> places = {{root / "missing", "next to the program"},
                                            {root / "env", "YGGRUN_CONTENT_DIR"},
                                            {root / "source/content", "the source tree of this build"}};
  EXPECT_EQ(FindContentFolder({}, places).path, root / "env");
  const ContentFolder given = FindContentFolder((root / "source/content").string(), places);
  EXPECT_TRUE(given.Found());
  EXPECT_EQ(given.path, root / "source/content");
}

TEST_F(ContentFolders, ErrorsNameEveryPlaceAndWhatIsWrongWithIt) {
  const ContentFolder none = FindContentFolder(
      {}, {{root / "missing", "next to the program"}, {{}, "YGGRUN_CONTENT_DIR"}, {root / "file", "the source tree"}});
  EXPECT_FALSE(none.Found());
  EXPECT_TRUE(none.path.empty());
  EXPECT_THAT(none.error, HasSubstr((root / "missing").string() + " (next to the program): does not exist"));
  EXPECT_THAT(none.error, HasSubstr("YGGRUN_CONTENT_DIR: not set"));
  EXPECT_THAT(none.error, HasSubstr((root / "file").string() + " (the source tree): is not a folder"));
  EXPECT_THAT(none.error, HasSubstr("--content"));

  // A folder given that is not there is an error even when a place would do.
  const ContentFolder given = FindContentFolder((root / "nowhere").string(), {{root / "env", "YGGRUN_CONTENT_DIR"}});
  EXPECT_FALSE(given.Found());
  EXPECT_EQ(given.error, "content folder " + (root / "nowhere").string() + " (--content) does not exist");
}

}  // namespace
}  // namespace yg
