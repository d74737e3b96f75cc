#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <utility>
#include <vector>

// The command line's parser. Building an option costs about as much as a short run's planning, so a
// run declares only the options its arguments name; the help and the list of flags declare them all.
// An option not declared counts as not given, as it would be when declared and absent: the arguments
// are read exactly as with every option declared.
class TCliApp : public CLI::App {
  public:
    // Declares every option.
    TCliApp() = default;
    // Declares the options the arguments name, or every option when they ask for the help.
    TCliApp(std::string description, std::string name, const std::vector<std::string>& arguments);

    template <typename T>
    CLI::Option* add_option(std::string name, T& variable, std::string description = "") {
        return Declared(name) ? CLI::App::add_option(std::move(name), variable, std::move(description))
                              : StandIn();
    }
    template <typename T> CLI::Option* add_flag(std::string name, T& flag, std::string description = "") {
        return Declared(name) ? CLI::App::add_flag(std::move(name), flag, std::move(description)) : StandIn();
    }
    // How often the option was given; 0 for one not declared.
    std::size_t count(const std::string& name) const;

  private:
    bool Declared(const std::string& name) const;
    // What the declarations of an option not declared set (its type name): the help flag, which such a
    // run never shows.
    CLI::Option* StandIn() { return get_help_ptr(); }

    bool Every = true;
    // The long names the arguments hold ("--line" of "--line" or "--line=4").
    std::vector<std::string> Named;
};
