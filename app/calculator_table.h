#pragma once
// The twenty calculators, by program index, and what each setup step does to the
// shared controls (the Options column and the Information panel).
#include <array>
#include <vector>

namespace app {

constexpr int kCalculatorCount = 20;

// Solve and the tab change test the index in this order.
constexpr std::array<int, kCalculatorCount> kDispatchOrder = {17, 2, 0, 5, 12, 9, 10, 1, 3, 14,
                                                              13, 16, 8, 6, 15, 4, 18, 7, 11, 19};

enum class Setting { Off, On, Keep };

struct LayerSelectorRow {
    const char* caption;
    std::vector<const char*> items;  // empty: the items are left as they are
    int selected;                     // -1: no item selected
    int top, height;
    bool rebuildAgainUnderComma;  // the decimal comma rebuilds the items once more
};

// The plane-thickness group RadioGroup5 on each tab.
enum class PlaneGroup { ShownOff, Hidden, ShownOn, OnWhenPlanePresent };

struct OptionsColumnRow {
    // Pl, Cu, Man, Ly, Un, Mat, Sub, ErL, Er, Tg, Rise, Amb, Vias, Solve
    Setting plating, baseCopper, manual, layer, units, materialCaption, substrate, erCaption, er, tg,
        rise, ambient, vias, solve;
};

struct Calculator {
    int index;
    const char* tabCaption;
    const char* menuItem;
    const char* setupStep;  // handler name of the menu item
    const char* solveRoutine;
    const char* panel;
    LayerSelectorRow layer;
    PlaneGroup plane;
    OptionsColumnRow options;
};

const std::array<Calculator, kCalculatorCount>& Calculators();

}  // namespace app
