// The 3D routine: thin raised or sunken frames around labels, squares and rectangles, kept in
// a temporary file during the conversion.
#pragma once

#include <string>

#include "conversion/application.h"

namespace quorva {

// Creates the 3D file in the project directory with the routine's head and names the routine.
// On a file error shows the message and returns false; no frame is added then.
bool StartThreeDFile(Application& app);

// Appends the frame of one control. surface is formPrefix & container (picture box) or
// formPrefix (form); left, top, width and height are in the surface's units; recessed is
// true for a sunken frame. False when the 3D file was not started (nothing written), or after
// the message of a file error.
bool AddThreeDFrame(Application& app, const std::string& surface, const std::string& name,
                    const std::string& left, const std::string& top, const std::string& width,
                    const std::string& height, bool recessed, double drawWidth,
                    const std::string& scaleMode);

// Ends the routine. On a file error shows the message, clears threeDGenerated (an unfinished
// routine is not called) and returns false.
bool FinishThreeDFile(Application& app);

}  // namespace quorva
