#include "settings/settings_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "basic/number_text.h"
#include "basic/text.h"
#include "basic/val.h"

namespace quorva {
namespace {

// The record's fields in file order.
using Member =
    std::variant<int Settings::*, float Settings::*, std::string Settings::*, bool Settings::*>;
const std::array<Member, 22> kFields = {
    &Settings::normalLeft,       &Settings::normalWidth,        &Settings::normalTop,
    &Settings::normalHeight,     &Settings::savedLeft,          &Settings::savedWidth,
    &Settings::savedTop,         &Settings::savedHeight,        &Settings::headerFont,
    &Settings::codeFont,         &Settings::watermarkFont,      &Settings::watermarkWord1,
    &Settings::watermarkWord2,   &Settings::visualBasicPath,    &Settings::visualBasic6Path,
    &Settings::visualBasic4Path, &Settings::reserved17,         &Settings::printerDescription,
    &Settings::startNormalSize,  &Settings::convertCaptionCode, &Settings::threeDAllLabels,
    &Settings::threeDAllRects,
};

// Field 17: written empty, ignored when read.
bool IsReserved(std::size_t index) {
  return index == 16;
}

// A text field as the record holds it: no double quote, which would end it, and no control
// character, since a line break would split the record and end it early.
std::string RecordText(std::string_view value) {
  std::string text;
  for (const char c : value) {
    if (c != '"' && static_cast<unsigned char>(c) >= 32)
      text.push_back(c);
  }
  return text;
}

std::string FieldText(const Settings& settings, std::size_t index) {
  if (IsReserved(index))
    return "\"\"";
  return std::visit(
      [&](auto member) -> std::string {
        const auto& value = settings.*member;
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return '"' + RecordText(value) + '"';
        } else if constexpr (std::is_same_v<T, bool>) {
          return value ? "-1" : "0";
        } else if constexpr (std::is_same_v<T, int>) {
          return std::to_string(value);
        } else {
          return LTrim(NumberText(value, Digits::Single));  // Write drops Str$'s blank
        }
      },
      kFields[index]);
}

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A decimal number as Write prints one: sign, digits with an optional point, an exponent.
bool IsNumber(std::string_view text) {
  std::size_t i = 0;
  const auto sign = [&] {
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
      ++i;
  };
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i]))
      ++i;
    return i - start;
  };
  sign();
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0)
    return false;
  if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
    ++i;
    sign();
    if (digits() == 0)
      return false;
  }
  return i == text.size();
}

struct Field {
  std::string text;
  bool quoted = false;
};

// Splits one line of the record into fields the way Input reads them: a quoted text runs to
// the next double quote, a bare field to the next comma, blanks around either are dropped.
class FieldReader {
 public:
  explicit FieldReader(std::string_view record)
      : line_(record.substr(0, record.find_first_of("\r\n"))) {}

  // The next field; nullopt at the end of the line or when a field is broken.
  std::optional<Field> Next() {
    if (read_ > 0) {
      if (pos_ >= line_.size() || line_[pos_] != ',')
        return std::nullopt;
      ++pos_;
    }
    SkipBlanks();
    Field field;
    if (pos_ < line_.size() && line_[pos_] == '"') {
      const std::size_t close = line_.find('"', pos_ + 1);
      if (close == std::string_view::npos)
        return std::nullopt;
      field.text = line_.substr(pos_ + 1, close - pos_ - 1);
      field.quoted = true;
      pos_ = close + 1;
      SkipBlanks();
      if (pos_ < line_.size() && line_[pos_] != ',')
        return std::nullopt;
    } else {
      const std::size_t end = std::min(line_.find(',', pos_), line_.size());
      std::string_view bare = line_.substr(pos_, end - pos_);
      while (!bare.empty() && (bare.back() == ' ' || bare.back() == '\t'))
        bare.remove_suffix(1);
      field.text = bare;
      pos_ = end;
    }
    ++read_;
    return field;
  }

 private:
  void SkipBlanks() {
    while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t'))
      ++pos_;
  }

  std::string_view line_;
  std::size_t pos_ = 0;
  int read_ = 0;
};

