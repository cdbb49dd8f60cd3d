#pragma once
// The controls of the Conductor Properties panel that the module reads and writes.
#include <array>

#include "calc/conductor/conductor_properties.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace calc::conductor {

struct ConductorProperties::Panel {
    explicit Panel(const plat::Form& form);

    // Inputs.
    plat::Edit& Edit15;   // width; the wanted current in width mode
    plat::Edit& Edit18;   // length
    plat::Edit& Edit126;  // PCB thickness
    plat::Edit& Edit128;  // parallel conductor count
    plat::Edit& Edit130;  // frequency in MHz, "DC" while the DC box is set
    plat::Edit& Edit132;  // distance to the plane
    plat::RadioGroup& RadioGroup8;   // " Solve For "
    plat::RadioGroup& RadioGroup15;  // "  Parallel Conductors? "
    plat::RadioGroup& RadioGroup2;   // " Plane Present? "
    plat::CheckBox& CheckBox1;       // "DC"

    // Unit boxes.
    plat::Edit& Edit57;  // of Edit15: "mils", "mm" or "Amps"
    plat::Edit& Edit127;
    plat::Edit& Edit131;
    plat::Edit& Edit133;

    // Outputs.
    plat::Edit& Edit16;   // cross-section
    plat::Edit& Edit17;   // current; the width in width mode
    plat::Edit& Edit20;   // DC resistance
    plat::Edit& Edit48;   // power
    plat::Edit& Edit78;   // voltage drop
    plat::Edit& Edit129;  // skin depth
    plat::Edit& Edit134;  // skin depth share of half the copper thickness
    plat::Edit& Edit135;  // power in dBm

    // Captions, mode text and notes.
    plat::Label& Label17;   // caption of Edit15
    plat::Label& Label18;   // caption of Edit16
    plat::Label& Label19;   // caption of Edit17
    plat::Label& Label37;   // "Distance to Plane"
    plat::Label& Label126;  // etch factor
    plat::Label& Label235;  // "PCB Thickness"
    plat::Label& Label236;  // "Parallel Conductor Count"
    plat::Label& Label237;  // "Skin Depth"
    plat::Label& Label239;  // "Skin Depth Percentage"
    plat::Label& Label243;  // IPC mode
    plat::Label& Label339;  // "Etch Factor has been set"
    plat::Label& Label340;  // "to None for accuracy."
    plat::Button& BitBtn1;
    plat::Button& BitBtn2;

    // Etch factor pictures 1:1, 2:1, None.
    plat::Image& Image68;
    plat::Image& Image73;
    plat::Image& Image69;

    // The cross-section pictures by [parallel][plane][layer] item (0 "No" / "Internal
    // Layer", 1 "Yes" / "External Layer").
    std::array<std::array<std::array<plat::Image*, 2>, 2>, 2> crossSection;
};

}  // namespace calc::conductor
