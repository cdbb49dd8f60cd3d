// The probe tool: scripts of actions and queries, run in-process and as the real binary.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/probe_script.h"

namespace {

std::string RunScript(const std::string& script, int* status = nullptr) {
    std::istringstream in(script);
    std::ostringstream out;
    int rc = app::RunProbeScript(in, out);
    if (status) *status = rc;
    return out.str();
}

}  // namespace

TEST(Probe, ScriptOfActionsAndQueries) {
    const std::string out = RunScript(
        "# switch by tab, then by menu\n"
        "store Program 3\n"
        "store Registry_Status 0\n"
        "decimal ,\n"
        "start\n"
        "index TabControl1\n"
        "caption Label165\n"
        "select TabControl1 17\n"
        "stored Program\n"
        "click ConductorProperties1\n"
        "visible GroupBox5\n"
        "items RadioGroup5\n"
        "stored Nothing\n"
        "text Form6.Edit1\n"
        "click Exit1\n"
        "text Edit1\n");
    EXPECT_EQ(out,
              "TabControl1 = 3\n"
              "Label165 = 1\n"
              "Program = 17\n"
              "GroupBox5 = true\n"
              "RadioGroup5 = 0,5oz / 1oz|2oz\n"
              "Nothing = <none>\n"
              "Form6.Edit1 = 10\n"
              "exit: 0\n");
}

TEST(Probe, BadCommandsAreReportedAndTheRestRuns) {
    int status = 0;
    const std::string out = RunScript(
        "click Button1\nstart\nfrobnicate X\ntext NoSuchControl\nstart\nstore Program 3\nindex TabControl1\n", &status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("probe: click Button1: 'click' before start"), std::string::npos);
    EXPECT_NE(out.find("probe: frobnicate X: unknown command 'frobnicate'"), std::string::npos);
    EXPECT_NE(out.find("probe: text NoSuchControl: no control NoSuchControl"), std::string::npos);
    EXPECT_NE(out.find("probe: start: 'start' after start"), std::string::npos);
    EXPECT_NE(out.find("probe: store Program 3: 'store' after start"), std::string::npos);
    EXPECT_NE(out.find("TabControl1 = 17"), std::string::npos);
}

// A query that cannot be answered prints its error line alone, never half a value line.
TEST(Probe, AFailedQueryPrintsOnlyItsError) {
    EXPECT_EQ(RunScript("start\ntext NoSuch\nchecked Edit1\nitems GroupBox2\n"),
              "probe: text NoSuch: no control NoSuch\n"
              "probe: checked Edit1: cannot read checked of Edit1\n"
              "probe: items GroupBox2: cannot read items of GroupBox2\n");
}

// Arguments the probe cannot use are the script's mistakes: each is told on a probe line,
// never shown as the program's own error box, and changes nothing.
TEST(Probe, BadArgumentsAreToldAndChangeNothing) {
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {
             Case{"select TabControl1 abc", "'abc' is not a whole number"},
             Case{"select TabControl1", "usage: select CONTROL N"},
             Case{"select TabControl1 3 4", "usage: select CONTROL N"},
             Case{"click", "usage: click CONTROL"},
             Case{"close Form1 now", "usage: close FORM"},
             Case{"tick 3", "usage: tick"},
             Case{"index TabControl1 RadioGroup6", "usage: index CONTROL"},
             Case{"select TabControl1 3x", "'3x' is not a whole number"},
             Case{"select TabControl1 99999999999", "'99999999999' is out of range"},
             Case{"select TabControl1 20", "TabControl1 has no item 20"},
             Case{"select TabControl1 -1", "TabControl1 has no item -1"},
             Case{"select RadioGroup6 2", "RadioGroup6 has no item 2"},
             Case{"select Edit1 0", "Edit1 has no items to select"},
             Case{"choose Form6.cbxVclStyles 5", "Form6.cbxVclStyles has no item 5"},
             Case{"spin UpDown1 sideways", "'sideways' is neither up nor down"},
             Case{"spin UpDown1", "usage: spin CONTROL up|down"},
             Case{"answer maybe", "'maybe' is neither yes nor no"},
             Case{"click RadioGroup6", "RadioGroup6 (RadioGroup) cannot be clicked"},
             Case{"click TabControl1", "TabControl1 (TabControl) cannot be clicked"},
             Case{"close Form8", "Form8 has no close button"},
             Case{"close Form4", "Form4 has no close button"},
             Case{"type Label1 5", "Label1 (Label) does not take this command"},
             Case{"spin Edit1 up", "Edit1 (Edit) does not take this command"},
         }) {
        SCOPED_TRACE(c.line);
        int status = 0;
        const std::string out = RunScript(std::string("start\n") + c.line +
                                              "\nindex TabControl1\nindex RadioGroup6\nposition UpDown1\n",
                                          &status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(out, std::string("probe: ") + c.line + ": " + c.error +
                           "\nTabControl1 = 17\nRadioGroup6 = 0\nUpDown1 = 20\n");
    }
}