// Stores one field read from the record; false when it does not fit the member's type.
bool StoreField(Settings& settings, std::size_t index, const Field& field) {
  if (IsReserved(index))
    return true;
  return std::visit(
      [&](auto member) {
        auto& target = settings.*member;
        using T = std::remove_cvref_t<decltype(target)>;
        if constexpr (std::is_same_v<T, std::string>) {
          target = field.text;
          return true;
        } else {
          if (field.quoted || !IsNumber(field.text))
            return false;
          const double value = Val(field.text);
          if constexpr (std::is_same_v<T, bool>) {
            target = value != 0;
          } else if constexpr (std::is_same_v<T, int>) {
            const double whole = std::nearbyint(value);  // Input rounds into an integer
            if (!(whole >= INT_MIN && whole <= INT_MAX))
              return false;
            target = static_cast<int>(whole);
          } else {
            if (!(std::fabs(value) <= FLT_MAX))
              return false;
            target = static_cast<float>(value);
          }
          return true;
        }
      },
      kFields[index]);
}

// Fills settings field by field; true when all 22 were read.
bool ReadSettingsRecord(std::string_view record, Settings& settings) {
  FieldReader reader(record);
  for (std::size_t index = 0; index < kFields.size(); ++index) {
    const std::optional<Field> field = reader.Next();
    if (!field || !StoreField(settings, index, *field))
      return false;
  }
  return true;
}

// Fields 9 to 16 trimmed, 17 empty: the state of the settings after a load or a save.
void TidyTextFields(Settings& settings) {
  for (std::string* text :
       {&settings.headerFont, &settings.codeFont, &settings.watermarkFont, &settings.watermarkWord1,
        &settings.watermarkWord2, &settings.visualBasicPath, &settings.visualBasic6Path,
        &settings.visualBasic4Path}) {
    *text = Trim(*text);
  }
  settings.reserved15.clear();
  settings.reserved16.clear();
  settings.reserved17.clear();
}

// The settings file's path; empty when the profile knows no settings directory.
std::string SettingsPath(Profile& profile) {
  std::string directory = profile.SettingsDirectory();
  if (Trim(directory).empty())
    return {};
  if (directory.back() != '/')
    directory += '/';
  return directory + std::string(kSettingsFileName);
}

// Creates or replaces the file with the bytes; the first error met.
FileError WriteWholeFile(Files& files, const std::string& path, std::string_view bytes) {
  FileResult<std::unique_ptr<OutputFile>> file = files.OpenOutput(path, WriteMode::Replace);
  if (!file.ok())
    return file.error;
  const FileError writeError = file.value->Write(bytes);
  const FileError closeError = file.value->Close();
  return writeError != FileError::None ? writeError : closeError;
}

}  // namespace

std::string FormatSettingsRecord(const Settings& settings) {
  std::string record;
  for (std::size_t index = 0; index < kFields.size(); ++index) {
    if (index > 0)
      record += ',';
    record += FieldText(settings, index);
  }
  return record + "\r\n";
}

std::optional<Settings> ParseSettingsRecord(std::string_view record) {
  Settings settings;
  if (!ReadSettingsRecord(record, settings))
    return std::nullopt;
  return settings;
}

bool LoadSettings(Application& app, Profile& profile) {
  const std::string path = SettingsPath(profile);
  Files& files = app.platform.files;
  if (path.empty() || !files.FileExists(path))
    return false;
  const FileResult<std::string> contents = files.ReadFile(path);
  if (!contents.ok() || !ReadSettingsRecord(contents.value, app.settings))
    return false;
  TidyTextFields(app.settings);
  return true;
}

bool SaveSettings(Application& app, Profile& profile, const WindowPlacement& window) {
  Settings& settings = app.settings;
  TidyTextFields(settings);
  settings.savedLeft = window.left;
  settings.savedWidth = window.width;
  settings.savedTop = window.top;
  settings.savedHeight = window.height;
  settings.printerDescription = profile.DefaultPrinterDescription();

  const std::string path = SettingsPath(profile);
  if (path.empty())
    return false;
  // The old file is replaced only once the new one is complete.
  const std::string fresh = path + ".new";
  Files& files = app.platform.files;
  FileError error = WriteWholeFile(files, fresh, FormatSettingsRecord(settings));
  if (error == FileError::None)
    error = files.RenameFile(fresh, path);
  if (error == FileError::None)
    return true;
  if (files.FileExists(fresh))
    files.RemoveFile(fresh);
  app.platform.dialogs.Message(std::string(ErrorText(error)) + std::string(LB) + std::string(LB) +
                               "Unable to store program initialization data");
  return false;
}

}  // namespace quorva
