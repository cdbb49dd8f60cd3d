// Window descriptions: the text format and its errors, loading a packed window into a
// window class, and the packed descriptions themselves.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/description.h"
#include "platform/exceptions.h"
#include "platform/form.h"
#include "platform/resources.h"

namespace {

using plat::DescribedComponent;
using plat::DescriptionError;
using plat::Tokens;

// The message of the DescriptionError thrown by f, or "<no error>".
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const DescriptionError& e) {
        return e.what();
    }
    return "<no error>";
}

// ---------------------------------------------------------------------------
// The text format

TEST(DescriptionText, NestsByIndentationAndKeepsPropertiesWithTheirComponent) {
    const DescribedComponent root = plat::ParseDescription(
        "# a comment before the window\n"
        "Form1: Form\n"
        "  Caption = \"Main: window\"\n"
        "  Hint =\n"
        "  Panel1: Panel\n"
        "    # an indented comment\n"
        "\n"
        "    Button1: Button\n"
        "      Caption = Go\n"
        "    Button2: Button\n"
        "  Edit1: Edit\n"
        "    Text = \"\"\n"
        "  Visible = false\n",
        "test");
    EXPECT_EQ(root.name, "Form1");
    EXPECT_EQ(root.kind, "Form");
    EXPECT_EQ(root.line, 2);
    ASSERT_EQ(root.properties.size(), 3u);
    EXPECT_EQ(root.properties[0].key, "Caption");
    EXPECT_EQ(root.properties[0].value, Tokens{"Main: window"});
    EXPECT_EQ(root.properties[0].line, 3);
    EXPECT_EQ(root.properties[1].key, "Hint");
    EXPECT_TRUE(root.properties[1].value.empty());
    EXPECT_EQ(root.properties[2].key, "Visible");  // back at the window's level after Edit1
    EXPECT_EQ(root.properties[2].line, 13);

    ASSERT_EQ(root.children.size(), 2u);
    const DescribedComponent& panel = root.children[0];
    EXPECT_EQ(panel.name, "Panel1");
    EXPECT_EQ(panel.kind, "Panel");
    EXPECT_TRUE(panel.properties.empty());
    ASSERT_EQ(panel.children.size(), 2u);
    EXPECT_EQ(panel.children[0].name, "Button1");
    EXPECT_EQ(panel.children[0].line, 8);
    ASSERT_EQ(panel.children[0].properties.size(), 1u);
    EXPECT_EQ(panel.children[0].properties[0].value, Tokens{"Go"});
    EXPECT_EQ(panel.children[1].name, "Button2");
    EXPECT_TRUE(panel.children[1].properties.empty());

    const DescribedComponent& edit = root.children[1];
    EXPECT_EQ(edit.name, "Edit1");
    EXPECT_TRUE(edit.children.empty());
    ASSERT_EQ(edit.properties.size(), 1u);
    EXPECT_EQ(edit.properties[0].value, Tokens{""});
}

TEST(DescriptionText, SplitsValuesIntoWordsAndQuotedStrings) {
    struct Case {
        const char* value;
        Tokens tokens;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"a b  c", {"a", "b", "c"}},
        {"\"Verdana\" -11 bold #ff0000", {"Verdana", "-11", "bold", "#ff0000"}},
        {"\"two words\" next", {"two words", "next"}},
        {"\"\"", {""}},
        {"\"\" \"\"", {"", ""}},
        {R"("say \"hi\"")", {"say \"hi\""}},
        {R"("back\\slash" "\\")", {"back\\slash", "\\"}},
        {R"("a: b = c")", {"a: b = c"}},
        {"a:b", {"a:b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const DescribedComponent root = plat::ParseDescription(std::string("W: Form\n  Key = ") + c.value, "test");
        ASSERT_EQ(root.properties.size(), 1u);
        EXPECT_EQ(root.properties[0].key, "Key");
        EXPECT_EQ(root.properties[0].value, c.tokens);
    }
}

