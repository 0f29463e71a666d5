/*
 * Checks how the data folder is chosen from an option and environment variables, and how it is
 * prepared on disk. ScopedEnv sets up the variables of a case and puts the old values back
 * afterwards.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/persistence/temp_data_folder.h"

namespace yg {
namespace {

// Sets an environment variable for the scope (unset when `value` is null).
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because the pointer from getenv may not survive the setenv or
    // unsetenv below; old_ stays empty when the variable was not set, which tells the destructor
    // to unset it.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  // Not copied, so the name must outlive the scope, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, TheOptionThenTheVariableThenXdgThenHomeChooseTheFolder) {
  ScopedEnv dir("YGGRUN_DATA_DIR", "/tmp/from-variable");
  ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
  ScopedEnv home("HOME", "/home/sigrid");
  EXPECT_EQ(ResolveDataFolder("/tmp/from-option"), "/tmp/from-option");
  EXPECT_EQ(ResolveDataFolder(""), "/tmp/from-variable");
  {
    ScopedEnv none("YGGRUN_DATA_DIR", nullptr);
    EXPECT_EQ(ResolveDataFolder(""), "/tmp/xdg/yggrun");
    // An empty XDG_DATA_HOME is passed over just like an unset one.
    ScopedEnv noXdg("XDG_DATA_HOME", "");
    EXPECT_EQ(ResolveDataFolder(""), "/home/sigrid/.local/share/yggrun");
  }
}

TEST(DataFolderTest, AFolderThatCannotBeMadeIsAClearError) {
  testing::TempDataFolder folder;
  // An empty result means success; missing parents are created too.
  EXPECT_EQ(PrepareDataFolder(folder / "new/deeper"), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "new/deeper"));
  testing::TempDataFolder::Write(folder / "file", "x");
  EXPECT_THAT(PrepareDataFolder(folder / "file/inside"), ::testing::HasSubstr("cannot create the data folder"));
  EXPECT_THAT(PrepareDataFolder(folder / "file"), ::testing::HasSubstr("the data folder " + (folder / "file").string()));
  EXPECT_THAT(PrepareDataFolder(""), ::testing::HasSubstr("no data folder"));
}

}  // namespace
}  // namespace yg
