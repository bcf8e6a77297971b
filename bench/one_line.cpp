// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks of the command line's benchmark (commandline.py): a C++
// program that prints one line, as fast as a C++ program can answer; with
// "copy", one that copies standard input to standard output line by line,
// as fast as a table's lines can be read and written.
#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    if (argc > 1 && std::string_view(argv[1]) == "copy") {
        for (std::string line; std::getline(std::cin, line);) std::cout << line << '\n';
        return 0;
    }
    std::cout << "Kaufpreis:\t2500\tEuro\n";
    return 0;
}
