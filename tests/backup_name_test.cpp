// The name of a new backup directory: the keys the name box takes and the check when the user
// leaves it.
#include "rewrite/backup_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

TEST(FilterNameKey, TakesLettersAndDigitsUpToEightAndMakesThemSmall) {
  const struct {
    char key;
    std::string box;
    bool selected;
    std::optional<char> expected;
  } cases[] = {
      {'a', "", false, 'a'},
      {'Q', "abc", false, 'q'},
      {'7', "abc", false, '7'},
      {'-', "abc", false, std::nullopt},
      {' ', "abc", false, std::nullopt},
      {'.', "abc", false, std::nullopt},
      {'_', "abc", false, std::nullopt},
      {'\xE9', "abc", false, std::nullopt},  // an accented letter is no DOS name letter
      {'x', "abcdefgh", false, std::nullopt},
      {'X', "abcdefgh", true, 'x'},    // typing replaces the selection
      {'x', " abcdefg ", false, 'x'},  // seven once trimmed
      {'x', "abcdefghi", false, 'x'},  // only exactly eight refuses (the check cuts it)
      {'\b', "abcdefgh", false, '\b'},
      {'\r', "abcdefgh", false, '\r'},
      {'\n', "", false, '\n'},
      {'\t', "", false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("key ") + std::to_string(static_cast<unsigned char>(c.key)) +
                 " box '" + c.box + "'");
    EXPECT_EQ(FilterNameKey(c.key, c.box, c.selected), c.expected);
  }
}

struct NameFixture {
  testing::TempDir dir;
  testing::TestPlatform t;
  NoMainWindow window;
  Application app{t.platform, window};

  void MakeDirectories(const Names& names) {
    for (const std::string& name : names)
      fs::create_directories(dir.Path() + name);
  }
  Names Texts() const {
    Names texts;
    for (const RecordedMessage& message : t.dialogs.Messages())
      texts.push_back(message.text);
    return texts;
  }
};

TEST(CheckBackupName, CorrectsTheNameAndSaysWhy) {
  const std::string tooLong = "A subdirectory name can only have 8 alphanumeric characters";
  const struct {
    std::string typed;
    Names existing;
    std::string expected;
    Names messages;
  } cases[] = {
      {"  NewCopy ", {}, "newcopy", {}},
      {"my-dir.1", {}, "mydir1", {}},
      {"AVeryLongName", {}, "averylon", {tooLong}},
      {"ab-cd-ef-gh", {}, "abcdef", {tooLong}},  // cut to eight, then cleaned
      {"prn", {}, "prnbakup", {"prn is a reserved word in Windows"}},
      {"COM1", {}, "com1bkup", {"com1 is a reserved word in Windows"}},
      {"nul", {}, "nulbakup", {"nul is a reserved word in Windows"}},
      {"lpt3", {}, "lpt3bkup", {"lpt3 is a reserved word in Windows"}},
      {"com5", {}, "com5", {}},
      {"budbakup", {"budbakup"}, "budbak02", {}},
      {"budbakup", {"BUDBAKUP"}, "budbak02", {}},  // names are found whatever their case
      {"pro", {"pro", "pro02", "pro03"}, "pro04", {}},
      {"pro", {"pro", "pro03"}, "pro02", {}},
      {"prn", {"prnbakup"}, "prnbak02", {"prn is a reserved word in Windows"}},
      {"", {}, "", {}},
      {"--", {}, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("typed '" + c.typed + "'");
    NameFixture f;
    f.MakeDirectories(c.existing);
    const CheckedBackupName checked = CheckBackupName(f.app, f.dir.Path(), c.typed);
    EXPECT_EQ(checked.name, c.expected);
    EXPECT_FALSE(checked.cancelled);
    EXPECT_EQ(f.Texts(), c.messages);
    for (const RecordedMessage& message : f.t.dialogs.Messages()) {
      EXPECT_EQ(message.icon, Icon::Information);
      EXPECT_EQ(message.title, "Quorva");
    }
  }
}

TEST(CheckBackupName, StopsAtNinetyNineCopies) {
  NameFixture f;
  f.MakeDirectories({"pro"});
  for (int number = 2; number <= 98; ++number)
    f.MakeDirectories({"pro" + std::string(number < 10 ? "0" : "") + std::to_string(number)});
  const CheckedBackupName last = CheckBackupName(f.app, f.dir.Path(), "pro");
  EXPECT_EQ(last.name, "pro99");
  EXPECT_FALSE(last.cancelled);
  EXPECT_TRUE(f.Texts().empty());

  f.MakeDirectories({"pro99"});
  const CheckedBackupName refused = CheckBackupName(f.app, f.dir.Path(), "pro");
  EXPECT_TRUE(refused.cancelled);
  EXPECT_EQ(f.Texts(), Names{"Quorva will only make up to 99 copies of a project"});
}

}  // namespace
}  // namespace quorva
