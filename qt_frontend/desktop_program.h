#pragma once
// The desktop program's whole run on an existing Qt application: the model, its
// views and the services, from the windows' creation to the end of the event loop.
class QApplication;

namespace plat {
class SettingsBackend;
}

namespace qtfe {

// Returns the program's exit code: non-zero when the windows could not be created.
// The settings are the user's file.
int RunDesktopProgram(QApplication& qtApp);
// The same on the settings store `store`.
int RunDesktopProgram(QApplication& qtApp, plat::SettingsBackend& store);

}  // namespace qtfe
