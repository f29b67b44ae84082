// Free 8.3 file names in a directory.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace quorva {

// A bare file name that no file in directory has (compared ignoring case): the stem of name
// (the part before its first ".") cut to 7, 6 or 5 characters followed by 1, 2 or 3 digits
// and the extension (".BAK", ".BAS", ".FRM", ".MAK", ".TMP", ".frm", ".vbp"), first free of the
// 1,110 candidates in that order; empty when all are taken.
std::string MakeUniqueFileName(Files& files, const std::string& directory, std::string_view name,
                               std::string_view extension);

// True when fileName is one of the candidates MakeUniqueFileName tries for name and extension
// (ignoring case): a name it may give.
bool IsUniqueFileNameCandidate(std::string_view fileName, std::string_view name,
                               std::string_view extension);

}  // namespace quorva
