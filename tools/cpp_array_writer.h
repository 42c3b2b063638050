#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Writes bytes as the initialiser of a constant array, so that generated sources embed media.
void WriteByteArray(std::ostream& out, const std::string& name, const std::vector<std::uint8_t>& bytes);