// The locale's decimal separator is a radix character some locale has; anything else is
// the script's mistake, told and ignored: the separator given before it stays.
TEST(Probe, DecimalSeparators) {
    struct Case {
        const char* separator;
        const char* flag;  // the decimal-comma flag the program starts with
    };
    for (const Case& c : {Case{".", "0"}, Case{",", "1"}, Case{"\u066B", "0"}}) {
        SCOPED_TRACE(c.separator);
        int status = 1;
        EXPECT_EQ(RunScript(std::string("decimal ") + c.separator + "\nstart\ncaption Label165\n", &status),
                  std::string("Label165 = ") + c.flag + "\n");
        EXPECT_EQ(status, 0);
    }
    for (const char* bad : {"ab", "5", "a", "-", "+", ",,", ".5", "\xc2\xa0", "\u066C"}) {
        SCOPED_TRACE(bad);
        int status = 0;
        EXPECT_EQ(RunScript(std::string("decimal ,\ndecimal ") + bad + "\nstart\ncaption Label165\n", &status),
                  std::string("probe: decimal ") + bad + ": '" + bad +
                      "' is not a decimal separator (one of . , \u066B)\nLabel165 = 1\n");
        EXPECT_EQ(status, 1);
    }
}

// Once the program has ended itself the lines after it still run their checks: a bad one
// is told as before the end, a good one is passed over (its action does not run).
TEST(Probe, LinesAfterTheEndAreCheckedButNotRun) {
    struct Case {
        const char* line;
        const char* error;  // nullptr: a good line, passed over in silence
    };
    for (const Case& c : {
             Case{"text NoSuchControl", "no control NoSuchControl"},
             Case{"click NoSuch", "no control NoSuch"},
             Case{"enter Form6.NoSuch", "no control Form6.NoSuch"},
             Case{"select TabControl1 20", "TabControl1 has no item 20"},
             Case{"choose Form6.cbxVclStyles 5", "Form6.cbxVclStyles has no item 5"},
             Case{"select TabControl1 abc", "'abc' is not a whole number"},
             Case{"close Form99", "no window Form99"},
             Case{"type Label1 5", "Label1 (Label) does not take this command"},
             Case{"items GroupBox2", "cannot read items of GroupBox2"},
             Case{"answer maybe", "'maybe' is neither yes nor no"},
             Case{"frobnicate X", "unknown command 'frobnicate'"},
             Case{"start", "'start' after start"},
             Case{"select TabControl1 5", nullptr},
             Case{"click About1", nullptr},
             Case{"text Edit1", nullptr},
             Case{"answer yes", nullptr},
             Case{"tick", nullptr},
         }) {
        SCOPED_TRACE(c.line);
        int status = 0;
        const std::string out =
            RunScript(std::string("store Program 3\nstart\nclick Exit1\n") + c.line + "\nstored Program\n", &status);
        EXPECT_EQ(status, c.error ? 1 : 0);
        EXPECT_EQ(out, "exit: 0\n" + (c.error ? std::string("probe: ") + c.line + ": " + c.error + "\n" : "") +
                           "Program = 3\n");
    }
}

