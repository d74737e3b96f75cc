/*
 * Notes which long options the arguments name, so that declaring and counting can pass over the
 * others.
 */
#include "cli/CliApp.h"

#include <algorithm>

TCliApp::TCliApp(std::string description, std::string name, const std::vector<std::string>& arguments)
    : CLI::App(std::move(description), std::move(name)), Every(false) {
    for (const std::string& argument : arguments) {
        if (argument == "-h" || argument == "--help") {
            Every = true;
        }
        // Short forms are not kept, so an option has to be declared and counted under its "--"
        // name.
        if (argument.starts_with("--")) {
            Named.push_back(argument.substr(0, argument.find('=')));
        }
    }
}

// The names the arguments hold answer first: looking an option up by name costs far more.
std::size_t TCliApp::count(const std::string& name) const {
    if (!Declared(name)) {
        return 0;
    }
    // An argument may name an option nobody declared; the lookup then answers null instead of
    // throwing.
    const CLI::Option* option = get_option_no_throw(name);
    return option == nullptr ? 0 : option->count();
}

bool TCliApp::Declared(const std::string& name) const {
    return Every || std::find(Named.begin(), Named.end(), name) != Named.end();
}
