// Checks the content sources and writes the built-in content block as C++ source.
//   content-packer <content/texts directory> <out.cpp>
#include "tools/content_packer.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: content-packer <texts-directory> <out.cpp>\n";
        return 1;
    }
    const PackResult result = PackContentSources(argv[1]);
    for (const std::string& error : result.errors) {
        std::cerr << "content-packer: " << error << '\n';
    }
    if (!result.errors.empty()) {
        return 1;
    }
    std::ofstream out(argv[2]);
    out << GenerateContentSource(result.content);
    return out ? 0 : 1;
}