// A window that is hidden, or held disabled by another, cannot be closed by its title bar:
// closing the hidden About window must not free the main window the references hold.
TEST(Probe, ClosingAHiddenOrDisabledWindowDoesNothing) {
    EXPECT_EQ(RunScript("start\nclick References1\nclose Form2\nenabled Form1\nclose Form1\nvisible Form1\n"
                        "close Form5\nenabled Form1\nvisible Form5\n"),
              "Form1 = false\nForm1 = true\nForm1 = true\nForm5 = false\n");
}

// A line that no user could type (a control character, bytes that are not UTF-8) is
// refused whole and not echoed; the lines after it run.
TEST(Probe, ALineThatIsNotTextIsRefused) {
    int status = 0;
    const std::string out = RunScript(std::string("start\ntype Edit1 4\x01\ntype Edit1 \xff\xfe\n") +
                                          std::string("type Edit1 5\0", 14) + "\ntext Edit1\ntype Edit1 \xc2\xb0\n",
                                      &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out,
              "probe: line 2: not text (a control character or a byte that is not UTF-8)\n"
              "probe: line 3: not text (a control character or a byte that is not UTF-8)\n"
              "probe: line 4: not text (a control character or a byte that is not UTF-8)\n"
              "Edit1 = 20\n");
}

TEST(Probe, BinaryPrintsEventsAsTheyHappen) {
    const std::string command = std::string("printf 'nostore\\nstart\\nclick CopperWeight1\\ntype Form6.Edit1 1x\\nvisible Label301\\n' | ") + MARVANE_PROBE;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[256];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    EXPECT_EQ(pclose(pipe), 0);
    // A first start imports the defaults, so the store is installed.
    EXPECT_EQ(out, "error: '1x' is not a valid floating point value\nLabel301 = false\n");
}

TEST(Probe, InstallerPrintingClosingAndTheStoreAfterTheEnd) {
    char dir[] = "/tmp/marvane-probe-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string out = RunScript(std::string("store Units 1\ncwd ") + dir +
                                      "\nstart\n"
                                      "click PrinterSetup1\n"
                                      "answer yes\n"
                                      "click Button2\n"
                                      "click About1\n"
                                      "close Form2\n"
                                      "enabled Form1\n"
                                      "text Form8.RichEdit1\n"
                                      "click ReinstallRegistryKeys1\n"
                                      "click Form8.Button1\n"
                                      "text Edit1\n"
                                      "stored Units\n");
    const std::string script =
        "Form8.RichEdit1 = Windows Registry Editor Version 5.00\n"
        "\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Korvel PCB Design, Inc.]\n";
    EXPECT_EQ(out.substr(0, out.find(script)),
              "print: setup\n"
              "question: Print...: Print form data?\n"
              "print: Form1\n"
              "Form1 = true\n");
    EXPECT_NE(out.find(script), std::string::npos);
    EXPECT_NE(out.find("\n\"File_Index\"=\"1\"\nexit: 0\nUnits = 0\n"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists(std::string(dir) + "/Korveld_Reg.reg"));
    std::filesystem::remove_all(dir);
}

TEST(Probe, WithoutACwdTheProgramRunsInAFreshFolderThatIsRemoved) {
    const auto before = std::filesystem::current_path();
    const std::string out = RunScript("start\ntext Form8.Edit1\n");
    EXPECT_EQ(std::filesystem::current_path(), before);
    const std::string prefix = "Form8.Edit1 = ";
    ASSERT_EQ(out.rfind(prefix, 0), 0u);
    const std::filesystem::path path = out.substr(prefix.size(), out.size() - prefix.size() - 1);
    EXPECT_EQ(path.filename(), "Korveld_Reg.reg");
    EXPECT_NE(path.parent_path(), before);
    EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

// An editable list reports its own text, and typing into it is a user's action.
TEST(Probe, EditableListTextAndTyping) {
    const std::string out = RunScript(
        "store Program 12\n"
        "store Registry_Status 0\n"
        "start\n"
        "select RadioGroup14 1\n"
        "text ComboBox4\n"
        "index ComboBox4\n"
        "type ComboBox4 0.65 mm\n"
        "index ComboBox4\n"
        "text Edit36\n");
    EXPECT_EQ(out,
              "ComboBox4 = 0.75 mm\n"
              "ComboBox4 = -1\n"
              "ComboBox4 = 1\n"
              "Edit36 = 0.50 mm\n");
}
