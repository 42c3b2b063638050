#include "cpp_array_writer.h"

void WriteByteArray(std::ostream& out, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    out << "const unsigned char " << name << "[" << bytes.size() << "] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 24 == 0) {
            out << "\n   ";
        }
        out << " 0x" << digits[bytes[i] >> 4] << digits[bytes[i] & 15] << ',';
    }
    out << "\n};\n";
}
