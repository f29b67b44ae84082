#include "formfile/unique_file_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/disk_files.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

using testing::TempDir;

// stem followed by each number from 0 below count, written with digits digits, and extension.
std::vector<std::string> Numbered(const std::string& stem, int digits, int count,
                                  const std::string& extension) {
  std::vector<std::string> names;
  for (int number = 0; number < count; ++number) {
    std::string text = std::to_string(number);
    names.push_back(stem + std::string(static_cast<std::size_t>(digits) - text.size(), '0') + text +
                    extension);
  }
  return names;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> groups) {
  std::vector<std::string> all;
  for (const auto& group : groups)
    all.insert(all.end(), group.begin(), group.end());
  return all;
}

TEST(MakeUniqueFileName, FirstFreeCandidate) {
  const struct {
    const char* title;
    std::string name;
    std::string extension;
    std::vector<std::string> existing;
    std::string expected;
  } cases[] = {
      {"short stem", "FORM1.FRM", ".FRM", {}, "FORM10.FRM"},
      {"blanks trimmed", "  FORM1.FRM  ", ".FRM", {}, "FORM10.FRM"},
      {"no extension in name", "Captions", ".TMP", {}, "Caption0.TMP"},
      {"stem ends at first point", "MY.FORM.FRM", ".BAK", {}, "MY0.BAK"},
      {"long stem cut to seven", "LONGPROJECT.MAK", ".MAK", {}, "LONGPRO0.MAK"},
      {"taken name compared ignoring case", "FORM1.FRM", ".FRM", {"form10.frm"}, "FORM11.FRM"},
      {"other extension does not take the name", "FORM1.FRM", ".FRM", {"FORM10.BAK"}, "FORM10.FRM"},
      {"one digit names used up", "LONGPROJECT.MAK", ".MAK", Numbered("LONGPRO", 1, 10, ".MAK"),
       "LONGPR00.MAK"},
      {"gap in the one digit names",
       "AB.FRM",
       ".FRM",
       {"AB0.FRM", "AB1.FRM", "AB3.FRM"},
       "AB2.FRM"},
      {"two digit names nearly used up", "AB.FRM", ".FRM",
       Join({Numbered("AB", 1, 10, ".FRM"), Numbered("AB", 2, 99, ".FRM")}), "AB99.FRM"},
      {"three digit names follow", "AB.FRM", ".FRM",
       Join({Numbered("AB", 1, 10, ".FRM"), Numbered("AB", 2, 100, ".FRM")}), "AB000.FRM"},
      {"five character stem in third pass", "LONGPROJECT.MAK", ".MAK",
       Join({Numbered("LONGPRO", 1, 10, ".MAK"), Numbered("LONGPR", 2, 100, ".MAK"),
             Numbered("LONGP", 3, 500, ".MAK")}),
       "LONGP500.MAK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    for (const std::string& name : c.existing)
      dir.Write(name, "");
    DiskFiles files;
    EXPECT_EQ(MakeUniqueFileName(files, dir.Path(), c.name, c.extension), c.expected);
  }
}

TEST(MakeUniqueFileName, EmptyWhenAllCandidatesExist) {
  TempDir dir;
  for (const std::string& name :
       Join({Numbered("ab", 1, 10, ".frm"), Numbered("ab", 2, 100, ".frm"),
             Numbered("ab", 3, 1000, ".frm")})) {
    dir.Write(name, "");
  }
  DiskFiles files;
  EXPECT_EQ(MakeUniqueFileName(files, dir.Path(), "AB.FRM", ".FRM"), "");
}

TEST(IsUniqueFileNameCandidate, TheNamesMakeUniqueFileNameMayGive) {
  const struct {
    const char* fileName;
    const char* name;
    const char* extension;
    bool candidate;
  } cases[] = {
      {"Caption0.TMP", "Captions", ".TMP", true},  {"caption9.tmp", "Captions", ".TMP", true},
      {"Captio00.TMP", "Captions", ".TMP", true},  {"Capti999.TMP", "Captions", ".TMP", true},
      {"Captions.TMP", "Captions", ".TMP", false}, {"Caption.TMP", "Captions", ".TMP", false},
      {"Captio0.TMP", "Captions", ".TMP", false},  {"CaptionA.TMP", "Captions", ".TMP", false},
      {"Caption0.BAS", "Captions", ".TMP", false}, {"FORM10.FRM", "FORM1.FRM", ".FRM", true},
      {"FORM123.FRM", "FORM1.FRM", ".FRM", true},  {"FORM12345.FRM", "FORM1.FRM", ".FRM", false},
      {"AB000.FRM", "AB.FRM", ".FRM", true},       {"qv3d0.TMP", "qv3d", ".TMP", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsUniqueFileNameCandidate(c.fileName, c.name, c.extension), c.candidate)
        << c.fileName << " for " << c.name;
  }
}

}  // namespace
}  // namespace quorva
