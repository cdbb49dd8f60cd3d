#pragma once
// The text last stored for each value the program writes, and the settings write.
#include <string>

namespace plat {
class Application;
}

namespace settings {

inline constexpr const char* kSettingsKey = "Software\\Korvel PCB Design, Inc.\\PCB Marvane";
inline constexpr const char* kInternationalKey = "Control Panel\\International";

struct KeptTexts {
    std::string units, program, baseWeight, plateWeight;
    std::string manualCopper, ipcVersion, derating, viaHeight, thViaAr, uViaAr, theme;
};

// Opens (or creates) the settings key; only when it opened does `kept` take the new
// text; then stores `kept`. A key that cannot be opened raises the registry error.
void SettingsWrite(plat::Application& app, const std::string& valueName, const std::string& text,
                   std::string& kept);

}  // namespace settings
