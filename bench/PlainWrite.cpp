// The yardstick of the command-line tool's start-up: a plain C++ program that writes the same file,
// copying the bytes of a reference file written by the tool.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: varanel_plain_write REFERENCE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(argv[2], std::ios::binary);
    out << bytes;
    return out.good() ? 0 : 1;
}
