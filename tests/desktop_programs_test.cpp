// Finding the desktop's calculator and text editor in fake XDG folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/desktop_programs.h"

namespace {

namespace fs = std::filesystem;

struct FakeDesktop {
    FakeDesktop() {
        char pattern[] = "/tmp/marvane-xdg-XXXXXX";
        root = mkdtemp(pattern);
        env.home = (root / "home").string();
        env.dataDirs = (root / "usr/share").string();
        env.configDirs = (root / "etc/xdg").string();
        env.path = (root / "bin").string();
        fs::create_directories(root / "bin");
    }
    ~FakeDesktop() { fs::remove_all(root); }
    void Write(const fs::path& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    void Entry(const fs::path& relative, const std::string& exec, const std::string& categories,
               const std::string& extra = "") {
        Write(relative, "[Desktop Entry]\nType=Application\nName=X\nExec=" + exec + "\nCategories=" + categories +
                            "\n" + extra);
    }
    void Program(const std::string& name) {
        Write("bin/" + name, "#!/bin/sh\n");
        fs::permissions(root / "bin" / name, fs::perms::owner_all);
    }
    fs::path root;
    plat::DesktopEnvironment env;
};

using Cmd = std::optional<plat::Command>;

}  // namespace

TEST(DesktopPrograms, CalculatorByCategoryThenByKnownName) {
    FakeDesktop d;
    EXPECT_EQ(plat::FindCalculator(d.env), std::nullopt);  // nothing found: nothing happens
    d.Program("xcalc");
    EXPECT_EQ(plat::FindCalculator(d.env), (Cmd{{(d.root / "bin/xcalc").string()}}));
    d.Entry("usr/share/applications/term-calc.desktop", "bc -l", "Utility;Calculator;", "Terminal=true\n");
    d.Entry("usr/share/applications/sub/calc.desktop", "fake-calc --new %U", "Utility;Calculator;");
    EXPECT_EQ(plat::FindCalculator(d.env), (Cmd{{"fake-calc", "--new"}}));
    // The user's own entry of the same id wins over the system's.
    d.Entry("home/.local/share/applications/sub/calc.desktop", "\"/opt/my calc/run\" %f", "Calculator");
    EXPECT_EQ(plat::FindCalculator(d.env), (Cmd{{"/opt/my calc/run"}}));
}

TEST(DesktopPrograms, EditorByDefaultForTextThenCategoryThenKnownName) {
    FakeDesktop d;
    EXPECT_EQ(plat::FindTextEditor(d.env), std::nullopt);
    d.Program("mousepad");
    EXPECT_EQ(plat::FindTextEditor(d.env), (Cmd{{(d.root / "bin/mousepad").string()}}));
    d.Entry("usr/share/applications/vim.desktop", "vim %F", "Utility;TextEditor;", "Terminal=true\n");
    EXPECT_EQ(plat::FindTextEditor(d.env), (Cmd{{(d.root / "bin/mousepad").string()}}));  // terminal-only skipped
    d.Entry("usr/share/applications/plain-edit.desktop", "plain-edit %F", "Utility;TextEditor;");
    EXPECT_EQ(plat::FindTextEditor(d.env), (Cmd{{"plain-edit"}}));
    d.Entry("usr/share/applications/fancy.desktop", "fancy-edit --tab %U", "Development;");
    d.Write("home/.config/mimeapps.list", "[Added Associations]\ntext/plain=vim.desktop\n"
                                          "[Default Applications]\ntext/plain=vim.desktop;fancy.desktop;\n");
    EXPECT_EQ(plat::FindTextEditor(d.env), (Cmd{{"fancy-edit", "--tab"}}));
}

TEST(DesktopPrograms, ExecLinesLoseTheirFieldCodes) {
    EXPECT_EQ(plat::ExecCommand("gedit %U"), (plat::Command{"gedit"}));
    EXPECT_EQ(plat::ExecCommand("sh -c \"echo 100%%\" %f"), (plat::Command{"sh", "-c", "echo 100%"}));
    EXPECT_EQ(plat::ExecCommand("  "), plat::Command{});
}

// An entry that is no file (a named pipe, which a read would wait on for ever; a link to
// /dev/zero, which never ends) counts as none: the search goes on to the next.
TEST(DesktopPrograms, AnEntryThatIsNoFileIsPassedOver) {
    FakeDesktop d;
    const fs::path apps = d.root / "home/.local/share/applications";
    fs::create_directories(apps);
    ASSERT_EQ(::mkfifo((apps / "a-pipe.desktop").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", apps / "b-zero.desktop");
    fs::create_directories(d.root / "home/.config");
    fs::create_symlink("/dev/zero", d.root / "home/.config/mimeapps.list");
    d.Entry("usr/share/applications/calc.desktop", "fake-calc", "Calculator;");
    d.Entry("usr/share/applications/edit.desktop", "fake-edit", "TextEditor;");
    ::alarm(20);  // a read of the pipe would wait for a writer
    EXPECT_EQ(plat::FindCalculator(d.env), (Cmd{{"fake-calc"}}));
    EXPECT_EQ(plat::FindTextEditor(d.env), (Cmd{{"fake-edit"}}));
    ::alarm(0);
}
