// Hand-made 32-bit code for the preview's tests, written from the declarations a Visual Basic 4
// to 6 module needs: the API declarations module (Attribute VB_Name, Public Type RECT with Long
// fields, Public Declare ... As Long, DrawText through its alias "DrawTextA").
#pragma once

#include "platform/lines.h"

namespace quorva::testing {

// The 32-bit API declarations module, as quorvapi.bas holds it for Visual Basic 4 to 6.
Lines ThirtyTwoBitApiModule();

}  // namespace quorva::testing
