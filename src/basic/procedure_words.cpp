#include "basic/procedure_words.h"

#include "basic/text.h"

namespace quorva {

namespace {

// The text after the word and its blanks, when it opens the text; otherwise the text.
std::string_view After(std::string_view text, std::string_view word) {
  if (text.size() > word.size() && StartsWithIgnoreCase(text, word))
    return LTrimView(text.substr(word.size()));
  return text;
}

}  // namespace

std::string_view WithoutProcedureWords(std::string_view text) {
  text = LTrimView(text);
  // Most lines begin with another letter: they are passed over at it.
  if (text.empty())
    return text;
  const char first = UpperChar(text.front());
  if (first != 'P' && first != 'F' && first != 'S')
    return text;
  for (const std::string_view scope : {"PRIVATE ", "PUBLIC ", "FRIEND "}) {
    const std::string_view rest = After(text, scope);
    if (rest.size() != text.size()) {
      text = rest;
      break;
    }
  }
  return After(text, "STATIC ");
}

bool IsProcedureHead(std::string_view line) {
  const std::string_view text = WithoutProcedureWords(line);
  if (text.empty())
    return false;
  if (StartsWithIgnoreCase(text, "SUB ") || StartsWithIgnoreCase(text, "FUNCTION "))
    return true;
  for (const std::string_view kind : {"PROPERTY GET ", "PROPERTY LET ", "PROPERTY SET "}) {
    if (StartsWithIgnoreCase(text, kind))
      return true;
  }
  return false;
}

}  // namespace quorva