TEST(DescriptionText, ErrorsNameTheSourceAndLine) {
    struct Case {
        const char* what;
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"unterminated string", "W: Form\n  Caption = \"abc\n", "test:2: unterminated string"},
        {"string ending in an escaped quote", "W: Form\n  Caption = \"abc\\\"", "test:2: unterminated string"},
        {"property before any component", "# c\n  Caption = x\nW: Form\n", "test:2: property outside a component"},
        {"property not indented under the window", "W: Form\nCaption = x\n", "test:2: property outside a component"},
        {"two windows", "W: Form\n  B: Button\nV: Form\n", "test:3: a description holds one window"},
        {"tab indentation", "W: Form\n\tB: Button\n", "test:2: tabs are not allowed for indentation"},
        {"tab after spaces", "W: Form\n  B: Button\n  \tCaption = x\n", "test:3: tabs are not allowed for indentation"},
        {"neither component nor property", "W: Form\n  just words\n", "test:2: expected 'Name: Kind' or 'Key = value'"},
        {"component without a kind", "W: Form\n  B:\n", "test:2: component needs a name and a kind"},
        {"component without a name", ": Form\n", "test:1: component needs a name and a kind"},
        {"only comments", "# nothing\n\n", "test:3: empty description"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorOf([&] { plat::ParseDescription(c.text, "test"); }), c.message);
    }
}

// ---------------------------------------------------------------------------
// Loading packed windows

struct Binding {
    std::string component, event, handler;
    int line;
};

// In the order loading binds them: a component's own properties, then its children.
void CollectBindings(const DescribedComponent& c, std::vector<Binding>& out) {
    for (const auto& p : c.properties) {
        plat::EventKind kind;
        if (plat::EventKindFromPropertyName(p.key, kind)) out.push_back({c.name, p.key, p.value.at(0), p.line});
    }
    for (const auto& child : c.children) CollectBindings(child, out);
}

std::vector<std::string> PackedWindows() {  // windows/FormN.txt, not the panels below
    std::vector<std::string> out;
    for (const auto& name : plat::ResourceNames())
        if (name.rfind("windows/", 0) == 0 && name.find('/', 8) == std::string::npos) out.push_back(name);
    return out;
}

// A window class holding every handler its description names except `missing`, that
// takes no `rejected` property.
class TestWindow : public plat::Form {
public:
    TestWindow(plat::Application& app, const DescribedComponent& description, const std::string& missing = "",
               std::string rejected = "")
        : Form(app, description.name, "TTestWindow"), rejected_(std::move(rejected)) {
        std::vector<Binding> bindings;
        CollectBindings(description, bindings);
        for (const Binding& b : bindings)
            if (b.handler != missing)
                RegisterHandler(b.handler, [this, h = b.handler](plat::EventArgs&) { ran.push_back(h); });
    }
    bool SetProperty(const std::string& key, const Tokens& value) override {
        return key != rejected_ && Form::SetProperty(key, value);
    }
    std::vector<std::string> ran;

private:
    std::string rejected_;
};

TEST(LoadingWindows, EveryPackedWindowBindsTheHandlersItNames) {
    plat::Application app{plat::Services{}};
    const auto windows = PackedWindows();
    ASSERT_FALSE(windows.empty());
    for (const std::string& resource : windows) {
        SCOPED_TRACE(resource);
        const DescribedComponent d = plat::ParseDescription(plat::LoadResource(resource), resource);
        TestWindow form(app, d);
        ASSERT_NO_THROW(form.LoadDescription(resource));
        std::vector<Binding> bindings;
        CollectBindings(d, bindings);
        for (const Binding& b : bindings) {
            SCOPED_TRACE(b.component + "." + b.event);
            plat::Control* c = form.Find(b.component);
            ASSERT_NE(c, nullptr);
            plat::EventKind kind;
            ASSERT_TRUE(plat::EventKindFromPropertyName(b.event, kind));
            EXPECT_EQ(c->HandlerName(kind), b.handler);
            form.ran.clear();
            c->Fire(kind);
            EXPECT_EQ(form.ran, std::vector<std::string>{b.handler});
        }
    }
}

