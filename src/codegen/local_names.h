// The variables the paint routine and the caption functions declare (hndBrush%, di%, Temp$,
// LenTemp%, PrevScaleMode%, Pixels%, PrevUnitsToPixels!). A local of a control's name hides
// the control in the routine (the paint routine's "Pixels.AutoRedraw = True" then names an
// Integer), so where the form has a control of that name the variable gets another one.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace quorva {

// The locals that must be named otherwise: standard name (without its type suffix) to the
// free name. Empty when the form uses none of their names.
using LocalNames = std::map<std::string, std::string>;

// Chooses the names, given the names the form uses (its own and its controls', upper-cased):
// a taken name gets the first number after it that makes a free name (Pixels1, Pixels2...).
LocalNames ChooseLocalNames(const std::set<std::string>& upperNamesInUse);

// The code with each local, where it is written with its type suffix outside a string
// literal, renamed; the code itself when nothing is renamed.
std::string WithLocalNames(std::string code, const LocalNames& names);

}  // namespace quorva
