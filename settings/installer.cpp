#include "settings/installer.h"

#include <filesystem>
#include <optional>
#include <string>

#include "app/model.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/settings_import.h"
#include "settings/default_script.h"

namespace settings {

namespace {

// Writes the whole text or nothing: the script takes the place of an earlier one only
// once it is written whole, so a failed write leaves that one as it was. Only a regular
// file (or a link to one) is replaced: a named pipe, a device or a link to one in its
// place is refused and left as it is, and so is a script the user made read-only.
// Returns why it failed, or nothing.
std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& text) {
    const int error =
        plat::atomic_file::ReplaceAtomically(path, text, 0666, plat::atomic_file::ReadOnlyFile::Refuse).error;
    if (error) return plat::atomic_file::Reason(error);
    return std::nullopt;
}

// The script's place in `dir`, the current directory. A current directory that cannot
// be named (it was removed) leaves the bare name, which stays relative to it, instead of
// a path in the root folder.
std::string ScriptPathIn(const std::string& dir) {
    if (dir.empty()) return kScriptFileName;
    return (std::filesystem::path(dir) / kScriptFileName).string();
}

}  // namespace

TForm8::TForm8(app::Model& model)
    : plat::Form(model.App(), "Form8", "TForm8"),
      scriptPath_(ScriptPathIn(plat::CurrentDir())),
      registered_((RegisterHandler("Button1Click", this, &TForm8::Button1Click),
                   RegisterHandler("Button2Click", [this](plat::EventArgs&) { Close(); }),
                   LoadDescription("windows/Form8.txt"), true)),
      RichEdit1(Get<plat::Memo>("RichEdit1")),
      Edit1(Get<plat::Edit>("Edit1")) {
    (void)registered_;
    RichEdit1.lines = DefaultScriptLines();
    Edit1.SetText(scriptPath_);
}

// The defaults, whatever the settings in force are. Every failure leaves the store as
// it was and the program running, and says so.
void TForm8::Button1Click() {
    plat::Application& app = App();
    const std::string& path = scriptPath_;
    const std::string script = DefaultScriptText();
    if (const auto failure = WriteWholeFile(path, script)) {
        app.ShowMessage("Could not write '" + path + "' (" + *failure + "). The settings were not changed.");
        return;
    }
    // What was written whole is what is imported: read back by its name, it could be
    // whatever another process has put there since (a named pipe to wait on; run as root,
    // a link to a file of root's).
    const plat::ImportResult result = plat::ImportRegistryScript(*app.Svc().settings, script);
    // The program's own script has no line to refuse: only the store can.
    if (result.outcome != plat::ImportOutcome::Imported) {
        app.ShowMessage("The settings store did not take '" + path + "'. The settings were not changed.");
        return;
    }
    Close();
    app.Exit(0);
}

}  // namespace settings
