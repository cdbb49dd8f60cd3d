#pragma once
// The board materials of the substrate list ComboBox1, one row per item in list order.
#include <array>
#include <string_view>

namespace shared_inputs {

struct SubstrateMaterial {
    std::string_view name;
    std::string_view erPoint, erComma;  // dielectric constant with "." and with ","
    std::string_view tg;                // glass-transition temperature in deg C, or "N/A"
    double materialModifier;            // of the IPC-2152 model
};

inline constexpr int kSubstrateMaterialCount = 46;
inline constexpr int kFr4StdRow = 0;   // the design choice, and where a reset returns to
inline constexpr int kKaptonRow = 43;  // shown while the Tg field is typed into
inline constexpr int kAirRow = 44;     // refused by Er Effective
inline constexpr int kCustomRow = 45;  // hand-typed values: the row carries none

const std::array<SubstrateMaterial, kSubstrateMaterialCount>& SubstrateMaterialTable();

}  // namespace shared_inputs
