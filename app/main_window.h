#pragma once
// The main window: tab strip, the twenty calculator panels, the Options column, the
// Information panel, footer, status bar, timer and menu.
#include <array>
#include <functional>
#include <string>

#include "app/calculator_module.h"
#include "app/calculator_table.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "shared_inputs/unit_contributions.h"

namespace app {

class Model;

// What a calculator module contributes to the frame; empty until the module is built.
struct CalculatorHooks {
    std::function<void()> setupTexts;  // calculator-specific texts of its setup step
    std::function<void()> solve;       // its solve routine
    std::function<void()> layerSection;  // its section of the layer switch
    std::function<void()> planeSelection;  // its part of the RadioGroup5 handler
};

class TForm1 : public plat::Form {
public:
    explicit TForm1(Model& model);

    Model& model;

    // ---- state shared by all calculators
    int ProgramIndex = 0;
    double TempRise = 0, AmbientTemp = 0, ConductorTemp = 0;  // degrees C, as of the last Solve
    double MaterialModifier = 0;  // of the chosen substrate, set by the substrate change
    double SubstrateEr = 0;
    std::array<CalculatorHooks, kCalculatorCount> calculators;
    // What the unit switch relabels and converts; filled as the modules register.
    shared_inputs::UnitContributions unitContributions;

    // Decimal-comma flag: the caption of the hidden Label165.
    bool DecimalComma() const { return Label165.caption == "1"; }
    char DecimalSeparator() const { return DecimalComma() ? ',' : '.'; }
    // Formats with "." and applies the decimal-comma fix-up.
    std::string Fixup(const std::string& formatted) const;

    // ---- routines
    void Button1Click();  // Solve
    void TabControl1Change();
    void RunSetupStep(int index);
    // Once every window exists: the modules take their controls and fill the hooks
    // (some of them on the Program Options window, created after this one).
    void AttachCalculatorModules();
    void Button3Click();  // start-up routine
    void UpdateTempRise();
    void UpdateAmbientTemp();
    void UpdateConductorTemp();

private:
    std::vector<std::unique_ptr<CalculatorModule>> modules_;  // built before the description loads
    bool registered_;  // handlers registered and description loaded, before the references below
    int openSolves_ = 0;  // Solve runs under way, the outermost first

public:
    // ---- frame
    plat::TabControl& TabControl1;
    plat::Container& Panel1;
    plat::StatusBar& StatusBar1;
    plat::Timer& Timer1;
    plat::Label& Label165;
    plat::Label& Label301;
    plat::Button& Button3;

    // ---- Options column
    plat::Container& GroupBox2;
    plat::RadioGroup& RadioGroup1;  // plating
    plat::RadioGroup& RadioGroup3;  // layer selector
    plat::RadioGroup& RadioGroup4;  // base copper
    plat::RadioGroup& RadioGroup5;  // plane thickness / property selection
    plat::RadioGroup& RadioGroup6;  // units
    plat::Container& GroupBox31;
    plat::Container& GroupBox32;
    plat::Edit& Edit136;
    plat::Edit& Edit137;
    plat::Edit& Edit138;
    plat::Edit& Edit139;
    plat::Container& GroupBox9;
    plat::Label& Label35;
    plat::ComboBox& ComboBox1;
    plat::Label& Label36;
    plat::Edit& Edit7;
    plat::Label& Label9;
    plat::Edit& Edit66;
    plat::Container& GroupBox3;
    plat::Edit& Edit1;
    plat::UpDown& UpDown1;
    plat::Label& Label1;
    plat::Label& Label2;
    plat::Container& GroupBox4;
    plat::Edit& Edit2;
    plat::UpDown& UpDown2;
    plat::Label& Label3;
    plat::Label& Label4;
    plat::Button& Button1;

    // ---- Information panel
    plat::Label& Label23;
    plat::Label& Label24;
    plat::Label& Label26;
    plat::Label& Label27;
    plat::Label& Label28;
    plat::Label& Label55;
    plat::Label& Label56;
    plat::Label& Label72;
    plat::Label& Label110;
    plat::Label& Label285;
    plat::Edit& Edit227;
    plat::UpDown& UpDown6;
    plat::Label& Label319;
    plat::Label& Label320;
    plat::Label& Label349;
    plat::Label& Label350;
    plat::Label& Label395;
    plat::Label& Label396;
    plat::Label& Label397;
    plat::Label& Label398;
    plat::Label& Label400;
    plat::Label& Label403;

    // ---- controls of calculator panels that the frame itself touches
    plat::Edit& Edit80;  // Conversion Calculator distance
    plat::Edit& Edit85;  // Conversion Calculator temperature
    plat::Edit& Edit3;   // Via Properties inputs that the loader fills
    plat::Edit& Edit4;
    plat::Edit& Edit5;
    plat::Edit& Edit6;
    plat::Edit& Edit9;

    plat::Control& Panel(int index) const;

private:
    void RegisterHandlers();
};

}  // namespace app
