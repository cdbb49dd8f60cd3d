#pragma once
// Helpers of the Via Properties tests. The expected texts of these tests were worked out
// apart from the program, from the formulas and constants of the calculator.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "driver_fixture.h"

namespace via_testing {

// Started on Via Properties (the installed "Program" is 17), with store overrides.
inline std::unique_ptr<app::Driver> StartedOnVias(std::map<std::string, std::string> store = {},
                                                  const char* decimal = ".") {
    app::DriverOptions options{testing_support::InstalledStore(std::move(store))};
    options.decimal = decimal;
    return testing_support::Started(options);
}

inline std::vector<std::string> Texts(const app::Driver& d, std::initializer_list<const char*> refs) {
    std::vector<std::string> texts;
    for (const char* ref : refs) texts.push_back(d.Query("text", ref));
    return texts;
}

// Every text a single-via run writes, in the order it writes them: cross-section, current,
// aspect ratio, capacitance, inductance, step response, resonance, impedance, resistance,
// power, dBm, thermal resistance, per via, voltage drop.
inline std::vector<std::string> SingleViaOutputs(const app::Driver& d) {
    return Texts(d, {"Edit8", "Edit10", "Label350", "Edit11", "Edit12", "Edit13", "Edit14", "Edit42", "Edit49",
                     "Edit50", "Label56", "Label110", "Label285", "Label72"});
}

// Odd-mode and differential impedance, effective Er, stub length, insertion loss.
inline std::vector<std::string> DifferentialOutputs(const app::Driver& d) {
    return Texts(d, {"Edit50", "Edit8", "Edit10", "Edit49", "Edit13"});
}

// Types a text into a field and presses Enter there, as the user does.
inline void Enter(app::Driver& d, const char* field, const std::string& text) {
    d.Type(field, text);
    d.Enter(field);
}

// Opens Program Options from the menu, makes `change` there and closes it with "Close".
inline void InProgramOptions(app::Driver& d, const std::function<void()>& change) {
    d.Click("CopperWeight1");
    change();
    d.Click("Form6.Button1");
}

}  // namespace via_testing
