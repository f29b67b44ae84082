// Val: the number at the start of a text, read as the Basic runtime reads it.
#pragma once

#include <string_view>

namespace quorva {

// Reads the number at the start of text. Blanks, Tabs and line feeds are passed over (as
// Basic's Val does, also between digits); an optional sign, digits, a decimal point and an
// exponent (E or D) follow, or "&H" hexadecimal / "&O" octal digits. Reading stops at the first
// character that cannot continue the number, so "-1 'True" gives -1 and a trailing "&" is
// ignored. Hexadecimal and octal texts are 32-bit two's-complement values: "&H80000005",
// "&H80000005&" and "&H0080000005" are the same negative number. No number gives 0.
double Val(std::string_view text);

}  // namespace quorva
