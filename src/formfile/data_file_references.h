// The property lines by which a form names its binary data file (the .FRX beside it).
#pragma once

#include <string>
#include <string_view>

namespace quorva {

// The form file's bytes with each property line of its description that names the data file
// oldName ("Picture = FORM1.FRX:0000", the name quoted or not, in any letter case, a text
// $"Form1.frx":0000 too) naming newName instead; every other byte, line ends included, as it
// was. The lines of property blocks are lines of their control's description.
std::string RenameDataFileReferences(std::string_view form, std::string_view oldName,
                                     std::string_view newName);

}  // namespace quorva