TEST(LoadingWindows, AHandlerTheWindowLacksIsAnErrorAtItsFirstBinding) {
    plat::Application app{plat::Services{}};
    int checked = 0;
    for (const std::string& resource : PackedWindows()) {
        const DescribedComponent d = plat::ParseDescription(plat::LoadResource(resource), resource);
        std::vector<Binding> bindings;
        CollectBindings(d, bindings);
        std::set<std::string> done;
        for (const Binding& b : bindings) {
            if (!done.insert(b.handler).second) continue;
            SCOPED_TRACE(resource + " without " + b.handler);
            TestWindow form(app, d, b.handler);
            EXPECT_EQ(ErrorOf([&] { form.LoadDescription(resource); }),
                      resource + ":" + std::to_string(b.line) + ": " + b.component + "." + b.event + ": no handler '" +
                          b.handler + "' in TTestWindow");
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(LoadingWindows, ErrorsNameTheSourceAndWhatDoesNotFit) {
    plat::Application app{plat::Services{}};
    for (const std::string& resource : PackedWindows()) {
        const DescribedComponent d = plat::ParseDescription(plat::LoadResource(resource), resource);
        const plat::DescribedProperty* property = nullptr;  // the window's first plain property
        for (const auto& p : d.properties) {
            plat::EventKind kind;
            if (!plat::EventKindFromPropertyName(p.key, kind)) {
                property = &p;
                break;
            }
        }
        ASSERT_NE(property, nullptr) << resource;

        struct Case {
            const char* what;
            std::function<void()> load;
            std::string message;
        };
        const Case cases[] = {
            {"a property the window does not take",
             [&] { TestWindow(app, d, "", property->key).LoadDescription(resource); },
             resource + ":" + std::to_string(property->line) + ": " + d.name + "." + property->key +
                 ": unknown property"},
            {"a window loaded as a part of another",
             [&] {
                 TestWindow form(app, d);
                 form.LoadPart(resource, form);
             },
             resource + ":" + std::to_string(d.line) + ": unknown kind 'Form'"},
            {"a window of another name",
             [&] { plat::Form(app, "Other", "TOther").LoadDescription(resource); },
             resource + " describes '" + d.name + ": Form', not Other"},
            {"a missing resource", [&] { plat::Form(app, d.name, "T").LoadDescription(resource + ".missing"); },
             "no resource '" + resource + ".missing'"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(resource + ": " + c.what);
            EXPECT_EQ(ErrorOf(c.load), c.message);
        }
    }
}

// ---------------------------------------------------------------------------
// The packed descriptions

void CollectPictures(const DescribedComponent& c, std::vector<std::string>& out) {
    for (const auto& p : c.properties)
        if ((p.key == "Picture" || p.key == "Glyph") && !p.value.empty()) out.push_back(p.value[0]);
    for (const auto& child : c.children) CollectPictures(child, out);
}

TEST(PackedDescriptions, EveryWindowParsesAndNamesOnlyPackedPictures) {
    int descriptions = 0, pictures = 0;
    for (const std::string& resource : plat::ResourceNames()) {
        if (resource.rfind("windows/", 0) != 0) continue;
        SCOPED_TRACE(resource);
        ++descriptions;
        DescribedComponent d;
        ASSERT_NO_THROW(d = plat::ParseDescription(plat::LoadResource(resource), resource));
        std::vector<std::string> named;
        CollectPictures(d, named);
        for (const std::string& picture : named) EXPECT_TRUE(plat::HasResource(picture)) << picture;
        pictures += static_cast<int>(named.size());
    }
    EXPECT_GT(descriptions, 0);
    EXPECT_GT(pictures, 0);
}

}  // namespace
