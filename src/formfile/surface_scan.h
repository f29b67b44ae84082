// The property keys that the scans of a form's and a picture box's properties recognise.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "formfile/surface_properties.h"

namespace quorva {

// The keys (first nine characters of an upper-cased property line) a scan passes over or
// reads, in the order the form file lists the properties; the scan stops at any other key.
std::span<const std::string_view> FormPropertyKeys();
std::span<const std::string_view> PictureBoxPropertyKeys();

// The field of a surface that a key's value is stored in, or nullptr for a key that is only
// passed over. AutoRedraw is stored only when storeAutoRedraw is set (the form's scan).
std::string* SurfaceField(SurfaceProperties& surface, std::string_view key, bool storeAutoRedraw);

// True when keys holds key.
bool IsRecognisedKey(std::span<const std::string_view> keys, std::string_view key);

}  // namespace quorva
