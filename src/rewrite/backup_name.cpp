#include "rewrite/backup_name.h"

#include <array>
#include <cstdio>

#include "basic/text.h"

namespace quorva {

namespace {

constexpr std::size_t kMaxNameLength = 8;

constexpr std::array<std::string_view, 11> kReservedNames = {
    "con", "aux", "com1", "com2", "com3", "com4", "lpt1", "lpt2", "lpt3", "prn", "nul"};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    c = LowerAscii(c);
  return lower;
}

std::string WithSlash(std::string directory) {
  if (directory.empty() || directory.back() != '/')
    directory += '/';
  return directory;
}

std::string TwoDigits(int number) {
  char digits[12];  // room for any int, so the compiler sees no truncation
  std::snprintf(digits, sizeof digits, "%02d", number);
  return digits;
}

}  // namespace

std::optional<char> FilterNameKey(char key, std::string_view boxText, bool textSelected) {
  if (key == '\b' || key == '\n' || key == '\r')
    return key;
  if (!IsDigit(key) && !IsAsciiLetter(key))
    return std::nullopt;
  if (TrimView(boxText).size() == kMaxNameLength && !textSelected)
    return std::nullopt;
  return LowerAscii(key);
}

CheckedBackupName CheckBackupName(Application& app, const std::string& parentDirectory,
                                  std::string_view typed) {
  Dialogs& dialogs = app.platform.dialogs;
  Files& files = app.platform.files;
  const std::string parent = WithSlash(Trim(parentDirectory));

  std::string name = LowerAscii(Trim(typed));
  if (name.size() > kMaxNameLength) {
    dialogs.Message("A subdirectory name can only have 8 alphanumeric characters");
    name.resize(kMaxNameLength);
  }
  std::erase_if(name, [](char c) { return !IsDigit(c) && !IsAsciiLetter(c); });

  for (std::string_view reserved : kReservedNames) {
    if (name == reserved) {
      dialogs.Message(name + " is a reserved word in Windows");
      name += name.size() < 4 ? "bakup" : "bkup";
      break;
    }
  }

  // An empty name names no new directory (the parent itself exists): the copy refuses it.
  if (name.empty() || !files.DirectoryExists(parent + name))
    return {name};
  const std::string stem(Left(name, 6));
  for (int number = 2;; ++number) {
    const std::string numbered = stem + TwoDigits(number);
    if (!files.DirectoryExists(parent + numbered))
      return {numbered};
    if (number == 99) {
      dialogs.Message(std::string(ProductTitle) + " will only make up to 99 copies of a project");
      return {name, true};
    }
  }
}

}  // namespace quorva
