#include "platform/application.h"
#include "platform/settings_store.h"
#include "settings/kept_texts.h"

namespace settings {

void SettingsWrite(plat::Application& app, const std::string& valueName, const std::string& text,
                   std::string& kept) {
    plat::RegistryAccess reg(*app.Svc().settings);
    if (reg.OpenKey(kSettingsKey, true)) kept = text;
    reg.WriteString(valueName, kept);
}

}  // namespace settings
