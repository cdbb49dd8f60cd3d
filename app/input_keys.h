#pragma once
// Enter keys and spin buttons of the main window: which control has which handlers is
// data (resources/keys/Form1.txt), one section per panel; the behaviour is one per family.
#include <string>
#include <vector>

namespace app {

class TForm1;

enum class KeyFamily {
    SolveAndSwallow,  // Enter runs Solve, then its character is dropped
    Swallow,          // Enter's character is dropped
    Solve,            // Enter runs Solve and reaches the control
    Spin,             // both the change announcement and the click run Solve
};

struct KeyRow {
    std::string where;  // "source:line", for errors
    std::string panel;  // the section: the component that holds the control
    std::string control;
    KeyFamily family;
    // Key-down then key-press, as the family has them; or changing then click.
    std::vector<std::string> handlers;
};

// Throws plat::DescriptionError naming `source` and the line.
std::vector<KeyRow> ParseKeyTable(const std::string& text, const std::string& source);

// Registers each row's handlers on the form by name and binds them to the control.
// Throws plat::DescriptionError when the window lacks a panel or control of the table,
// a control is bound twice, or a handler name serves two different events.
void BindKeyTable(TForm1& form, const std::vector<KeyRow>& rows);

// The main window's table; call once its description and every panel have loaded.
void BindInputKeys(TForm1& form);

}  // namespace app
