#include "support/pdf_tools.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace quorva::testing {

namespace {

// A path as one argument of the shell: single quotes around it, its own quotes escaped.
std::string Quoted(const std::string& path) {
  std::string quoted = "'";
  for (const char c : path) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe)
    return output;
  std::array<char, 4096> buffer;
  std::size_t read;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    output.append(buffer.data(), read);
  pclose(pipe);
  return output;
}

}  // namespace

std::string PdfText(const std::string& pdf) {
  return Output("pdftotext -raw -enc UTF-8 " + Quoted(pdf) + " - 2>/dev/null");
}

int PdfPages(const std::string& pdf) {
  const std::string info = Output("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
  std::smatch match;
  if (!std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")))
    return 0;
  return std::atoi(match[1].str().c_str());
}

bool PdfToPng(const std::string& pdf, const std::string& prefix, int dotsPerInch) {
  const std::string command = "pdftoppm -png -r " + std::to_string(dotsPerInch) + " " +
                              Quoted(pdf) + " " + Quoted(prefix) + " 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

}  // namespace quorva::testing
