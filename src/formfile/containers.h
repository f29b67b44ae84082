// The controls of a form that contain other controls.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace quorva {

// The containers of the form file at formPath, sorted by character codes: for every block
// whose first child begins while it is the open block, its Begin line's rest ("PictureBox
// Picture1", an array element with its index: "PictureBox Picture2(0)"). The whole file is
// read, code section included. An empty path gives an empty list; an unopenable file ends
// the program.
std::vector<std::string> ScanContainers(Platform& platform, const std::string& formPath);

}  // namespace quorva
