#include "formfile/frx_text.h"

#include "basic/text.h"

namespace quorva {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  const char upper = UpperChar(c);
  if (upper >= 'A' && upper <= 'F')
    return upper - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::size_t> FrxTextStart(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos)
    return std::nullopt;
  const std::size_t value = line.find_first_not_of(" \t", equals + 1);
  if (value == std::string_view::npos || line[value] != '$')
    return std::nullopt;
  return value;
}

std::optional<FrxReference> ParseFrxReference(std::string_view value) {
  if (value.empty() || value.front() != '$')
    return std::nullopt;
  value.remove_prefix(1);
  FrxReference reference;
  std::size_t colon = 0;
  if (!value.empty() && value.front() == '"') {
    const std::size_t close = value.find('"', 1);
    if (close == std::string_view::npos || close + 1 >= value.size() || value[close + 1] != ':')
      return std::nullopt;
    reference.fileName = value.substr(1, close - 1);
    colon = close + 1;
  } else {
    colon = value.find(':');
    if (colon == std::string_view::npos)
      return std::nullopt;
    reference.fileName = Trim(value.substr(0, colon));
  }
  const std::string_view digits = TrimView(value.substr(colon + 1));
  if (reference.fileName.empty() || digits.empty() || digits.size() > 8)
    return std::nullopt;
  for (const char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0)
      return std::nullopt;
    reference.offset = reference.offset * 16 + static_cast<std::size_t>(digit);
  }
  return reference;
}

std::string BasicTextExpression(std::string_view text) {
  std::string expression;
  std::string literal;
  bool inLiteral = false;
  const auto join = [&](std::string_view piece) {
    if (!expression.empty())
      expression += " & ";
    expression += piece;
  };
  const auto closeLiteral = [&] {
    if (inLiteral)
      join("\"" + literal + "\"");
    literal.clear();
    inLiteral = false;
  };
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      closeLiteral();
      join(c == '\r' ? "Chr$(13)" : "Chr$(10)");
      continue;
    }
    inLiteral = true;
    literal += c;
    if (c == '"')
      literal += '"';
  }
  closeLiteral();
  return expression.empty() ? "\"\"" : expression;
}

std::optional<std::string> FrxFiles::Text(const FrxReference& reference, std::string& why) {
  auto [read, isNew] = read_.try_emplace(reference.fileName);
  if (isNew) {
    std::string path = reference.fileName;
    for (char& c : path) {
      if (c == '\\')
        c = '/';
    }
    read->second = files_.ReadFile(directory_ + path);
  }
  const FileResult<std::string>& file = read->second;
  if (!file.ok()) {
    why = ErrorText(file.error);
    return std::nullopt;
  }
  const std::string& bytes = file.value;
  if (reference.offset > bytes.size() || bytes.size() - reference.offset < 4) {
    why = "the file ends before the text's length";
    return std::nullopt;
  }
  std::size_t length = 0;
  for (int i = 3; i >= 0; --i)
    length = length * 256 + static_cast<unsigned char>(bytes[reference.offset + i]);
  const std::size_t start = reference.offset + 4;
  if (bytes.size() - start < length) {
    why = "the file ends before the text does";
    return std::nullopt;
  }
  return bytes.substr(start, length);
}

}  // namespace quorva
