// The property keys that the scans of a form's and a picture box's properties recognise.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "formfile/surface_properties.h"
#include "versions/visual_basic_version.h"

namespace quorva {

// The keys (first nine characters of an upper-cased property line) a scan passes over or
// reads, in the order the form file lists the properties; the scan stops at any other key.
std::span<const std::string_view> FormPropertyKeys();
std::span<const std::string_view> PictureBoxPropertyKeys();

// The field of a surface that a key's value is stored in, or nullptr for a key that is only
// passed over. AutoRedraw is stored only when storeAutoRedraw is set (the form's scan).
std::string* SurfaceField(SurfaceProperties& surface, std::string_view key, bool storeAutoRedraw);

// True when the line (whose key is given) ends the scan of a surface's properties in a form of
// the dialect: in Visual Basic 3's, a key that is not among keys; in Visual Basic 4 to 6's,
// whose forms write more properties and in another order, the first Begin or End line.
bool EndsSurfaceProperties(FormDialect dialect, std::span<const std::string_view> keys,
                           std::string_view line, std::string_view key);

// True when keys holds key.
bool IsRecognisedKey(std::span<const std::string_view> keys, std::string_view key);

}  // namespace quorva
