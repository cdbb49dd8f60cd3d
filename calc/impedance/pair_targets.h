#pragma once
// The differential pair's target: the tolerance steps of the slider and the differential
// protocols with their target impedances.
#include <array>
#include <cmath>

namespace calc::impedance::pairs {

// One slider position: the window's factors (kept as these exact decimals) and the
// percentage shown, in both decimal conventions.
struct ToleranceStep {
    double upper, lower;
    const char* text;
    const char* commaText;
};

inline constexpr std::array<ToleranceStep, 10> kToleranceSteps = {{
    {1.025, 0.975, "2.5%", "2,5%"},
    {1.05, 0.95, "5%", "5%"},
    {1.075, 0.925, "7.5%", "7,5%"},
    {1.1, 0.9, "10%", "10%"},
    {1.125, 0.875, "12.5%", "12,5%"},
    {1.15, 0.85, "15%", "15%"},
    {1.175, 0.825, "17.5%", "17,5%"},
    {1.2, 0.8, "20%", "20%"},
    {1.225, 0.775, "22.5%", "22,5%"},
    {1.25, 0.75, "25%", "25%"},
}};

struct Protocol {
    const char* name;
    const char* target;  // nullptr: "Custom" keeps the typed target
};

inline constexpr std::array<Protocol, 18> kProtocols = {{
    {"DDR2 CLK/DQS", "100"},
    {"DDR3 CLK/DQS", "100"},
    {"DDR4 CLK/DQS", "100"},
    {"USB 2.X", "90"},
    {"USB 3.X", "90"},
    {"LVDS", "100"},
    {"HDMI", "100"},
    {"SATA", "100"},
    {"Ethernet", "100"},
    {"DisplayPort", "100"},
    {"DisplayPort Eaglelake", "95"},
    {"DisplayPort Calpella", "85"},
    {"PCIe Gen1", "100"},
    {"PCIe Gen2", "100"},
    {"PCIe Gen3", "85"},
    {"PCIe Gen4", "85"},
    {"SSRX/SSTX", "90"},
    {"Custom", nullptr},
}};

inline constexpr int kCustomProtocol = 17;

// Zdiff inside the window, both bounds included. A NaN is outside, quietly: the
// comparison raises no invalid-operation fault that would end the run.
inline bool WithinWindow(double zdiff, double lower, double upper) {
    return std::islessequal(lower, zdiff) && std::islessequal(zdiff, upper);
}

}  // namespace calc::impedance::pairs
